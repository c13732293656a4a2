// Preloaded into a program, this ends it as it hands SDL its first frame, by whichever call.

#include <cstdlib>

namespace {

constexpr int first_frame_status = 60;  // measure.py looks for it.

}  // namespace

extern "C" void SDL_RenderPresent() {
    std::_Exit(first_frame_status);
}

extern "C" void SDL_UpdateWindowSurface() {
    std::_Exit(first_frame_status);
}

extern "C" void SDL_UpdateWindowSurfaceRects() {
    std::_Exit(first_frame_status);
}
