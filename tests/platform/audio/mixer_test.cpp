/*
 * Plays generated tones through Audio's loopback output and judges the rendered samples by
 * loudness, pitch and smoothness. There are two clocks: advance moves the game's time and render
 * draws sound out of the mixer; listen keeps them in step, and some tests pull them apart on
 * purpose. The samples go through measure, so expectations read as gains and hertz. The song
 * changes from 300 to 600 Hz after a second, which lets its pitch tell the position in it.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "platform/audio/audio.h"
#include "platform/audio/tone_data.h"

namespace platform {
namespace {

/// Measures of the left channel.
struct Heard {
    double level = 0;  ///< 1 for a test tone at full gain.
    double hertz = 0;
    double steepest_step = 0;
};

Heard measure(const std::vector<float>& stereo) {
    Heard heard;
    double energy = 0;
    int rises = 0;
    // Starts at the second frame, as each is compared with the one before it; steps of two pass
    // over the right channel.
    for (std::size_t i = 2; i < stereo.size(); i += 2) {
        energy += stereo[i] * stereo[i];
        rises += stereo[i - 2] <= 0 && stereo[i] > 0;
        heard.steepest_step =
            std::max<double>(heard.steepest_step, std::abs(stereo[i] - stereo[i - 2]));
    }
    const double frames = static_cast<double>(stereo.size()) / 2;
    // A sine of peak 0.5 has a mean square of 0.125, so full gain gives sqrt(0.25) / 0.5 = 1.
    heard.level = std::sqrt(2 * energy / frames) / tone_peak;
    // A sine rises through zero once a cycle: 176 rises in 0.4 seconds make 440 Hz, and one
    // miscounted shifts that by 2.5.
    heard.hertz = rises * Audio::render_rate / frames;
    return heard;
}

struct MixedAudio : testing::Test {
    /// One long frame.
    Heard listen(double seconds) {
        audio.advance(seconds);
        return measure(audio.render(seconds));
    }
    /// Lets OpenAL's own short ramp between two gains pass.
    void settle() { listen(0.05); }

    // Declared before audio, which takes its path when built and is destroyed first.
    ToneData data;
    Audio audio{data.path(), Audio::Output::loopback};
};

TEST_F(MixedAudio, EffectsAndSongsHaveTheirLevelAndPitch) {
    // At pitch 2 the beep lasts 0.25 seconds, so that case must loop to fill the 0.4 listened to.
    const struct {
        SoundId sound;
        Playback playback;
        double hertz;
    } cases[] = {
        {beep, {}, 440},
        {beep, {.loop = true, .pitch = 2, .gain = 0.5}, 880},
        {song, {}, 300},
        {song, {.pitch = 0.5, .gain = 0.25}, 150},
    };
    for (const auto& [sound, playback, hertz] : cases) {
        audio.play(sound, playback);
        const Heard heard = listen(0.4);
        EXPECT_NEAR(heard.level, playback.gain, 0.03) << hertz;
        EXPECT_NEAR(heard.hertz, hertz, 5);
        audio.stop_all();
        EXPECT_LT(listen(0.1).level, 0.001) << hertz;
    }
}

TEST_F(MixedAudio, TheFourGainsMultiplyOnAVoiceThatAlreadyPlays) {
    const Voice voice = audio.play(beep, {.loop = true});
    settle();
    audio.fade(voice, 0.9);
    audio.set_sound_gain(beep, 0.8);
    audio.set_group_gain(0, 0.7);
    // The song's group: the beep, in group 0, must stay at 0.3024.
    audio.set_group_gain(1, 0);
    audio.set_master_gain(0.6);
    settle();
    EXPECT_NEAR(listen(0.5).level, 0.9 * 0.8 * 0.7 * 0.6, 0.005);
}

TEST_F(MixedAudio, ASongSeeksPausesAndResumesInPlace) {
    const Voice voice = audio.play(song, {.loop = true});
    audio.seek(voice, 1.2);
    EXPECT_NEAR(listen(0.2).hertz, 600, 10);
    audio.seek(voice, 0.7);
    EXPECT_NEAR(listen(0.2).hertz, 300, 10);
    audio.pause(voice);
    // Had the song run on, it would now be 0.4 seconds into its next round, and the last check
    // would hear 300 Hz.
    EXPECT_LT(listen(1.5).level, 0.001);
    audio.resume(voice);
    EXPECT_NEAR(listen(0.1).hertz, 300, 15);
    EXPECT_NEAR(listen(0.2).hertz, 600, 10);
}

TEST_F(MixedAudio, ASongLoopsWithoutGapOrClickThroughAFrameOfSeconds) {
    audio.play(song, {.loop = true});
    const Heard heard = listen(6);
    EXPECT_NEAR(heard.level, 1, 0.03);
    // Three rounds of the song, half at 300 Hz and half at 600; 0.5 Hz here is 3 cycles in 2700.
    EXPECT_NEAR(heard.hertz, 450, 0.5);
    EXPECT_LT(heard.steepest_step, 0.08);  // The 600 Hz tone's own is 0.043.
    EXPECT_NEAR(listen(0.5).hertz, 300, 5);
}

TEST_F(MixedAudio, ASoundIsHeardWholeAndOnceWhetherTheGameRunsAheadOrBehind) {
    for (const SoundId sound : {beep, song}) {
        const double length = audio.length(sound);
        audio.play(sound);
        audio.advance(length);
        audio.advance(length);
        // The game's time decides this, so it is false before anything is rendered.
        EXPECT_FALSE(audio.playing(sound));
        EXPECT_NEAR(measure(audio.render(length)).level, 1, 0.03);

        audio.play(sound);
        audio.advance(0.01);
        audio.render(length + 0.1);
        // The reverse: all has been rendered, but the game is only 0.01 seconds in.
        EXPECT_TRUE(audio.playing(sound));
        EXPECT_LT(listen(length).level, 0.001);
    }
}

TEST_F(MixedAudio, AnEffectLetGoToMakeRoomSoundsAsBeforeWhenPlayedAgain) {
    const auto beep_alone = [&] {
        audio.play(beep);
        audio.advance(audio.length(beep));
        return audio.render(audio.length(beep));
    };
    const std::vector<float> first = beep_alone();
    // Without this, two silent renders would pass as equal below.
    ASSERT_NEAR(measure(first).level, 1, 0.03);
    audio.play(hum);  // Too long to be kept beside the beep, which has ended.
    listen(0.2);
    audio.stop_all();
    listen(0.1);
    EXPECT_EQ(beep_alone(), first);
}

TEST_F(MixedAudio, ALoopThatCannotBeHeardGoesOnInTimeAndIsHeardAgain) {
    // The song is at 300 Hz for its first second; the beep has one tone throughout.
    for (const SoundId sound : {song, beep}) {
        const Voice voice = audio.play(sound, {.loop = true});
        listen(0.3);
        audio.fade(voice, 0);
        settle();
        for (int i = 0; i < 8; ++i) EXPECT_LT(listen(0.1).level, 0.001);
        audio.fade(voice, 1);
        settle();
        // The song now stands at 0.3 + 0.05 + 0.8 + 0.05 = 1.2 seconds; one halted while silent
        // would still be at 300 Hz.
        const Heard heard = listen(0.2);
        EXPECT_NEAR(heard.level, 1, 0.03);
        // Where it would have been, had it been heard all along.
        EXPECT_NEAR(heard.hertz, sound == song ? 600 : 440, 10);
        audio.stop_all();
        settle();
    }
}

TEST_F(MixedAudio, AnEffectThatPlaysIsKeptThoughOthersCrowdIn) {
    audio.play(beep, {.loop = true});
    audio.play(hum);
    listen(0.2);
    audio.stop(hum);
    settle();
    const Heard heard = listen(0.5);
    EXPECT_NEAR(heard.level, 1, 0.03);
    EXPECT_NEAR(heard.hertz, 440, 5);
}

}  // namespace
}  // namespace platform
