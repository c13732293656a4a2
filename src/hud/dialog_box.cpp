/*
 * Opens lines of dialogue in a box, types them out and draws them. Opening a line fills its
 * bracket group with text or a button mark, wraps it, restarts the typing and picks a height.
 * After that obj_hud::draw does all the work: each drawn frame it eases the box in, adds a
 * character when one is due, plays the voice and draws what has been typed. The functions that set
 * text share the box found through `game.first`. Row counts rest on the "#" that stands for a line
 * break.
 */
#include "hud/dialog_box.h"

#include <algorithm>
#include <cmath>
#include <ranges>
#include <utility>

#include "core/quest.h"
#include "core/screen_effects.h"
#include "core/text.h"
#include "frontend/services.h"
#include "hud/frames.h"
#include "hud/layer.h"
#include "hud/text_drawing.h"
#include "hud/voices.h"
#include "hud/wrapping.h"
#include "platform/utf8.h"
#include "sprites/portraits.h"

namespace {

constexpr int usual_rows = 3;
constexpr int first_character_wait = 4;
constexpr int character_wait = 2;
constexpr double blip_fade_ms = 15;
constexpr int button_row_spacing = 2;
constexpr int box_top = 24;
constexpr int text_top = 28;

// ---- Opening a line ----

struct BracketGroup {
    std::size_t start;
    std::size_t length;
};

std::optional<BracketGroup> first_bracket_group(std::u32string_view text) {
    const std::size_t open = text.find(U'[');
    // Without a "[" `open` is npos, and a search from there finds nothing either, so the one test
    // below covers both brackets. In "Use [jump]" the group starts at 4 and is 6 long, brackets
    // included.
    const std::size_t close = text.find(U']', open);
    if (close == std::u32string_view::npos) return std::nullopt;
    return BracketGroup{open, close - open + 1};
}

std::optional<BracketGroup> bracket_group_from(std::u32string_view text, std::size_t from) {
    if (from >= text.size()) return std::nullopt;
    auto group = first_bracket_group(text.substr(from));
    // The search ran on the tail, so the start is moved back to a place in the whole text.
    if (group) group->start += from;
    return group;
}

constexpr std::u32string_view button_mark = U" [ ";

void leave_button_mark(obj_hud& box, std::u32string& text, BracketGroup group) {
    // Three characters replace the group whatever its length, which shifts all that follows it.
    text.replace(group.start, group.length, button_mark);
    // The East Asian fonts' rows are as tall as a button already.
    if (box.game().prefs.language < Language::japanese) box.button_icon_offset = button_row_spacing;
}

/// A line that names moves in brackets while the quest chose nothing shows their buttons, so that
/// talk which teaches a move shows the key the player has bound to it. False when it names none.
bool mark_taught_buttons(obj_hud& box, std::u32string& text) {
    // The groups are gathered before the text changes, because their places refer to the text as
    // it came in.
    std::vector<std::pair<BracketGroup, std::optional<TaughtAction>>> groups;
    for (auto group = first_bracket_group(text); group;
         group = bracket_group_from(text, group->start + group->length)) {
        // Drops the two brackets: a group at 4 of length 6 gives the 4 characters from 5.
        const auto words = std::u32string_view(text).substr(group->start + 1, group->length - 2);
        groups.emplace_back(*group, action_named(words));
    }
    if (std::ranges::none_of(groups, [](const auto& group) { return group.second.has_value(); })) {
        return false;
    }

    // From the end, so that the places of the earlier groups still hold. A group that names no
    // move stands for the quest's text, which is empty.
    for (const auto& [group, action] : std::views::reverse(groups)) {
        if (!action) {
            text.erase(group.start, group.length);
            continue;
        }
        leave_button_mark(box, text, group);
        // The loop runs backwards, so inserting at the front restores reading order: "[jump] then
        // [dash]" gives jump, dash.
        box.taught_buttons.insert(box.taught_buttons.begin(), *action);
    }
    return true;
}

/// Puts the quest's text in place of the first bracket group, or leaves a mark for its button.
void fill_placeholder(obj_hud& box, std::u32string& text) {
    const auto group = first_bracket_group(text);
    const auto* quest = box.game().first<obj_controller>();
    // Judged on the line as it came in, since the steps below may take the group's brackets away.
    box.plain_brackets = !group;
    box.taught_buttons.clear();
    if (!group || !quest) return;

    // A sprite chosen by the quest comes first, then its text. Moves named in the line count only
    // when it has set neither.
    if (!quest->dialog_controller_sprite) {
        const bool chose_nothing = quest->dialog_variable.empty();
        if (chose_nothing && mark_taught_buttons(box, text)) return;
        // Only the first group is filled with the quest's text.
        text.replace(group->start, group->length, platform::decode_utf8(quest->dialog_variable));
        return;
    }
    leave_button_mark(box, text, *group);
}

void open_box(obj_hud& box, Portrait speaker) {
    box.dialog_mode = true;
    box.dialog_off = false;
    hud_portrait_set(box.game(), speaker);
}

// ---- Each frame ----

/// Two pulls that balance at 31.12, where the box comes to rest.
void ease_in(double& position) {
    constexpr double target = 37;
    constexpr double pull = 0.085;
    constexpr double drag_point = 14;
    constexpr double drag = 0.5;

    // From 0 the first step is 37 * 0.085 = 3.145, plus the drag of 0.5, which helps until 14 and
    // holds back beyond it.
    position += (target - position) * pull;
    if (std::abs(target - position) <= drag) {
        position = target;
    } else {
        position += drag * sign(drag_point - position);
    }
}

void speak(obj_hud& box) {
    // This runs only when a character was added, so the counter counts characters and not frames.
    if (!count_down(box.dialogchatcounter)) return;
    box.dialogchatcounter = TypedLine::characters_between_blips;
    Game& game = box.game();
    // The old blip must be faded before the next line of code replaces its handle, after which it
    // could no longer be reached.
    game.audio.fade(box.dialogsound, 0, blip_fade_ms);
    box.dialogsound = play_voice_blip(game, voice_of(game, box.dialog_portrait));
}

/// A button spreads the rows, which would push the last one of a full box onto the border.
int drawn_height(const obj_hud& box) {
    // Counts the whole line and not the typed part, so the box keeps its height while the text
    // appears. Three rows have two breaks: with a spacing of 2 the usual 42 becomes 46.
    const int breaks = static_cast<int>(std::ranges::count(box.dialog, U'#'));
    const bool full = breaks + 1 >= usual_rows;
    return box.dialog_box_height + (full ? breaks * box.button_icon_offset : 0);
}

/// The scripts with leading have taller rows, and a full box grows to keep the last one off the
/// border as it does in the others.
int height_for_rows(const obj_hud& box) {
    constexpr int border_below = 1;
    const Game& game = box.game();
    const int rows = static_cast<int>(std::ranges::count(box.dialog, U'#')) + 1;
    const int row = game.host.fonts.line_height(language_font(game)) + game.text.text_v_spacing +
                    box.button_icon_offset;
    const int top = text_top - box_top + game.text.text_offset;
    // The rows can only make the box taller. With no text offset, three rows of 12 need 4 + 36 + 1
    // = 41 and the box stays at 42, while rows of 14 need 47.
    return std::max(drawn_height(box), top + rows * row + border_below);
}

}  // namespace

