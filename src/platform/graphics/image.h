#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/geometry.h"

namespace platform {

/// Not premultiplied.
struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 255;

    constexpr bool operator==(const Color&) const = default;
};

namespace colors {
inline constexpr Color transparent{0, 0, 0, 0};
inline constexpr Color black{0, 0, 0};
inline constexpr Color white{255, 255, 255};
inline constexpr Color red{255, 0, 0};
inline constexpr Color green{0, 255, 0};
inline constexpr Color blue{0, 0, 255};
}  // namespace colors

/// What two blocks of pixels share; of no size when they are apart.
Rect intersection(Rect one, Rect other);

/// Pixels in memory: a sprite's frames, an off-screen image, the canvas.
class Image {
public:
    Image() = default;
    explicit Image(Size size, Color fill = colors::transparent);

    /// Throws DataError.
    static Image load_png(const std::string& path);
    /// Into `image`'s own pixels when it is of the picture's size, else into new ones. Throws
    /// DataError.
    static void load_png(const std::string& path, Image& image);
    [[nodiscard]] bool save_png(const std::string& path) const;

    Size size() const { return size_; }
    int width() const { return size_.width; }
    int height() const { return size_.height; }
    Rect bounds() const { return {0, 0, size_.width, size_.height}; }

    /// Handing out a row for writing forgets that the image is blank, and breaks its seal.
    Color* row(int y) {
        blank_ = false;
        sealed_.on = false;
        return pixels_.data() + std::ptrdiff_t{y} * size_.width;
    }
    const Color* row(int y) const { return pixels_.data() + std::ptrdiff_t{y} * size_.width; }
    Color at(int x, int y) const { return row(y)[x]; }

    /// Filling a blank image with transparency costs nothing.
    void fill(Color color);
    /// All but a part that is about to be drawn over.
    void fill_around(Color color, Rect kept);
    /// Only a part, as far as it lies on the image.
    void fill(Color color, Rect area);
    /// Known to be all transparent: so made or filled, and no row written since. A layer that is
    /// cleared every frame is usually left so, and is then neither cleared nor drawn.
    bool blank() const { return blank_; }
    /// Marks the pixels as they are now, for whoever drew them to know later that nothing has
    /// been drawn since: a row handed out for writing, a fill or a new picture breaks the seal. A
    /// copy is not sealed.
    void seal() { sealed_.on = true; }
    bool sealed() const { return sealed_.on; }
    /// What lies outside the image comes out transparent.
    Image cut(Rect area) const;

    bool operator==(const Image& other) const {
        return size_ == other.size_ && pixels_ == other.pixels_;
    }

private:
    Size size_;
    std::vector<Color> pixels_;
    bool blank_ = true;
    /// Neither copied nor moved along with the pixels.
    struct Seal {
        Seal() = default;
        Seal(const Seal&) {}
        Seal& operator=(const Seal&) {
            on = false;
            return *this;
        }
        ~Seal() = default;
        bool on = false;
    } sealed_;
};

}  // namespace platform
