#include "fuzz/random_play/outing.h"

#include <array>
#include <stdexcept>

#include "app/game_factory.h"
#include "core/quest.h"
#include "core/saves.h"
#include "core/scenes.h"
#include "frontend/services.h"
#include "fuzz/random_keys.h"
#include "fuzz/random_play/watch.h"
#include "hud/services.h"
#include "player/services.h"
#include "world/map/map_manager.h"
#include "world/services.h"
#include "world/wall.h"

namespace {

enum class Body { first_cat, cat, suit, submarine, turret };
constexpr std::array body_names{"cat before the suit", "cat", "suit", "submarine", "turret"};

constexpr int longest_scene = 120 * full_speed;

Body body_of(int kit) {
    return static_cast<Body>(kit % body_names.size());
}

bool has_abilities(int kit) {
    return kit >= std::ssize(body_names);
}

void equip(Progress& progress, int kit) {
    progress.hassuit = body_of(kit) != Body::first_cat;
    progress.vehicle = progress.hassuit ? vehicle_kind::suit : vehicle_kind::cat;
    if (!has_abilities(kit)) return;
    progress.abilities = ability::all;
    progress.gunEquip = gun_mod::all;
    progress.rocket_cost = rocket_cost_cooled;
}

/// Two scenes of the opening walk the cat along a way that nobody can first come by otherwise: into
/// the pool from its right, and to the suit while it is not yet owned.
void skip_scenes_left_behind(Game& game) {
    Progress& progress = game.progress;
    const auto map = loaded_map(game);
    for (const RoomRecord& room : map->rooms()) {
        const bool past_pool = progress.hassuit || progress.start_room.column <= room.id.column;
        if ((room.quest == "qu_004" && past_pool) || (room.quest == "qu_001" && progress.hassuit)) {
            progress.room_states[map->number()].set(room.id, RoomState::visited);
        }
    }
}

/// A turret is bolted where it stands, and those that the maps place all stand on floor that stays.
/// A lift or a platform under one would carry its floor up into it, which no play can do, so none
/// is mounted over what may move or break away.
bool over_fixed_floor(const Game& game, const GameObject& turret) {
    constexpr int below = 2 * cell_size;
    const Box box = turret.bounds();
    const Box under{box.left, box.bottom + 1, box.right, box.bottom + below};
    for (const obj_wall& wall : game.all<obj_wall>()) {
        if (!wall.extends_past_edge && wall.bounds().overlaps(under)) return false;
    }
    return true;
}

/// A turret's box is a pixel larger on each side than the cat's, so one made where the cat stands
/// would sink into its floor. It goes up a pixel, or aside, to where it is clear and the cat still
/// climbs in. Where there is no room, or no fixed floor, none is made and the cat plays on foot.
void mount_turret(drive::Driver& driver, const obj_player& cat) {
    auto* turret = driver.spawn("obj_vacant_turret", cat.position()).as<GameObject>();
    for (const Vec2 nudge : {Vec2{0, 0}, {0, -1}, {-1, -1}, {1, -1}, {-1, 0}, {1, 0}}) {
        turret->move_to(cat.position() + nudge);
        if (!turret->blocked()) break;
    }
    if (turret->blocked() || !over_fixed_floor(cat.game(), *turret)) turret->remove();
}

void change_body(drive::Driver& driver, obj_player& player, Body body) {
    if (body == Body::submarine) player_start_in_sub(player);
    if (body == Body::cat || body == Body::turret) {
        player_cat_only(player);
        UI_exitmech(player.game());
    }
    if (body == Body::turret) mount_turret(driver, player);
}

/// The pause menu can quit to the title, where the keys would go on to end the program.
void come_back_to_play(drive::Driver& driver) {
    Game& game = drive::game_of(driver);
    if (game.in_scene(r_play)) return;
    if (!game.in_scene(r_title)) return_to_title(game);
    driver.wait(1);
    load_savefile(game);
    driver.wait(1);
    if (!game.in_scene(r_play)) throw std::runtime_error("the saved game does not load");
}

/// As a player would: leaves the menu, and confirms through whatever is being said.
void regain_control(drive::Driver& driver, Watch& watch) {
    const Game& game = drive::game_of(driver);
    for (int frames = 0; !controlled_player(game); frames += 2) {
        if (frames > longest_scene) throw std::runtime_error("the player is left without control");
        driver.press(pause_menu_is_open(game) ? keys::escape : 'X');
        come_back_to_play(driver);
        watch.look(game);
    }
}

void play_at_random(drive::Driver& driver, Body body, std::uint64_t seed, int frames) {
    const Game& game = drive::game_of(driver);
    RandomKeys hands(driver, seed);
    Watch watch;
    bool changed_body = false;
    for (int frame = 0; frame < frames; ++frame) {
        if (auto* player = controlled_player(game); player && !std::exchange(changed_body, true)) {
            change_body(driver, *player, body);
        }
        hands.play(1);
        come_back_to_play(driver);
        watch.look(game);
    }
    hands.let_go();
    regain_control(driver, watch);
}

std::string whereabouts(const Game& game) {
    const auto* player = game.first<obj_player>();
    const Vec2 at = player ? player->position() : Vec2{};
    return fmt::format("{} {} at {:.1f}, {:.1f}, vehicle {}, quest {}", map_name(current_map(game)),
                       game.progress.current_room.text(), at.x, at.y,
                       player ? static_cast<int>(player->vehicle) : -1,
                       running_quest(game).value_or("none"));
}

}  // namespace

std::string Outing::describe() const {
    return fmt::format("{}; {}{}", venue.name, body_names[static_cast<int>(body_of(kit))],
                       has_abilities(kit) ? " with abilities" : "");
}

std::int64_t Outing::play(int frames, const std::string& picture_path) const {
    drive::Driver driver(make_game, {.data = platform::find_data_folder()});
    driver.host().log.sink = [](std::string_view) {};
    driver.seed(seed);
    write_maps(driver.host().files, venue.rooms);
    try {
        drive::start_play(driver, venue.start, [&](Progress& progress) {
            equip(progress, kit);
            skip_scenes_left_behind(drive::game_of(driver));
        });
        play_at_random(driver, body_of(kit), seed, frames);
    } catch (const std::exception& fault) {
        driver.shot(picture_path);
        throw std::runtime_error(fmt::format("{} (frame {}, {}); see {}", fault.what(),
                                             driver.frames_run(),
                                             whereabouts(drive::game_of(driver)), picture_path));
    }
    return driver.frames_run();
}
