#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "drive/game_commands.h"
#include "player/player.h"
#include "support/test_room.h"

/// The real game, played with keys in rooms of the test's own.
class Play : public testing::Test {
protected:
    using Adjust = std::function<void(Progress&)>;

    static constexpr Key jump_key = 'Z';
    static constexpr Key shoot_key = 'X';
    static constexpr Key rocket_key = 'C';
    static constexpr Key dash_key = keys::space;
    static constexpr Key eject_key = keys::shift;

    Play();

    /// A new game, saved, in the first of these rooms; they replace the maps that they lie in.
    /// Returns before the first logic tick has moved anything far: wait for the player to land.
    void start_as_cat(const std::vector<TestRoom>& rooms = {walled_room()},
                      const Adjust& adjust = {});
    void start_in_suit(const std::vector<TestRoom>& rooms = {walled_room()},
                       const Adjust& adjust = {});

    Game& game() { return drive::game_of(driver); }
    Progress& progress() { return game().progress; }
    obj_player& player() { return the<obj_player>(); }

    /// The oldest of a family. Ends the test if there is none.
    template <class T>
    T& the() {
        return static_cast<T&>(require(kind<T>));
    }
    /// As a map would place it, with its `room_start`.
    template <class T>
    T& spawn(Vec2 at) {
        return static_cast<T&>(driver.spawn(game().types()[kind<T>].name, at));
    }
    /// By name, for a type that has no header. Takes in its descendants.
    int count(std::string_view type_name);

    void wait(int frames) { driver.wait(frames); }
    [[nodiscard]] bool wait_until(const std::function<bool()>& condition, int most_frames = 600) {
        return driver.wait_until(condition, most_frames);
    }
    void hold(Key key) { driver.hold(key); }
    void release(Key key) { driver.release(key); }
    void hold_for(Key key, int frames);
    void press(Key key) { driver.press(key); }
    /// Confirms through the running quest. False if it does not end.
    [[nodiscard]] bool talk_through();
    /// A key of the slot in play as it was last written: empty when there is none.
    std::string saved(std::string_view key);
    void shot(const std::string& path) { driver.shot(path); }

    drive::Driver driver;
    std::vector<std::string> log;  ///< The debug output.

private:
    Instance& require(Kind family);
};