void TypedLine::start_typing(std::u32string text, DialogStyle style) {
    dialog = std::move(text);
    // An empty line equals its typed part at once, so it counts as finished and never sounds a
    // blip.
    dialogtemp.clear();
    dialog_style = style;
    dialogfeedtimer = first_character_wait;
}

bool TypedLine::type_on() {
    // The order matters: once the line is complete the timer is left alone.
    if (!typing() || !count_down(dialogfeedtimer)) return false;
    dialogfeedtimer = character_wait;
    dialogtemp = dialog.substr(0, dialogtemp.size() + 1);
    return true;
}

void obj_hud::create() {
    persistent = true;
    dialog_portrait = portrait_cat;
}

void obj_hud::draw() {
    // Returning here halts the easing and the typing as well as the picture, so a line waits while
    // the pause menu is open.
    if (!hud_layer_is_free(game())) return;
    const auto layer = graphics().draw_to(game().run.hudsurf);
    // Cleared even when no box will be drawn, or the last frame's box would stay on the layer.
    graphics().clear();

    if (!dialog_mode && !screen_is_frozen(game())) start_respawn_when_clear(game());
    if (!dialog_mode || dialog_off) return;

    ease_in(dialogposition);
    draw_dialog_panel(graphics(), dialogposition, height_for_rows(*this),
                      {dialog_portrait, dialog_portrait_index});
    // Typing and voice come before the test of `linesvisible`, so they go on while the text is
    // hidden.
    if (type_on()) speak(*this);
    if (!linesvisible) return;
    const Localization& text = game().text;
    scr_draw_dialog_pos(
        game(), *this, dialogtemp,
        {dialogposition + 26 + text.text_x_offset, 1.0 * text_top + text.text_offset});
}

