#pragma once

#include <memory>
#include <vector>

#include "platform/graphics/image.h"
#include "platform/host/sdl.h"

namespace platform {

/// Puts a small picture into a window, enlarged without blur.
class Presenter {
public:
    virtual ~Presenter() = default;

    /// The rest of the window is black. `changed`, when given, says of each row which pixels
    /// may differ from the last picture shown, if that was this one.
    virtual void show(const Image& picture, Rect place, const std::vector<Span>* changed) = 0;
    /// What was shown may be gone: the window was uncovered or resized, or the graphics card reset.
    virtual void forget() = 0;
};

/// Enlarges on the graphics card if there is one. Throws std::runtime_error.
std::unique_ptr<Presenter> make_presenter(SDL_Window& window);

}  // namespace platform
