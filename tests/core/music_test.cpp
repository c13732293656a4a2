/*
 * Plays songs through the game's audio and checks which voices sound, how loud they are and where
 * they resume. Times are given to the music calls in milliseconds but pass here in frames, sixty
 * to the second. The achievement test puts a counting store into the host in place of its own.
 */
#include "core/music.h"

#include <music.h>

#include "core/achievements.h"
#include "core/sound_levels.h"
#include "platform/files/ini.h"
#include "support/play.h"

namespace {

class Music : public Play {
protected:
    void SetUp() override { start_as_cat(); }

    platform::Audio& audio() { return game().audio; }
    Voice song() { return music_get_current_song(game()); }
};

TEST_F(Music, EverySongFadedOutIsStopped) {
    music_play(game(), mu_title);
    music_xfade(game(), mu_flues, 1000);
    wait(6);
    music_xfade(game(), mu_trader, 1000);
    // The title's fade is 36 frames old by now, out of 60, so it still sounds. After 35 more it is
    // at 71 and the second song's fade at 65, so both must have stopped.
    wait(30);
    EXPECT_TRUE(audio().playing(mu_title));
    wait(35);
    EXPECT_FALSE(audio().playing(mu_title) || audio().playing(mu_flues));
    EXPECT_EQ(audio().gain(song()), 1);
}

TEST_F(Music, ADuckLeavesOutTheVolumeThatAStartAppliesAndOutlastsItsSong) {
    audio().set_sound_gain(mu_title, 0.8);
    // The gain of 0.8 has to be set before this call, which takes it up as the song's default.
    process_generate_audio_default_volumes(game());
    game().prefs.MUSIC_MASTER_GAIN = 0.5;
    music_play(game(), mu_title);
    EXPECT_DOUBLE_EQ(audio().gain(song()), 0.4);
    music_duck(game(), 0.25, 0);
    // The duck works on the song's own 0.8 and leaves out the master gain: 0.8 * 0.25 is 0.2. A
    // newly started song gets all three factors, 0.8 * 0.5 * 0.25, which is 0.1.
    EXPECT_DOUBLE_EQ(audio().gain(song()), 0.2);
    music_xfade(game(), mu_title, 0);
    EXPECT_DOUBLE_EQ(audio().gain(song()), 0.1);
}

TEST_F(Music, TheThemeGoesOnWhereItWasLeft) {
    the<MUSIC_MANAGER>().current_main_theme = mu_flues;
    music_play(game(), mu_flues);
    wait(120);
    music_write_main_track_position(game());
    music_xfade(game(), mu_save_room, 0);
    wait(30);
    music_return_to_theme(game(), 0);
    // The position was noted after 120 frames, or 2 seconds; the 30 frames of the other song must
    // not count.
    EXPECT_NEAR(audio().position(song()), 2, 0.01);
}

TEST_F(Music, TheLevelToolWritesOnlyWhatChanged) {
    driver.spawn("obj_audio_reference_tool", {});
    for (const Key key : {Key{'A'}, Key{'S'}, Key{'S'}, Key{'T'}}) press(key);
    const platform::Ini file(game().files.read("audio_file_levels.ini").bytes);
    const auto written = [&](SoundId sound) {
        return file.number("audio", std::string(audio().name(sound)));
    };
    EXPECT_EQ(written(audio().sounds().back()), 0.98);
    // A sound without an entry gives no value, which shows that unchanged levels are left out of
    // the file.
    EXPECT_EQ(written(audio().sounds().front()), std::nullopt);
}

struct CountingStore : platform::Store {
    bool ready = false;
    int unlocks = 0;

    void start() override {}
    void update() override {}
    bool logged_on() const override { return true; }
    bool statistics_ready() const override { return ready; }
    // One counter serves all ids, so after the first unlock every achievement is reported as held;
    // that is enough for a test that uses just one.
    bool has_achievement(std::string_view /*id*/) const override { return unlocks > 0; }
    void unlock_achievement(std::string_view /*id*/) override { ++unlocks; }
    bool overlay_open() const override { return false; }
    void mount_storage() override {}
    void commit_storage() override {}
    void begin_save_group(const platform::SaveGroup& /*group*/) override {}
};

using Achievements = Play;

TEST_F(Achievements, UnlockOnceAndOnlyWhenTheStoreIsReady) {
    game().host.store = std::make_unique<CountingStore>();
    auto& store = static_cast<CountingStore&>(*game().host.store);
    achievement_set(game(), ACH_RATS);
    EXPECT_EQ(store.unlocks, 0);
    store.ready = true;
    achievement_set(game(), ACH_RATS);
    // Of the three calls one unlocks: the first comes before the store is ready, and this last one
    // finds the achievement already held.
    achievement_set(game(), ACH_RATS);
    EXPECT_EQ(store.unlocks, 1);
}

}  // namespace
