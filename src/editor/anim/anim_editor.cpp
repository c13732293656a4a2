// The animation editor: a stage with the posed figure, the sound and effect tracks, and the
// timeline of layers by frames. The keyboard poses and plays; the mouse names layers and walks the
// tracks. Everything runs on the frame's step, since the scene has no game manager.

#include <algorithm>
#include <cmath>

#include "core/actor.h"
#include "core/editor_support.h"
#include "core/numeric.h"
#include "core/scenes.h"
#include "core/text.h"
#include "core/views.h"
#include "editor/anim/effect_previews.h"
#include "editor/anim/timeline.h"
#include "editor/editor_text.h"
#include "hud/frames.h"
#include "hud/text_drawing.h"
#include "sprites/editor/anim.h"

namespace {

using platform::MouseButton;

// Part poses are offsets from this point, and effect previews start here too.
constexpr Vec2 stage_origin{160, 160};
// At 6 units a cell, 16 cells from 330 end at 426, exactly where the value column begins.
constexpr int shown_frames = 16;
constexpr double cell_width = 6;
constexpr double first_cell_x = 330;
constexpr double row_marker_x = 324;
constexpr double value_x = 426;
constexpr double name_field_end = 524;
constexpr double first_layer_y = 106;
constexpr double row_height = 24;
constexpr double sound_row_y = 10;
// The two track rows meet at 34, which the mouse code uses as the border between sounds and
// effects.
constexpr double effect_row_y = 34;
constexpr double effect_row_end = 58;
constexpr double start_speed = 0.2;
constexpr double speed_step = 0.1;
constexpr int preview_priority = 100;
constexpr int transport_count = 5;
constexpr double transport_width = 64;
constexpr double transport_y = 320;
// Limits how many numbers are tried from the start of a search, so a longer gap between files ends
// it.
constexpr int most_search = 20;
constexpr Color current_layer_tint{0, 255, 0};
/// The file that F1 copies, with a layer more.
constexpr std::string_view copy_source = "anim_hotboy_talk";

/// Into 0 to count - 1; 0 when there is nothing to count.
int wrapped(int value, int count) {
    // The remainder of a negative number is negative in C++, hence the second step: -1 of 8 gives
    // -1, then 7.
    return count > 0 ? ((value % count) + count) % count : 0;
}

double rounded_to(double value, double step) {
    return std::round(value / step) * step;
}

bool held(const Game& game, Key key) {
    return game.input.keyboard.held(key);
}

bool pressed(const Game& game, Key key) {
    return game.input.keyboard.pressed(key);
}

// Asset 3 takes the sprite of the type named "obj_custom3". A name with no type gives an empty id,
// which the drawing skips.
SpriteId part_sprite(const Game& game, int asset) {
    const auto* type = game.types().named(fmt::format("obj_custom{}", asset));
    return type ? type->sprite : SpriteId{};
}

}  // namespace

/// The transport row's buttons: what the pointer does over them, told to the editor.
struct obj_anim_editor_button : GameObject {
    Ref<Instance> target;
    Key key_id = keys::space;
    bool down = false;
    bool was_pressed = false;
    bool was_released = false;

    void create() override { frame_speed = 0; }

    void step() override {
        const auto& mouse = game().input.mouse;
        const bool inside = mouse_inside(*this);
        // The three flags are worked out anew on each step and need the pointer inside at that
        // moment. A release over the button therefore counts even if the press began elsewhere.
        was_pressed = inside && mouse.pressed(MouseButton::left);
        down = inside && mouse.held(MouseButton::left);
        was_released = inside && mouse.released(MouseButton::left);
        frame = down ? 1 : 0;
    }
};

