/*
 * Moves and draws the margin instruments for each vehicle, one state function per set. A state
 * function runs once a frame: it slides the pieces toward their places, then draws them where they
 * now stand, so position, animation and timers all live in the manager and carry over when the
 * state changes. The flag `ui_is_initialized` ends the sliding; whoever changes the state or the
 * layout must clear it, or the pieces stay where they are. Being out of sight counts as arrived
 * too, for the states that slide things away.
 */
#include <fmt/format.h>

#include "core/input.h"
#include "core/text.h"
#include "hud/button_prompts.h"
#include "hud/frames.h"
#include "hud/gauges.h"
#include "hud/ui_manager.h"
#include "player/services.h"
#include "sounds/hud.h"
#include "sprites/hud/gauges.h"
#include "sprites/portraits.h"

namespace {

constexpr double left_column = 41;
constexpr double right_column = 384;
constexpr double off_top = -64;
constexpr double life_y = 180;
constexpr double spin_y = 204;
constexpr double dash_y = 166;
constexpr Vec2 gauge_place{left_column, 120};
constexpr Vec2 cooled_gauge_place{left_column, 104};  ///< Leaves room for the cooler below it.
constexpr Vec2 older_gauge_place{44, 120};
constexpr Vec2 radar_place{38, 120};
constexpr Vec2 top_readout{214, 5};
constexpr Vec2 bottom_readout{214, 220};

constexpr int eject_line = 515;
constexpr int boot_priority = 5;
constexpr int delighted_mood = 2;
constexpr int delighted_ticks = 45;
constexpr double life_easing = 0.01;
constexpr double jiggle_decay = 0.5;
constexpr double spinspeed = 0.4;
constexpr double dash_refill_speed = 0.5;
constexpr int radar_turn = 10;

/// The states letter the same instruments in slightly different ways.
enum class Lettering { usual, leaving, older };

// ---- Sliding ----

/// What the suit and the submarine have in common.
bool slide_in(UI_MANAGER& ui, Vec2 gauge_target) {
    // Each result is stored before they are combined. Joined directly with &&, a piece still on
    // its way would keep the later ones from moving at all. The spin icon moves along but has no
    // say in the result.
    const bool gauge_there = ui.gauge.slide_to(gauge_target, 3);
    const bool life_there = ui.life.slide_to({right_column, life_y}, 4);
    const bool eject_there = ui.eject.slide_to_x(right_column, 3);
    // The height is set outright, so the icon travels only sideways; it starts out at 240, not at
    // its row of 204.
    ui.spin.pos.y = spin_y;
    ui.spin.slide_to_x(left_column, 3);
    return gauge_there && life_there && eject_there;
}

void slide_into_suit(UI_MANAGER& ui, Vec2 gauge_target) {
    if (ui.ui_is_initialized) return;
    ui.dash.pos.y = dash_y;
    const bool dash_there = ui.dash.slide_to_x(left_column, 3);
    // `slide_in` has to stand on the left of the &&. The other way round, the remaining pieces
    // would wait until the dash icon had arrived.
    ui.ui_is_initialized = slide_in(ui, gauge_target) && dash_there;
}

/// Also winds the boot text back for the next boarding.
void slide_out(UI_MANAGER& ui) {
    ui.text_talk_index = 0;
    ui.text_talk_timer = UI_MANAGER::boot_line_frames;

    // The gauge leaves straight up from whatever column it was in, since its column differs by
    // vehicle. Only the gauge and the life bar decide when the slide is over.
    const bool gauge_gone = ui.gauge.slide_to({ui.gauge.pos.x, off_top}, 3);
    const bool life_gone = ui.life.slide_to_x(UI_MANAGER::off_right, 3);
    ui.eject.slide_to_x(UI_MANAGER::off_right, 2);
    ui.spin.pos.y = spin_y;
    ui.spin.slide_to_x(UI_MANAGER::off_left, 2);
    ui.dash.pos.y = dash_y;
    ui.dash.slide_to_x(UI_MANAGER::off_left, 2);
    ui.ui_is_initialized = gauge_gone && life_gone;
}

// ---- Above and below the play view ----

std::string clock_text(int seconds) {
    // The hours wrap at 60 like the rest: 3661 seconds read 01:01:01, and 216000 read 00:00:00.
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 60, seconds / 60 % 60, seconds % 60);
}

