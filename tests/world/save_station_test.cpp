/*
 * Follows a save station through its states, from contact through animate to saved, and back to
 * init when the player leaves. The tests drop the player onto the pad, wait for a state, and then
 * check health, control, vehicle and the saved flag. The rooms share one plan, so the same drop
 * works in all of them.
 */
#include "world/stations/save_station.h"

#include <filesystem>

#include "player/services.h"
#include "support/play.h"
#include "world/services.h"

namespace {

using State = obj_save_point::State;

class SaveStation : public Play {
protected:
    // The S is in column 8 with its centre at 136, so the middle of the pad lies 24 pixels to its
    // right.
    static constexpr double pad_middle = 160;

    static TestRoom room_with(std::string type) {
        return {{"..@.....S", "###################"}, {{'S', {std::move(type)}}}};
    }

    obj_save_point& station() { return the<obj_save_point>(); }

    // Gives up after 120 frames. Expecting false therefore means that the state did not turn up in
    // all that time.
    bool reaches(State state) {
        return wait_until([&] { return station().state == state; }, 120);
    }

    // Starts 20 pixels left of the middle and in the air, so that contact comes from a landing.
    void drop_onto_pad() {
        player().move_to({pad_middle - 20, 140});
        ASSERT_TRUE(reaches(State::contact));
    }

    void die_and_respawn() {
        // The reference to the old player is needed because the mere existence of a player would
        // be true before the death.
        const Ref<obj_player> old_player = player();
        player_take_final_hit(player());
        ASSERT_TRUE(wait_until([&] { return old_player.gone() && game().exists<obj_player>(); }));
    }
};

TEST_F(SaveStation, StandingStillSavesAndHealsAndARespawnDoesNotSaveAgain) {
    start_in_suit({room_with("obj_save_point")});
    wait(30);
    game().run.cur_hp = 1;
    drop_onto_pad();
    ASSERT_TRUE(reaches(State::saved));
    EXPECT_EQ(game().run.cur_hp, progress().max_hp);
    EXPECT_TRUE(player().under_manual_control());

    die_and_respawn();
    // The drop was off centre, so this shows that the save put the player's place at the middle of
    // the pad.
    EXPECT_EQ(player().x, pad_middle);
    EXPECT_FALSE(reaches(State::animate));
}

TEST_F(SaveStation, OnlyTheBigOneSeatsTheCatInTheSuit) {
    TestRoom mini = room_with("obj_save_point_mini");
    TestRoom big = room_with("obj_save_point");
    big.id = {9, 8};
    start_as_cat({mini, big}, [&](Progress& progress) {
        // The empty suit waits at x 260, 100 pixels from the middle of the pad, so the cat does
        // not have to reach it to be seated.
        progress.vacant_suit_room[0] = big.id;
        progress.vacant_suit_x[0] = 260;
        progress.vacant_suit_y[0] = 160;
        progress.vacant_suit_xscale[0] = 1;
    });
    wait(30);
    drop_onto_pad();
    ASSERT_TRUE(reaches(State::saved));
    EXPECT_EQ(player().vehicle, vehicle_kind::cat);
    EXPECT_TRUE(progress().hassuit);

    scr_room_goto(game(), big.id);
    ASSERT_TRUE(game().exists<obj_vacant_suit>());
    // No second drop is made: entering the room is enough to start this station.
    ASSERT_TRUE(reaches(State::saved));
    EXPECT_EQ(player().vehicle, vehicle_kind::suit);
    EXPECT_FALSE(player().blocked());
    EXPECT_FALSE(game().exists<obj_vacant_suit>());
    EXPECT_FALSE(progress().vacant_suit_room[0]);
}

TEST_F(SaveStation, SteeringHoldsItOffAndLeavingCancelsIt) {
    start_in_suit({room_with("obj_save_point")});
    wait(30);
    drop_onto_pad();
    // The directions alternate so that the player stays on the pad during these 40 frames.
    for (const Key key : {keys::right, keys::left, keys::right, keys::left}) hold_for(key, 10);
    EXPECT_EQ(station().state, State::contact);

    ASSERT_TRUE(reaches(State::animate));
    EXPECT_FALSE(player().under_manual_control());
    // Far off the pad, 120 pixels left of its middle, while the station still holds the controls.
    // It has to give them back and drop its request.
    player().x = 40;
    wait(60);
    EXPECT_EQ(station().state, State::init);
    EXPECT_TRUE(player().under_manual_control());
    EXPECT_FALSE(station().request);
}

TEST_F(SaveStation, AFailedSaveLeavesTheMarkerUpUntilOneSucceeds) {
    start_in_suit({room_with("obj_save_point")});
    wait(30);
    // Nothing can be renamed onto a folder.
    const std::filesystem::path slot = game().host.options.save_folder + "/default/save0.ini";
    std::filesystem::remove(slot);
    std::filesystem::create_directories(slot / "in the way");

    drop_onto_pad();
    // The state reaches saved even when writing fails, so success has to be read from the saved
    // flag.
    ASSERT_TRUE(reaches(State::saved));
    wait(5);
    EXPECT_FALSE(station().saved);
    EXPECT_TRUE(player().under_manual_control());

    std::filesystem::remove_all(slot);
    drop_onto_pad();
    ASSERT_TRUE(reaches(State::saved));
    EXPECT_TRUE(station().saved);
}

}  // namespace
