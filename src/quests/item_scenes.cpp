// The short scenes in which the guide explains what has just been picked up.

#include <utility>

#include "core/game_manager.h"
#include "hud/services.h"
#include "quests/item_scene.h"
#include "quests/services.h"
#include "sounds/common.h"
#include "sprites/items.h"

// Builds the pickup scenes from shared first and last steps: a banner slides in, a confirm
// dismisses it, a few lines explain the item, and the finish restores the music and saves. The
// cartridge scenes also share quest.palette_previous, which unlock_palette fills from the palette
// on screen and restore_palette writes back, so a preview belongs between the two. The larger
// gun's scene plays the player's keys itself to show the weapon off.
Script::Action show_banner(SpriteId icon, int name_line) {
    return [=](obj_controller& quest) {
        take_control(quest);
        notify_item_get(quest.game(), icon, name_line);
        qu_wait(quest, 20);
    };
}

Script::Action after_banner(Script::Action next) {
    return [next = std::move(next)](obj_controller& quest) {
        if (qu_trigger(quest)) dismiss_item_notification(quest.game());
        // Asked apart from the confirm, because the banner may still be showing after its
        // dismissal. `next` runs on every tick from then on, so it has to move the script along
        // itself.
        if (!item_notification_shows(quest.game())) next(quest);
    };
}

Finish finish_item_scene() {
    return finish().with_music().with_save();
}

namespace {

void explain_first_health(obj_controller& quest) {
    const Progress& progress = quest.game().progress;
    // One point above the starting health still counts as the first pickup. With two or more, or
    // once decoder_discovered is set, the scene closes with at_once, as there is no text box
    // waiting for a confirm, and the lines in steps 2 to 4 are passed over.
    if (progress.max_hp <= starting_hp + 1 && !progress.decoder_discovered) {
        opening(466, gary(1))(quest);
    } else {
        finish_item_scene().at_once()(quest);
    }
}

// ---- The larger gun's display ----

using Flag = bool control_flags::*;
// Pointers to the key fields, so that tap can take any mix of keys as a plain list.
constexpr Flag left = &control_flags::key_left;
constexpr Flag right = &control_flags::key_right;
constexpr Flag up = &control_flags::key_up;
constexpr Flag jump = &control_flags::key_jump;
constexpr Flag shoot = &control_flags::key_shoot2;

/// The half step after it has to let go again.
Script::Action tap(std::vector<Flag> flags, int ticks) {
    // The list is moved into the action, which owns it for as long as the script exists.
    return [flags = std::move(flags), ticks](obj_controller& quest) {
        for (const Flag flag : flags) player_of(quest).*flag = true;
        qu_wait(quest, ticks);
    };
}

void hold_only_up(obj_controller& quest) {
    // Lets go of everything and then presses up again, in that order; the other way round, up
    // would be lost too.
    take_control(quest);
    player_of(quest).key_up = true;
}

// ---- A colour cartridge ----

int& palette_on_screen(const obj_controller& quest) {
    // A reference to the live index, so assigning to it changes the colours on screen. There has
    // to be a GAME_MANAGER, since the pointer is used unchecked.
    return quest.game().first<GAME_MANAGER>()->palette_index;
}

void unlock_palette(obj_controller& quest) {
    Game& game = quest.game();
    // With no palette waiting, nothing is unlocked and the scene still runs to its end.
    if (game.run.palette_to_unlock)
        game.progress.palette_unlocked[*game.run.palette_to_unlock] = true;
    // Remembered before any preview, or restore_palette would have nothing to go back to.
    quest.palette_previous = palette_on_screen(quest);
    show_banner(spr_icon_cartridge, 490)(quest);
}

void fill_in_palette_name(obj_controller& quest) {
    quest.show_in_brackets(quest.palette_desc);
}

void explain_first_cartridge(obj_controller& quest) {
    if (process_tally_palettes(quest.game().progress) == 1) {
        opening(491, guide(1))(quest);
    } else {
        opening(493, guide(2)).first(fill_in_palette_name).go_to(5)(quest);
    }
}

void preview_palette(obj_controller& quest) {
    // Falls back to the remembered palette when none is waiting, in which case the colours stay as
    // they are.
    palette_on_screen(quest) = quest.game().run.palette_to_unlock.value_or(quest.palette_previous);
    quest.game().play_sound(bgm_boss_stab, 100);
}

void restore_palette(obj_controller& quest) {
    palette_on_screen(quest) = quest.palette_previous;
}

Script::Action show_palette(int palette) {
    return [=](obj_controller& quest) { palette_on_screen(quest) = palette; };
}

/// An earlier form of the cartridge scene, in English only. Nothing starts it.
const Script qu_vhs2{
    {0, unlock_palette},
    {1, after_banner(opening("A colour cartridge! Let me try some settings.", gary(2)))},
    {2, say("This one?", gary(1)).then(show_palette(2))},
    {3, say("Or this one?", gary(1)).then(show_palette(3))},
    {4, say("Perhaps we leave it as it was.", gary(0)).then(show_palette(0))},
    {5, finish().with_music()},
};

}  // namespace

