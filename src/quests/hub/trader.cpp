// Rebba, who trades two modifications for a look at the player's colour cartridges.

#include <string>

#include "core/achievements.h"
#include "core/fades.h"
#include "core/music.h"
#include "core/saves.h"
#include "music.h"
#include "player/services.h"
#include "quests/item_scene.h"
#include "sprites/items.h"
#include "world/services.h"

namespace {

// Runs Rebba's talk as one long script, qu_017, which picks its starting place from the story
// flags and leaves for qu_repeater or qu_hopper when a trade goes through. The player's palettes
// are counted once, as the customer arrives, and later steps compare quest.palette_count with the
// two prices. A trade lowers the shutter, swaps in the item's script when the work is done, grants
// the modification, saves, and jumps back into qu_017. It is declared ahead of its table because
// fit has to name it first.
extern const Script qu_017;

constexpr int repeater_price = 7;
// Every palette that isn't free from the start, so adding one to the game raises this price as
// well.
constexpr int hopper_price = palette_count - free_palettes;
constexpr double shop_floor_y = 100;

/// The steps of qu_017 that others jump to.
namespace entry {
// These values are also keys in qu_017, where they sit among plain numbers: first_count is 22 and
// has to stay between 21 and 23. Renumbering the table means changing both.
constexpr double await_customer = 0.5;
constexpr double choose_talk = 1;
constexpr double first_trade_open = 19;
constexpr double first_count = 22;
constexpr double first_trade = 29;
constexpr double after_repeater = 31;
constexpr double second_trade_open = 34;
constexpr double second_count = 37;
constexpr double second_trade = 44;
constexpr double after_hopper = 46;
constexpr double sold_out = 49;
}  // namespace entry

// ---- Coming in ----

void strike_up_song(obj_controller& quest) {
    // Holds the song back until the change of screen is over.
    if (screen_is_changing(quest.game())) return;
    music_xfade(quest.game(), mu_trader, 100);
    quest.state_step = entry::await_customer;
}

void await_customer(obj_controller& quest) {
    obj_player& player = player_of(quest);
    // The talk waits for all three: y beyond 100, feet on the ground, and the suit as vehicle.
    if (player.y <= shop_floor_y || !player.grounded || player.vehicle != vehicle_kind::suit)
        return;

    // Step 32 still reads this count after the repeater's scene has come and gone, so it has to
    // outlive a change of script.
    quest.palette_count = process_tally_palettes(quest.game().progress);
    hold_scene(quest);
    // Pressed after hold_scene and let go by the take_control in choose_talk, so the nudge to the
    // left is brief.
    player.key_left = true;
    quest.state_step = entry::choose_talk;
}

void choose_talk(obj_controller& quest) {
    take_control(quest);
    music_duck(quest.game(), 0.8, 1000);

    const Progress& progress = quest.game().progress;
    // The furthest stage is tested first, because earlier flags stay set: a customer who has both
    // modifications also has rebba_quest_complete_1, and would otherwise be offered the second
    // trade again.
    if (progress.rebba_quest_complete_2) {
        quest.state_step = entry::sold_out;
    } else if (progress.rebba_quest_discovered_2 || progress.rebba_quest_complete_1) {
        quest.state_step = entry::second_trade_open;
    } else if (progress.rebba_quest_discovered_1) {
        quest.state_step = entry::first_trade_open;
    } else {
        qu_wait(quest, 1);
    }
}

// ---- Haggling ----

Talk catchphrase(Talk (*line)(Line, Speaker) = say) {
    // Takes opening where no text box is up yet, and say where the talk is already running.
    return line(130, rebba(3)).shake(14);
}

/// Left out once the pilot's radio is dead.
Script::Action pilot_remarks(int line, int frame) {
    return either(&Progress::decoder_discovered, wait_step(1), say(line, gary(frame)));
}

/// With enough palettes, sets a story flag and jumps; otherwise the step goes on as usual.
Script::Action skip_if_enough(int price, bool Progress::* flag, double step,
                              const Talk& otherwise) {
    return [=](obj_controller& quest) {
        // At step 12, six palettes give the catchphrase and lead on to 13, while seven set the
        // flag and jump to 22 without a line of their own. The Talk is captured by copy, so
        // passing a temporary is fine.
        if (quest.palette_count < price) return otherwise(quest);
        quest.game().progress.*flag = true;
        quest.state_step = step;
    };
}

Script::Action count_palettes(int price, int delighted_line, double trade_step) {
    return [=](obj_controller& quest) {
        quest.show_in_brackets(std::to_string(quest.palette_count));
        if (quest.palette_count >= price) {
            say(delighted_line, rebba(3)).go_to(trade_step)(quest);
        } else {
            say(137, rebba(3))(quest);
        }
    };
}

Talk tell_shortfall(int price) {
    // Worked out when the line is spoken, since the count isn't known while the table is being
    // built. The step follows a failed count, so the difference is above zero.
    return say(138, rebba(2)).first([=](obj_controller& quest) {
        quest.show_in_brackets(std::to_string(price - quest.palette_count));
    });
}

// ---- The work itself, behind her shutter ----

Script::Action lower_shutter(double next_step) {
    return on_confirm([=](obj_controller& quest) {
        hud_text_reset(quest.game());
        quest.game().create<obj_rebbafade>();
        quest.state_step = next_step;
    });
}

Script::Action hand_over_to(const Script& item_scene) {
    // Only a reference is kept, so the scene passed in must live as long as this script does.
    return [&item_scene](obj_controller& quest) {
        auto* shutter = quest.game().first<obj_rebbafade>();
        // Waits for the work behind the shutter; if there is no shutter, the item's scene starts
        // at once.
        if (shutter && !shutter->work_is_done()) return;
        qu_set(quest.game(), item_scene);
        if (shutter) shutter->state = obj_rebbafade::State::dismissed;
    };
}

Script::Action once_shutter_is_up(Script::Action action) {
    return [action = std::move(action)](obj_controller& quest) {
        // A dismissed shutter still exists for a while, and the action stays back until the object
        // is gone.
        if (!quest.game().exists<obj_rebbafade>()) action(quest);
    };
}

// Member pointers let one fit serve both trades, although one sets a bit in gunEquip and the other
// a bit in abilities.
struct Modification {
    int Progress::* bits;
    int bit;
    bool Progress::* traded;
    std::string_view achievement;
    double resume_step;
};

constexpr Modification repeater{&Progress::gunEquip, gun_mod::repeater,
                                &Progress::rebba_quest_complete_1, ACH_REPEATER,
                                entry::after_repeater};
constexpr Modification hopper{&Progress::abilities, ability::hopper,
                              &Progress::rebba_quest_complete_2, ACH_HOPPER, entry::after_hopper};

/// Grants it, saves, and goes back into Rebba's talk with the box still open.
Script::Action fit(const Modification& modification) {
    return on_confirm([&modification](obj_controller& quest) {
        Game& game = quest.game();
        ++game.progress.items_collected;
        // Or-ing keeps the modifications the player already has, and granting the same one twice
        // changes nothing.
        game.progress.*modification.bits |= modification.bit;
        game.progress.*modification.traded = true;
        ability_update(game);
        achievement_set(game, modification.achievement);

        player_play(game);
        music_duck(game, 1, music_return_ms);
        qu_set(game, qu_017);
        // Set after qu_set, because the number belongs to qu_017 and not to the item's script.
        quest.state_step = modification.resume_step;
        // Saving comes last, so the file holds the new bit and the traded flag together.
        save_savefile(game);
    });
}

const Script qu_repeater{
    {0, once_shutter_is_up(show_banner(spr_icon_repeater, 480))},
    {1, after_banner(opening(482, rebba(2)).prompt(controller_button::X))},
    {2, wait_step(1)},
    {3, say(26, cat(2)).wavy().shake(20)},
    {4, wait_step(1)},
    {5, fit(repeater)},
};

const Script qu_hopper{
    {0, once_shutter_is_up(show_banner(spr_icon_hopper, 477))},
    {1, after_banner(opening(478, rebba(2)))},
    {2, wait_step(1)},
    {3, say(479, rebba(2))},
    {4, say(26, cat(2)).wavy().shake(20)},
    {5, fit(hopper)},
};

// With palettes enough for both trades, a first visit runs 12, 22, 29, 30.5, qu_repeater, 31, 32,
// 37, 44, 45.5, qu_hopper and 46. The jumps to 22 and 37 land past the greetings, which are for
// customers who come back later.
const Script qu_017{
    {0, strike_up_song},
    {entry::await_customer, await_customer},
    {entry::choose_talk, choose_talk},

    // The first meeting.
    {2, opening(127, rebba(2))},
    {3, say(511, rebba(3))},
    {4, say(128, rebba(0))},
    {5, say(129, rebba(1))},
    {6, catchphrase()},
    {7, say(20, cat(0))},
    {8, say(131, rebba(4))},
    {9, wait_step(1)},
    {10, say(132, rebba(2))},
    {11, say(133, rebba(1))},
    {12, skip_if_enough(repeater_price, &Progress::rebba_quest_discovered_1, entry::first_count,
                        catchphrase())},
    {13, pilot_remarks(511, 1)},
    {14, pilot_remarks(134, 1)},
    {15, pilot_remarks(135, 3)},
    {16, say(26, cat(1))},
    {17, wait_step(1)},
    {18,
     finish().with_music().then(set_flag(&Progress::rebba_quest_discovered_1)).with_story_beat()},

    {entry::first_trade_open, catchphrase(opening)},
    {20, say(20, cat(0))},
    {21, say(136, rebba(4))},
    {entry::first_count, count_palettes(repeater_price, 140, entry::first_trade)},
    {23, tell_shortfall(repeater_price)},
    {24, catchphrase()},
    {25, pilot_remarks(511, 1)},
    {26, say(26, cat(1))},
    {27, say(139, rebba(0))},
    {28, finish().with_music()},

    {entry::first_trade, say(26, cat(1))},
    {30, say(141, rebba(2)).go_to(30.4)},
    {30.4, lower_shutter(30.5)},
    {30.5, hand_over_to(qu_repeater)},
    {entry::after_repeater, once_shutter_is_up(catchphrase(opening).go_to(31.5))},
    {31.5, say(142, rebba(2)).go_to(32)},
    {32, skip_if_enough(hopper_price, &Progress::rebba_quest_complete_1, entry::second_count,
                        say(143, rebba(1)).go_to(32.5))},
    {32.5, say(139, rebba(0)).go_to(33)},
    {33, finish().with_music().with_story_beat()},

    {entry::second_trade_open, catchphrase(opening)},
    {35, say(20, cat(0))},
    {36, say(136, rebba(4))},
    {entry::second_count, count_palettes(hopper_price, 144, entry::second_trade)},
    {38, tell_shortfall(hopper_price)},
    {39, catchphrase()},
    {40, pilot_remarks(511, 1)},
    {41, say(26, cat(1))},
    {42, say(139, rebba(0))},
    {43, finish().with_music()},

    {entry::second_trade, say(26, cat(1))},
    {45, say(141, rebba(2)).go_to(45.4)},
    {45.4, lower_shutter(45.5)},
    {45.5, hand_over_to(qu_hopper)},
    {entry::after_hopper, say(145, rebba(0))},
    {47, catchphrase()},
    {48, finish().with_music()},

    {entry::sold_out, opening(26, cat(1))},
    {50, say(145, rebba(2))},
    {51, catchphrase()},
    {52, say(139, rebba(0))},
    {53, finish().with_music()},
};

}  // namespace

// The two item scripts are listed too, though the trades themselves start them directly through
// hand_over_to.
void add_trader(Catalogue& catalogue) {
    catalogue.quest("qu_017", qu_017);
    catalogue.quest("qu_hopper", qu_hopper);
    catalogue.quest("qu_repeater", qu_repeater);
}