// Holds the animation in the timeline and moves two cursors through it: timeline_cur is the whole
// frame that is shown and edited, timeline_cur_real the fractional position that playback
// advances. The code that indexes layers or tracks by the current frame relies on there being at
// least one layer, so key, mouse, transport and track drawing code returns early when there is
// none.
struct obj_anim_editor : GameObject, Menu, EditorConsole {
    AnimTimeline timeline;
    bool playing = false;
    // Frames per step: at 0.2 a frame stays for about five steps. The keys keep it from 0 to 1, so
    // playback moves on by at most one frame a step and passes over no track entry.
    double playback_speed = start_speed;
    // The first frame column on show. Cell positions are counted from it, and update_view keeps it
    // in range.
    int timeline_view_cur = 0;
    /// The first layer whose row is shown: a figure of many parts has more rows than fit.
    int layer_view_cur = 0;
    std::array<Ref<obj_anim_editor_button>, transport_count> transport;

    void create() override {
        Game& here = game();
        // Must come before make_transport, or the editor's own buttons would be removed with the
        // rest.
        for (Instance& other : here.all<Instance>()) {
            if (&other != this) other.remove();
        }
        here.audio.stop_all();
        scr_views_editor(here);
        here.display.draws_canvas = true;
        here.run.shake = 0;
        here.frames_per_second = full_speed;
        make_transport();
        // Clears the timeline before one of three things fills it: a new working file 0 if there
        // is none, the file itself, or the template if loading fails.
        anim_editor_reset_all(timeline);
        timeline.anim_cur = 0;
        if (!here.files.exists(working_file(0))) {
            anim_editor_create_animation(here, timeline, working_file(0));
        } else if (!anim_editor_load_animation(here, timeline, working_file(0))) {
            // A working file that cannot be read is left as it is; the template is only shown.
            anim_editor_make_template(timeline);
        }
        scr_cout(loc_read_line(here, editor_line::anim_welcome));
    }

    void step() override {
        Game& here = game();
        run_first_key();
        run_commands();
        run_mouse();
        run_transport();
        if (playing) play_on();
        // With no shake left both offsets are 0, which brings the view back to its corner. The
        // counter falls after it is read, so a shake of 1 still moves one step.
        here.view().x = shake_offset();
        here.view().y = shake_offset();
        if (here.run.shake > 0) --here.run.shake;
    }

    void key_released(Key key) override {
        // Acts when Delete is let go, and needs Shift to be held still at that moment.
        if (key == keys::del && held(game(), keys::shift)) delete_working_file();
    }

    void draw() override { draw_editor(); }

private:
    // ---- Keys ----

    /// The first of these that applies acts, and no other in this update.
    void run_first_key() {
        Game& here = game();
        const bool shift = held(here, keys::shift);
        const bool control = held(here, keys::control);
        const bool alt = held(here, keys::alt);
        // With no layer there is no pose to edit and no row to move to.
        if (timeline.file.layers.empty()) return;
        const int frames = timeline.timeline_length();
        const int layers = timeline.timeline_layer_count();
        if (pressed(here, keys::left)) {
            step_frame(-1);
        } else if (pressed(here, keys::right)) {
            step_frame(1);
        } else if (pressed(here, keys::down)) {
            // Runs round at the ends: with 4 layers, down from layer 3 leads to layer 0.
            timeline.timeline_layer_cur = wrapped(timeline.timeline_layer_cur + 1, layers);
        } else if (pressed(here, keys::up)) {
            timeline.timeline_layer_cur = wrapped(timeline.timeline_layer_cur - 1, layers);
        } else if (move_with('W', {0, -1}) || move_with('A', {-1, 0}) || move_with('S', {0, 1}) ||
                   move_with('D', {1, 0})) {
        } else if (pressed(here, '7')) {
            // The image index stops at 0 on the way down; the branch for going up sets no limit.
            PartPose& pose = timeline.current_pose();
            pose.iindex = std::max(0.0, pose.iindex - 1);
        } else if (pressed(here, '8')) {
            timeline.current_pose().iindex += 1;
        } else if (pressed(here, 'Q') || pressed(here, 'E')) {
            const double sign = pressed(here, 'Q') ? 1 : -1;
            double& turn = timeline.current_pose().rotation;
            if (shift) {
                // Turns first and then snaps to the grid, so an odd angle falls into line: 37
                // turned by 15 is 52, which becomes 45. Control turns by single degrees without
                // snapping.
                turn = rounded_to(wrap(turn + sign * 15, 0, 360), 15);
            } else if (control) {
                turn = wrap(turn + sign, 0, 360);
            } else {
                turn = rounded_to(wrap(turn + sign * 5, 0, 360), 5);
            }
        } else if (pressed(here, 'R')) {
            // The sign is used as the horizontal scale when the part is drawn, so this mirrors it.
            timeline.current_pose().flip *= -1;
        } else if (pressed(here, keys::space)) {
            playing = !playing;
        } else if (pressed(here, keys::keypad_plus)) {
            playback_speed = std::min(1.0, playback_speed + speed_step);
        } else if (pressed(here, keys::keypad_minus)) {
            playback_speed = std::max(0.0, playback_speed - speed_step);
        } else if (pressed(here, keys::insert) && !playing) {
            // Left out during playback, when the current frame moves by itself.
            copy_frames(shift, control, alt, frames);
        }
    }