/// The boot text, a line at a time; after it, the room and the play time.
void show_readouts(UI_MANAGER& ui, Lettering lettering) {
    Game& game = ui.game();
    const bool older = lettering == Lettering::older;
    const platform::TextStyle style{.font = older ? fnt_nesultra : language_font(game),
                                    .horizontal = Align::center};
    const int boot_lines = static_cast<int>(ui.boot_text.size());

    // The index runs through three phases. With four boot lines, 0 to 3 show a line each, 4 lasts
    // a single frame, and 5 shows the room and the clock until `slide_out` sets it back to 0.
    if (ui.text_talk_index < boot_lines) {
        game.graphics.text(ui.boot_text[ui.text_talk_index], top_readout, style);
        if (!count_down(ui.text_talk_timer)) return;
        ui.text_talk_timer = UI_MANAGER::boot_line_frames;
        ++ui.text_talk_index;
        game.play_sound(snd_hud_typing, boot_priority);
    } else if (ui.text_talk_index == boot_lines) {
        // Stepping past the end at once makes the sound and the change of mood happen once per
        // boarding. No text is drawn in this frame.
        ++ui.text_talk_index;
        game.play_sound(snd_hud_mech_booted, boot_priority);
        catmood_update(game, delighted_mood, delighted_ticks);
    } else {
        const Vec2 drop{0, older ? 0.0 : game.text.ui_text_offset};
        const RoomId room = game.progress.current_room;
        game.graphics.text(fmt::format("X:{:02}, Y:{:02}", room.column, room.row),
                           top_readout + drop, style);
        game.graphics.text(clock_text(game.progress.playtime), bottom_readout + drop, style);
    }
}

// ---- Instruments ----

void show_portrait(UI_MANAGER& ui) {
    // The portrait has no place of its own: it borrows the column of the life bar and so slides in
    // with it.
    const double x = ui.life.pos.x;
    draw_frame2(ui.graphics(), {x - 12, 29}, {x + 18, 59});
    ui.graphics().sprite(spr_cat_portrait, ui.game().run.catmood, {x + 15, 32}, {.x_scale = -1});
}

/// Eases the readout toward the life that is left, and gives this frame's tilt of the bar.
double settle_life(UI_MANAGER& ui, Life life) {
    // The readout moves by at most 0.01 a frame, so losing a quarter of the life takes about 25
    // frames to show. The suit and the submarine share this value, so after a change of vehicle it
    // eases on from where it was.
    ui.pct_slowed = approach(ui.pct_slowed, life.share(), life_easing);
    if (ui.hp_jiggle <= 0) return 0;
    const double tilt = ui.random().real(-ui.hp_jiggle, ui.hp_jiggle);
    // The tilt is drawn before the swing shrinks. A hit sets the swing to 10 degrees, which dies
    // away over 20 frames at 0.5 each.
    ui.hp_jiggle = approach(ui.hp_jiggle, 0, jiggle_decay);
    return tilt;
}

/// An overheated gauge rattles.
void show_rocket_gauge(UI_MANAGER& ui) {
    const RunState& run = ui.game().run;
    // Every call draws a new sign, so the two axes and the tilt shake independently of one
    // another. The size of the shake is the heat itself, doubled for the tilt.
    const auto wiggle = [&] {
        return run.rocket_is_ready ? 0 : run.rocket_heat * ui.random().sign();
    };
    const Vec2 at = ui.gauge.pos + Vec2{wiggle(), wiggle()};
    draw_rocketbar(ui, at, 2 * wiggle());
}

void show_prompt(UI_MANAGER& ui, controller_button button, Vec2 at, PromptLook look,
                 Lettering lettering) {
    Game& game = ui.game();
    ButtonPrompt prompt = game.run.prompt(button);
    // The button's numeric value picks the letter, so the string has to keep the order of
    // `controller_button`. Rebound keys are ignored here.
    if (lettering == Lettering::older) prompt = {0, {"ABXYR"[static_cast<int>(button)]}};
    if (lettering == Lettering::leaving) {
        look.font = language_font(game);
        look.label_drop = game.text.ui_text_offset;
    }
    draw_button_prompt(game.graphics, prompt, at, look);
}

/// In a hot room the cat cannot get out, and the lever is barred.
void show_eject(UI_MANAGER& ui, Lettering lettering) {
    Game& game = ui.game();
    const Vec2 at = ui.eject.pos;
    const bool hot = game.run.hot_room;
    const bool held = get_input(game).j_y;
    const bool leaving = lettering == Lettering::leaving;
    // While leaving, the flag is also unset, but the lever must not look pressed for that reason;
    // hence the separate test.
    const bool unready = !leaving && !ui.ui_is_initialized;
    // The ink turns white in a hot room, or when the button is held while the pieces slide. Held
    // in a settled cockpit, the cap is pressed but its ink stays black.
    const bool lit = hot || (held && (leaving || unready));

    game.graphics.sprite(spr_eject_button, hot || unready ? 1 : 0, at + Vec2{-1, 0});
    show_prompt(ui, controller_button::Y, at + Vec2{18, -3},
                {.pressed = held || unready, .ink = lit ? colors::white : colors::black},
                lettering);
    if (hot) return;
    game.graphics.text(lettering == Lettering::older ? "EJECT" : loc_read_line(game, eject_line),
                       at + Vec2{-9, 6.0 + game.text.ui_text_offset});
}

