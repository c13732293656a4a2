#pragma once

#include <memory>

#include "platform/graphics/image.h"
#include "platform/host/sdl.h"

namespace platform {

/// Puts a small picture into a window, enlarged without blur.
class Presenter {
public:
    virtual ~Presenter() = default;

    /// The rest of the window is black.
    virtual void show(const Image& picture, Rect place) = 0;
    /// What was shown may be gone: the window was uncovered or resized, or the graphics card reset.
    virtual void forget() = 0;
};

/// Enlarges on the graphics card if there is one. Throws std::runtime_error.
std::unique_ptr<Presenter> make_presenter(SDL_Window& window);

}  // namespace platform