    // Pairs the current frame with a neighbour: the next one, with Control the one before, with
    // Alt two on, and with both two back. Where that neighbour would fall outside the timeline
    // nothing happens: with 10 frames, Alt at frame 8 does nothing, as 10 does not exist.
    void copy_frames(bool shift, bool control, bool alt, int frames) {
        const int at = timeline.timeline_cur;
        if (alt && control) {
            if (at > 1) anim_editor_copy_frame(timeline, at, at - 2, shift);
        } else if (alt) {
            if (at < frames - 2) anim_editor_copy_frame(timeline, at, at + 2, shift);
        } else if (control) {
            if (at != 0) anim_editor_copy_frame(timeline, at, at - 1, shift);
        } else if (at != frames - 1) {
            anim_editor_copy_frame(timeline, at, at + 1, shift);
        }
    }

    /// Held keys take the turn even when their modifiers make them do nothing.
    bool move_with(Key key, Vec2 step) {
        Game& here = game();
        // The result tells the caller whether the key is held, not whether anything moved. As the
        // caller stops at the first true, W wins over D when both are down.
        if (!held(here, key)) return false;
        const bool control = held(here, keys::control);
        const bool alt = held(here, keys::alt);
        const bool shift = held(here, keys::shift);
        const auto shift_pose = [&](PartPose& pose) {
            pose.x += step.x;
            pose.y += step.y;
        };
        if (control) {
            // With Control a whole figure moves, so it takes a fresh press for each unit. The key
            // still counts as used while it is held.
            if (!pressed(here, key)) return true;
            // Control alone moves all layers in the current frame; Alt with it widens the range to
            // the whole timeline.
            const int first = alt ? 0 : timeline.timeline_cur;
            const int last = alt ? timeline.timeline_length() - 1 : timeline.timeline_cur;
            for (int layer = 0; layer < timeline.timeline_layer_count(); ++layer) {
                for (int frame = first; frame <= last; ++frame)
                    shift_pose(timeline.pose(layer, frame));
            }
        } else if (pressed(here, key) || shift) {
            // A press moves the part by one unit, while Shift repeats the move on each step that
            // the key is held.
            shift_pose(timeline.current_pose());
        }
        return true;
    }

    void step_frame(int by) {
        const int frames = timeline.timeline_length();
        const int next = timeline.timeline_cur + by;
        // Stepping on from the last frame leads to the first, and back from the first to the last.
        timeline.timeline_cur = wrapped(next, frames);
        if (next < 0 || next >= frames) timeline.timeline_cur_real = timeline.timeline_cur;
        update_view();
    }

    void update_view() {
        // Puts the current frame eight columns in: of 40 frames, frame 20 gives a view from 12,
        // and frame 38 stops at 24 so that the last 16 fill the row. The inner max keeps the upper
        // bound from going below 0 on a short timeline, which std::clamp does not allow.
        timeline_view_cur = std::clamp(timeline.timeline_cur - shown_frames / 2, 0,
                                       std::max(timeline.timeline_length() - shown_frames, 0));
    }

