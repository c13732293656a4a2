/*
 * Checks what picking up an item does: the ability or upgrade it grants, the scene it starts, the
 * music of its room, and that it does not come back once saved. Most tests place an item in a
 * small room, walk the player into it and watch the count of collected items. What must last is
 * then tested by removing the player or entering the room again, which builds it from the
 * progress.
 */
#include "world/stations/pickups.h"

#include "core/music.h"
#include "core/saves.h"
#include "core/text.h"
#include "music.h"
#include "player/services.h"
#include "support/play.h"
#include "world/services.h"

namespace {

struct Pickups : Play {
    // `near` lies three cells to the right of the player and `far` near the other end, out of
    // reach of a short walk. By default `far` is a plain wall.
    static TestRoom room_with(const Placed& near, const Placed& far = {"obj_wall"}) {
        return {{"#.@..a..........b.#", "#.................#", "###################"},
                {{'a', near}, {'b', far}}};
    }

    // The rise in items_collected is the sign of a pickup, so this suits only objects that count
    // as items.
    void walk_into_item() {
        const int before = progress().items_collected;
        hold(keys::right);
        ASSERT_TRUE(wait_until([&] { return progress().items_collected > before; }));
        release(keys::right);
    }

    SoundId song() { return the<MUSIC_MANAGER>().current_song_index; }
};

TEST_F(Pickups, EachGrantsItsItemAndStartsItsScene) {
    struct Case {
        const char* object;
        const char* quest;
        bool (*granted)(const Progress&);
    };
    // The order matters, as one game runs through all the rows and abilities add up: 0, then 1,
    // then 3 with the double jump and 7 with the dash.
    const Case cases[] = {
        {"obj_orb", "qu_doublejump", [](const Progress& p) { return p.abilities == 0; }},
        {"obj_orb_rocket", "qu_rocket", [](const Progress& p) { return p.abilities == 1; }},
        {"obj_djump_orb", "qu_doublejump", [](const Progress& p) { return p.abilities == 3; }},
        {"obj_dash_orb", "qu_dash", [](const Progress& p) { return p.abilities == 7; }},
        {"obj_orb_cooler", "qu_cooler", [](const Progress& p) { return p.has_cooler(); }},
        {"obj_bigshot_orb", "qu_bigshot", [](const Progress& p) { return p.gunEquip == 1; }},
        {"obj_decoder_orb", "qu_decoder", [](const Progress& p) { return p.decoder_complete; }},
        {"obj_health_upgrade", "qu_health", [](const Progress& p) { return p.max_hp == 7; }},
    };
    start_in_suit();
    for (const Case& item : cases) {
        // Spawned on top of the player, so it is touched without walking.
        driver.spawn(item.object, player().position());
        wait(3);
        EXPECT_TRUE(item.granted(progress())) << item.object;
        EXPECT_EQ(running_quest(game()), item.quest);
    }
    EXPECT_EQ(progress().items_collected, 8);
    // The health upgrade refills the player to the new maximum.
    EXPECT_EQ(game().run.cur_hp, 7);
    EXPECT_TRUE(player().a_dash);
}

TEST_F(Pickups, OneIsGoneForGoodOnceItsSceneHasSaved) {
    start_in_suit({room_with({"obj_health_upgrade"})});
    EXPECT_EQ(song(), mu_item_room);
    walk_into_item();
    // The scene has to run to its end, since that is when the game is saved.
    ASSERT_TRUE(talk_through());
    wait(5);

    // Losing the player brings on a respawn. A second grant would show as a higher max_hp or item
    // count.
    player().remove();
    ASSERT_TRUE(wait_until([&] { return game().exists<obj_player>(); }));
    EXPECT_FALSE(game().exists<obj_orb>());
    EXPECT_EQ(progress().max_hp, 7);
    EXPECT_EQ(progress().items_collected, 1);
    EXPECT_NE(song(), mu_item_room);
}

TEST_F(Pickups, AMirroredCartridgeHoldsALaterPaletteAndGoesByItsOwnName) {
    start_in_suit({room_with({"obj_vhs_orb", {"choose_palette_3"}, -1},
                             {"obj_vhs_orb", {"choose_palette_5"}})});
    // The mirroring only selects another palette; the cartridge itself is drawn the right way
    // round.
    EXPECT_EQ(the<obj_orb>().x_scale.get(), 1);
    walk_into_item();
    EXPECT_EQ(game().run.palette_to_unlock, 10);
    // Guards the next check, which would also pass if both texts were empty.
    EXPECT_NE(loc_read_line(game(), 505), "");
    EXPECT_EQ(the<obj_controller>().palette_desc, loc_read_line(game(), 505));
}

TEST_F(Pickups, AGameSavedWhereOnlyTheCatFitsGoesOnAsTheCat) {
    start_in_suit();
    player_cat_only(player());
    wait(30);
    save_savefile(game());

    // Here the test asks for the respawn itself, after removing the player quietly.
    game().saving.respawn_mode = true;
    player().remove_quietly();
    scr_respawn(game());
    wait(2);
    EXPECT_EQ(player().vehicle, vehicle_kind::cat);
    EXPECT_FALSE(player().blocked());
}

TEST_F(Pickups, TheDrainerIgnoresTouchAndIsNoItem) {
    start_in_suit({room_with({"obj_temp_waterdrainer"})});
    EXPECT_EQ(song(), mu_pump_room);
    hold_for(keys::right, 60);
    EXPECT_TRUE(progress().getlist.empty());

    // Draining is what uses it up: it is missing when the room is built again, yet no item was
    // counted.
    the<obj_temp_waterdrainer>().drain();
    scr_room_goto(game());
    EXPECT_FALSE(game().exists<obj_orb>());
    EXPECT_EQ(progress().items_collected, 0);
}

TEST_F(Pickups, TheAltarOpensForTheCatWhoTakesItsItemFromItsTop) {
    start_in_suit({{{
                        "#...........a.....#",
                        "#.@...............#",
                        "#..........A......#",
                        "###################",
                    },
                    {{'a', {"obj_dash_orb"}}, {'A', {"obj_item_altar"}}}}},
                  [](Progress& progress) { progress.vehicle = vehicle_kind::cat; });
    // Looked up by its registered name. The reference is kept, so the sprite can be read before
    // and after the opening.
    const Instance& altar = *game().first(game().types().named("obj_item_altar")->kind);
    wait(40);
    EXPECT_EQ(altar.sprite_info().name, "spr_item_altar");

    hold(keys::right);
    ASSERT_TRUE(wait_until([&] { return player().x > 150; }));
    // Right is still held from above, so the cat jumps forward onto the altar.
    hold_for(jump_key, 8);
    walk_into_item();
    wait(30);
    EXPECT_EQ(altar.sprite_info().name, "spr_item_altar_open");
    // The altar's cell begins at y 160, so the cat is standing on it and not on the floor, where
    // this would be 175.
    EXPECT_EQ(player().bounds().bottom, 159);
}

}  // namespace