// Steps 2 to 4 are heard only when explain_first_health has opened the talk.
const Script qu_health{
    {0, show_banner(spr_icon_health, 465)},
    {1, after_banner(explain_first_health)},
    {2, wait_step(1)},
    {3, say(467, gary(2))},
    {4, say(287, cat(2))},
    {5, finish_item_scene()},
};

const Script qu_decoder{
    {0, show_banner(spr_icon_decoder, 489)},
    {1, after_banner(opening(287, cat(2)))},
    {2, wait_step(30)},
    {3, finish_item_scene()},
};

const Script qu_rocket{
    {0, show_banner(spr_icon_rockets, 455)},
    {1, after_banner(opening(456, gary(1)))},
    {2, wait_step(1)},
    {3, say(457, gary(2)).prompt(controller_button::B)},
    {4, say(458, gary(2))},
    {5, say(511, cat(0))},
    {6, say(511, gary(0))},
    {7, say(511, cat(2))},
    {8, say(459, gary(1)).shake(20)},
    {9, finish_item_scene()},
};

const Script qu_cooler{
    {0, show_banner(spr_icon_cooler, 473)},
    {1, after_banner(opening(474, guide(1)))},
    {2, wait_step(1)},
    {3, say(475, guide(2))},
    {4, say(511, cat(0))},
    {5, say(476, guide(1))},
    {6, say(511, cat(2))},
    {7, say(156, guide(1)).shake(20)},
    {8, finish_item_scene()},
};

const Script qu_doublejump{
    {0, show_banner(spr_icon_spin_jump, 460)},
    {1, after_banner(opening(461, gary(1)))},
    {2, wait_step(1)},
    {3, say(462, gary(2)).prompt(controller_button::A)},
    {4, say(463, gary(2))},
    {5, say(511, gary(0))},
    {6, say(511, cat(2))},
    {7, say(464, gary(1)).shake(20)},
    {8, finish_item_scene()},
};

const Script qu_dash{
    {0, show_banner(spr_icon_dash, 468)},
    {1, after_banner(opening(469, gary(1)))},
    {2, wait_step(1)},
    {3, say(470, gary(2)).prompt(controller_button::R)},
    {4, say(471, gary(2))},
    {5, say(511, cat(0))},
    {6, say(472, gary(0))},
    {7, say(511, cat(2))},
    {8, say(156, gary(1)).shake(20)},
    {9, finish_item_scene()},
};

// Steps 7 to 18 act out the gun: a jump to the left and three shots, a jump to the right and three
// shots, then a jump with up held and three more. The waits add up to 75 + 60 + 75 = 210 ticks.
// From 15.5 the half steps use hold_only_up, so the trigger is let go between shots while up stays
// pressed; the take_control in step 19 finally releases it.
const Script qu_bigshot{
    {0, show_banner(spr_icon_larger_gun, 483)},
    {1, after_banner(opening(484, guide(1)))},
    {2, wait_step(1)},
    {3, say(485, guide(2))},
    {4, say(511, cat(0))},
    {5, say(486, guide(0))},
    {6, say(487, cat(2))},
    // clang-format off
    {7,  tap({left, jump}, 15)},     {7.5,  take_control},
    {8,  tap({shoot}, 15)},          {8.5,  take_control},
    {9,  tap({shoot}, 15)},          {9.5,  take_control},
    {10, tap({shoot}, 30)},          {10.5, take_control},
    {11, tap({right, jump}, 15)},    {11.5, take_control},
    {12, tap({shoot}, 15)},          {12.5, take_control},
    {13, tap({shoot}, 15)},          {13.5, take_control},
    {14, tap({shoot}, 15)},          {14.5, take_control},
    {15, tap({left, up, jump}, 30)}, {15.5, hold_only_up},
    {16, tap({shoot}, 15)},          {16.5, hold_only_up},
    {17, tap({shoot}, 15)},          {17.5, hold_only_up},
    {18, tap({shoot}, 15)},          {18.5, hold_only_up},
    // clang-format on
    {19, say(488, guide(2)).meanwhile(take_control)},
    {20, say(26, cat(2)).wavy().shake(20)},
    {21, say(156, guide(0))},
    {22, finish_item_scene()},
};

const Script qu_vhs0{
    {0, unlock_palette},
    {1, after_banner(explain_first_cartridge)},
    {2, wait_step(1)},
    {3, say(492, guide(0))},
    {4, say(493, guide(2)).first(fill_in_palette_name)},
    {5, say(494, guide(2)).then(preview_palette).shake(30)},
    {6, say(156, guide(0)).then(restore_palette)},
    {7, finish_item_scene()},
};

// qu_vhs2 is listed as well, so it can be looked up by name like the others.
void add_item_scenes(Catalogue& catalogue) {
    catalogue.quest("qu_bigshot", qu_bigshot);
    catalogue.quest("qu_cooler", qu_cooler);
    catalogue.quest("qu_dash", qu_dash);
    catalogue.quest("qu_decoder", qu_decoder);
    catalogue.quest("qu_doublejump", qu_doublejump);
    catalogue.quest("qu_health", qu_health);
    catalogue.quest("qu_rocket", qu_rocket);
    catalogue.quest("qu_vhs0", qu_vhs0);
    catalogue.quest("qu_vhs2", qu_vhs2);
}
