/*
 * Surveys the maps with one booted game and starts a venue in each room that has a place to stand,
 * at one such place drawn at random. The order matters: a map is loaded, then a room entered, and
 * only then can standing_spots() ask the game about that room's walls.
 */
#include "app/game_factory.h"
#include "fuzz/random_play/venues.h"
#include "world/map/map_manager.h"
#include "world/services.h"

namespace {

/// Of the entered screen: where the suit has a floor under it and room to spare.
std::vector<Vec2> standing_spots(const Game& game) {
    // Taken to both sides of the spot, so the box that must hold no wall is 22 wide and 30 high.
    constexpr Vec2 reach{11, 15};
    std::vector<Vec2> spots;
    for (int floor = 2 * cell_size; floor < screen_height; floor += cell_size) {
        for (int x = 2 * cell_size; x < screen_width - cell_size; x += cell_size) {
            const Vec2 spot(x, floor - cell_size);
            if (game.at_point<obj_wall>(Vec2(x, floor)) &&
                !game.in_rectangle<obj_wall>(spot - reach, spot + reach)) {
                spots.push_back(spot);
            }
        }
    }
    return spots;
}

}  // namespace

std::vector<Venue> shipped_venues(platform::Random& random) {
    drive::Driver surveyor(make_game, {.data = platform::find_data_folder()});
    surveyor.host().log.sink = [](std::string_view) {};
    drive::start_play(surveyor, {.position = {screen_width / 2.0, screen_height / 2.0}});
    Game& game = drive::game_of(surveyor);

    std::vector<Venue> venues;
    for (int map = 0; map < game.run.map_count; ++map) {
        process_mapmanager_load(game, map);
        for (const RoomRecord& room : loaded_map(game)->rooms()) {
            scr_room_goto(game, room.id);
            const std::vector<Vec2> spots = standing_spots(game);
            // A shaft has no floor. It is played from the rooms at its ends.
            if (spots.empty()) continue;
            const Vec2 spot = spots[random.whole(0, static_cast<int>(spots.size()) - 1)];
            // The venue's rooms and rows stay empty, so an outing here hands write_maps() no
            // rooms.
            venues.push_back(
                {fmt::format("{} {} at {}, {}", map_name(map), room.id.text(), spot.x, spot.y),
                 {map, room.id, spot}});
        }
    }
    return venues;
}
