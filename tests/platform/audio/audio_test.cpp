/*
 * Drives the audio engine by hand, one sixtieth of a second at a time, and checks voices, fades,
 * priorities, cue changes and data errors. Most tests use silent output over generated tone files,
 * so positions and gains follow from the number of frames advanced. The data tests damage or
 * delete files in a fresh set of their own and look for the file's name in the error.
 */
#include "platform/audio/audio.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iterator>
#include <thread>
#include <utility>

#include <gtest/gtest.h>

#include "platform/audio/cue.h"
#include "platform/audio/tone_data.h"
#include "platform/data_error.h"

namespace platform {
namespace {

constexpr double frame = 1.0 / 60;

struct SilentAudio : testing::Test {
    void run(int frames) {
        while (frames-- > 0) audio.advance(frame);
    }

    // Declared before the audio, which is built from its path and must be destroyed first.
    ToneData data;
    Audio audio{data.path(), Audio::Output::silent};
};

int frames_until_it_ends(Audio& audio, Voice voice) {
    int frames = 0;
    // The limit ends the count at 1000 for a voice that never stops, so the test fails instead of
    // hanging.
    for (; audio.playing(voice) && frames < 1000; ++frames) audio.advance(frame);
    return frames;
}

TEST(AudioTime, SoundsLastAsLongWithAndWithoutADevice) {
    const ToneData data;
    for (const auto output : {Audio::Output::silent, Audio::Output::device}) {
        Audio audio(data.path(), output);
        audio.set_master_gain(0);
        // The beep lasts half a second, 30 frames. Double pitch halves that, and half pitch
        // stretches the two-second song from 120 frames to 240. Muting must not change the timing.
        EXPECT_EQ(frames_until_it_ends(audio, audio.play(beep)), 30);
        EXPECT_EQ(frames_until_it_ends(audio, audio.play(beep, {.pitch = 2})), 15);
        EXPECT_EQ(frames_until_it_ends(audio, audio.play(song, {.pitch = 0.5})), 240);
    }
}

TEST_F(SilentAudio, LoopsWrapPausesHoldAndSeeksJump) {
    const Voice voice = audio.play(song, {.loop = true});
    // 150 frames are 2.5 seconds, which wraps to 0.5 in a two-second loop.
    run(150);
    EXPECT_NEAR(audio.position(voice), 0.5, 1e-6);
    audio.pause(voice);
    run(20);
    EXPECT_TRUE(audio.playing(voice));
    EXPECT_NEAR(audio.position(voice), 0.5, 1e-6);
    audio.resume(voice);
    // Wraps as well: 5.25 becomes 1.25, and half a second later the voice is at 1.75. Without a
    // loop, a seek past the end finishes the voice, as below.
    audio.seek(voice, 5.25);
    run(30);
    EXPECT_NEAR(audio.position(voice), 1.75, 1e-6);

    const Voice once = audio.play(beep);
    audio.seek(once, 1);
    EXPECT_FALSE(audio.playing(once));
}

TEST_F(SilentAudio, AFadeStartsWhereTheLastOneHadGotAndLandsExactly) {
    const Voice voice = audio.play(song, {.loop = true, .gain = 0});
    audio.fade(voice, 0.8, 1000);
    run(30);
    EXPECT_NEAR(audio.gain(voice), 0.4, 1e-9);
    // The target is held at 0 and the fade starts from the 0.4 reached so far, so half of its 500
    // milliseconds gives 0.2.
    audio.fade(voice, -3, 500);
    run(15);
    EXPECT_NEAR(audio.gain(voice), 0.2, 1e-9);
    run(15);
    EXPECT_EQ(audio.gain(voice), 0);
    // Silence does not end a voice; it can be faded up again, at once when no time is given.
    EXPECT_TRUE(audio.playing(voice));
    audio.fade(voice, 0.7);
    EXPECT_EQ(audio.gain(voice), 0.7);
    audio.set_pitch(voice, -1);
    EXPECT_GT(audio.pitch(voice), 0);
}

TEST_F(SilentAudio, StoppingTouchesOnlyWhatIsNamed) {
    const Voice ended = audio.play(beep);
    audio.stop(ended);
    const Voice later = audio.play(beep);
    audio.play(beep);
    audio.play(song);
    // A voice that has ended stays ended: using its handle again must not reach the newer beeps,
    // even if one plays on the same channel.
    audio.stop(ended);
    audio.fade(ended, 0);
    audio.stop(SoundId{});
    EXPECT_EQ(audio.gain(later), 1);
    // Given a sound and not a voice, this stops both beeps and leaves the song alone.
    audio.stop(beep);
    EXPECT_FALSE(audio.playing(beep));
    EXPECT_TRUE(audio.playing(song));
    audio.stop_all();
    EXPECT_FALSE(audio.playing(song));
    EXPECT_FALSE(audio.play(SoundId{}));
}

TEST_F(SilentAudio, TheOldestOfTheLowestPriorityGivesWay) {
    const Voice music = audio.play(song, {.priority = 1000});
    std::vector<Voice> effects;
    // Starts at 1 because the music already holds a channel; after this loop none is free.
    for (int i = 1; i < Audio::channels; ++i) effects.push_back(audio.play(beep, {.priority = 5}));
    // Lower than all that play, so the new sound is refused. An equal priority is enough to push
    // out the oldest effect.
    EXPECT_FALSE(audio.play(beep, {.priority = 4}));
    EXPECT_TRUE(audio.playing(effects[0]));
    EXPECT_TRUE(audio.play(beep, {.priority = 5}));
    EXPECT_FALSE(audio.playing(effects[0]));
    EXPECT_TRUE(audio.playing(effects[1]));
    EXPECT_TRUE(audio.playing(music));
}

TEST_F(SilentAudio, FindsSoundsByNameAndNumber) {
    EXPECT_EQ(audio.sounds(), (std::vector{beep, hum, song}));
    EXPECT_EQ(audio.named("beep"), beep);
    EXPECT_EQ(audio.numbered(0), song);
    // Zero is a real number, the song's, so a sound without one gives nullopt.
    EXPECT_EQ(audio.number(beep), std::nullopt);
    EXPECT_FALSE(audio.named("boop"));
    EXPECT_FALSE(audio.numbered(1));
}

// Returns the message so that tests can search it for a file name. Exceptions of other types pass
// through and fail the test.
std::string data_error_from(const std::function<void()>& action) {
    try {
        action();
    } catch (const DataError& error) {
        return error.what();
    }
    return "no error";
}

TEST(AudioCues, OnlyTheTimeOfAVoiceThatPlaysOnIsNoNewsAndAFadeCanWaitItsTurn) {
    const SoundInfo other;
    // The cases differ from this cue in one respect, but for the last, where a gain change that
    // could wait is sent at once because the seek count rose too.
    const Cue before{.gain = 0.5, .position = 1, .start = 0.5, .seeks = 1};
    const std::pair<Cue, News> cases[] = {
        {{.gain = 0.5, .position = 1.5, .start = 0.5, .seeks = 1}, News::none},
        {{.sound = &other, .gain = 0.5, .position = 1, .start = 0.5, .seeks = 1}, News::at_once},
        {{.loop = true, .gain = 0.5, .position = 1, .start = 0.5, .seeks = 1}, News::at_once},
        {{.paused = true, .gain = 0.5, .position = 1, .start = 0.5, .seeks = 1}, News::at_once},
        {{.stopped = true, .gain = 0.5, .position = 1, .start = 0.5, .seeks = 1}, News::at_once},
        {{.gain = 0.4, .position = 1, .start = 0.5, .seeks = 1}, News::in_time},
        {{.gain = 0.5, .pitch = 2, .position = 1, .start = 0.5, .seeks = 1}, News::in_time},
        {{.gain = 0.4, .position = 1, .start = 0.5, .seeks = 2}, News::at_once},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& [now, news] = cases[i];
        EXPECT_EQ(news_in(before, now), news) << i;
        // The two functions must agree: only a voice that has merely played on gives no news.
        EXPECT_EQ(only_played_on(before, now), news == News::none) << i;
    }
}

TEST(AudioData, AMissingOrBrokenFileIsNamed) {
    namespace fs = std::filesystem;
    // Missing, wrong in content, and cut to three quarters. The second is valid JSON whose file
    // entry has the wrong type.
    const std::function<void(const std::string&)> damages[] = {
        [](const std::string& path) { fs::remove(path); },
        [](const std::string& path) { std::ofstream(path) << R"({"beep": {"file": 3}})"; },
        [](const std::string& path) { fs::resize_file(path, fs::file_size(path) * 3 / 4); },
    };
    for (const std::string file : {"sounds.json", "beep.wav", "song.ogg"}) {
        for (const auto& damage : damages) {
            const ToneData data;
            damage(data / file);
            const std::string message = data_error_from([&] {
                // Opening and playing are both inside the action, since the damage may come to
                // light at either.
                Audio audio(data.path(), Audio::Output::silent);
                audio.play(beep);
                audio.play(song);
            });
            EXPECT_NE(message.find(file), std::string::npos) << file << ": " << message;
        }
    }
}

TEST(AudioData, ReadingAheadLooksIntoTheFileThenAndNotAtThePlay) {
    const ToneData data;
    std::filesystem::remove(data / "song.ogg");
    Audio audio(data.path(), Audio::Output::silent);
    EXPECT_NE(data_error_from([&] { audio.read_ahead(song); }).find("song.ogg"), std::string::npos);
    EXPECT_EQ(data_error_from([&] { audio.read_ahead(SoundId{}); }), "no error");

    audio.read_ahead(beep);
    std::filesystem::remove(data / "beep.wav");
    // The file is gone by now, so the play must live on what was read ahead.
    EXPECT_TRUE(audio.play(beep));
}

TEST(AudioData, LoadingAGroupReportsItsOwnMissingFile) {
    const ToneData data;
    std::filesystem::remove(data / "song.ogg");
    Audio audio(data.path(), Audio::Output::device);
    const auto load = [&](int group) {
        return data_error_from([&] {
            audio.load_group(group);
            while (!audio.group_loaded(group)) std::this_thread::yield();
        });
    };
    EXPECT_EQ(load(0), "no error");
    EXPECT_NE(load(1).find("song.ogg"), std::string::npos);
}

}  // namespace
}  // namespace platform
