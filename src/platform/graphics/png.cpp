#include <algorithm>

#include <SDL_image.h>

#include "platform/data_error.h"
#include "platform/graphics/image.h"
#include "platform/host/sdl.h"

namespace platform {

Image Image::load_png(const std::string& path) {
    const Owned<SDL_RWops> file(SDL_RWFromFile(path.c_str(), "rb"));
    if (!file) throw DataError(path, "it is missing or unreadable");
    const Owned<SDL_Surface> stored(IMG_LoadPNG_RW(file.get()));
    if (!stored) throw DataError(path, "it is not a whole PNG picture");
    // The game's pictures are stored as they are kept, and then no converted copy is made: a large
    // one would leave as much again free in the heap.
    Owned<SDL_Surface> converted;
    if (stored->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(stored.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (!converted) throw DataError(path, SDL_GetError());
    }
    SDL_Surface& loaded = converted ? *converted : *stored;

    Image image({loaded.w, loaded.h});
    for (int y = 0; y < image.height(); ++y) {
        std::copy_n(row_of(loaded, y), image.width(), image.row(y));
    }
    return image;
}

bool Image::save_png(const std::string& path) const {
    const Owned<SDL_Surface> surface(
        SDL_CreateRGBSurfaceWithFormat(0, width(), height(), 0, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return false;
    for (int y = 0; y < height(); ++y) std::copy_n(row(y), width(), row_of(*surface, y));

    Owned<SDL_RWops> file(SDL_RWFromFile(path.c_str(), "wb"));
    // A full disk may show only when the file is closed.
    return file && IMG_SavePNG_RW(surface.get(), file.get(), 0) == 0 &&
           SDL_RWclose(file.release()) == 0;
}

}  // namespace platform
