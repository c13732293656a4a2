/*
 * Passes unlocks on to the platform's store and logs its state, asking about an achievement only
 * once the user is logged on and the statistics are ready.
 */
#include "core/achievements.h"

void achievement_set(Game& game, std::string_view id) {
    platform::Store& store = *game.host.store;
    if (store.logged_on() && store.statistics_ready() && !store.has_achievement(id)) {
        store.unlock_achievement(id);
    }
}

void log_store_status(const Game& game) {
    const platform::Store& store = *game.host.store;
    if (!store.logged_on()) return;
    game.log("STORE IS ON");
    if (store.statistics_ready()) {
        game.log("ACHIEVEMENT RATS: {:d}", store.has_achievement(ACH_RATS));
    }
}
