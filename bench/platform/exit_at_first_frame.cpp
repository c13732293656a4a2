// Preloaded into a program, this ends it as it hands SDL its first frame, by whichever call.

#include <cstdlib>

namespace {

constexpr int first_frame_status = 60;  // measure.py looks for it.

}  // namespace

// They stand in for SDL's own, and so carry its names.
// NOLINTBEGIN(readability-identifier-naming)

extern "C" void SDL_RenderPresent() {
    std::_Exit(first_frame_status);
}

extern "C" void SDL_UpdateWindowSurface() {
    std::_Exit(first_frame_status);
}

extern "C" void SDL_UpdateWindowSurfaceRects() {
    std::_Exit(first_frame_status);
}

// NOLINTEND(readability-identifier-naming)
