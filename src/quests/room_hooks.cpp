// Quests that only set a room up, on every entry.

#include "quests/steps.h"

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

}  // namespace

void add_room_hooks(Catalogue& catalogue) {
    catalogue.quest("qu_041", qu_041);
}
