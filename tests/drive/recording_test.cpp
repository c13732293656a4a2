/*
 * Writes a recording to a wave file and reads it back with libsndfile to check its format and
 * samples.
 */
#include "drive/recording.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <sndfile.h>

#include "drive/arguments.h"
#include "platform/host/temporary_folder.h"

namespace drive {
namespace {

TEST(Recording, IsWrittenAsSixteenBitStereoWaveWithItsSamplesClamped) {
    const platform::TemporaryFolder folder;
    const std::string path = folder / "heard.wav";
    Recording recording(path);
    // Left and right alternate, so four samples make two frames. Half of full scale is about
    // 16384, and the 2 is out of range and has to stop at 32767 instead of wrapping round.
    constexpr std::array<float, 4> stereo{0, 0.5, -1, 2};
    recording.add(stereo);
    recording.write(44100);

    SF_INFO format{};
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(path.c_str(), SFM_READ, &format),
                                                           sf_close);
    ASSERT_TRUE(file) << sf_strerror(nullptr);
    EXPECT_EQ(format.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    EXPECT_EQ(format.channels, 2);
    EXPECT_EQ(format.samplerate, 44100);
    ASSERT_EQ(format.frames, 2);
    std::array<std::int16_t, 4> samples{};
    // The count is in frames, so 2 fills all four values.
    ASSERT_EQ(sf_readf_short(file.get(), samples.data(), 2), 2);
    EXPECT_EQ(samples[0], 0);
    EXPECT_NEAR(samples[1], 16384, 1);
    EXPECT_LE(samples[2], -32767);
    EXPECT_EQ(samples[3], 32767) << "clamped";
}

TEST(Recording, AFileThatCannotBeWrittenIsACommandError) {
    const platform::TemporaryFolder folder;
    // Built outside the expectation: a path that cannot be opened must only fail when it is
    // written.
    Recording recording(folder / "no such folder/heard.wav");
    EXPECT_THROW(recording.write(44100), CommandError);
}

}  // namespace
}  // namespace drive
