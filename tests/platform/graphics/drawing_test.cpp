/*
 * Checks drawing by comparing pixels: small pictures are written as strings of letters, and random
 * scenes are drawn twice, by two routes that must agree. The `Drawing` fixture holds a sprite
 * store and a `Graphics`; a test opens a target with `draw_to`, draws while the returned object
 * lives, then reads the image. Several palette pass tests keep one picture and layer from step to
 * step, since what the pass remembers is under test, and compare with a drawing that cannot use
 * that memory. The rest covers calls written down for later, the window's picture and
 * `RowChanges`, where a null list means unknown and empty spans mean unchanged.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "platform/graphics/display.h"
#include "platform/graphics/sketch.h"
#include "platform/random.h"

namespace platform {
namespace {

/// The four greys in slanted stripes, so that any pixel moved or recoloured shows: within
/// `shifted` each row is moved `shift` pixels right and every seventh pixel of `clear_row` is half
/// clear, and the rows above `seeded_rows` are offset by `seed`.
void paint_stripes(Image& image, Rect shifted, int shift, int clear_row = -1, int seed = 0,
                   int seeded_rows = 0) {
    // The whole image is painted again, so nothing of an earlier step stays behind, such as a row
    // that was half clear.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const bool inside = x >= shifted.x && x < shifted.x + shifted.width && y >= shifted.y &&
                                y < shifted.y + shifted.height;
            // The grey is looked up where the pixel came from, so raising `shift` by one carries
            // the pattern one pixel right inside the rectangle and leaves the rest in place.
            const int from = inside ? x - shift : x;
            const int top = y < seeded_rows ? seed : 0;
            // At x = 1, y = 0 without shift or seed the sum is 5 + 0 + 0 + 1 = 6, and 6 % 4 = 2
            // gives 0xaa. The seed adds to y, so a seed of 3 looks like a move down by one row: y
            // + 3 and y - 1 are equal modulo 4.
            const auto grey =
                static_cast<std::uint8_t>(0x55 * ((from * 5 + y + top + (from & 3)) % 4));
            // Goes by `x` and not by `from`: the clear pixels stay at columns 0, 7, 14 and so on
            // while the greys move past them. Columns 1 to 6 can thus be told to have moved
            // without a clear pixel among them.
            const bool half_clear = inside && y == clear_row && x % 7 == 0;
            image.row(y)[x] = {grey, grey, grey, static_cast<std::uint8_t>(half_clear ? 128 : 255)};
        }
    }
}

/// A frame of a palette pass test: what changed in the striped picture, how it moved, and what else
/// happened on the layer or to the pass.
struct PaletteStep {
    std::string_view change;
    // Counted from the unshifted stripes, not from the step before, so a step that is to leave the
    // picture alone must repeat the shift and the seed.
    int shift = 0;
    int seed = 0;
    int clear_row = -1;
    std::optional<std::span<const Rect>> told;  ///< The parts the pass is told were drawn on.
    // Relative to the step before, unlike `shift`: going from shift 1 to shift 3 is told as a move
    // by 2.
    Moved moved;
    bool layer_drawn_on = false;
    bool other_passes = false;  ///< Over another picture, before this frame's.
};

/// Draws on the layer between passes, as another instance would.
void draw_over(Graphics& graphics, Image& layer) {
    // The layer is the target for as long as this object lives, so drawing goes back to the target
    // before it when the function returns.
    const auto target = graphics.draw_to(layer);
    // Both corners are included, which gives columns 3 to 30 of rows 0 to 5. The columns beside
    // them keep the pass's colours, so the next pass meets a layer that is partly its own.
    graphics.rectangle({3, 0}, {30, 5}, {.color = colors::red});
}

/// What the passes tell they drew on the layer since they were last asked.
RowChanges told_changes(Graphics& graphics, const Image& layer) {
    RowChanges changes;
    // Sets how many rows there are and starts them as known and unchanged. Without it the object
    // would go on saying that it knows nothing.
    changes.clear(layer.height());
    graphics.tell_recolored(layer, changes);
    return changes;
}

/// Every pixel that the pass changed on the layer lies among those it says it drew.
void expect_changes_told(Graphics& graphics, const Image& before, const Image& layer) {
    // Asked once and kept, because asking starts the count anew: a second question would be about
    // the time since this one.
    const RowChanges changes = told_changes(graphics, layer);
    const std::vector<Span>* drawn = changes.rows();
    // Null means that the passes cannot say what changed, which is a failure here. The assertions
    // leave this helper alone, and the calling test goes on to its next step.
    ASSERT_NE(drawn, nullptr);
    ASSERT_EQ(drawn->size(), static_cast<std::size_t>(layer.height()));
    for (int y = 0; y < layer.height(); ++y) {
        const Span row = (*drawn)[static_cast<std::size_t>(y)];
        for (int x = 0; x < layer.width(); ++x) {
            // The check goes one way. A span may be wider than what really changed, but a changed
            // pixel outside it fails. For an empty span no column is skipped, so the whole row
            // must be as it was.
            if (x >= row.begin && x < row.end) continue;
            ASSERT_EQ(layer.at(x, y), before.at(x, y)) << "untold change at " << x << ", " << y;
        }
    }
}

struct Drawing : testing::Test {
    SpriteId add(const std::string& name, std::string_view rows, int frames = 1, Vec2 origin = {}) {
        // Frames lie one below the other, so the height is divided by their number: "rg/bw/kk/kw"
        // with two frames gives two of 2 by 2. The rows must divide evenly.
        const Image picture = sketched(rows);
        return sprites.add({name, picture.width(), picture.height() / frames, frames, origin},
                           picture);
    }

    /// A picture, and what must draw it.
    struct Case {
        std::string picture;
        std::function<void()> draw;
    };
    void expect(std::initializer_list<Case> cases) {
        for (const auto& [picture, draw] : cases) {
            // The target gets the size of the expected picture, so the sketch also decides where a
            // drawing is cut off. Comparing strings makes a failure show both pictures.
            EXPECT_EQ(drawn(graphics, sketched(picture).size(), draw), picture);
        }
    }

    Sprites sprites;
    Fonts fonts;
    // Takes the two stores above and so has to be declared after them, as members are made in the
    // order of their declaration.
    Graphics graphics{sprites, fonts};
    // Made last, since `add` needs `sprites`. The origin is the left edge of the g, one pixel in.
    const SpriteId flag = add("flag", "rgb/w..", 1, {1, 0});
};

TEST_F(Drawing, ASpriteIsMirroredScaledAndTurnedAboutItsOrigin) {
    const auto with = [&](Look look) {
        // The look is copied into the closure, which runs after the call that made it has
        // returned.
        return [this, look] { graphics.sprite(flag, 0, {2, 2}, look); };
    };
    // Mirroring and turning go about the edge at the origin, not the middle of a pixel. Plainly
    // drawn at x = 2, r covers 1 to 2 and g covers 2 to 3; mirrored, r covers 2 to 3 and g 1 to 2,
    // hence "bgr.". A positive rotation is counterclockwise, so the row that ran right runs up.
    // When both are given, mirroring comes first: r lands at column 2, row 1, where the other
    // order would put it at column 1, row 2.
    expect({
        {"..../..../.rgb/.w..", with({})},
        {"..../..../bgr./..w.", with({.x_scale = -1})},
        {".w../.rgb/..../....", with({.y_scale = -1})},
        {"..../..../rrgg/ww..", with({.x_scale = 2})},
        {"..b./..g./..rw/....", with({.rotation = 90})},
        {"..w./bgr./..../....", with({.rotation = 180})},
        {"..../wr../.g../.b..", with({.rotation = -90})},
        {"..../..rw/..g./..b.", with({.x_scale = -1, .rotation = 90})},
        {"..../..../.rkk/.r..", with({.tint = colors::red})},
    });
}

TEST_F(Drawing, ATurnedSpriteThatIsMostlyClearShowsItsFewPixels) {
    const SpriteId dot = add("dot", "...../...../....r");
    // The single pixel has its middle at 4.5, 2.5. A quarter turn takes that to 2.5, -4.5, and
    // drawing at 1, 5 gives 3.5, 0.5, which is column 3 of row 0. Half a turn gives -4.5, -2.5,
    // and from 5, 4 that is column 0 of row 1.
    expect({
        {"...r/....", [&] { graphics.sprite(dot, 0, {1, 5}, {.rotation = 90}); }},
        {"..../r...", [&] { graphics.sprite(dot, 0, {5, 4}, {.rotation = 180}); }},
    });
}

TEST_F(Drawing, FramesWrapPartsKeepTheirPlaceAndTilesFillTheTarget) {
    const SpriteId frames = add("frames", "rg/bw/kk/kw", 2, {1, 1});
    // Counter 2.9 is cut to 2 and wraps to frame 0, and -1 wraps to the last frame, but 0.9999999
    // counts as 1, so a counter that falls short by a rounding error does not lag a frame. Parts
    // ignore the origin, and what reaches outside the frame stays empty: the part from -1, -1
    // shows the frame's first pixel at 1, 1. Tiles keep their phase from afar: at -100, 100 with
    // origin 1, 1 a tile begins at -101, 99, so the target's corner shows the tile's pixel 1, 1,
    // the w.
    expect({
        {"rg/bw", [&] { graphics.sprite(frames, 2.9, {0.5, 1.4}); }},
        {"kk/kw", [&] { graphics.sprite(frames, -1, {1, 1}); }},
        {"kk/kw", [&] { graphics.sprite(frames, 0.9999999, {1, 1}); }},
        {"w./..", [&] { graphics.sprite_part(frames, 0, {1, 1, 2, 2}, {0, 0}); }},
        {"../.k", [&] { graphics.sprite_part(frames, 1, {-1, -1, 2, 2}, {0, 0}); }},
        {"wbwbw/grgrg/wbwbw", [&] { graphics.sprite_tiled(frames, 0, {-100, 100}); }},
        {"gr/wb", [&] { graphics.sprite_tiled(frames, 0, {101, -99}, {.x_scale = -1}); }},
    });
}

// A whole turn takes the slow road, which looks up every pixel by itself.
TEST_F(Drawing, TheFastPathsAgreeWithTheSlowOne) {
    Random random;
    const auto byte = [&] { return static_cast<std::uint8_t>(random.whole(0, 255)); };
    const auto noise = [&](Size size, bool opaque) {
        Image image(size);
        // Walks the image as one span from its first row on, which relies on the rows lying one
        // after another without gaps.
        for (Color& pixel : std::span(image.row(0), size.width * size.height)) {
            // Clear and opaque pixels are made frequent, because an evenly random alpha would give
            // either only once in 256.
            pixel = {byte(), byte(), byte(), random.pick<std::uint8_t>({0, 255, 255, byte()})};
            if (opaque) pixel.alpha = 255;
        }
        return image;
    };
    for (int round = 0; round < 500; ++round) {
        const Size size{random.whole(1, 40), random.whole(1, 20)};
        // The origin goes in half pixels from -4.5 up, so it may lie between pixels or outside the
        // sprite.
        const SpriteId id =
            sprites.cut("noise", noise(size, false), {0, 0, size.width, size.height},
                        {random.whole(-9, 90) / 2.0, random.whole(-9, 50) / 2.0});
        const Vec2 at{random.real(-40, 80), random.real(-30, 60)};
        Look look{random.pick({1.0, -1.0, 3.0}), random.pick({1.0, -1.0, -2.0}), 0,
                  random.pick({colors::white, colors::white, colors::green})};

        Image fast = noise({37, 29}, random.one_in(2));
        // Copied before anything is drawn, so both routes blend with the same pixels underneath.
        Image slow = fast;
        // The order counts: the first image is drawn without rotation, and the step at the end of
        // the loop body then adds the whole turn for the second. The turn changes the route and
        // not the picture.
        for (Image* image : {&fast, &slow}) {
            const auto target = graphics.draw_to(*image);
            graphics.sprite(id, 0, at, look);
            look.rotation += 360;
        }
        ASSERT_TRUE(fast == slow) << "round " << round;
    }
}

// Drawn pictures are mostly clear margins around opaque runs, a tile's width among them, with a
// few soft pixels: the rows that skip what is clear and copy what is opaque must agree too.
TEST_F(Drawing, SpritesOfClearMarginsAndOpaqueRunsDrawAsTheSlowPathDoes) {
    Random random;
    const auto byte = [&] { return static_cast<std::uint8_t>(random.whole(0, 255)); };
    const auto runs = [&](Size size) {
        Image image(size);
        for (int y = 0; y < size.height; ++y) {
            // A run starts at the edge, after a narrow margin or anywhere. When it starts at the
            // full width, the row stays clear.
            const int begin = random.pick({0, random.whole(1, 4), random.whole(0, size.width)});
            const int length = random.pick({16, size.width, random.whole(0, size.width)});
            const bool soft = random.one_in(3);
            Color* const row = image.row(y);
            // The end is cut to the row, since start and length are picked apart from each other:
            // 10 + 16 in a width of 20 stops at 20.
            for (int x = begin; x < std::min(begin + length, size.width); ++x) {
                row[x] = {byte(), byte(), byte(),
                          soft && random.one_in(4) ? byte() : std::uint8_t{255}};
            }
        }
        return image;
    };
    for (int round = 0; round < 400; ++round) {
        const Size size{random.pick({16, 20, 24, random.whole(1, 40)}), random.whole(1, 20)};
        // Mostly pixel for pixel, which takes a whole origin.
        const SpriteId id = sprites.cut("runs", runs(size), {0, 0, size.width, size.height},
                                        {random.whole(-4, 45) / random.pick({1.0, 1.0, 2.0}),
                                         random.whole(-4, 25) / random.pick({1.0, 1.0, 2.0})});
        const Vec2 at{random.real(-40, 80), random.real(-30, 60)};
        Look look{random.pick({1.0, 1.0, -1.0, 0.5, -2.0}), random.pick({1.0, -1.0}), 0,
                  random.pick({colors::white, colors::white, colors::green})};
        // May begin up to two pixels before the sprite and reach past its far side, so the cutting
        // of a part to its frame is compared too.
        const Rect part{random.whole(-2, 8), random.whole(-2, 8), random.whole(1, 40),
                        random.whole(1, 20)};
        // Decided before the loop, as both images must be drawn by the same call.
        const bool whole = random.one_in(2);

        Image fast(Size{37, 29}, random.pick({colors::black, colors::transparent}));
        Image slow = fast;
        for (Image* image : {&fast, &slow}) {
            const auto target = graphics.draw_to(*image);
            if (whole) {
                graphics.sprite(id, 0, at, look);
            } else {
                graphics.sprite_part(id, 0, part, at, look);
            }
            look.rotation += 360;
        }
        ASSERT_TRUE(fast == slow) << "round " << round;
    }
}

// Most sprites are a frame of several drawn plainly, which is placed in whole numbers alone: it
// must land where the slow road puts it, mirrored, flipped or cut off at any edge.
TEST_F(Drawing, APlainFrameOfManyDrawsAsTheSlowPathDoes) {
    Random random;
    const auto byte = [&] { return static_cast<std::uint8_t>(random.whole(0, 255)); };
    for (int round = 0; round < 300; ++round) {
        const int frames = random.whole(1, 4);
        const Size size{random.pick({16, 20, random.whole(1, 40)}), random.whole(1, 12)};
        // Noise over the full stack of frames makes a neighbouring frame's row show as a
        // difference, should one be read by mistake.
        Image picture({size.width, size.height * frames});
        for (Color& pixel : std::span(picture.row(0), picture.width() * picture.height())) {
            pixel = {byte(), byte(), byte(), random.pick<std::uint8_t>({0, 255, 255, byte()})};
        }
        // Whole origins, and below only scales of 1 or -1 with no tint, keep the first drawing a
        // plain one. The position stays fractional, so the rounding to a pixel is compared as
        // well.
        const Vec2 origin{static_cast<double>(random.whole(-4, 44)),
                          static_cast<double>(random.whole(-4, 16))};
        const SpriteId id =
            sprites.add({"frames", size.width, size.height, frames, origin}, picture);
        // Runs below zero and past the last of at most four frames, so the wrapping of the counter
        // is covered in both directions.
        const double counter = random.real(-6, 10);
        const Vec2 at{random.real(-45, 80), random.real(-20, 45)};
        Look look{random.pick({1.0, -1.0}), random.pick({1.0, -1.0})};

        Image plain(Size{37, 29}, random.pick({colors::black, colors::transparent}));
        Image slow = plain;
        for (Image* image : {&plain, &slow}) {
            const auto target = graphics.draw_to(*image);
            graphics.sprite(id, counter, at, look);
            look.rotation += 360;
        }
        ASSERT_TRUE(plain == slow) << "round " << round;
    }
}

TEST_F(Drawing, AnOverlayDrawsAsItsPictureDoes) {
    Random random;
    const auto byte = [&] { return static_cast<std::uint8_t>(random.whole(0, 255)); };
    const auto noise = [&](Size size) {
        Image image(size);
        for (Color& pixel : std::span(image.row(0), size.width * size.height)) {
            // Clear and opaque are each picked about twice in five times, so neighbouring pixels
            // are often alike and short runs of both kinds arise.
            pixel = {byte(), byte(), byte(), random.pick<std::uint8_t>({0, 0, 255, 255, byte()})};
        }
        return image;
    };
    for (int round = 0; round < 300; ++round) {
        const Image picture = noise({random.whole(1, 30), random.whole(1, 20)});
        const Overlay overlay(picture);
        // Partly off every edge, and between pixels.
        const Vec2 at{random.real(-35, 45), random.real(-25, 30)};
        // The target is noise with soft and clear pixels of its own, so the two are compared in
        // blending with what is not opaque too.
        Image fast = noise({37, 29});
        Image slow = fast;
        {
            const auto target = graphics.draw_to(fast);
            graphics.overlay(overlay, at);
        }
        {
            // The reference is the picture drawn directly at the same fractional place, so the two
            // must also round the position alike.
            const auto target = graphics.draw_to(slow);
            graphics.image(picture, at);
        }
        ASSERT_TRUE(fast == slow) << "round " << round;
    }
}

TEST_F(Drawing, TranslucentPixelsKeepTheirColourOnAClearTarget) {
    const Image red = sketched("rrr");
    Image image = sketched(".bb");
    // Gives the third pixel a half clear blue, so that the three pixels stand for a clear, an
    // opaque and a soft background.
    image.row(0)[2].alpha = 128;
    const auto target = graphics.draw_to(image);
    graphics.image(red, {}, {.alpha = 0.5});
    // Nothing lies under this pixel, so red stays at its full 255 and only alpha takes the half:
    // 0.5 * 255 rounds to 128. Mixing with the clear pixel's own colour would darken it.
    EXPECT_EQ(image.at(0, 0), (Color{255, 0, 0, 128}));
    EXPECT_EQ(image.at(1, 0), (Color{128, 0, 127, 255}));
    // Red covers 128, and the blue beneath keeps 128 * 127 / 255, nearly 64, which makes an alpha
    // of 192. The colour is shared in that proportion: 128 / 192 of red is 170, and the remaining
    // third is 85 of blue.
    EXPECT_EQ(image.at(2, 0), (Color{170, 0, 85, 192}));
}

TEST_F(Drawing, AnImageIsBlankUntilDrawnOnAndClearedAgain) {
    Image layer({3, 1});
    ASSERT_TRUE(layer.blank());
    const auto target = graphics.draw_to(layer);
    graphics.sprite(flag, 0, {1, 0});
    EXPECT_FALSE(layer.blank());
    // Clearing through the target brings the blank state back, where writing clear pixels by hand,
    // as below, does not.
    graphics.clear();
    EXPECT_TRUE(layer.blank());
    EXPECT_EQ(sketch_of(layer), "...");

    Image written({3, 1});
    // `row` hands out a bare pointer, so the image cannot see what is stored through it. Asking
    // for a writable row is enough to end the blank state, even if the pixel written is clear.
    written.row(0)[0] = colors::transparent;
    EXPECT_FALSE(written.blank());
    // Equality goes by the pixels: one image is blank and the other is not, and they still compare
    // equal.
    EXPECT_TRUE(written == layer);
    written.fill(colors::red);
    EXPECT_FALSE(written.blank());
}

TEST_F(Drawing, TargetsNestAndAnImageCanBeDrawnOnItself) {
    Image outer = sketched("rg../....");
    Image inner({2, 1});
    // The second argument is the place shown at the target's corner, so drawing at 101, 50 lands
    // on column 1 of row 0.
    const auto target = graphics.draw_to(outer, {100, 50});
    {
        const auto nested = graphics.draw_to(inner, {-2, 0});
        // The view starts at -2 and the flag's origin is one pixel in, so r falls off the left
        // edge and the inner image holds "gb". When the scope ends, the outer target and its own
        // view apply again.
        graphics.sprite(flag, 0, {-2, 0});
    }
    // The source is read as it was before this call. Copying pixel by pixel from the left would
    // read back what was just written and smear r along the row, instead of giving "rrg.".
    graphics.image(outer, {101, 50});
    graphics.image(inner, {102, 51});
    EXPECT_EQ(sketch_of(outer), "rrg./..gb");
}

TEST_F(Drawing, Shapes) {
    const Paint outline{.outline = true};
    // Corners may come in either order and are both included, so 3, 1 to 1, -5 covers columns 1 to
    // 3 down to row 1. The iris fills what a circle of the same centre and radius leaves free. A
    // line of even width has its extra row above: width 2 at y = 1 covers rows 0 and 1. Ends as
    // far off as 1e7 must still give the right picture.
    expect({
        {".www/.www/....", [&] { graphics.rectangle({3, 1}, {1, -5}); }},
        {"wwww/w..w/wwww", [&] { graphics.rectangle({0, 0}, {3, 2}, outline); }},
        {".www./wwwww/wwwww/wwwww/.www.", [&] { graphics.circle({2, 2}, 2); }},
        {".www./w...w/w...w/w...w/.www.", [&] { graphics.circle({2, 2}, 2, outline); }},
        {"ww...ww/w.....w", [&] { graphics.iris({3, 2}, 2); }},
        {".www./.....", [&] { graphics.line({3, 0}, {1, 0}); }},
        {"w../.w./..w", [&] { graphics.line({0, 0}, {2, 2}); }},
        {"...../.www./.www./.....", [&] { graphics.line({2, 1}, {2, 2}, 3); }},
        {"www/www/...", [&] { graphics.line({-1e7, 1}, {1e7, 1}, 2); }},
    });
}

TEST_F(Drawing, ThePalettePassPicksARowAndBlendsBetweenItsColours) {
    const SpriteId sheet = add("sheet", "kkkk/brgw/wwww");
    Image greys({6, 1});
    // The first four levels are the steps of the palette, while 0x22 lies between two of them. The
    // sixth pixel is left clear and has to stay so.
    for (int x = 0; const int level : {0x00, 0x55, 0xaa, 0xff, 0x22}) {
        const auto grey = static_cast<std::uint8_t>(level);
        greys.row(0)[x++] = {grey, grey, grey};
    }
    // The full strip covers its target exactly, and the strip cut to five pixels does not, so the
    // pass is tried on both kinds of source.
    for (const Image& source : {greys, greys.cut({0, 0, 5, 1})}) {
        Image image({6, 1});
        const auto target = graphics.draw_to(image);
        // The sheet has three rows, so 1.0 / 3 picks the middle one, "brgw". The rows around it
        // are plain black and white, which would show a choice that is one row off.
        graphics.image(source, {}, shader_palswap{sheet, 1.0 / 3});
        EXPECT_EQ(sketch_of(image), "brgw?.");
        // 0x22 is 34, and 34 / 85 = 0.4 of the way from the first colour to the second: 0.4 * 255
        // = 102 of red and 0.6 * 255 = 153 of blue. The sketch has no letter for such a mixture
        // and writes a question mark.
        EXPECT_EQ(image.at(4, 0), (Color{102, 0, 153}));
    }

    // Long enough for runs of one grey, and for pixels left over after them.
    const std::string row =
        std::string(16, 'r') + std::string(16, 'w') + "bwgrbwgrbwgrbwgr" + std::string(7, 'g');
    constexpr std::string_view greys_for = "brgw";
    Image wide({static_cast<int>(row.size()), 1});
    for (int x = 0; const char letter : row) {
        // The place of the letter in the palette row gives its grey, so the pass turns the greys
        // back into the letters and the expected picture is `row` itself.
        const auto grey = static_cast<std::uint8_t>(0x55 * greys_for.find(letter));
        wide.row(0)[x++] = {grey, grey, grey};
    }
    EXPECT_EQ(drawn(graphics, wide.size(),
                    [&] { graphics.image(wide, {}, shader_palswap{sheet, 1.0 / 3}); }),
              row);
}

// Over a whole picture the pass recolours only what changed since the frame before; it must draw
// what it would draw afresh, whatever changed and whatever lies under it.
TEST_F(Drawing, ThePalettePassOverAWholePictureKeepsUpWithEveryChange) {
    const SpriteId sheet = add("sheet", "brgw/wgrb");
    constexpr int width = 40;  // Two stretches of sixteen, and pixels left over.
    Image picture({width, 3});
    const auto set_grey = [&](int x, int y, int level, int alpha = 255) {
        const auto grey = static_cast<std::uint8_t>(level);
        picture.row(y)[x] = {grey, grey, grey, static_cast<std::uint8_t>(alpha)};
    };
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < width; ++x) set_grey(x, y, 0x55 * ((x + y) % 4));
    }
    // Drawn on a taller target, the picture covers only part of it and is recoloured afresh.
    const auto afresh = [&](Color under, double row) {
        Image larger({width, picture.height() + 1}, under);
        const auto target = graphics.draw_to(larger);
        graphics.image(picture, {}, shader_palswap{sheet, row});
        return larger.cut(picture.bounds());
    };
    Image layer(picture.size());
    const auto expect_afresh = [&](std::string_view change, Color under, double row = 0) {
        SCOPED_TRACE(change);
        // Wipes out what the pass drew the time before, so it may not count on finding its own
        // colours on the layer and must put down pixels that did not change as well.
        layer.fill(under);
        {
            const auto target = graphics.draw_to(layer);
            graphics.image(picture, {}, shader_palswap{sheet, row});
        }
        // The sketch comes first for a readable failure. The exact comparison follows because
        // letters cannot show small differences in colour or alpha.
        EXPECT_EQ(sketch_of(layer), sketch_of(afresh(under, row)));
        EXPECT_TRUE(layer == afresh(under, row));
    };

    expect_afresh("the first", colors::black);
    expect_afresh("none, over something else", colors::red);
    set_grey(5, 1, 0xff);
    expect_afresh("in the first stretch", colors::black);
    // Column 38 lies past the two stretches of sixteen, which end at 31, and so among the eight
    // pixels left over.
    set_grey(38, 2, 0xaa);
    expect_afresh("among those left over", colors::black);
    set_grey(20, 0, 0xaa, 128);
    expect_afresh("half clear", colors::red);
    set_grey(20, 0, 0x55);
    expect_afresh("opaque again", colors::red);
    for (int x = 16; x < 23; ++x) set_grey(x, 1, 0xff);
    expect_afresh("most of a stretch", colors::black);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < width; ++x) set_grey(x, y, 0x55 * ((x + y + 1) % 4));
    }
    expect_afresh("every pixel, as when the view shakes", colors::black);
    set_grey(3, 0, 0);
    set_grey(9, 0, 0xff);
    expect_afresh("a few of a stretch after all of it", colors::black);
    expect_afresh("another palette", colors::black, 0.5);
    picture = picture.cut({0, 0, width - 1, 2});
    // The layer is remade with the picture, so the picture goes on covering its whole target. What
    // the pass remembers from the larger size must not be used for this one.
    layer = Image(picture.size());
    expect_afresh("another size", colors::black, 0.5);
}

TEST_F(Drawing, ThePalettePassTakesUpASheetMadeAnewUnderItsName) {
    Image grey({1, 1}, Color{0x55, 0x55, 0x55});
    for (const std::string_view colors : {"bbbb", "rrrr"}) {
        // The second round replaces the sprite under the same name, so colours remembered from the
        // first would come out as b instead of r. The four letters of a sheet are alike, so the
        // grey used does not matter.
        const SpriteId sheet = add("sheet", colors);
        EXPECT_EQ(drawn(graphics, grey.size(),
                        [&] { graphics.image(grey, {}, shader_palswap{sheet, 0}); }),
                  colors.substr(0, 1));
    }
}

// Told that a part of the picture moved, as a view that shakes or scrolls, the pass looks for its
// pixels where they were; it must draw what it would draw afresh, whether they moved so, otherwise
// or not at all.
TEST_F(Drawing, ThePalettePassFollowsAMovedPartYetDrawsWhatIsThere) {
    const SpriteId sheet = add("sheet", "brgw");
    constexpr Rect area{4, 2, 40, 8};  // Within three stretches of rows.
    // The world behind the area. A few pixels of one of its rows are half clear, as is one beside
    // the area, so that the rows of the picture that show them are not opaque; the others are.
    const auto world = [](int x, int y) {
        const auto grey = static_cast<std::uint8_t>(0x55 * ((x * 7 + y * 3 + (x & y)) % 4));
        return Color{grey, grey, grey, static_cast<std::uint8_t>(y == 4 && x % 9 == 0 ? 128 : 255)};
    };
    Image picture({48, 12});
    const auto show = [&](int x, int y, Color flash = colors::transparent) {
        for (int row = 0; row < picture.height(); ++row) {
            for (int column = 0; column < picture.width(); ++column) {
                const bool inside = column >= area.x && column < area.x + area.width &&
                                    row >= area.y && row < area.y + area.height;
                Color& pixel = picture.row(row)[column];
                const Color beside{0x55, 0x55, 0x55,
                                   static_cast<std::uint8_t>(row == 6 && column == 1 ? 128 : 255)};
                // The world is looked up at the place minus the offset, so a larger x shows it
                // farther right. A flash with any alpha replaces the area by one flat colour, and
                // the pixels beside the area stay put.
                pixel = !inside ? beside : flash.alpha ? flash : world(column - x, row - y);
            }
        }
    };
    Image layer(picture.size());
    const auto expect_afresh = [&](std::string_view change, const Moved& told) {
        SCOPED_TRACE(change);
        layer.fill(colors::black);
        {
            const auto target = graphics.draw_to(layer);
            // What is told is a hint about where to look for pixels. The steps below also tell of
            // moves that did not happen and keep silent about one that did, and the picture must
            // come out right in those cases too.
            graphics.image(picture, {}, shader_palswap{sheet, 0}, told);
        }
        // One row taller than the picture, so the pass does not cover this target and draws
        // afresh. It is given the same black ground as the layer, since half clear pixels let it
        // through.
        Image larger({picture.width(), picture.height() + 1}, colors::black);
        {
            const auto target = graphics.draw_to(larger);
            graphics.image(picture, {}, shader_palswap{sheet, 0});
        }
        EXPECT_EQ(sketch_of(layer), sketch_of(larger.cut(picture.bounds())));
    };

    // `world_at` is an absolute place and `told` the step from the line before: from 2, -1 to -1,
    // 2 is a move by -3, 3. The move by 44 is wider than the area's 40 columns, so none of the old
    // pixels can be used again.
    const struct {
        std::string_view change;
        Vec2 world_at;
        Moved told;
    } steps[] = {
        {"the first", {0, 0}, {area, 1, 1}},
        {"right and up, as told", {2, -1}, {area, 2, -1}},
        {"left and down, as told", {-1, 2}, {area, -3, 3}},
        {"not at all, though told", {-1, 2}, {area, 1, 1}},
        {"without being told", {0, 2}, {}},
        {"down alone, as told", {0, 5}, {area, 0, 3}},
        {"sideways alone, as told", {-4, 5}, {area, -4, 0}},
        {"farther than the area", {40, 5}, {area, 44, 0}},
        {"with an area past the edges", {41, 6}, {{-10, -10, 100, 100}, 1, 1}},
    };
    for (const auto& [change, world_at, told] : steps) {
        show(static_cast<int>(world_at.x), static_cast<int>(world_at.y));
        expect_afresh(change, told);
    }
    // In a flat colour the pixels match their old places under whatever move is told, so the way
    // back is the harder half: the stripes must return in full.
    show(0, 0, colors::white);
    expect_afresh("a flash, all one grey", {area, 1, 0});
    show(0, 0);
    expect_afresh("back from the flash", {area, -1, 0});
}

// Left alone on its layer from one frame to the next, the pass keeps its colours there; it must
// still draw what it would draw afresh over the layer as it was, and take up what else drew on it.
TEST_F(Drawing, ThePalettePassLeftAloneOnItsLayerDrawsWhatItWouldAfresh) {
    const SpriteId sheet = add("sheet", "brgw");
    constexpr Rect area{0, 1, 40, 4};
    Image picture({40, 6});
    // Not refilled between the steps, unlike the layers of the tests above. The pass finds its own
    // earlier colours here, and a half clear row is blended over what the last step left.
    Image layer(picture.size(), colors::black);
    // The steps build on one another, so their order matters: each told move is measured against
    // the picture of the step before, and a step put in between changes what is tested after it.
    const PaletteStep steps[] = {
        {.change = "the first"},
        {.change = "none"},
        {.change = "moved, as told", .shift = 2, .moved = {area, 2, 0}},
        {.change = "a row half clear", .shift = 2, .clear_row = 3},
        {.change = "still half clear", .shift = 2, .clear_row = 3},
        {.change = "moved between a row's clear pixels, as told",
         .shift = 3,
         .clear_row = 3,
         .moved = {{1, 1, 6, 4}, 1, 0}},
        {.change = "moved while a row is half clear",
         .shift = 1,
         .clear_row = 3,
         .moved = {area, -1, 0}},
        {.change = "opaque again", .shift = 1},
        {.change = "none, with the layer drawn on", .shift = 1, .layer_drawn_on = true},
        {.change = "moved, after the layer was drawn on", .shift = 3, .moved = {area, 2, 0}},
        {.change = "moved, told that it is opaque", .shift = 1, .moved = {area, -2, 0, true}},
        {.change = "down and right, as told", .shift = 2, .seed = 3, .moved = {area, 1, 1}},
        {.change = "up alone, as told", .shift = 2, .moved = {area, 0, -1}},
    };
    for (const PaletteStep& step : steps) {
        SCOPED_TRACE(step.change);
        // A seed moves the whole picture down.
        paint_stripes(picture, area, step.shift, step.clear_row, step.seed, picture.height());
        // Comes before the copies below, so both the reference and `before` include the foreign
        // drawing, and it does not count as a change made by the pass.
        if (step.layer_drawn_on) draw_over(graphics, layer);
        // Afresh, over the layer as it was, on a target of another size.
        Image larger({picture.width(), picture.height() + 1}, colors::black);
        for (int y = 0; y < layer.height(); ++y) {
            // Reads the layer through a const reference, because asking for a writable row counts
            // as writing on the image, and this test needs the layer to seem untouched between
            // passes.
            std::copy_n(std::as_const(layer).row(y), layer.width(), larger.row(y));
        }
        {
            const auto target = graphics.draw_to(larger);
            graphics.image(picture, {}, shader_palswap{sheet, 0});
        }
        // Taken right before the pass, so that the differences found afterwards are the pass's
        // own.
        const Image before = layer;
        {
            const auto target = graphics.draw_to(layer);
            graphics.image(picture, {}, shader_palswap{sheet, 0}, step.moved);
        }
        EXPECT_EQ(sketch_of(layer), sketch_of(larger.cut(picture.bounds())));
        EXPECT_TRUE(layer == larger.cut(picture.bounds()));
        expect_changes_told(graphics, before, layer);
    }
    draw_over(graphics, layer);
    // Something else drew on the layer after the last pass, so the passes can no longer answer for
    // it and must say that they do not know, rather than name their own rows.
    EXPECT_EQ(told_changes(graphics, layer).rows(), nullptr) << "drawn on since";
}

// Told which parts of the picture were drawn on since it last passed, the pass looks at no other
// pixel; it must draw what it would afresh, and believe nothing of another picture.
TEST_F(Drawing, ThePalettePassToldWhatChangedDrawsWhatItWouldAfresh) {
    const SpriteId sheet = add("sheet", "brgw");
    constexpr Rect middle{6, 2, 30, 5};
    constexpr Rect margin{0, 0, 40, 1};
    const auto show = [&](Image& image, int shift, int seed, int clear_row = -1) {
        // Only row 0 takes the seed and only the middle takes the shift, so the two arguments
        // change two separate parts and a step can tell of exactly one.
        paint_stripes(image, middle, shift, clear_row, seed, margin.height);
    };
    // The spans below point into this array and rely on its order, the middle first and the margin
    // last.
    const std::array<Rect, 2> both{middle, margin};
    const auto the_middle = std::span<const Rect>(both).first(1);
    const auto the_margin = std::span<const Rect>(both).last(1);
    Image picture({40, 8});
    Image other(picture.size());
    Image layer(picture.size(), colors::black);
    // Told parts and a told move must together cover what changed: the step that tells of the
    // margin alone leaves the middle to its move. The step after another picture is the exception.
    // Its margin changes too, from seed 3 to 4, without being told, and the pass must find that
    // out because what it remembers is not of this picture.
    const PaletteStep steps[] = {
        {"the first", 0, 0, -1, the_middle, {}, false, false},
        {"the middle, as told", 1, 0, -1, the_middle, {}, false, false},
        {"the margin alone, as told", 1, 1, -1, both, {}, false, false},
        {"nothing, though told", 1, 1, -1, both, {}, false, false},
        {"moved, told of the margin alone", 2, 2, -1, the_margin, {middle, 1, 0}, false, false},
        {"a row of the middle half clear", 2, 2, 4, the_middle, {}, false, false},
        {"opaque again", 3, 2, -1, the_middle, {}, false, false},
        {"the layer drawn on", 1, 3, -1, both, {}, true, false},
        {"after a pass of another picture", 0, 4, -1, the_middle, {}, false, true},
        {"not told", 0, 5, -1, std::nullopt, {}, false, false},
    };
    for (const auto& [change, shift, seed, clear_row, told, moved, layer_drawn_on, other_passes] :
         steps) {
        SCOPED_TRACE(change);
        // Runs before this step's picture is shown, with the same `Graphics` but another picture
        // and another layer, so it replaces what the pass remembers and leaves `layer` alone.
        if (other_passes) {
            show(other, 5, 7);
            Image elsewhere(other.size());
            const auto target = graphics.draw_to(elsewhere);
            graphics.image(other, {}, shader_palswap{sheet, 0});
        }
        show(picture, shift, seed, clear_row);
        if (layer_drawn_on) draw_over(graphics, layer);
        // Afresh, by a pass that remembers nothing, over the layer as it was.
        Image afresh = layer;
        {
            // A new `Graphics` over the same sprites and fonts has seen no earlier pass, so the
            // reference can have the same size as the layer.
            Graphics fresh{sprites, fonts};
            const auto target = fresh.draw_to(afresh);
            fresh.image(picture, {}, shader_palswap{sheet, 0});
        }
        const Image before = layer;
        {
            const auto target = graphics.draw_to(layer);
            graphics.image(picture, {}, shader_palswap{sheet, 0}, moved, told);
        }
        EXPECT_EQ(sketch_of(layer), sketch_of(afresh));
        EXPECT_TRUE(layer == afresh);
        expect_changes_told(graphics, before, layer);
    }
    // Told of parts where nothing changed, it draws nothing, and says so; and what two passes
    // draw before they are asked adds up.
    const auto pass = [&](std::optional<std::span<const Rect>> told) {
        const auto target = graphics.draw_to(layer);
        graphics.image(picture, {}, shader_palswap{sheet, 0}, {}, told);
    };
    // The picture is as the last step left it, so both parts are told without need.
    pass(both);
    // Keeps apart two answers that are easily confused: a list of empty spans says that nothing
    // was drawn, and null would say that it is not known. Asking here also starts the count for
    // the two passes below.
    const RowChanges none = told_changes(graphics, layer);
    ASSERT_NE(none.rows(), nullptr);
    EXPECT_TRUE(std::ranges::all_of(*none.rows(), &Span::empty));

    // Taken before both passes, which are asked about once at the end. If the second replaced the
    // first one's rows instead of adding to them, the change in the margin would show up as
    // untold.
    const Image before = layer;
    // Seed 5 becomes 6 and the shift stays 0, so the margin alone changes. The next call raises
    // only the shift, which changes the middle alone.
    show(picture, 0, 6);
    pass(the_margin);
    show(picture, 1, 6);
    pass(the_middle);
    expect_changes_told(graphics, before, layer);
}

TEST_F(Drawing, TheHeatWaveSwaysRowsBothWaysAndLeavesNoGaps) {
    Image pole({308, 60}, colors::black);
    for (int y = 0; y < pole.height(); ++y) pole.row(y)[100] = colors::white;
    const auto at_time = [&](double time) {
        return drawn(graphics, pole.size(),
                     [&] { graphics.image(pole, {}, shader_heatwave{time, 308}); });
    };
    const std::string picture = at_time(0);
    // A swayed row leaves a gap on one side, which would show as a dot if it were not filled from
    // the edge.
    EXPECT_EQ(picture.find('.'), std::string::npos);
    EXPECT_EQ(std::ranges::count(picture, 'w'), pole.height());
    for (const int column : {99, 101}) {
        // The slash ties the count to the start of a row. Without it, 99 black pixels before a
        // white one would also be found in rows whose white pixel stands farther right. Finding
        // both columns shows that rows sway to either side of column 100.
        EXPECT_NE(picture.find('/' + std::string(column, 'k') + 'w'), std::string::npos);
    }
    EXPECT_NE(picture, at_time(20));
}

TEST_F(Drawing, EachSwayedRowIsItsPictureShiftedWithTheEdgeDrawnOut) {
    constexpr int width = 40;
    constexpr double wide_view = 3000;  // Sways rows by up to a dozen pixels.
    Image picture({width, 50});
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < width; ++x) {
            // Red differs from column to column and does not overflow, as 39 * 6 = 234, so a row
            // shows how far it was shifted.
            picture.row(y)[x] = {static_cast<std::uint8_t>(x * 6), static_cast<std::uint8_t>(y),
                                 static_cast<std::uint8_t>(x + y), 255};
        }
    }
    std::set<int> shifts;
    for (const double time : {0.0, 17.0, 40.0, 75.0}) {
        Image layer(picture.size());
        {
            const auto target = graphics.draw_to(layer);
            graphics.image(picture, {}, shader_heatwave{time, wide_view});
        }
        for (int y = 0; y < picture.height(); ++y) {
            const Color* from = picture.row(y);
            const Color* to = layer.row(y);
            const auto shifted_by = [&](int shift) {
                for (int x = 0; x < width; ++x) {
                    // Clamping stands for the edge drawn out: with a shift of 3, columns 0 to 2
                    // all show the picture's column 0, and the rest show the column three to their
                    // left.
                    if (to[x] != from[std::clamp(x - shift, 0, width - 1)]) return false;
                }
                return true;
            };
            // Tries the shifts from far left to far right and stops at the first that explains the
            // whole row. Reaching `width` means that none does, which the assertion after the loop
            // reports.
            int shift = -width;
            while (shift < width && !shifted_by(shift)) ++shift;
            ASSERT_LT(shift, width) << "row " << y << " at " << time;
            shifts.insert(shift);
        }
    }
    // The set is sorted, so its ends are the farthest shifts either way. Both must be more than
    // one pixel, or the comparison above would have been made on rows that hardly move.
    EXPECT_LT(*shifts.begin(), -1);
    EXPECT_GT(*shifts.rbegin(), 1);
}

TEST_F(Drawing, AnOpaquePictureIsCopiedAsItWouldBeLaidOver) {
    constexpr double wide_view = 3000;
    Image picture({40, 30});
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            picture.row(y)[x] = {static_cast<std::uint8_t>(x * 6), static_cast<std::uint8_t>(y),
                                 static_cast<std::uint8_t>(x + y), 255};
        }
    }
    // The white ground shows which pixels were left alone, since red in the picture stops at 234
    // and so none of its pixels is white.
    const auto layer_by = [&](Size size, auto draw) {
        Image layer(size, colors::white);
        const auto target = graphics.draw_to(layer);
        draw();
        return layer;
    };
    // Inside the target, and hanging over each of its edges.
    for (const Vec2 at : {Vec2{3, 2}, Vec2{-9, -4}, Vec2{12, 15}}) {
        for (const double time : {0.0, 17.0, 40.0}) {
            const shader_heatwave heat{time, wide_view};
            // Each row sways as it does when the whole picture is drawn.
            const Image whole =
                layer_by(picture.size(), [&] { graphics.image(picture, {}, heat); });
            const Image part =
                layer_by({36, 34}, [&] { graphics.opaque_image(picture, at, heat); });
            for (int y = 0; y < part.height(); ++y) {
                for (int x = 0; x < part.width(); ++x) {
                    const int from_x = x - static_cast<int>(at.x);
                    const int from_y = y - static_cast<int>(at.y);
                    // The sway stays inside the picture's own rectangle: a pixel beyond it must
                    // still be white, and one within it must be the pixel that the whole picture
                    // has at that place, even where the picture hangs over an edge.
                    const bool under = from_x >= 0 && from_x < whole.width() && from_y >= 0 &&
                                       from_y < whole.height();
                    EXPECT_EQ(part.row(y)[x], under ? whole.row(from_y)[from_x] : colors::white)
                        << x << ", " << y << " of the picture at " << at.x << ", " << at.y << ", "
                        << time;
                }
            }
            // With no wave, copying and laying over must give the same result, which holds because
            // the alpha of the picture is 255 throughout.
            EXPECT_TRUE(layer_by({36, 34}, [&] { graphics.opaque_image(picture, at); }) ==
                        layer_by({36, 34}, [&] { graphics.image(picture, at); }));
        }
    }
}

TEST_F(Drawing, WhatIsWrittenDownDrawsLaterAsItWouldHaveDrawnThen) {
    const SpriteId frames = add("frames", "rg/bw/kk/kw", 2, {1, 1});
    const auto calls = [&](double frame) {
        graphics.sprite(frames, frame, {1, 1});
        graphics.sprite_part(frames, 1, {1, 1, 1, 1}, {3, 0});
        graphics.rectangle({0, 2}, {3, 2}, {.color = colors::green, .outline = true});
        graphics.line({0, 3}, {3, 3}, 1, {.color = colors::blue});
    };
    const std::string direct = drawn(graphics, {4, 4}, [&] { calls(0); });
    std::vector<DrawCall> written;
    EXPECT_EQ(drawn(graphics, {4, 4},
                    [&] {
                        // While this object lives the calls go into `written` and the target stays
                        // empty, as the expected picture of dots shows. Drawing is direct again
                        // once it is gone.
                        const auto recording = graphics.record(written);
                        calls(0);
                        EXPECT_TRUE(recording.whole());
                    }),
              "..../..../..../....");
    EXPECT_EQ(drawn(graphics, {4, 4}, [&] { graphics.replay(written); }), direct);

    // The frame is kept as drawn, so counters that show the same frame write down the same.
    std::vector<DrawCall> again;
    {
        const auto recording = graphics.record(again);
        // 2.5 is cut to 2 and wraps to frame 0 of two, the frame that counter 0 shows. Keeping the
        // counter itself would make the two lists differ although the pictures are the same.
        calls(2.5);
    }
    EXPECT_EQ(again, written);
}

TEST_F(Drawing, WritingDownStopsAtWhatItCannotKeepAndAllDrawsInOrder) {
    const Image blue = sketched("bb/bb");
    std::vector<DrawCall> written;
    const std::string picture = drawn(graphics, {3, 3}, [&] {
        const auto recording = graphics.record(written);
        graphics.rectangle({0, 0}, {2, 2}, {.color = colors::red});
        // An image cannot be written down, so here the red rectangle kept so far is drawn first,
        // then the image, and later calls go straight to the target. Were the red drawn
        // afterwards, it would cover the blue.
        graphics.image(blue, {1, 1});
        graphics.rectangle({2, 2}, {2, 2}, {.color = colors::green});
        EXPECT_FALSE(recording.whole());
    });
    EXPECT_EQ(picture, "rrr/rbb/rbg");
}

// What was to be cleared before anything was drawn there is cleared when the writing stops early,
// and left to the caller when all was written down.
TEST_F(Drawing, WritingDownLeavesTheClearingToTheCallerUnlessItStops) {
    const Image white = sketched("www/www/www");
    const std::array<Rect, 1> top{{{0, 0, 3, 1}}};
    std::vector<DrawCall> written;
    for (const bool stops : {false, true}) {
        const std::string picture = drawn(graphics, {3, 3}, [&] {
            // Drawn before the recording starts, so it shows what the recording leaves alone.
            graphics.image(white, {});
            const auto recording = graphics.record(written, top);
            graphics.rectangle({2, 0}, {2, 1}, {.color = colors::red});
            // The image forces the writing to stop, upon which the top row is cleared to black and
            // the kept red is drawn, before the blue. Clearing after the red would wipe out its
            // upper pixel.
            if (stops) graphics.image(sketched("bb"), {0, 1});
            EXPECT_EQ(recording.whole(), !stops);
        });
        // Without a stop the target is still white in full: neither the clearing nor the red has
        // been carried out, and both are left to whoever replays the calls.
        EXPECT_EQ(picture, stops ? "kkr/bbr/www" : "www/www/www");
    }
}

// The sanitizers are the judge of most of this.
TEST_F(Drawing, NoValueIsTooWild) {
    constexpr double endless = std::numeric_limits<double>::infinity();
    constexpr int most = std::numeric_limits<int>::max();
    Random random;
    const auto wild = [&] {
        return random.pick({0.0, 1.0, 1.0, -1.0, 3.5, 1e-300, 3e9, -3e9, 1e17, 1e300, -1e308,
                            endless, -endless, std::nan("")});
    };
    // The last value is the lowest int, written so that the expression itself does not overflow.
    // As a corner and a size of one part, these values make plain sums such as x + width overflow.
    const auto whole = [&] { return random.pick({0, 2, -1, most, -most - 1}); };
    const Image source = sketched("rg/b.");
    Image image({9, 7});
    for (int round = 0; round < 20000; ++round) {
        // The view is mostly at zero, as a wild one would put nearly everything off the target and
        // leave little of the drawing code to run.
        const auto target = graphics.draw_to(image, {random.one_in(9) ? wild() : 0, 0});
        const Vec2 at{wild(), wild()};
        const Look look{wild(), wild(), random.one_in(2) ? 0 : wild(), colors::white, wild()};
        graphics.sprite(flag, wild(), at, look);
        // An id that was not given out by `add` or `cut` is among the values that must be borne.
        graphics.sprite(SpriteId(), wild(), at, look);
        graphics.sprite_part(flag, wild(), {whole(), whole(), whole(), whole()}, at, look);
        graphics.sprite_tiled(flag, wild(), at, look);
        graphics.image(source, at, shader_palswap{flag, wild()});
        graphics.image(source, at, shader_heatwave{wild(), wild()});
        graphics.opaque_image(source, at);
        graphics.opaque_image(source, at, shader_heatwave{wild(), wild()});
        graphics.line(at, {wild(), wild()}, wild());
        graphics.rectangle(at, {wild(), wild()}, {.alpha = wild(), .outline = random.one_in(2)});
        graphics.circle(at, wild(), {.outline = random.one_in(2)});
        graphics.iris(at, wild());
    }
    // At a scale of 1e12 the g, whose left edge is the origin, stretches across the whole target.
    // A position that is not a number and a scale of zero draw nothing, while endless corners
    // still fill the target.
    expect({
        {"gg/gg", [&] { graphics.sprite(flag, 0, {}, {1e12, 1e12}); }},
        {"ww/ww", [&] { graphics.rectangle({-1e300, -endless}, {endless, 3e9}); }},
        {"../..", [&] { graphics.sprite(flag, 0, {std::nan(""), 0}); }},
        {"../..", [&] { graphics.sprite(flag, 0, {}, {.x_scale = 0}); }},
    });
}

TEST(Display, TheLayerIsAsLargeAsFitsBetweenBlackBars) {
    Display display{.interface_layer = Image({426, 240})};
    // The smaller ratio decides: 720 / 240 = 3 gives 426 * 3 = 1278 pixels, and the 2 left over
    // make a bar of 1 on each side. At 1920 by 1080 the ratio is 4.5, the width 1917, and half of
    // the 3 left over is cut to 1. In the tall window the width decides, with 852 / 426 = 2 and
    // bars of 260 above and below.
    EXPECT_EQ(display.picture_in({1280, 720}), (Rect{1, 0, 1278, 720}));
    EXPECT_EQ(display.picture_in({1920, 1080}), (Rect{1, 0, 1917, 1080}));
    EXPECT_EQ(display.picture_in({852, 1000}), (Rect{0, 260, 852, 480}));

    display.interface_layer = sketched("rg");
    // Six by two allows a ratio of 2, so the two pixels become 4 by 2 with one black column on
    // each side.
    display.window_size = {6, 2};
    EXPECT_EQ(sketch_of(display.window_picture()), "krrggk/krrggk");
}

// What frames drew on a layer adds up until the window looks, and one frame that cannot tell
// leaves nothing known until then.
TEST(Display, TheLayersChangesAddUpUntilTheyAreLookedAt) {
    RowChanges changes;
    EXPECT_EQ(changes.rows(), nullptr) << "before the first look";
    changes.clear(3);
    const std::vector<Span> first{{2, 5}, {}, {0, 1}};
    const std::vector<Span> second{{4, 9}, {}, {}};
    changes.add(&first);
    changes.add(&second);
    ASSERT_NE(changes.rows(), nullptr);
    // Spans of a row are joined into one that covers both: 2 to 5 and 4 to 9 become 2 to 9. An
    // empty span adds nothing, so the last row stays 0 to 1 instead of being stretched.
    EXPECT_EQ(*changes.rows(), (std::vector<Span>{{2, 9}, {}, {0, 1}}));

    const std::vector<Span> too_few(2);  // As a layer of another height would give.
    for (const std::vector<Span>* untold :
         std::array<const std::vector<Span>*, 2>{nullptr, &too_few}) {
        changes.clear(3);
        changes.add(untold);
        // A good list after the bad one must not bring the rows back, since what the bad one left
        // out is still missing. Only `clear` makes them known again, as at the start of each round
        // here.
        changes.add(&first);
        EXPECT_EQ(changes.rows(), nullptr);
    }
}

}  // namespace
}  // namespace platform
