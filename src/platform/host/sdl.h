#pragma once

#include <cstddef>
#include <memory>

#include <SDL.h>

#include "platform/graphics/image.h"

// Small aids for the few files that speak to SDL.

namespace platform {

struct SdlDeleter {
    void operator()(char* text) const { SDL_free(text); }
    void operator()(SDL_GameController* controller) const { SDL_GameControllerClose(controller); }
    void operator()(SDL_Locale* locales) const { SDL_free(locales); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_RWops* file) const { SDL_RWclose(file); }
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Owned = std::unique_ptr<T, SdlDeleter>;

/// Keeps parts of SDL running while it lives.
class Subsystem {
public:
    explicit Subsystem(Uint32 flags) : flags_(flags), running_(SDL_InitSubSystem(flags) == 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() {
        if (running_) SDL_QuitSubSystem(flags_);
    }

    bool running() const { return running_; }

private:
    Uint32 flags_;
    bool running_;
};

/// Of a surface with four bytes to a pixel.
inline Color* row_of(SDL_Surface& surface, int y) {
    return static_cast<Color*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch / 4;
}

}  // namespace platform
