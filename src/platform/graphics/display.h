#pragma once

#include <array>
#include <memory>
#include <vector>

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

/// Of each row of a picture, the pixels that may have changed since someone last looked at it.
/// When that is not known, all may have.
class RowChanges {
public:
    /// Null when it is not known.
    const std::vector<Span>* rows() const { return known_ ? &rows_ : nullptr; }
    /// Takes in what one more drawing changed: null when that is not known.
    void add(const std::vector<Span>* drawn);
    /// Known again, with none changed: the picture, of this height, has just been looked at.
    void clear(int height);

private:
    std::vector<Span> rows_;
    bool known_ = false;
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
    /// Of the interface layer since the window last showed it, as the frames tell; believed only
    /// while the layer is sealed, as the last drawing on it leaves it.
    RowChanges layer_changes;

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
