/*
 * Writes all samples gathered so far to a WAV file through libsndfile, starting the file anew at
 * each call.
 */
#include "drive/recording.h"

#include <memory>

#include <fmt/core.h>
#include <sndfile.h>

#include "drive/arguments.h"

namespace drive {
namespace {

constexpr int channels = 2;

}  // namespace

void Recording::write(int rate) const {
    SF_INFO format{
        .samplerate = rate, .channels = channels, .format = SF_FORMAT_WAV | SF_FORMAT_PCM_16};
    // The pointer closes the file on every way out, including the throw after a short write.
    const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(
        sf_open(path_.c_str(), SFM_WRITE, &format), sf_close);
    // Without a handle, the reason for a failed open is asked for with null.
    if (!file)
        throw CommandError(fmt::format("cannot write \"{}\": {}", path_, sf_strerror(nullptr)));
    // Samples beyond -1 to 1 are clipped, as a speaker would.
    sf_command(file.get(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    // A frame is one sample per channel: 96000 samples make 48000 frames.
    const auto frames = static_cast<sf_count_t>(samples_.size() / channels);
    if (sf_writef_float(file.get(), samples_.data(), frames) != frames) {
        throw CommandError(fmt::format("cannot write \"{}\": {}", path_, sf_strerror(file.get())));
    }
}

}  // namespace drive
