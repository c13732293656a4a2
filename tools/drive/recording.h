#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace drive {

/// What the game played, mixed as the speakers would hear it, for a WAV file: 16-bit stereo.
class Recording {
public:
    explicit Recording(std::string path) : path_(std::move(path)) {}

    /// Left and right samples in turn, from -1 to 1.
    void add(std::span<const float> stereo) {
        samples_.insert(samples_.end(), stereo.begin(), stereo.end());
    }
    /// Throws CommandError when the file cannot be written.
    void write(int rate) const;

private:
    std::string path_;
    std::vector<float> samples_;
};

}  // namespace drive
