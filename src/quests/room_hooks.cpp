// Quests that only set a room up, on every entry.

#include "player/services.h"
#include "quests/steps.h"
#include "quests/story_actors.h"

namespace {

constexpr double chimney_x = 176;

/// The wreck's hull is entered through a chimney narrower than the way into it.
void center_in_chimney(obj_controller& quest) {
    player_of(quest).x = chimney_x;
    qu_reset(quest.game());
}

const Script qu_041{
    {0, center_in_chimney},
};

/// The lock doors of this area close on the cat on foot too, as in the vent boss's arena, which the
/// cat reaches without its suit.
void let_doors_close_on_cat(obj_controller& quest) {
    quest.game().run.allow_cat_doors = true;
    player_play(quest.game());
    qu_reset(quest.game());
}

const Script qu_038{
    {0, let_doors_close_on_cat},
};

void stand_still(obj_barkley_ai& hound) {
    hound.animate_actor();
}

/// The hound waits aboard, facing left, for as long as the room lasts.
/// It tries again on every tick until the hound is there.
void park_hound(obj_controller& quest) {
    Game& game = quest.game();
    if (!game.exists<obj_barkley_ai>()) return;
    for (auto& hound : game.all<obj_barkley_ai>()) {
        hound.state = stand_still;
        hound.x_scale = -1;
    }
    qu_wait(quest, 1);
}

const Script qu_039{
    {0, park_hound},
};

}  // namespace

void add_room_hooks(Catalogue& catalogue) {
    catalogue.quest("qu_038", qu_038);
    catalogue.quest("qu_039", qu_039);
    catalogue.quest("qu_041", qu_041);
}
