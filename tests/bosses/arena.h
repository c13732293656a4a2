#pragma once

#include <algorithm>
#include <utility>

#include "core/music.h"
#include "player/services.h"
#include "support/play.h"
#include "world/services.h"

/// A lock room of one screen, entered from the left by a suit that has its rockets.
class Arena : public Play {
protected:
    void enter(Placed boss, std::size_t boss_row) {
        TestRoom arena{.plan = std::vector<std::string_view>(12, "#.................#"),
                       .legend = {{'D', {"obj_door_auto_U"}}, {'B', std::move(boss)}},
                       .id = {9, 8}};
        arena.plan[0] = arena.plan[11] = "###################";
        arena.plan[8] = arena.plan[9] = arena.plan[10] = "D.................D";
        arena.plan[boss_row] = "#........B........#";
        start_in_suit({{.plan = {"................@", "", "###################"}}, arena},
                      [](Progress& progress) { progress.abilities = 1; });
        walk_in();
    }

    /// Saved at a station of the keeper's lab as it ships, in the suit with every move.
    void start_at_the_lab_station(RoomId station) {
        drive::start_play(driver, {maps::lab, station, {200, 150}}, [](Progress& progress) {
            progress.hassuit = true;
            progress.vehicle = vehicle_kind::suit;
            progress.abilities = ability::all;
        });
    }

    void walk_in() {
        hold(keys::right);
        ASSERT_TRUE(wait_until([&] { return screen_is_changing(game()); }));
        release(keys::right);
        ASSERT_TRUE(wait_until([&] { return !game().exists<obj_door_auto_U>(); }));
    }

    void set_key(Key key, bool down) { down ? hold(key) : release(key); }

    /// -1 left, 1 right, 0 neither.
    void steer(int way) {
        set_key(keys::left, way < 0);
        set_key(keys::right, way > 0);
    }

    void let_go() {
        for (const Key key : {keys::left, keys::right, keys::up, jump_key, shoot_key, rocket_key}) {
            release(key);
        }
    }

    /// Waits in good health, for watching a boss at work.
    [[nodiscard]] bool watch_until(const std::function<bool()>& condition, int most_frames = 600) {
        return wait_until(
            [&] {
                game().run.cur_hp = progress().max_hp;
                return condition();
            },
            most_frames);
    }

    [[nodiscard]] bool doors_open() {
        return wait_until(
            [&] { return !game().exists<obj_door1_U>() && player().under_manual_control(); });
    }

    SoundId song() { return the<MUSIC_MANAGER>().current_song_index; }
};