void draw_dialog_panel(Graphics& graphics, double position, int height, Portrait picture) {
    // The panel is 270 pixels wide. The factor 1.0 makes the sum a double, as braces refuse to
    // narrow a variable int.
    draw_frame3(graphics, {position - 14, box_top}, {position + 256, 1.0 * box_top + height});
    draw_frame4(graphics, {position - 6, 32}, {position + 20, 58});
    graphics.sprite(picture.sprite, picture.frame, {position - 5, 33});
}

void hud_text_set(Game& game, int line, Portrait speaker) {
    hud_text_set_ext(game, line, speaker, DialogStyle::normal);
}

void hud_text_set(Game& game, std::string_view text, Portrait speaker) {
    hud_text_set_ext(game, text, speaker, DialogStyle::normal);
}

void hud_text_set_ext(Game& game, int line, Portrait speaker, DialogStyle style) {
    hud_text_set_ext(game, loc_read_line(game, line), speaker, style);
}

void hud_text_set_ext(Game& game, std::string_view text, Portrait speaker, DialogStyle style) {
    auto* box = game.first<obj_hud>();
    if (!box) return;
    open_box(*box, speaker);
    // leave_button_mark only ever sets this spacing, so without the reset a line would keep that
    // of an earlier button.
    box->button_icon_offset = 0;

    std::u32string line = platform::decode_utf8(text);
    // Filled before wrapping, so that the rows are measured with the words and marks that will be
    // shown.
    fill_placeholder(*box, line);
    const WrappedText wrapped = wrap_text(game, line, dialog_text_width);
    box->start_typing(wrapped.text, style);
    box->dialog_box_height =
        wrapped.rows > usual_rows ? obj_hud::tall_height : obj_hud::usual_height;
}

void hud_text_force(Game& game, int line, Portrait speaker) {
    auto* box = game.first<obj_hud>();
    if (!box) return;
    open_box(*box, speaker);
    box->start_typing(platform::decode_utf8(loc_read_line(game, line)), DialogStyle::normal);
    // With the typed part equal to the line, type_on has nothing to add and no voice plays.
    box->dialogtemp = box->dialog;
    box->plain_brackets = !first_bracket_group(box->dialog);
    box->taught_buttons.clear();
}

void hud_portrait_set(Game& game, Portrait speaker) {
    auto* box = game.first<obj_hud>();
    if (!box) return;
    box->dialog_portrait = speaker.sprite;
    box->dialog_portrait_index = speaker.frame;
}

void hud_text_reset(Game& game) {
    auto* box = game.first<obj_hud>();
    if (!box) return;
    // This also lets draw start a waiting respawn again, which an open dialogue holds back.
    box->dialog_mode = false;
    box->dialog_off = true;
    box->dialog.clear();
    hud_portrait_set(game, {portrait_cat});
}

void add_dialog_box(Catalogue& catalogue) {
    catalogue.object<obj_hud, GameObject>("obj_hud");
}