void show_spin(UI_MANAGER& ui, Lettering lettering) {
    const Vec2 at = ui.spin.pos;
    ui.graphics().sprite(spr_hud_spin_frame, 0, at);
    ui.graphics().sprite(spr_hud_spin_icon, ui.spinindex, at);

    const auto* player = ui.game().first<obj_player>();
    const bool spinning = player && player_is_spinning(*player);
    // Five frames of spinning advance the icon by two pictures. It was drawn above with the old
    // index, so a change shows one frame later. Without a player it freezes instead of resetting.
    if (player) ui.spinindex = spinning ? ui.spinindex + spinspeed : 0;
    show_prompt(ui, controller_button::A, at + Vec2{-14, -13}, prompt_look(spinning), lettering);
}

void show_dash(UI_MANAGER& ui, Lettering lettering) {
    const Vec2 at = ui.dash.pos;
    ui.graphics().sprite(spr_O2_icon, ui.dashindex, at);

    const auto* player = ui.game().first<obj_player>();
    const bool dashing = player && player->dashing != 0;
    // The last picture stands for a full icon. During a dash the index climbs to it by 0.5 a
    // frame; once the dash ends, it jumps there at once, however far it had come.
    const double full = ui.game().sprites[spr_O2_icon].frames - 1;
    if (player) ui.dashindex = dashing ? approach(ui.dashindex, full, dash_refill_speed) : full;
    show_prompt(ui, controller_button::R, at + Vec2{-1, -2}, prompt_look(dashing), lettering);
}

/// The line rests pointing up, then turns once with the enemies showing.
void sweep_radar(UI_MANAGER& ui) {
    // The blink flag is set only while the line points up, so the value that starts a turn holds
    // for all of it. Back at 90, the next rest clears it.
    if (ui.radar_angle == UI_MANAGER::radar_up) {
        ui.radar_blink = count_down(ui.radar_pause);
        if (!ui.radar_blink) return;
        ui.radar_pause = UI_MANAGER::radar_rest_frames;
    }
    // Steps of 10 come back to exactly 90 after 36 moves. The equality test above relies on that,
    // so another step size must also land on 90.
    ui.radar_angle = (ui.radar_angle + radar_turn) % 360;
}

// ---- Each vehicle's set ----

void show_suit_instruments(UI_MANAGER& ui, Lettering lettering) {
    const Progress& progress = ui.game().progress;
    draw_lifebar(ui, ui.life.pos, settle_life(ui, suit_life(ui.game())));
    if (progress.can(ability::rockets)) show_rocket_gauge(ui);
    show_eject(ui, lettering);
    if (progress.can(ability::spin_jump)) show_spin(ui, lettering);
    if (progress.can(ability::dash)) show_dash(ui, lettering);
}

void show_cockpit(UI_MANAGER& ui, Vec2 gauge_target, Lettering lettering) {
    show_portrait(ui);
    show_readouts(ui, lettering);
    // Sliding comes before the instruments, so they are drawn at this frame's places; the
    // portrait, drawn earlier, trails by one step.
    slide_into_suit(ui, gauge_target);
    show_suit_instruments(ui, lettering);
}

void show_sub_instruments(UI_MANAGER& ui) {
    draw_lifebar_sub(ui, ui.life.pos, settle_life(ui, sub_life(ui.game())));
    sweep_radar(ui);
    draw_sub_radar(ui.game(), ui.gauge.pos, ui.radar_angle, ui.radar_blink);
    show_eject(ui, Lettering::usual);
}

}  // namespace

void uistate_none(UI_MANAGER& ui) {
    // Once everything is out of sight nothing is drawn or updated, so the life readout stands
    // still until a vehicle is boarded again.
    if (ui.ui_is_initialized) return;
    slide_out(ui);
    show_suit_instruments(ui, Lettering::leaving);
}

void uistate_mech(UI_MANAGER& ui) {
    // The cooler is looked up each frame, but its place is used only while the pieces slide.
    // Gaining one during play needs `UI_rearrange` before the gauge moves up from 120 to 104.
    const bool cooled = ui.game().progress.has_cooler();
    show_cockpit(ui, cooled ? cooled_gauge_place : gauge_place, Lettering::usual);
}

void uistate_mech_bku(UI_MANAGER& ui) {
    show_cockpit(ui, older_gauge_place, Lettering::older);
}

void uistate_sub(UI_MANAGER& ui) {
    // The submarine has no dash icon to wait for. `slide_in` moves the spin icon here as well,
    // though this state does not draw it.
    if (!ui.ui_is_initialized) ui.ui_is_initialized = slide_in(ui, radar_place);
    show_sub_instruments(ui);
}

void uistate_sub_exit(UI_MANAGER& ui) {
    if (!ui.ui_is_initialized) slide_out(ui);
    // The flag stays set across this change of state, so `uistate_none` returns at once and the
    // suit's instruments are not drawn sliding out. The submarine's set is still drawn this one
    // last time.
    if (ui.ui_is_initialized) ui.state = uistate_none;
    show_sub_instruments(ui);
}
