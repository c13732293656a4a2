#pragma once

#include <array>
#include <memory>

#include "platform/graphics/image.h"

namespace platform {

/// A window onto the scene. The three drawing passes run once a frame, through view 0.
struct View {
    double x = 0;
    double y = 0;
    int width = 0;
    int height = 0;
    bool visible = false;
    Rect port;  ///< Where it lands on the canvas, stretched to fit. Empty: all of the canvas.
    /// While this image lives, the view is drawn into it instead of onto the canvas.
    std::weak_ptr<Image> target;
};

/// The road of a picture: views draw onto the canvas, the canvas is drawn on the interface layer,
/// the interface passes draw over that, and the window shows the layer, enlarged.
/// The canvas is cleared to black at the start of each frame's drawing, and so is the layer when
/// the engine draws the canvas on it.
struct Display {
    std::array<View, 2> views;
    Image canvas;
    Image interface_layer;
    /// A part of the canvas that the frame being drawn covers with opaque pixels, so that the next
    /// frame's clearing may leave it. It lasts for that one clearing, and a change of scene
    /// forgets it.
    Rect covered;
    /// Off: the game draws the canvas on the interface layer itself, and paints every pixel of the
    /// layer, which is left as the last frame left it.
    bool draws_canvas = true;

    // The host brings the real window into line with these after each frame.
    Size window_size;
    bool fullscreen = false;
    bool center_window = false;  ///< A request; the host clears it.
    /// Off: the system's pointer is hidden over the window, for a game that draws its own.
    bool shows_pointer = true;

    /// Where the interface layer lies in a window: as large as fits, centred between black bars.
    Rect picture_in(Size window) const;
    /// What the window shows.
    Image window_picture() const;
};

}  // namespace platform
