/*
 * Builds goals for starting play, walking into scenes and using the things that stand in an area,
 * such as stations, pickups, elevators and treadmills. Each goal pairs a text with a function that
 * loops until the game's own state shows the result, choosing one frame's keys per turn from what
 * it then sees. Nothing is remembered between goals, so one whose condition already holds ends
 * without pressing a key, except for the start of the game. A missing object ends a goal with
 * Stuck.
 */
#include <functional>

#include <fmt/core.h>

#include "core/scenes.h"
#include "player/services.h"
#include "walkthrough/goals/reflexes.h"
#include "world/platforms/treadmill.h"
#include "world/services.h"
#include "world/stations/consoles.h"
#include "world/stations/elevator.h"
#include "world/stations/pickups.h"

namespace walkthrough {

namespace {

// The title needs its own limit, since patience counts only calls of `act`.
constexpr int longest_start = 300 * full_speed;
constexpr int frames_between_choices = 30;

// Callers fetch the object again after each `act` instead of keeping the reference, as a frame may
// change what exists.
template <class T>
const T& find(const Pilot& pilot, std::string_view what) {
    const T* found = pilot.game().first<T>();
    if (!found) throw Stuck(fmt::format("there is no {} here", what));
    return *found;
}

double middle_of(const Instance& instance) {
    const Box box = instance.bounds();
    return (box.left + box.right) / 2.0;
}

/// One frame's walk toward an x of the area.
void approach_x(Pilot& pilot, double x) {
    pilot.act(stride(pilot, x - pilot.player().x));
}

// Uses `frame`, because `act` throws Died while there is no player. The count starts at 1, so jump
// is first pressed on frame 30, then on 60, and is up in between to make each a new press.
void pass_title(Pilot& pilot) {
    for (int waited = 1; !pilot.game().exists<obj_player>(); ++waited) {
        if (waited > longest_start) throw Stuck("play never began");
        pilot.frame(
            {.jump = pilot.game().in_scene(r_title) && waited % frames_between_choices == 0});
    }
}

void stand_on_station(Pilot& pilot) {
    // A scene may walk the player off it again, so the suit is the sign that it has worked.
    while (true) {
        const auto& station = find<obj_save_point>(pilot, "station");
        // A mini station is done once it has saved; any other must also have the player in the
        // suit.
        if (station.saved && (station.mini || pilot.in_suit())) return;
        const double way = station.pull_point() - pilot.player().x;
        if (station.state == obj_save_point::State::saved) {
            pilot.act({.side = -1});  // It has to be left before it works again.
        } else if (std::abs(way) < cell_size) {
            // Less than a cell from the pull point, no key is held.
            pilot.act();
        } else {
            approach_x(pilot, station.pull_point());
        }
    }
}

/// The pickup on the player's screen. A tall area may hold more than one, and one on another
/// screen is not meant.
Ref<obj_orb> item_at_hand(const Pilot& pilot) {
    const Vec2 player = pilot.player().position();
    auto* item = pilot.game().nearest<obj_orb>(player);
    // Only height is tested, and only for the nearest orb: one more than half a screen above or
    // below gives null.
    if (!item || std::abs(item->y - player.y) > screen_height / 2.0) return nullptr;
    return item;
}

// The orb is chosen once, so the loop ends with that one and does not go on to another. With none
// at hand it ends at once.
void touch_item(Pilot& pilot) {
    const Ref<obj_orb> item = item_at_hand(pilot);
    while (item && item->gettable) {
        const obj_player& player = pilot.player();
        const bool above = item->bounds().bottom < player.bounds().top;
        const double way = middle_of(*item) - player.x;
        if (above && std::abs(way) < cell_size / 2.0) {
            // On the ground the key alternates, so that a fresh press can start the jump; in the
            // air it stays held.
            pilot.act({.jump = !player.on_ground() || pilot.tap()});
        } else {
            approach_x(pilot, middle_of(*item));
        }
    }
}

}  // namespace

Goal start_game() {
    return {"start the game", [](Pilot& pilot) {
                pass_title(pilot);
                // One `act` sits through any scene that opens play.
                pilot.act();
            }};
}

// Only the column steers; row 0 is a filler. A quest that ran earlier counts as seen.
Goal walk_into_scene(const std::string& quest, double column) {
    return {"walk into " + quest, [=](Pilot& pilot) {
                while (!pilot.has_seen(quest)) {
                    pilot.act(stride(pilot, way_to(pilot, {column, 0}).x));
                }
            }};
}

Goal use_station() {
    return {"use the station", stand_on_station};
}

Goal take_item() {
    return {"take the item", touch_item};
}

// A facing of 0 leaves whichever way the suit looks; otherwise it turns first, and ejects only
// once the facing matches.
Goal leave_suit(int facing) {
    return {"leave the suit", [=](Pilot& pilot) {
                while (pilot.in_suit()) {
                    if (facing != 0 && pilot.player().facing != facing) {
                        pilot.act({.side = facing});
                    } else {
                        pilot.act({.eject = pilot.tap()});
                    }
                }
            }};
}

Goal board_suit() {
    return {"board the suit", [](Pilot& pilot) {
                while (!pilot.in_suit()) approach_x(pilot, find<obj_vacant_suit>(pilot, "suit").x);
            }};
}

Goal ride_elevator_to(int map) {
    return {"ride the elevator to " + map_name(map), [=](Pilot& pilot) {
                while (current_map(pilot.game()) != map) {
                    const auto& elevator = find<obj_demo_end_elevator>(pilot, "elevator");
                    const auto& plate = find<obj_info_console_button>(pilot, "plate");
                    if (!elevator.running && plate.overlaps(pilot.player())) {
                        // Still on the plate that began a scene: a hop presses it again.
                        pilot.act({.jump = pilot.tap()});
                    } else {
                        // The plate is the target until the elevator runs, then the elevator's
                        // middle.
                        approach_x(pilot,
                                   elevator.running ? middle_of(elevator) : middle_of(plate));
                    }
                }
            }};
}

/// The cat runs on the area's treadmill while the condition does not hold.
void tread_until(Pilot& pilot, const std::function<bool(const obj_treadmill_locker&)>& done) {
    while (!done(find<obj_treadmill_locker>(pilot, "treadmill"))) {
        const auto& treadmill = find<obj_treadmill_locker>(pilot, "treadmill");
        const Box tread = treadmill.bounds();
        const bool on_it = pilot.player().x > tread.left && pilot.player().x < tread.right;
        if (on_it) {
            // On the tread, right is held with no target, since steering for the middle would let
            // go of the key there.
            pilot.act({.side = 1});
        } else {
            approach_x(pilot, middle_of(treadmill));
        }
    }
}

Goal tread_plate() {
    return {"tread on the plate", [](Pilot& pilot) {
                while (find<obj_info_console_button>(pilot, "plate").state ==
                       obj_info_console_button::State::up) {
                    approach_x(pilot, middle_of(find<obj_info_console_button>(pilot, "plate")));
                }
            }};
}

Goal run_treadmill() {
    return {"run the treadmill", [](Pilot& pilot) {
                tread_until(pilot, [](const auto& treadmill) { return treadmill.locked; });
            }};
}

Goal ferry_on_treadmill() {
    return {"ferry the platform", [](Pilot& pilot) {
                tread_until(pilot, [](const obj_treadmill_locker& treadmill) {
                    if (!treadmill.plat) throw Stuck("the treadmill drives no platform");
                    // The match is exact: a platform just short of its end keeps the cat running.
                    return treadmill.plat->position() == treadmill.plat->end;
                });
            }};
}

Goal hop_off_treadmill(int side) {
    return {"hop off the treadmill", [=](Pilot& pilot) {
                // Walking only runs it, so the cat jumps clear.
                while (pilot.player().on_treadmill) {
                    pilot.act({.side = side, .jump = pilot.tap()});
                }
            }};
}

}  // namespace walkthrough
