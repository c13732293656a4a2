/*
 * Keeps one SDL window in step with a `Display` and passes its interface layer to the presenter.
 * Changes are found by comparing the display's wishes with those last applied, so SDL is called
 * only when one differs. `show` and `pointer` both take the picture's place from `picture_in`, so
 * the mouse is measured against the same layout that is drawn.
 */
#include "platform/host/screen.h"

#include <stdexcept>
#include <utility>

namespace platform {

Screen::Screen(const std::string& title, Size size)
    : window_(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               size.width, size.height, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE)),
      asked_size_(size) {
    if (!window_) {
        throw std::runtime_error(std::string("The window cannot be opened: ") + SDL_GetError());
    }
    presenter_ = make_presenter(*window_);
}

void Screen::follow(Display& display) {
    if (display.fullscreen != fullscreen_) {
        fullscreen_ = display.fullscreen;
        SDL_SetWindowFullscreen(window_.get(), fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    if (display.shows_pointer != shows_pointer_) {
        shows_pointer_ = display.shows_pointer;
        SDL_ShowCursor(shows_pointer_ ? SDL_ENABLE : SDL_DISABLE);
    }
    if (fullscreen_) return;  // The rest waits until there is a window to apply it to.

    if (display.window_size != asked_size_) {
        asked_size_ = display.window_size;
        SDL_SetWindowSize(window_.get(), asked_size_.width, asked_size_.height);
    }
    // Centring comes after resizing so that it works from the new size, and the exchange uses the
    // request up.
    if (std::exchange(display.center_window, false)) {
        const int monitor = SDL_GetWindowDisplayIndex(window_.get());
        // SDL gives a negative index on failure, and the first monitor then serves.
        const int centered = SDL_WINDOWPOS_CENTERED_DISPLAY(monitor > 0 ? monitor : 0);
        SDL_SetWindowPosition(window_.get(), centered, centered);
    }
}

void Screen::show(Display& display) {
    if (!std::exchange(revealed_, true)) SDL_ShowWindow(window_.get());
    // Both early returns skip the `clear` below, so the changes told so far are kept for the next
    // picture that is really shown.
    if (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) return;
    const Rect place = display.picture_in(size());
    if (place.width <= 0 || place.height <= 0) return;
    const Image& layer = display.interface_layer;
    presenter_->show(layer, place, layer.sealed() ? display.layer_changes.rows() : nullptr);
    display.layer_changes.clear(layer.height());
}

void Screen::read_event(const SDL_Event& event) {
    // The type is tested first because `event.window` is one member of a union and holds sense
    // only for window events.
    const bool uncovered =
        event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                          event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
    if (uncovered || event.type == SDL_RENDER_DEVICE_RESET) presenter_->forget();
}

Vec2 Screen::pointer(const Display& display) const {
    const Rect place = display.picture_in(size());
    if (place.width <= 0 || place.height <= 0) return {};
    int x = 0;
    int y = 0;
    SDL_GetMouseState(&x, &y);
    const Size layer = display.interface_layer.size();
    // Measured from the middle of the window's pixel. At four times enlargement with the picture
    // at 0, x = 7 gives 7.5 / 4, so column 1, and x = 8 gives column 2. Rounding down, not towards
    // zero, keeps a mouse just left of the picture at -1 instead of column 0.
    return {std::floor((x + 0.5 - place.x) * layer.width / place.width),
            std::floor((y + 0.5 - place.y) * layer.height / place.height)};
}

Size Screen::size() const {
    Size size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return size;
}

}  // namespace platform
