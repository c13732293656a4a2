// What the game remembers of each room: whether its event has run and its fight been won.

#include "enemies/services.h"
#include "world/services.h"

RoomState get_room_state(const Game& game) {
    return game.progress.room_states[current_map(game)][game.progress.current_room];
}

RoomState return_room_state(const Game& game) {
    return get_room_state(game);
}

void set_room_state(Game& game, RoomState state) {
    RoomStates& states = game.progress.room_states[current_map(game)];
    for (const RoomId room : scr_get_room_ids(game)) states.set(room, state);
}

void scr_clear_enemies(Game& game) {
    for (auto& enemy : game.all<obj_enemy>()) {
        if (!enemy.e_null) enemy.remove_quietly();
    }
}
