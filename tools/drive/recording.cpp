#include "drive/recording.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>

#include <fmt/core.h>

#include "drive/arguments.h"

namespace drive {
namespace {

constexpr int channels = 2;
constexpr int bytes_per_sample = 2;
constexpr double loudest = 32767;

/// WAV numbers are little-endian, whatever the machine.
void put(std::ofstream& file, std::uint32_t value, int bytes) {
    for (int byte = 0; byte < bytes; ++byte)
        file.put(static_cast<char>((value >> (8 * byte)) & 0xff));
}

}  // namespace

void Recording::write(int rate) const {
    std::ofstream file(path_, std::ios::binary);
    const auto data_bytes = static_cast<std::uint32_t>(samples_.size() * bytes_per_sample);
    constexpr std::uint32_t format_bytes = 16;
    constexpr std::uint32_t pcm = 1;
    file << "RIFF";
    put(file, 4 + (8 + format_bytes) + (8 + data_bytes), 4);
    file << "WAVEfmt ";
    put(file, format_bytes, 4);
    put(file, pcm, 2);
    put(file, channels, 2);
    put(file, static_cast<std::uint32_t>(rate), 4);
    put(file, static_cast<std::uint32_t>(rate * channels * bytes_per_sample), 4);
    put(file, channels * bytes_per_sample, 2);
    put(file, 8 * bytes_per_sample, 2);
    file << "data";
    put(file, data_bytes, 4);
    for (const float sample : samples_) {
        const auto level =
            static_cast<std::int16_t>(std::lround(std::clamp<double>(sample, -1, 1) * loudest));
        put(file, static_cast<std::uint16_t>(level), bytes_per_sample);
    }
    if (!file) throw CommandError(fmt::format("cannot write \"{}\"", path_));
}

}  // namespace drive
