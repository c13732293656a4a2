/*
 * Builds, edits, loads and saves the animation held in an AnimTimeline, a grid of poses by layer
 * and frame with a sound and an effect entry for each frame. One frame index serves the layers and
 * both tracks, so whatever changes the length changes them together. Loading replaces the grid
 * only once the file has decoded. The create functions chain these steps: fill or load, change,
 * then save.
 */
#include "editor/anim/timeline.h"

#include <array>

#include "core/data_files.h"
#include "platform/data_error.h"

#include <nlohmann/json.hpp>

namespace {

constexpr int template_frames = 16;
constexpr int copy_asset = 10;
/// The numbered files are looked for this far.
constexpr int most_working_files = 1000;

// The list gives the layers in order, and a repeated asset makes a separate layer of the same
// name: 8, 8 gives two called "obj_custom8". Whatever the timeline held is dropped first.
void fill_template(AnimTimeline& timeline, std::initializer_list<int> assets) {
    anim_editor_reset_all(timeline);
    AnimationFile& file = timeline.file;
    for (const int asset : assets) {
        file.layers.push_back({.asset = asset,
                               .name = fmt::format("obj_custom{}", asset),
                               .frames = std::vector<PartPose>(template_frames)});
    }
    file.sound.assign(template_frames, no_track_entry);
    file.effect.assign(template_frames, no_track_entry);
}

/// Over the save area's file, so that the write replaces it whole.
bool write(Game& game, std::string_view name, std::string text) {
    // Drops a single closing NUL if the text has one. The empty test comes first because back() on
    // an empty string is undefined.
    if (!text.empty() && text.back() == '\0') text.pop_back();
    return save_file(game, name, std::move(text));
}

}  // namespace

// Gaps are filled: with anim0, anim1 and anim3 present the answer is 2. The search stops at
// most_working_files, so with 0 to 999 taken it answers 1000.
int anim_editor_lowest_free_number(const Game& game) {
    int number = 0;
    while (number < most_working_files && game.files.exists(working_file(number))) ++number;
    return number;
}

std::string working_file(int number) {
    return fmt::format("anim{}", number);
}

std::string AnimTimeline::file_name() const {
    return shipped_name.empty() ? working_file(anim_cur) : shipped_name;
}

std::vector<std::string> shipped_animations(const Game& game) {
    const platform::Json index = data_manager_load_json(game, "anim/index");
    std::vector<std::string> names;
    if (!index.is_array()) return names;
    for (const platform::Json& name : index) {
        // The type is tested first, since get<std::string> throws on an entry that is not a
        // string.
        if (name.is_string() && name.get<std::string>().starts_with("anim/")) {
            names.push_back(name.get<std::string>());
        }
    }
    return names;
}

// Leaves anim_cur and shipped_name alone, so file_name still gives the same file after a reset or
// a load.
void anim_editor_reset_all(AnimTimeline& timeline) {
    timeline.file = {};
    timeline.timeline_cur = 0;
    timeline.timeline_cur_real = 0;
    timeline.timeline_layer_cur = 0;
}

void anim_editor_add_layer(AnimTimeline& timeline, int asset) {
    const auto frames = static_cast<std::size_t>(timeline.timeline_length());
    timeline.file.layers.push_back({.asset = asset,
                                    .name = fmt::format("obj_custom{}", asset),
                                    .frames = std::vector<PartPose>(frames)});
}

void anim_editor_copy_frame(AnimTimeline& timeline, int from, int to, bool whole_frame) {
    const int length = timeline.timeline_length();
    // A frame out of range is ignored, which anim_editor_copy_layer_forward relies on: in 16
    // frames, copying 15 onto 16 does nothing.
    if (from < 0 || from >= length || to < 0 || to >= length || from == to) return;
    if (!whole_frame) {
        timeline.pose(timeline.timeline_layer_cur, to) =
            timeline.pose(timeline.timeline_layer_cur, from);
        return;
    }
    for (int layer = 0; layer < timeline.timeline_layer_count(); ++layer) {
        timeline.pose(layer, to) = timeline.pose(layer, from);
    }
    AnimationFile& file = timeline.file;
    file.sound[static_cast<std::size_t>(to)] = file.sound[static_cast<std::size_t>(from)];
    file.effect[static_cast<std::size_t>(to)] = file.effect[static_cast<std::size_t>(from)];
}