    // Unlike the keys above, these are tested one by one, so several can act in the same step.
    // They also work on a timeline without layers.
    void run_commands() {
        Game& here = game();
        if (pressed(here, keys::function(12))) {
            if (anim_editor_save_animation(here, timeline, timeline.file_name())) {
                scr_cout(loc_read_line(here, editor_line::anim_saved) + timeline.file_name());
            }
        }
        // Home and End walk the game's own animations; a save of one shadows it in the tools.
        if (pressed(here, keys::home)) open_shipped(-1);
        if (pressed(here, keys::end)) open_shipped(1);
        if (pressed(here, keys::page_up)) browse(1);
        if (pressed(here, keys::page_down)) browse(-1);
        if (pressed(here, keys::function(1))) {
            anim_editor_create_anim_from_copy(here, timeline, copy_source_name());
        }
        if (pressed(here, keys::function(2))) anim_editor_save_animation_to_new(here, timeline);
        if (pressed(here, '0')) anim_editor_append_frame(timeline);
        if (pressed(here, '9')) {
            anim_editor_truncate_timeline(timeline);
            // The cut can take away the current frame, and the drawing code indexes by it in the
            // same update.
            timeline.timeline_cur =
                std::clamp(timeline.timeline_cur, 0, timeline.timeline_length() - 1);
        }
        if (pressed(here, keys::escape)) here.restart();
    }

    /// Beside the numbered files, or else the game's own.
    std::string copy_source_name() const {
        const std::string beside(copy_source);
        return game().files.exists(beside) ? beside : "anim/" + beside;
    }

    bool browse(int direction) {
        // With a shipped animation on show there is no number to go on from: forward begins at -1,
        // so file 0 is tried first, and backward gives up at once.
        const int from =
            timeline.shipped_name.empty() ? timeline.anim_cur : (direction > 0 ? -1 : 0);
        for (int step = 1; step <= most_search; ++step) {
            const int number = from + direction * step;
            if (number < 0) break;
            // Gaps in the numbers are passed over, as are files that fail to load.
            if (!game().files.exists(working_file(number))) continue;
            if (anim_editor_load_animation(game(), timeline, working_file(number))) {
                // Changed only after a load has worked, so a failed search leaves the number as it
                // was. The empty shipped name marks a working file as the one on show, which
                // deletion depends on.
                timeline.anim_cur = number;
                timeline.shipped_name.clear();
                return true;
            }
        }
        return false;
    }

    void open_shipped(int direction) {
        const std::vector<std::string> names = shipped_animations(game());
        if (names.empty()) return;
        const auto found = std::ranges::find(names, timeline.shipped_name);
        // When no listed name is on show, forward starts from -1 and opens the first. Backward
        // starts from 0, and the wrap turns -1 into the last: index 4 of 5.
        const int at = found == names.end() ? (direction > 0 ? -1 : 0) : int(found - names.begin());
        const int count = static_cast<int>(names.size());
        const std::string& name = names[static_cast<std::size_t>(wrapped(at + direction, count))];
        if (anim_editor_load_animation(game(), timeline, name)) {
            timeline.shipped_name = name;
            update_view();
        }
    }

    void delete_working_file() {
        Game& here = game();
        // Only the working file on show is ever deleted; one of the game's own is not.
        if (!timeline.shipped_name.empty()) return;
        const std::string name = working_file(timeline.anim_cur);
        if (here.files.exists(name)) (void)here.files.remove(name);
        // Looks for a lower number first and then a higher one. Both searches start beside the
        // deleted number, since a failed one does not move it. Only when neither finds a file is a
        // new animation made.
        if (browse(-1) || browse(1)) return;
        if (!anim_editor_create_anim_from_copy(here, timeline, copy_source_name())) {
            // Beyond the twenty numbers searched a file may still stand; it is not written over.
            timeline.anim_cur = anim_editor_lowest_free_number(here);
            anim_editor_create_animation(here, timeline, working_file(timeline.anim_cur));
        }
    }

    // ---- Mouse ----

