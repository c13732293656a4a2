/*
 * Plays the scenes that follow a found item and checks the lines heard, the save and what the
 * progress holds afterwards. Tests set up whatever a scene reads before calling play_scene, and
 * one fixture serves several scenes in a row.
 */
#include "core/game_manager.h"
#include "core/music.h"
#include "quests/scene_play.h"

namespace {

struct ItemScenes : ScenePlay {
    ItemScenes() { start_in_suit(); }
};

TEST_F(ItemScenes, EachSaysItsPieceThenSavesAndBringsTheMusicBack) {
    const std::pair<std::string_view, int> last_lines[] = {
        {"qu_rocket", 459}, {"qu_cooler", 476},  {"qu_doublejump", 464},
        {"qu_dash", 472},   {"qu_bigshot", 488}, {"qu_decoder", 287},
    };
    for (const auto& [scene, line] : last_lines) {
        SCOPED_TRACE(scene);
        // Read anew for every scene, since the check is that this scene saved and not that an
        // earlier one did.
        const auto last_save = game().saving.saveid;
        play_scene(scene);
        EXPECT_TRUE(heard(line));
        EXPECT_NE(game().saving.saveid, last_save);
        EXPECT_EQ(the<MUSIC_MANAGER>().music_gain_multiplier, 1);
    }
}

TEST_F(ItemScenes, OnlyTheFirstHullPlateIsExplained) {
    progress().max_hp = 7;
    play_scene("qu_health");
    EXPECT_TRUE(heard(467));
    // One hull plate more and the same scene must pass without a word.
    progress().max_hp = 8;
    play_scene("qu_health");
    EXPECT_TRUE(said.empty());
}

TEST_F(ItemScenes, ACartridgeIsNamedUnlockedAndOnlyPreviewed) {
    for (const int palette : {5, 9}) {
        game().run.palette_to_unlock = palette;
        the<obj_controller>().palette_desc = "Teal";
        play_scene("qu_vhs0");
        EXPECT_EQ(heard(491), palette == 5);
        EXPECT_TRUE(heard("The label says \"Teal\"."));
        EXPECT_TRUE(progress().palette_unlocked[palette]);
        EXPECT_EQ(the<GAME_MANAGER>().palette_index, 0);
    }
}

}  // namespace