void anim_editor_copy_layer_forward(AnimTimeline& timeline, int frame) {
    anim_editor_copy_frame(timeline, frame, frame + 1, /*whole_frame=*/true);
}

void anim_editor_append_frame(AnimTimeline& timeline) {
    AnimationFile& file = timeline.file;
    if (file.layers.empty() || timeline.timeline_length() >= most_frames) return;
    // push_back may be given an element of its own vector, even when it has to reallocate. Each
    // layer must already have a frame for back() to read.
    for (AnimationLayer& layer : file.layers) layer.frames.push_back(layer.frames.back());
    file.sound.push_back(file.sound.empty() ? no_track_entry : file.sound.back());
    file.effect.push_back(file.effect.empty() ? no_track_entry : file.effect.back());
}

// The cursor does not move, so a caller standing on the dropped frame must move it before using
// current_pose.
void anim_editor_truncate_timeline(AnimTimeline& timeline) {
    if (timeline.timeline_length() <= 1) return;
    AnimationFile& file = timeline.file;
    for (AnimationLayer& layer : file.layers) layer.frames.pop_back();
    file.sound.pop_back();
    file.effect.pop_back();
}

bool anim_editor_load_animation(const Game& game, AnimTimeline& timeline, std::string_view name) {
    const platform::FileResult read = game.files.read(name);
    if (!read) return false;
    try {
        // Decoded into a local first, so a DataError is thrown before the reset and the timeline
        // keeps its contents.
        AnimationFile file = read_animation(read.bytes, TrackLayout::events, std::string(name));
        anim_editor_reset_all(timeline);
        timeline.file = std::move(file);
        return true;
    } catch (const platform::DataError& error) {
        game.log("{} is left as it was: {}", name, error.what());
        return false;
    }
}

bool anim_editor_save_animation(Game& game, const AnimTimeline& timeline, std::string_view name) {
    std::optional<TrackPair> flat;
    const platform::FileResult old = game.files.read(name);
    // Read before the write below replaces the old file. With no old file, flat stays empty.
    if (old) flat = read_flat_tracks(old.bytes);
    return write(game, name, write_animation(timeline.file, flat));
}

// The number and the cleared name are set before the write, and stay so even if it fails.
bool anim_editor_save_animation_to_new(Game& game, AnimTimeline& timeline) {
    timeline.anim_cur = anim_editor_lowest_free_number(game);
    // The new working file is the one on show now, even when one of the game's own was before,
    // so that the next save goes to it and not over the game's.
    timeline.shipped_name.clear();
    return write(game, working_file(timeline.anim_cur),
                 write_animation(timeline.file, /*flat_tracks=*/true, /*event_tracks=*/false));
}

// A failed load ends it before anything is changed or saved. The source file itself is not written
// to.
bool anim_editor_create_anim_from_copy(Game& game, AnimTimeline& timeline, std::string_view name) {
    if (!anim_editor_load_animation(game, timeline, name)) return false;
    anim_editor_add_layer(timeline, copy_asset);
    return anim_editor_save_animation_to_new(game, timeline);
}

void anim_editor_make_template(AnimTimeline& timeline) {
    fill_template(timeline, {0, 1, 1, 2, 2, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6});
}

bool anim_editor_create_animation(Game& game, AnimTimeline& timeline, std::string_view name) {
    anim_editor_make_template(timeline);
    return anim_editor_save_animation(game, timeline, name);
}

bool anim_editor_create_animation_guardian2(Game& game, AnimTimeline& timeline,
                                            std::string_view name) {
    fill_template(timeline, {8, 8, 9, 7, 7});
    return anim_editor_save_animation(game, timeline, name);
}