    void run_mouse() {
        Game& here = game();
        if (!here.input.mouse.released(MouseButton::left) || timeline.file.layers.empty()) return;
        const Vec2 at = here.pointer();
        const bool shift = held(here, keys::shift);
        if (at.x > value_x && at.x < name_field_end && at.y > first_layer_y) {
            // Counts rows from the top of the list and then adds the scroll: a click at 160 is
            // 2.25 rows down, so row 2, or row 5 when three layers are scrolled away.
            const int row = static_cast<int>((at.y - first_layer_y) / row_height) + layer_view_cur;
            if (row < timeline.timeline_layer_count()) rename_layer(row);
        } else if (at.x > value_x && at.y > sound_row_y && at.y < effect_row_y) {
            int& sound = timeline.file.sound[static_cast<std::size_t>(timeline.timeline_cur)];
            // A click goes one number up and a Shift-click one down, directly in the animation's
            // track. A number below 0 or without a sound turns into no entry; a valid one is
            // played at once.
            sound += shift ? -1 : 1;
            const SoundId id = here.audio.numbered(sound);
            if (sound < 0 || !id) {
                sound = no_track_entry;
            } else {
                here.play_sound(id, preview_priority);
            }
        } else if (at.x > value_x && at.y > effect_row_y && at.y < effect_row_end) {
            int& effect = timeline.file.effect[static_cast<std::size_t>(timeline.timeline_cur)];
            effect += shift ? -1 : 1;
            // An effect number is valid when a type of that name exists, so 4 needs "obj_fx4".
            if (effect < 0 || !here.types().named(fmt::format("obj_fx{}", effect)))
                effect = no_track_entry;
        }
    }

    void rename_layer(int row) {
        // The row is selected before the prompt, so it becomes the current layer whatever the
        // answer is.
        timeline.timeline_layer_cur = row;
        AnimationLayer& layer = timeline.file.layers[static_cast<std::size_t>(row)];
        layer.name =
            game().host.ask(loc_read_line(game(), editor_line::layer_name_prompt), layer.name);
    }

    // ---- Transport ----

    void make_transport() {
        // The order must match the cases in run_transport, which knows a button only by its place
        // here.
        const std::array<SpriteId, transport_count> images{
            spr_anim_editor_transport_jump_back, spr_anim_editor_transport_step_back,
            spr_anim_editor_transport_play, spr_anim_editor_transport_step_forward,
            spr_anim_editor_transport_jump_forward};
        for (int n = 0; n < transport_count; ++n) {
            // Five buttons of 64 fill 320, the width of the stage frame above them.
            auto& button =
                game().create<obj_anim_editor_button>({transport_width * n, transport_y});
            button.sprite = images[static_cast<std::size_t>(n)];
            button.target = Ref<Instance>(*this);
            transport[static_cast<std::size_t>(n)] = button;
        }
    }

    /// First frame, a frame back, play or stop, a frame on, last frame.
    void run_transport() {
        if (timeline.file.layers.empty()) return;
        for (int n = 0; n < transport_count; ++n) {
            // The reference may no longer lead to a button, so it is tested before use.
            const auto* button = transport[static_cast<std::size_t>(n)].get();
            if (!button || !button->was_released) continue;
            switch (n) {
                case 0: timeline.timeline_cur = 0; break;
                case 1: step_frame(-1); break;
                case 2: playing = !playing; break;
                case 3: step_frame(1); break;
                case 4: timeline.timeline_cur = timeline.timeline_length() - 1; break;
                default: break;
            }
            // Brings the fractional cursor to the chosen frame; otherwise playback would go on
            // from its old position. Play and stop pass here too, which drops any part of a frame
            // already played.
            timeline.timeline_cur_real = timeline.timeline_cur;
            update_view();
        }
    }

    // ---- Playback ----

