// The cisterns drain a tier at a time: a pump's scene, and the rooms that are built already dry.

#include "core/achievements.h"
#include "core/music.h"
#include "core/screen_effects.h"
#include "music.h"
#include "player/services.h"
#include "quests/steps.h"
#include "sounds/world/drain.h"
#include "world/liquids/water.h"
#include "world/services.h"

namespace {

constexpr int gush_priority = 5;
constexpr int gush_tremor = 5;  // Frames of each shake while the water runs out.
constexpr double pump_duck = 0.5;
constexpr double duck_ms = 1200;
constexpr double theme_change_ms = 2000;

/// The tiers end at three; the scene has lines for those alone.
constexpr int tiers = 3;

// ---- The pump's scene ----

void start_pumping(obj_controller& quest) {
    Game& game = quest.game();
    player_auto(game);
    shake_screen(game, 1);
    qu_set_dialogmode(game);
    music_duck(game, pump_duck, duck_ms);
    qu_wait(quest, 1);
}

void open_the_sluice(obj_controller& quest) {
    Game& game = quest.game();
    game.play_sound(snd_watergushing, gush_priority);
    ++game.progress.water_level;
    qu_wait(quest, 1);
}

/// The drained tiers have a theme of their own, which comes in before anyone speaks, taking up
/// where the flooded one was left.
void bring_in_the_dry_theme(Game& game) {
    if (auto* music = game.first<MUSIC_MANAGER>()) music->current_main_theme = mu_cisterns_drained;
    music_return_to_theme(game, theme_change_ms);
    music_duck(game, pump_duck, theme_change_ms);
}

/// A pump beyond the last tier has nothing to say: the scene ends as it began, quietly.
void end_in_silence(obj_controller& quest) {
    music_duck(quest.game(), 1, music_return_ms);
    player_play(quest.game());
    qu_reset(quest.game());
}

void let_the_water_run(obj_controller& quest) {
    Game& game = quest.game();
    if (game.audio.playing(snd_watergushing)) {
        keep_shaking(quest, gush_tremor);
        return;
    }
    switch (game.progress.water_level) {
        case 1: quest.state_step = 3; break;
        case 2: quest.state_step = 11; break;
        case tiers:
            bring_in_the_dry_theme(game);
            quest.state_step = 21;
            break;
        default: end_in_silence(quest); break;
    }
}

void unlock_water(obj_controller& quest) {
    achievement_set(quest.game(), ACH_WATER);
}

Talk then_to_the_end(Talk talk) {
    return talk.go_to(99);
}

const Script qu_waterdrain{
    {0, start_pumping},
    {1, open_the_sluice},
    {2, let_the_water_run},
    // The first tier.
    {3, opening(155, gary(2))},
    {4, say(511, cat(0))},
    {5, then_to_the_end(say(156, gary(0)))},
    // The second.
    {11, opening(157, gary(0))},
    {12, say(511, cat(1))},
    {13, then_to_the_end(say(158, gary(2)))},
    // The last: the cisterns are dry.
    {21, opening(159, gary(2)).first(unlock_water)},
    {22, say(287, cat(2))},
    {23, then_to_the_end(say(160, gary(0)))},
    {99, finish().with_music()},
};

// ---- Rooms that are built dry ----

/// Hands the player back once the screen has come to rest.
void once_settled(obj_controller& quest) {
    if (screen_is_changing(quest.game())) return;
    player_play(quest.game());
    qu_reset(quest.game());
}

Script::Action drain_from_tier(int tier) {
    return [=](obj_controller& quest) {
        if (quest.game().progress.water_level >= tier) process_drain_water(quest.game());
        qu_wait(quest, 1);
    };
}

void drain_to_the_tier(obj_controller& quest) {
    process_drain_water_segmented(quest.game());
    qu_wait(quest, 1);
}

const Script qu_005{{0, drain_from_tier(1)}, {1, once_settled}};
const Script qu_006{{0, drain_from_tier(2)}, {1, once_settled}};
const Script qu_007{{0, drain_from_tier(tiers)}, {1, once_settled}};
const Script qu_008{{0, drain_to_the_tier}, {1, once_settled}};

}  // namespace

void add_pumps(Catalogue& catalogue) {
    catalogue.quest("qu_waterdrain", qu_waterdrain);
    catalogue.quest("qu_005", qu_005);
    catalogue.quest("qu_006", qu_006);
    catalogue.quest("qu_007", qu_007);
    catalogue.quest("qu_008", qu_008);
}
