/*
 * Draws the older HUD straight onto the canvas, from the run's and the player's current values,
 * and keeps none of its own. Each gauge turns a number into a picture: health into text, rocket
 * heat into a row of ticks, owned abilities into brackets and the dash's cooldown into an icon
 * frame. The player's two current routines are looked up in a table of names and written out
 * below. A separate test tells whether this HUD holds the margins, which it also does while a
 * pause has it frozen.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "core/text.h"
#include "frontend/legacy/older_screens.h"
#include "frontend/services.h"
#include "hud/frames.h"
#include "hud/text_drawing.h"
#include "player/gun.h"
#include "player/movement.h"
#include "player/parked_suit.h"
#include "player/services.h"
#include "player/slots.h"
#include "player/turret.h"
#include "sprites/frontend/legacy.h"
#include "sprites/hud/gauges.h"

namespace {

// Beside the play view on the canvas: the gauges to its right; below it the routines, and the
// health at its right-hand end.
constexpr Vec2 rocket_at{380, 40};
constexpr Vec2 first_rocket_tick{392, 33};
constexpr double rocket_tick_spacing = 3;
constexpr Vec2 first_bracket{371, 60};
constexpr double bracket_spacing = 13;
constexpr double bracket_side = 10;
constexpr Vec2 breath_at{391, 92};
constexpr Vec2 routines_at{61, 222};
constexpr Vec2 health_ends_at{365, 222};

constexpr int older_abilities = 4;
constexpr int points_per_hit = 10;  ///< The older HUD counted health in tens.
constexpr double breath_full = 30;
constexpr double breath_per_frame = 3;
constexpr int ready_rocket_frame = 1;

using Named = std::pair<Routine, std::string_view>;

const auto& routine_names() {
    // Built on the first call and kept, so the lookup in every frame works on the same table.
    static const std::array names{
        Named{scr_none, "scr_none"},
        Named{scr_plr_ground, "scr_plr_ground"},
        Named{scr_plr_jump, "scr_plr_jump"},
        Named{scr_plr_djump, "scr_plr_djump"},
        Named{scr_cat_ground, "scr_cat_ground"},
        Named{scr_cat_jump, "scr_cat_jump"},
        Named{scr_cat_wall, "scr_cat_wall"},
        Named{scr_cat_swim, "scr_cat_swim"},
        Named{scr_cat_vacate_suit, "scr_cat_vacate_suit"},
        Named{player_state_dash, "player_state_dash"},
        Named{state_sub_enter, "state_sub_enter"},
        Named{state_sub_swim, "state_sub_swim"},
        Named{state_sub_outofwater, "state_sub_outofwater"},
        Named{state_sub_exit, "state_sub_exit"},
        Named{state_turret_enter, "state_turret_enter"},
        Named{state_turret_idle, "state_turret_idle"},
        Named{state_turret_exit, "state_turret_exit"},
        Named{state_turret_exit_damaged, "state_turret_exit_damaged"},
        Named{scr_plr_canshoot, "scr_plr_canshoot"},
        Named{scr_plr_canshoot_sub, "scr_plr_canshoot_sub"},
        Named{scr_plr_shooting, "scr_plr_shooting"},
    };
    return names;
}

std::string_view name_of(Routine routine) {
    for (const auto& [known, name] : routine_names()) {
        if (known == routine) return name;
    }
    // A routine that is not in the table shows as a question mark, so a new one needs a row above
    // to be named.
    return "?";
}

/// The older player's rocket stamina: the rockets that the launcher can still fire before it
/// overheats.
int rockets_left(const Game& game) {
    const RunState& run = game.run;
    const double cost = game.progress.rocket_cost;
    // The cost is tested before it is divided by. Heat at 1 or above, or a launcher that is not
    // ready, also leaves no rockets.
    if (!run.rocket_is_ready || cost <= 0 || run.rocket_heat >= 1) return 0;
    // Rounding up counts the rocket that crosses the limit: heat 0.5 at a cost of 0.2 gives 2.5,
    // so 3. The tolerance keeps a quotient that should be a whole 2, but comes out a hair above
    // it, from counting as 3.
    return static_cast<int>(std::ceil((1 - run.rocket_heat) / cost - platform::tolerance));
}

}  // namespace

void obj_hudbak::interface() {
    const auto* player = game().first<obj_player>();
    // Every gauge below reads the player or stands beside those that do, so without one nothing is
    // drawn.
    if (!player) return;
    Game& here = game();
    Graphics& graphics = here.graphics;
    const auto canvas = graphics.draw_to(here.display.canvas);

    process_define_font_settings(here);
    // Three hits left of five read as "hp 30 $ 50".
    const std::string health = fmt::format("hp {} $ {}", here.run.cur_hp * points_per_hit,
                                           here.progress.max_hp * points_per_hit);
    // The text is set from its right-hand end: one 60 pixels wide starts at 305 and stops at 365,
    // however many digits it has.
    scr_draw_text_pos(here, health, health_ends_at - Vec2{1.0 * graphics.text_width(health), 0});

    const int rockets = rockets_left(here);
    // The icon keeps the same frame even with no rockets left; the ticks alone show the count.
    graphics.sprite(spr_rocket_hud, ready_rocket_frame, rocket_at);
    for (int tick = 0; tick < rockets; ++tick) {
        graphics.sprite(spr_meter_tick2, 0,
                        first_rocket_tick + Vec2{tick * rocket_tick_spacing, 0});
    }

    const auto& ability = here.run.older.ability;
    // Entries count from 1, and each bracket's place comes from its entry. With entry 2 missing,
    // entry 3 still stands at 371 + 26 = 397 and a gap shows before it.
    for (int entry = 1; entry <= older_abilities; ++entry) {
        if (!ability[static_cast<std::size_t>(entry)]) continue;
        const Vec2 corner = first_bracket + Vec2{(entry - 1) * bracket_spacing, 0};
        draw_frame4(graphics, corner, corner + Vec2{bracket_side, bracket_side});
    }

    // Frame 10 means the dash is ready and frame 0 that the whole cooldown of 30 remains; a
    // cooldown of 15 gives frame 5.
    const double breath = std::round((breath_full - player->dashcool) / breath_per_frame);
    graphics.sprite(spr_O2_icon, breath, breath_at);

    graphics.text(fmt::format("{}  {}", name_of(player->move_state), name_of(player->shoot_state)),
                  routines_at);
}

// Both HUDs keep to the margins, so the older one, while it is in play, has them to itself.
bool older_hud_is_shown(const Game& game) {
    if (game.exists<obj_hudbak>()) return true;
    // The older pause takes it out of play with the rest, and it is back when the pause ends.
    return std::ranges::any_of(game.run.older.pause_list, [](const Ref<Instance>& frozen) {
        // A reference in the list can be empty, so it is tested before it is asked for its type.
        return frozen && frozen->is<obj_hudbak>();
    });
}

void add_older_hud(Catalogue& catalogue) {
    catalogue.object<obj_hudbak, GameObject>("obj_hudbak");
}