    void play_on() {
        Game& here = game();
        const int before = timeline.timeline_cur;
        // At 0.2 from frame 3 the position runs 3.2, 3.4 and on, and the shown frame changes once
        // it reaches 4. At the timeline's length it wraps to the start.
        timeline.timeline_cur_real =
            wrap(timeline.timeline_cur_real + playback_speed, 0, timeline.timeline_length());
        timeline.timeline_cur = whole_part(timeline.timeline_cur_real);
        update_view();
        // Track entries start only when the frame changes. Without this a sound would start again
        // on each step that its frame is on show.
        if (timeline.timeline_cur == before) return;
        const auto frame = static_cast<std::size_t>(timeline.timeline_cur);
        if (const int sound = timeline.file.sound[frame]; sound != no_track_entry) {
            if (const SoundId id = here.audio.numbered(sound))
                here.play_sound(id, preview_priority);
        }
        if (const int effect = timeline.file.effect[frame]; effect != no_track_entry) {
            start_effect_preview(here, effect, stage_origin);
        }
    }

    double shake_offset() {
        // The reach is a quarter of the remaining shake, up to 3: a shake of 8 gives up to 2, and
        // 12 or more gives up to 3. It therefore fades as the counter runs down.
        const double most = std::clamp(game().run.shake / 4.0, -3.0, 3.0);
        if (most <= 0) return 0;
        return random().sign() * random().real(0, most);
    }

    // ---- Drawing ----

    void draw_editor() {
        Game& here = game();
        Graphics& graphics = here.graphics;
        // Taken anew for each drawing, so a change of language shows in the next one.
        process_define_font_settings(here);
        draw_frame4(graphics, {0, 0}, {320, 320});
        draw_figure();
        if (!playing) graphics.sprite(spr_anim_editor_crosshairs, 0, stage_origin);
        const Size scene = here.scene().size;
        draw_frame(graphics, {320, 0}, {double(scene.width), 96});
        draw_frame(graphics, {320, 96}, {double(scene.width), double(scene.height)});
        // The rows below read the tracks and the selected layer, which need an animation with
        // layers.
        if (timeline.file.layers.empty()) return;
        draw_layer_rows();
        draw_track_rows();
        scr_draw_text_pos(here, c_text, {8, 6});
        scr_draw_text_pos(here, timeline.file_name(), {330, 66});
    }

    void draw_figure() {
        Graphics& graphics = game().graphics;
        const int frame = timeline.timeline_cur;
        // Layers are drawn in list order, so later ones lie over earlier ones.
        for (int layer = 0; layer < timeline.timeline_layer_count(); ++layer) {
            const AnimationLayer& part = timeline.file.layers[static_cast<std::size_t>(layer)];
            const SpriteId sprite = part_sprite(game(), part.asset);
            if (!sprite) continue;  // An asset that no owner uses is drawn as nothing.
            const PartPose& pose = part.frames[static_cast<std::size_t>(frame)];
            // The tint marks the part that the pose keys would change, and playback shows the
            // figure in its own colours.
            const bool highlighted = !playing && layer == timeline.timeline_layer_cur;
            graphics.sprite(sprite, pose.iindex, stage_origin + Vec2{pose.x, pose.y},
                            {.x_scale = pose.flip,
                             .rotation = pose.rotation,
                             .tint = highlighted ? current_layer_tint : colors::white});
        }
    }

    Vec2 cell_at(int frame, double row_y) const {
        // With the view starting at frame 12, frame 20 is eight cells in, at 330 + 48 = 378.
        return {first_cell_x + cell_width * (frame - timeline_view_cur), row_y};
    }

    // The callback picks the image for a frame, which lets the layer rows and both track rows
    // share this loop.
    void draw_cells(SpriteId sprite, double row_y, const std::function<int(int)>& image) {
        Graphics& graphics = game().graphics;
        const int frames = timeline.timeline_length();
        const int last_shown = std::min(frames, timeline_view_cur + shown_frames);
        for (int frame = timeline_view_cur; frame < last_shown; ++frame) {
            graphics.sprite(sprite, image(frame), cell_at(frame, row_y));
        }
        // The end mark stands in the column after the last frame and is left out while later
        // frames are still hidden to the right.
        if (frames <= timeline_view_cur + shown_frames) {
            const int end_image = game().sprites[spr_anim_editor_frames].frames - 1;
            graphics.sprite(spr_anim_editor_frames, end_image, cell_at(frames, row_y));
        }
    }

