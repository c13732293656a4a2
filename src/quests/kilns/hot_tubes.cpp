// The room of hot tubes: its doors open only once every tube is broken, and then the kilns cool.

#include "core/achievements.h"
#include "core/music.h"
#include "music.h"
#include "player/services.h"
#include "quests/steps.h"
#include "world/breakable/glass_tube.h"
#include "world/doors/lock_door.h"
#include "world/liquids/lava.h"
#include "world/liquids/lavafall.h"

namespace {

constexpr double hush_ms = 1000;
constexpr double theme_ms = 3000;

void arm_doors(obj_controller& quest) {
    Game& game = quest.game();
    player_play(game);
    for (auto& door : game.all<obj_door_auto_U>()) {
        door.trigger = scr_door_trigger_lavatubes;
        door.dont_play_lockmusic = true;
    }
    qu_wait(quest, 1);
}

/// Every pool of the area turns to rock, and the falls stop.
void cool_the_kilns(Game& game) {
    game.run.hot_room = false;
    game.progress.lava_cooled = true;
    for (auto& cell : game.all<obj_hotlava>()) cell.room_start();
    game.remove_all<obj_lavaflow_source>();
}

void cool_once_open(obj_controller& quest) {
    Game& game = quest.game();
    if (!hot_tubes_are_broken(game) || game.exists<obj_door1_U>()) return;
    if (!player_of(quest).grounded) return;
    hold_scene(quest);
    qu_wait(quest, 1);
    cool_the_kilns(game);
}

void hush(obj_controller& quest) {
    music_duck(quest.game(), 0, hush_ms);
}

/// From now on the kilns have the cooled theme.
void cooled_theme(obj_controller& quest) {
    Game& game = quest.game();
    if (auto* music = game.first<MUSIC_MANAGER>()) music->current_main_theme = mu_kilns_cooled;
    music_xfade(game, mu_kilns_cooled, 0);
    music_duck(game, 1, theme_ms);
}

void unlock_achievements(obj_controller& quest) {
    Game& game = quest.game();
    if (!game.progress.can(ability::spin_jump)) achievement_set(game, ACH_SEQUENCE);
    achievement_set(game, ACH_LAVA);
}

const Script qu_029{
    {0, arm_doors},
    {1, cool_once_open},
    {2, opening(226, gary(0)).first(hush)},
    {3, say(227, gary(2))},
    {4, say(228, cat(2))},
    {5, say(229, gary(2)).then(cooled_theme)},
    {6, say(230, gary(0))},
    {7, finish().with_room_state(RoomState::cleared).with_story_beat().then(unlock_achievements)},
};

}  // namespace

void add_hot_tubes_scene(Catalogue& catalogue) {
    catalogue.quest("qu_029", qu_029);
}
