/*
 * Builds made-up areas of three rooms each out of the object types that a booted game knows. The
 * list of types is shuffled and cut into groups, and each group is strewn over a copy of the hall,
 * with a pool to its right and a porch to its left. All choices come from the caller's random
 * source, so their order decides what a given seed yields.
 */
#include <algorithm>
#include <array>
#include <span>
#include <sstream>

#include "app/game_factory.h"
#include "core/object_table.h"
#include "enemies/enemy.h"
#include "fuzz/random_play/venues.h"
#include "platform/files/disk.h"

namespace {

// Must stay below the 10 floor cells in columns 5 to 14, or free_cell() could search forever for a
// group whose objects all stand.
constexpr std::size_t objects_in_venue = 6;
constexpr int floor_row = 10;
constexpr int first_column = 5;  // Leaves the player room to begin in.
constexpr int last_column = 14;

using Plan = std::array<std::string, screen_height / cell_size>;

// The objects' screen, with a way out on the left and a pool that it is joined to on the right.
const Plan hall{
    "###################",  //
    "#..................",  //
    "#..................",  //
    "#..................",  //
    "#..................",  //
    "#..................",  //
    "#..................",  //
    "#...............##.",  //
    "...................",  //
    "...@...............",  //
    "...................",  //
    "###################",  //
};

TestRoom pool(int map) {
    return {.plan = {"###################", "..................#", "..................#",
                     "..................#", "..................#", "..................#",
                     "..................#", "....#~~~~~~~~~~~~~#", "....#~~~~~~~~~~~~~#",
                     "..###~~~~~~~~~~~~~#", "..###~~~~~~~~~~~~~#", "###################"},
            .id = {9, 8},
            .map = map,
            .record = {{"leftopen", "1"}}};
}

// Solid but for rows 8 to 10 at its right end, which meet the hall's way out on the left. Open
// cells in other rows would face the hall's wall.
TestRoom porch(int map) {
    TestRoom room{
        .plan = std::vector<std::string_view>(8, "###################"), .id = {7, 8}, .map = map};
    room.plan.insert(room.plan.end(), 3, "##############.....");
    room.plan.emplace_back("###################");
    return room;
}

struct Stock {
    std::string name;
    bool stands = false;
    std::vector<std::string> methods;  ///< Those that fit it.
};

std::vector<Stock> take_stock(const Game& game) {
    std::vector<Stock> stock;
    const platform::ObjectTypes& types = game.types();
    for (const platform::ObjectType* type : types.all()) {
        const bool enemy = type->make && types.belongs_to(type->kind, kind<obj_enemy>);
        const ObjectRow* row = object_row(type->name);
        // An enemy is taken even without the placed trait; any other type needs it.
        if (!enemy && !row->has(ObjectTrait::placed)) continue;
        Stock& item = stock.emplace_back(type->name, row->has(ObjectTrait::stands));
        for (const auto& [name, method] : game.named.methods) {
            if (types.belongs_to(type->kind, method.fits)) item.methods.push_back(name);
        }
    }
    return stock;
}

// One in four faces the other way. Of the objects that some method fits, half get one of those
// methods, and the rest get none.
Placed dress(const Stock& item, platform::Random& random) {
    Placed placed{.obj = item.name, .x_scale = random.one_in(4) ? -1.0 : 1.0};
    if (!item.methods.empty() && random.one_in(2)) {
        placed.methods = {item.methods[random.whole(0, static_cast<int>(item.methods.size()) - 1)]};
    }
    return placed;
}

// What stands goes to the floor row. Anything else lands there half the time, and otherwise in any
// row from 1 to 10. A taken cell is no longer '.', so the draw is repeated and no object replaces
// another.
char& free_cell(Plan& plan, bool on_floor, platform::Random& random) {
    while (true) {
        const int row = on_floor || random.one_in(2) ? floor_row : random.whole(1, floor_row);
        char& cell = plan[row][random.whole(first_column, last_column)];
        if (cell == '.') return cell;
    }
}

/// Anywhere else these would trap the player by design: the wreck is a wall as wide as the screen,
/// and a lock door walks the player toward the middle until clear of it.
char* reserved_cell(Plan& plan, std::string_view name) {
    if (name == "obj_wreckage") return plan[0].data();
    // Columns 4 and 15 lie just outside the range that free_cell() draws from, so no other object
    // can already be there.
    if (name == "obj_door_auto_U") return &plan[floor_row][first_column - 1];
    if (name == "obj_door_auto_U1") return &plan[floor_row][last_column + 1];
    return nullptr;
}

Venue furnish(std::span<const Stock> items, platform::Random& random) {
    const int map = random.whole(0, maps::lab);
    // The room's plan will view these strings. They stay at one address for as long as a copy of
    // the venue shares them, which a local Plan would not allow.
    const auto plan = std::make_shared<Plan>(hall);
    TestRoom room{.map = map,
                  .record = {{"rightopen", "1"},
                             {"maptarget", map_name(map)},
                             {"roomtarget_x", "08"},
                             {"roomtarget_y", "08"}}};
    std::string name = map_name(map);
    for (char symbol = 'a'; const Stock& item : items) {
        char* const reserved = reserved_cell(*plan, item.name);
        (reserved ? *reserved : free_cell(*plan, item.stands, random)) = symbol;
        // The cell took the symbol before it moves on here, so the first item is 'a' in both the
        // plan and the legend.
        const Placed& placed = room.legend[symbol++] = dress(item, random);
        name += " " + item.name + (placed.methods.empty() ? "" : ":" + placed.methods.front());
    }
    room.plan.assign(plan->begin(), plan->end());
    return {name, start_of(room), {room, pool(map), porch(map)}, plan};
}

}  // namespace

std::vector<Venue> generated_venues(platform::Random& random) {
    drive::Driver driver(make_game, {.data = platform::find_data_folder()});
    std::vector<Stock> stock = take_stock(drive::game_of(driver));
    // Each item, from the last down, swaps with one at or before it. The cast to int makes an
    // empty stock start at -1 and skip the loop.
    for (int last = static_cast<int>(stock.size()) - 1; last > 0; --last) {
        std::swap(stock[last], stock[random.whole(0, last)]);
    }

    std::vector<Venue> venues;
    // Each type lands in exactly one venue, and the last takes what is left: 20 types make groups
    // of 6, 6, 6 and 2.
    for (std::span<const Stock> rest = stock; !rest.empty();) {
        const std::size_t taken = std::min(rest.size(), objects_in_venue);
        venues.push_back(furnish(rest.first(taken), random));
        rest = rest.subspan(taken);
    }
    return venues;
}