    int shown_layers() const {
        // Counts whole rows only: a scene 372 high has room for 11.
        return static_cast<int>((game().scene().size.height - first_layer_y) / row_height);
    }

    double layer_row_y(int layer) const {
        return first_layer_y + row_height * (layer - layer_view_cur);
    }

    void draw_layer_rows() {
        Game& here = game();
        const int shown = shown_layers();
        // Scrolls just far enough to keep the selected layer on show: with 11 rows, selecting
        // layer 14 moves the first row from 0 to 4. The mouse code uses the same value to find the
        // clicked row.
        layer_view_cur =
            std::clamp(layer_view_cur, std::max(0, timeline.timeline_layer_cur - shown + 1),
                       timeline.timeline_layer_cur);
        const int last = std::min(timeline.timeline_layer_count(), layer_view_cur + shown);
        for (int layer = layer_view_cur; layer < last; ++layer) {
            const double y = layer_row_y(layer);
            draw_cells(spr_anim_editor_frames, y, [](int) { return 0; });
            here.graphics.sprite(spr_anim_editor_namefield, 0, {value_x, y});
            scr_draw_text_pos(here, timeline.file.layers[static_cast<std::size_t>(layer)].name,
                              {value_x + 4, y + 4});
        }
        for (int frame = timeline_view_cur;
             frame < std::min(timeline.timeline_length(), timeline_view_cur + shown_frames);
             frame += 1) {
            // Marks stand on even frames and go through four images in turn, so frame 10 gets
            // image 1.
            if (frame % 2 == 0) {
                here.graphics.sprite(spr_anim_editor_timeline_grid, (frame / 2) % 4,
                                     cell_at(frame, first_layer_y - 4));
            }
        }
        const double current_y = layer_row_y(timeline.timeline_layer_cur);
        here.graphics.sprite(spr_anim_editor_layer_cur, 0, {row_marker_x, current_y});
        // The same column is marked in the selected layer and in both tracks, since they share the
        // current frame.
        for (const double y : {current_y, sound_row_y, effect_row_y}) {
            here.graphics.sprite(spr_anim_editor_layer_cur, 1, cell_at(timeline.timeline_cur, y));
        }
    }

    void draw_track_rows() {
        Game& here = game();
        const auto& sounds = timeline.file.sound;
        const auto& effects = timeline.file.effect;
        here.graphics.sprite(spr_anim_editor_timeline_sound, 0, {row_marker_x, sound_row_y});
        here.graphics.sprite(spr_anim_editor_timeline_effect, 0, {row_marker_x, effect_row_y});
        draw_cells(spr_anim_editor_timeline_sound, sound_row_y, [&](int frame) {
            // Image 0 is the row's own marker, drawn above; the cells use 1 for an empty frame and
            // 2 for one with an entry.
            return sounds[static_cast<std::size_t>(frame)] == no_track_entry ? 1 : 2;
        });
        draw_cells(spr_anim_editor_timeline_effect, effect_row_y, [&](int frame) {
            return effects[static_cast<std::size_t>(frame)] == no_track_entry ? 1 : 2;
        });
        const auto frame = static_cast<std::size_t>(timeline.timeline_cur);
        const std::string none = loc_read_line(here, editor_line::no_track_entry);
        const auto value = [&](int entry, std::string_view prefix) {
            // A sound entry of 7 is shown as "snd7", and an empty one as the translated text.
            return entry == no_track_entry ? none : fmt::format("{}{}", prefix, entry);
        };
        scr_draw_text_pos(here, value(sounds[frame], "snd"), {value_x + 4, sound_row_y + 4});
        scr_draw_text_pos(here, value(effects[frame], "obj_fx"), {value_x + 4, effect_row_y + 4});
    }
};

void add_anim_editor(Catalogue& catalogue) {
    catalogue.object<obj_anim_editor, GameObject>("obj_anim_editor");
    catalogue.object<obj_anim_editor_button, GameObject>("obj_anim_editor_button");
}
