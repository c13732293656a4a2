/*
 * Changes progress, health, abilities and settings from single keys, and goes to the title when a
 * chord is held. run_debug_key picks a helper by key; the cycling ones move a value to its next
 * state and come back round, so repeated presses reach each state. watch_debug_chord counts how
 * long the chord is held and hands over to debug_leave_play. Keys and chord take effect only while
 * the manager's debug_commands is on.
 */
#include "core/debug/debug_keys.h"

#include "core/scenes.h"
#include "core/text.h"
#include "hud/services.h"
#include "player/services.h"
#include "sounds/common.h"

namespace {

constexpr int most_hp = 16;
constexpr int chord_frames = 3 * full_speed;
constexpr int water_levels = 4;
constexpr int lava_flows = 2;
constexpr int vent_stages = 4;

/// Its pitch tells which stage a key has reached.
void bubble(Game& game, double pitch) {
    game.play_sound(FrogBubblePop, 100, pitch);
}

void cycle_max_hp(Game& game) {
    // Runs from 1 to 16 and round again: 15 gives 16, and 16 % 16 + 1 gives 1. Health is then
    // filled to the new maximum.
    game.progress.max_hp = game.progress.max_hp % most_hp + 1;
    game.run.cur_hp = game.progress.max_hp;
}

void cycle_hp(Game& game) {
    int& hp = game.run.cur_hp;
    // From 1 the decrement reaches 0 and health refills to the maximum. From 0 it reaches -1,
    // which clamp turns back into 0.
    hp = --hp == 0 ? game.progress.max_hp : static_cast<int>(clamp(hp, 0, game.progress.max_hp));
}

void cycle_rockets(Game& game) {
    Progress& progress = game.progress;
    // Goes from no rockets to rockets, then to the cooled cost, then back to none, with the plain
    // cost restored for the next round.
    if (!progress.can(ability::rockets)) {
        progress.abilities |= ability::rockets;
        return;
    }
    if (progress.has_cooler()) {
        progress.abilities &= ~ability::rockets;
        progress.rocket_cost = rocket_cost_plain;
    } else {
        progress.rocket_cost = rocket_cost_cooled;
    }
    UI_rearrange(game);
}

void toggle_spin_jump(Game& game) {
    game.progress.abilities ^= ability::spin_jump;
    ability_update(game);
    game.log("{}/{}", game.display.window_size.width, game.display.window_size.height);
}

void cycle_dash(Game& game) {
    Progress& progress = game.progress;
    // Steps from neither ability to dash, then to dash and hopper, then back to neither. This
    // relies on can() asking for every bit of its mask.
    if (progress.can(ability::dash | ability::hopper)) {
        progress.abilities &= ~(ability::dash | ability::hopper);
    } else {
        progress.abilities |= progress.can(ability::dash) ? ability::hopper : ability::dash;
    }
    ability_update(game);
}

void toggle_gun_mod(Game& game, int mod) {
    game.progress.gunEquip ^= mod;
    ability_update(game);
}

/// The first palette after the one on screen that is unlocked, or locked; failing that, the next.
int next_palette(const GAME_MANAGER& manager, bool unlocked) {
    // The count runs up to palette_count itself, so the palette on screen is tried last.
    for (int ahead = 1; ahead <= palette_count; ++ahead) {
        const int palette = (manager.palette_index + ahead) % palette_count;
        if (manager.game().progress.palette_unlocked[palette] == unlocked) return palette;
    }
    return (manager.palette_index + 1) % palette_count;
}

void cycle_decoder(Progress& progress) {
    if (!progress.decoder_discovered) {
        progress.decoder_discovered = true;
    } else if (!progress.decoder_complete) {
        progress.decoder_complete = true;
    } else {
        progress.decoder_discovered = progress.decoder_complete = false;
    }
}

void cycle_water(Game& game) {
    game.progress.water_level = (game.progress.water_level + 1) % water_levels;
    bubble(game, 1 + game.progress.water_level / 10.0);
}

void cycle_lava(Game& game) {
    Progress& progress = game.progress;
    double pitch = 0.5;
    // Successive presses from 0 sound at 0.6 and 0.7, then at 1.3 for cooled lava (0.8 + 0.5),
    // then at 0.5 as both values reset.
    if (progress.flows_cleared < lava_flows) {
        pitch += 0.1 * ++progress.flows_cleared;
    } else if (!progress.lava_cooled) {
        progress.lava_cooled = true;
        pitch = 0.8;
    } else {
        progress.flows_cleared = 0;
        progress.lava_cooled = false;
    }
    bubble(game, progress.lava_cooled ? pitch + 0.5 : pitch);
}

void cycle_vents(Game& game) {
    game.progress.vents_cleared = (game.progress.vents_cleared + 1) % vent_stages;
    bubble(game, 0.5 + 0.6 * game.progress.vents_cleared);
}

void cycle_controller(Game& game) {
    using enum ControllerType;
    ControllerType& type = game.run.controller_type;
    switch (type) {
        case gamepad: type = keyboard; break;
        case keyboard: type = symbols; break;
        case symbols: type = swapped_letters; break;
        case swapped_letters: type = gamepad; break;
    }
    process_define_button_names(game);
}

void cycle_language(Game& game) {
    const int current = static_cast<int>(game.prefs.language);
    // The result stays within 1 to language_count: the last language leaves no remainder and wraps
    // to 1.
    game.prefs.language = static_cast<Language>(current % language_count + 1);
    process_define_font_settings(game);
}

}  // namespace

void run_debug_key(GAME_MANAGER& manager, Key key) {
    if (!manager.debug_commands) return;
    Game& game = manager.game();
    switch (key) {
        case '1': cycle_max_hp(game); break;
        case '2': cycle_hp(game); break;
        case '3': cycle_rockets(game); break;
        case '4': toggle_spin_jump(game); break;
        case '5': cycle_dash(game); break;
        case '6': toggle_gun_mod(game, gun_mod::larger_gun); break;
        case '7': toggle_gun_mod(game, gun_mod::repeater); break;
        // Once every palette is unlocked, the search falls back on the next one, and setting it
        // again changes nothing.
        case '9': game.progress.palette_unlocked[next_palette(manager, false)] = true; break;
        case '0': manager.palette_index = next_palette(manager, true); break;
        case keys::function(1): game.restart(); break;
        case keys::function(4): cycle_decoder(game.progress); break;
        case keys::function(5): cycle_water(game); break;
        case keys::function(6): cycle_lava(game); break;
        case keys::function(7): cycle_vents(game); break;
        case keys::function(8): cycle_controller(game); break;
        case keys::function(9): cycle_language(game); break;
        default: break;
    }
}

void debug_leave_play(GAME_MANAGER& manager) {
    if (manager.debug_commands && in_play_scene(manager.game())) {
        process_gamemanager_goto_title(manager.game());
    }
}

void watch_debug_chord(GAME_MANAGER& manager) {
    // Letting go clears the count. While held it climbs to 180, three seconds at 60 calls a
    // second, and the next call leaves play. It then stays at 180, so holding on repeats that
    // request, which does nothing outside a play scene.
    if (!manager.input.j_debug) {
        manager.debug_reset_timer = 0;
    } else if (manager.debug_reset_timer < chord_frames) {
        ++manager.debug_reset_timer;
    } else {
        debug_leave_play(manager);
    }
}
