#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/asset_id.h"
#include "platform/graphics/display.h"
#include "platform/graphics/fonts.h"
#include "platform/graphics/image.h"
#include "platform/graphics/look.h"
#include "platform/graphics/overlay.h"
#include "platform/graphics/sprites.h"

namespace platform {

struct Paint {
    Color color = colors::white;
    double alpha = 1;
    bool outline = false;

    bool operator==(const Paint&) const = default;
};

enum class Align { start, center, end };

struct TextStyle {
    FontId font;  ///< "None" takes the drawing font, `Graphics::font`.
    Color color = colors::white;
    double alpha = 1;
    Align horizontal = Align::start;
    Align vertical = Align::start;  ///< Centred, on the middle of the letters.
    bool hash_breaks_line = true;
    int wrap_width = 0;   ///< Above 0, a word that would pass this width starts a new line.
    int line_height = 0;  ///< 0 takes the font's own.

    bool operator==(const TextStyle&) const = default;
};

/// The palette-swap pass: a grey takes its colour from one row of a sheet, darkest first, and
/// blends between neighbours so that fades stay smooth.
struct shader_palswap {
    SpriteId paletteTexture;
    double paletteIndex = 0;  ///< The row, as a fraction of the sheet's height.
};

/// A part of a picture whose pixels have likely moved together since the frame before, as a view's
/// do when it scrolls or shakes. The palette pass then finds them where they were, and recolours
/// only what changed besides; what it draws is the same whether or not they moved so.
struct Moved {
    Rect area;  ///< Where they now lie.
    int x = 0;  ///< How far they went, to the right.
    int y = 0;  ///< And down.
    /// Every pixel of the area is opaque, as the caller knows, so the pass need not look.
    bool opaque = false;
};

/// The heat-wave pass: rows sway sideways.
struct shader_heatwave {
    double u_time = 0;  ///< In frames.
    double u_surfWidth = 0;
};

/// A call of drawing, written down to be made later, with the sprite's frame and the text's font as
/// they were resolved then. Two that are equal draw the same pixels on the same picture.
struct DrawCall {
    enum class Kind { sprite, sprite_part, text, rectangle, line };
    Kind kind = Kind::sprite;
    SpriteId sprite;
    int frame = 0;
    Rect part;
    Vec2 at;
    Vec2 to;  ///< The opposite corner or the line's end.
    Look look;
    std::string text;
    TextStyle style;
    Paint paint;
    double width = 1;

    bool operator==(const DrawCall&) const = default;
};

/// Draws on the CPU, so a picture is the same pixels in a window and in a test. Positions round to
/// the nearest pixel; everything is clipped to the target. Without a target nothing is drawn.
class Graphics {
public:
    /// While it lives, drawing goes to another image.
    class [[nodiscard]] Target {
    public:
        /// `corner` is the position that lands on the image's top-left pixel.
        Target(Graphics& graphics, Image& image, Vec2 corner = {});
        Target(const Target&) = delete;
        Target& operator=(const Target&) = delete;
        ~Target();

    private:
        Graphics& graphics_;
        Image* outer_image_;
        Vec2 outer_corner_;
    };

    Graphics(const Sprites& sprites, const Fonts& fonts) : sprites_(sprites), fonts_(fonts) {}

    FontId font;

    Target draw_to(Image& image, Vec2 corner = {}) { return {*this, image, corner}; }

    /// While it lives, sprites, parts of sprites, text, rectangles and lines are written down
    /// rather than drawn, to be drawn later by `replay`. Anything else that draws, or a change of
    /// target, first draws what was written down and ends the writing, and then the drawing goes on
    /// as usual: `whole` tells afterwards whether all was written down. Parts of the target may be
    /// left to clear to black before anything is drawn there: if the writing ends early, they are
    /// cleared first, and otherwise it is for the caller to clear them or cover them.
    class [[nodiscard]] Recording {
    public:
        Recording(Graphics& graphics, std::vector<DrawCall>& calls,
                  std::span<const Rect> uncleared = {});
        Recording(const Recording&) = delete;
        Recording& operator=(const Recording&) = delete;
        ~Recording();

        bool whole() const { return graphics_.recording_ == &calls_; }

    private:
        Graphics& graphics_;
        std::vector<DrawCall>& calls_;
    };
    Recording record(std::vector<DrawCall>& calls, std::span<const Rect> uncleared = {}) {
        return {*this, calls, uncleared};
    }
    /// Draws what was written down, in the same order.
    void replay(const std::vector<DrawCall>& calls);
    /// What the target holds under an area, as a picture of its own: clear where there is none.
    Image drawn(Rect area);
    bool draws_on(const Image& image) const { return target_ == &image; }
    void clear(Color color = colors::transparent);

    void sprite(SpriteId id, double frame, Vec2 at, const Look& look = {});
    /// A part of a frame, its top-left corner at `at`, whatever the sprite's origin.
    void sprite_part(SpriteId id, double frame, Rect part, Vec2 at, const Look& look = {});
    /// Repeated over the whole target, one copy lying at `at`. The rotation is left out.
    void sprite_tiled(SpriteId id, double frame, Vec2 at, const Look& look = {});

