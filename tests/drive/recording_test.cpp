#include "drive/recording.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "drive/arguments.h"
#include "platform/host/temporary_folder.h"

namespace drive {
namespace {

/// A little-endian number from the file's bytes.
std::uint32_t read(const std::string& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int byte = size - 1; byte >= 0; --byte) {
        value = (value << 8) | static_cast<unsigned char>(bytes[at + byte]);
    }
    return value;
}

TEST(Recording, IsWrittenAsSixteenBitStereoWaveWithItsSamplesClamped) {
    const platform::TemporaryFolder folder;
    const std::string path = folder / "heard.wav";
    Recording recording(path);
    constexpr std::array<float, 4> stereo{0, 0.5, -1, 2};
    recording.add(stereo);
    recording.write(44100);

    std::ifstream file(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    ASSERT_EQ(bytes.size(), 44 + 4 * 2);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(read(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(read(bytes, 22, 2), 2) << "channels";
    EXPECT_EQ(read(bytes, 24, 4), 44100);
    EXPECT_EQ(read(bytes, 28, 4), 44100 * 4) << "bytes a second";
    EXPECT_EQ(read(bytes, 34, 2), 16) << "bits a sample";
    EXPECT_EQ(bytes.substr(36, 4), "data");
    EXPECT_EQ(read(bytes, 40, 4), 8);
    const auto sample = [&](int index) {
        return static_cast<std::int16_t>(read(bytes, 44 + 2 * index, 2));
    };
    EXPECT_EQ(sample(0), 0);
    EXPECT_EQ(sample(1), 16384);
    EXPECT_EQ(sample(2), -32767);
    EXPECT_EQ(sample(3), 32767) << "clamped";
}

TEST(Recording, AFileThatCannotBeWrittenIsACommandError) {
    const platform::TemporaryFolder folder;
    Recording recording(folder / "no such folder/heard.wav");
    EXPECT_THROW(recording.write(44100), CommandError);
}

}  // namespace
}  // namespace drive