    void image(const Image& source, Vec2 at, const Look& look = {});
    void image_part(const Image& source, Rect part, Vec2 at, const Look& look = {});
    /// `changed`, when given, vouches that the picture is the one the pass last drew, and that
    /// since then none of its pixels has changed but within those parts or the moved area: no
    /// other pixel is looked at.
    void image(const Image& source, Vec2 at, const shader_palswap& pass, const Moved& moved = {},
               std::optional<std::span<const Rect>> changed = {});
    /// Adds to `changes` the pixels of each row of `picture` that palette passes over all of it
    /// have drawn since it was last asked, and starts counting again. When something else has
    /// drawn on it, or it was not so drawn, that is not known.
    void tell_recolored(const Image& picture, RowChanges& changes);
    void image(const Image& source, Vec2 at, const shader_heatwave& pass);
    /// The same for a picture that is wholly opaque, as a view is once it has been cleared: it is
    /// copied over what is there, which is never looked at. Only for such a picture, since a pixel
    /// that is not opaque is copied as it is rather than laid over what is below.
    void opaque_image(const Image& source, Vec2 at);
    void opaque_image(const Image& source, Vec2 at, const shader_heatwave& pass);
    /// The same as drawing its picture there.
    void overlay(const Overlay& overlay, Vec2 at);

    void line(Vec2 from, Vec2 to, double width = 1, const Paint& paint = {});
    /// Both corners are included.
    void rectangle(Vec2 corner, Vec2 opposite, const Paint& paint = {});
    void circle(Vec2 center, double radius, const Paint& paint = {});
    /// Paints all of the target but the circle.
    void iris(Vec2 center, double radius, const Paint& paint = {});

    void text(std::string_view text, Vec2 at, const TextStyle& style = {});
    /// Measures in the drawing font.
    int text_width(std::string_view text) const { return fonts_.width(font, text); }
    int text_height(std::string_view text) const { return fonts_.height(font, text); }

private:
    /// Draws what is being written down and stops writing.
    Graphics& stop_recording();

    /// The target's pixel under a position. It stays a real, as it may be too far off for an int.
    Vec2 on_target(Vec2 position) const;
    /// False when nothing within `reach` of the position can land on the target.
    bool may_show(Vec2 position, double reach) const;

    /// The palette pass over a picture as large as the target, which is all of the game's picture
    /// each frame. Most of its rows are as they were the frame before, and keep their colours.
    /// While nothing but the pass draws on the target, the target itself holds them; otherwise
    /// `colors` does, and they are copied.
    struct Recolored {
        std::array<Color, 256> palette{};
        Image seen;                ///< The picture as it was.
        Image colors;              ///< Its pixels in their colours, unless the target has them.
        std::vector<char> known;   ///< Of each row: whether `seen` holds it.
        std::vector<char> opaque;  ///< Of each row of `seen`: whether all of it is.
        std::vector<Span> looked;  ///< Of each row: the pixels that this pass compares.
        /// Of each row: the pixels of the target that it drew since they were last told.
        std::vector<Span> drawn;
        const Image* source = nullptr;  ///< What the pass recoloured last.
        const Image* target = nullptr;  ///< What the pass drew on last, and sealed.
        const Color* pixels = nullptr;  ///< Its pixels then.
        bool on_target = false;         ///< Whether it kept the colours, not `colors`.

        /// Where the rows of a part of the picture that moved land, found once for all of them.
        struct Landing {
            int begin = 0;  ///< The first row that lands.
            int end = 0;    ///< Past the last; `begin` when none does.
            int to_x = 0;
            int from_x = 0;
            int down = 0;  ///< Rows from where each was.
            std::size_t bytes = 0;
        };
        Landing landing_of(const Moved& moved) const;
        /// A row that lands is then partly its own and partly the other, and is only known, or
        /// opaque, where both were.
        void land(const Landing& landing, int y);
        /// Moves what it remembers of a row that lands as its part has moved, in `colors`. The row
        /// that it comes from must not have been drawn yet.
        void follow(const Landing& landing, int y);
    };
    /// A row of the picture onto a target that keeps the colours of the rows it remembers. Of a
    /// row that it remembers, only the pixels `looked` at may have changed. A row that lands is
    /// compared with, and takes its colours from, where it was, which must not have been drawn
    /// yet. Gives the pixels of the target it drew.
    Span recolor_on_target(const Color* from, int y, const std::array<Color, 256>& palette,
                           Span looked, const Recolored::Landing* landing);
    /// The changes of a row that lands and that the pass remembers; false where they are not all
    /// opaque.
    bool recolor_landed_changes(const Color* from, int y, const std::array<Color, 256>& palette,
                                Span looked, const Recolored::Landing& landing);
    /// A row of the picture into `colors`, and then onto the target.
    void recolor_to_colors(const Color* from, int y, const std::array<Color, 256>& palette,
                           Span looked);
    void recolor_whole(const Image& source, const std::array<Color, 256>& palette,
                       const Moved& moved, std::optional<std::span<const Rect>> changed);

    /// The palette of the sheet's row that the pass used last, which is nearly always the next's.
    /// A sprite made anew under the sheet's name changes the sprites' revision.
    struct SheetPalette {
        SpriteId sheet;
        const Image* picture = nullptr;
        unsigned revision = 0;
        int row = -1;
        std::array<Color, 256> palette{};
    };
    const std::array<Color, 256>& palette_of(SpriteId sheet, double row_fraction);

    const Sprites& sprites_;
    const Fonts& fonts_;
    Image* target_ = nullptr;
    std::vector<DrawCall>* recording_ = nullptr;
    std::span<const Rect> uncleared_;  ///< Of the target, while it is being written down for.
    Vec2 corner_;                      ///< In whole pixels, so that a scrolling scene moves as one.
    Recolored recolored_;
    SheetPalette sheet_palette_;
};

}  // namespace platform
