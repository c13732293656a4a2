/*
 * Checks how Sprites reads its index, loads pictures from files, lets them go and cuts new ones
 * from images. The constructor reads sprites.json, while a picture's own file is read when it is
 * asked for or read ahead. To tell memory from disk, tests load a picture, overwrite its PNG and
 * ask again: old pixels mean it was still held, new ones that it was read anew. The tests outside
 * the fixture use no files.
 */
#include <array>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <gmock/gmock.h>

#include "platform/data_error.h"
#include "platform/graphics/sketch.h"
#include "platform/host/temporary_folder.h"

namespace platform {
namespace {

auto throws_naming(const std::string& name) {
    return testing::ThrowsMessage<DataError>(testing::HasSubstr(name));
}

// Writes an index with one sprite but no lamp.png, which each test adds when it needs it. Two
// frames of 2 by 1 lie one below the other, so a fitting file is 2 by 2, such as "r./bw".
struct ShippedSprites : testing::Test {
    ShippedSprites() {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a test opens the index.
        std::ofstream(data / "sprites.json") << R"({"spr_lamp": {"file": "lamp.png", "width": 2,
            "height": 1, "frames": 2, "origin": [1, 0], "mask": "exact", "box": [0, 0, 1, 0],
            "number": 7}})";
    }

    TemporaryFolder data;
    const SpriteId lamp{"spr_lamp"};
};

TEST_F(ShippedSprites, AreKnownAtOnceAndReadWhenNeeded) {
    const Sprites sprites(data.path());
    EXPECT_EQ(sprites.named("spr_lamp"), lamp);
    EXPECT_EQ(sprites.numbered(7), lamp);
    EXPECT_FALSE(sprites.named("spr_lump"));
    EXPECT_EQ(sprites[lamp].shape, MaskShape::exact);
    EXPECT_EQ(sprites[lamp].box, (Box{0, 0, 1, 0}));
    EXPECT_EQ(sprites[lamp].origin, (Vec2{1, 0}));

    ASSERT_TRUE(sketched("r./bw").save_png(data / "lamp.png"));
    EXPECT_EQ(sketch_of(sprites.picture(lamp)), "r./bw");
}

TEST_F(ShippedSprites, OnlyThoseAskedForSinceTheLastSweepStayInMemory) {
    Sprites sprites(data.path());
    // A cut sprite has no file to be read from again, so its picture must outlast the sweeps
    // below.
    const SpriteId cut = sprites.cut("cut", sketched("r"), {0, 0, 1, 1});
    ASSERT_TRUE(sketched("r./bw").save_png(data / "lamp.png"));
    ASSERT_EQ(sketch_of(sprites.picture(lamp)), "r./bw");

    // The file changes under it: what is held shows until the picture is let go.
    ASSERT_TRUE(sketched("g./kw").save_png(data / "lamp.png"));
    // A sweep spares what was asked for since the one before. This one spares the lamp because of
    // the request above, and the next line asks for it again. Of the two sweeps that follow, the
    // first uses up that request and the second lets the picture go.
    sprites.release_unasked();
    EXPECT_EQ(sketch_of(sprites.picture(lamp)), "r./bw");
    sprites.release_unasked();
    sprites.release_unasked();
    EXPECT_EQ(sketch_of(sprites.picture(lamp)), "g./kw");
    EXPECT_EQ(sketch_of(sprites.picture(cut)), "r");

    // Two sweeps without a request would now drop the lamp. Since it is kept, the green picture
    // still shows although the file is red again.
    sprites.keep(lamp);
    ASSERT_TRUE(sketched("r./bw").save_png(data / "lamp.png"));
    sprites.release_unasked();
    sprites.release_unasked();
    EXPECT_EQ(sketch_of(sprites.picture(lamp)), "g./kw");
}

TEST_F(ShippedSprites, BeyondABudgetTheLargestOfThoseUnaskedGoFirst) {
    std::ofstream(data / "sprites.json") << R"({
        "spr_lamp": {"file": "lamp.png", "width": 2, "height": 1, "frames": 2, "origin": [0, 0],
            "mask": "none"},
        "spr_sign": {"file": "sign.png", "width": 4, "height": 2, "frames": 1, "origin": [0, 0],
            "mask": "none"}})";
    Sprites sprites(data.path());
    const SpriteId sign{"spr_sign"};
    ASSERT_TRUE(sketched("r./bw").save_png(data / "lamp.png"));
    ASSERT_TRUE(sketched("rrgg/bbww").save_png(data / "sign.png"));
    sprites.picture(lamp);
    sprites.picture(sign);
    // Uses up both requests but leaves both pictures in memory, so that the budget alone decides
    // below.
    sprites.release_unasked();
    // Read again, a picture let go would show what the files hold now.
    ASSERT_TRUE(sketched("g./kw").save_png(data / "lamp.png"));
    ASSERT_TRUE(sketched("gggg/kkkk").save_png(data / "sign.png"));

    // The lamp has 2 x 2 = 4 pixels and the sign 4 x 2 = 8. One byte short of both, letting the
    // larger sign go is enough, and the lamp fits in what remains.
    const std::size_t both = (4 + 8) * sizeof(Color);
    sprites.release_unasked_beyond(both);
    sprites.release_unasked_beyond(both - 1);
    EXPECT_EQ(sketch_of(sprites.picture(sign)), "gggg/kkkk");
    EXPECT_EQ(sketch_of(sprites.picture(lamp)), "r./bw");
    // Both have been asked for since.
    sprites.release_unasked_beyond(0);
    EXPECT_EQ(sketch_of(sprites.picture(lamp)), "r./bw");
}

// The sanitizers' allocator keeps its own books, which the C library's figures do not show.
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
TEST_F(ShippedSprites, APictureLetGoTakesItsRowsShapesWithIt) {
    // A sprite one pixel wide, whose rows' shapes take several times its pixels.
    constexpr int rows = 20000;
    // The height in the text must equal rows, or the picture would not fit its index entry.
    std::ofstream(data / "sprites.json") << R"({"spr_pole": {"file": "pole.png", "width": 1,
        "height": 20000, "frames": 1, "origin": [0, 0], "mask": "none"}})";
    ASSERT_TRUE(Image({1, rows}, colors::white).save_png(data / "pole.png"));
    Sprites sprites(data.path());
    const SpriteId pole{"spr_pole"};
    ASSERT_EQ(sprites.drawable(pole).shapes.size(), std::size_t{rows});

    const auto in_use = [] {
        const struct mallinfo2 heap = mallinfo2();
        return heap.uordblks + heap.hblkhd;  // Large blocks are mapped on their own.
    };
    const std::size_t held = in_use();
    sprites.release_unasked();
    // The first sweep only uses up the request made by drawable; the second frees the picture.
    sprites.release_unasked();
    // Freeing the pixels alone would fall short of this sum, so the shapes must go as well.
    EXPECT_GE(held - in_use(), rows * (sizeof(RowShape) + sizeof(Color)));
    // Read again when next drawn, with its shapes.
    EXPECT_EQ(sprites.drawable(pole).shapes.size(), std::size_t{rows});
}
#endif

TEST_F(ShippedSprites, APictureReadAheadIsTheFilesOrItsFault) {
    ASSERT_TRUE(sketched("r./bw").save_png(data / "lamp.png"));
    {
        Sprites sprites(data.path());
        // The list holds an id the index does not know and one id twice; neither may disturb the
        // reading.
        const std::array ids{lamp, SpriteId("spr_lump"), lamp};
        sprites.read_ahead(ids);
        EXPECT_EQ(sketch_of(sprites.picture(lamp)), "r./bw");
    }
    ASSERT_TRUE(sketched("r.").save_png(data / "lamp.png"));
    Sprites sprites(data.path());
    // The picture has one row where two frames need two. Reading ahead must not throw here: the
    // fault waits until the picture is asked for, and comes up again at the second request.
    sprites.read_ahead(std::array{lamp});
    EXPECT_THAT([&] { sprites.picture(lamp); }, throws_naming("lamp.png"));
    EXPECT_THAT([&] { sprites.picture(lamp); }, throws_naming("lamp.png"));
}

TEST_F(ShippedSprites, ABrokenFileIsNamed) {
    // One Sprites object lives through all the broken files, so the good read after them shows
    // that a failure is not remembered.
    const Sprites sprites(data.path());
    const auto read_picture = [&] { sprites.picture(lamp); };
    EXPECT_THAT(read_picture, throws_naming("lamp.png"));
    std::ofstream(data / "lamp.png") << "\x89PNG and no more";
    EXPECT_THAT(read_picture, throws_naming("lamp.png"));
    ASSERT_TRUE(sketched("r.").save_png(data / "lamp.png"));
    EXPECT_THAT(read_picture, throws_naming("lamp.png"));
    // Cut short in its pixels: its header reads, and the rest breaks off.
    ASSERT_TRUE(sketched("r./bw").save_png(data / "lamp.png"));
    std::filesystem::resize_file(data / "lamp.png",
                                 std::filesystem::file_size(data / "lamp.png") - 16);
    EXPECT_THAT(read_picture, throws_naming("lamp.png"));
    ASSERT_TRUE(sketched("r./bw").save_png(data / "lamp.png"));
    EXPECT_EQ(sketch_of(sprites.picture(lamp)), "r./bw");

    // In turn: no JSON at all, an array in place of an object, a sprite that is no object, and one
    // that lacks fields. Here the constructor itself throws, as it reads the index.
    for (const char* index : {"", "[]", "{\"spr_lamp\": 3}", "{\"spr_lamp\": {\"width\": 2}}"}) {
        std::ofstream(data / "sprites.json") << index;
        EXPECT_THAT([&] { Sprites(data.path()); }, throws_naming("sprites.json")) << index;
    }
}

TEST(Sprites, ThoseCutWhilePlayingCanBeReplacedAndRemoved) {
    Sprites sprites;
    const Image source = sketched("rg/bw");
    // The cut starts in the last column and is 2 wide, so it runs one pixel past the source. That
    // pixel comes out clear, hence "w." below.
    const SpriteId first = sprites.cut("first", source, {1, 1, 2, 1});
    const Sprite& remembered = sprites[first];
    // A thousand additions give the storage reason to grow, and the reference taken above must
    // still hold. Widths run from 0 to 999, so empty cuts and cuts far wider than the source are
    // accepted too.
    for (int i = 0; i < 1000; ++i) sprites.cut(std::to_string(i), source, {0, 0, i, 1});

    EXPECT_EQ(&sprites[first], &remembered);
    EXPECT_EQ(sketch_of(sprites.picture(first)), "w.");
    for (int i = 0; i < 1000; ++i) ASSERT_EQ(sprites[sprites.named(std::to_string(i))].width, i);

    // Cutting under a name in use replaces the picture and keeps the id.
    EXPECT_EQ(sprites.cut("first", source, {0, 0, 1, 2}), first);
    EXPECT_EQ(sketch_of(sprites.picture(first)), "r/b");
    sprites.remove(first);
    // The id of a removed sprite can still be looked up, but it has no mask and its name finds
    // nothing.
    EXPECT_EQ(sprites[first].shape, MaskShape::none);
    EXPECT_FALSE(sprites.named("first"));
}

TEST(Sprites, ACounterShowsItsWholePartWrappedIntoTheFrames) {
    const Sprite four{.frames = 4};
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // The counter is rounded down, then wrapped: 9.5 gives 9, and 9 - 2 x 4 = 1; -0.5 gives -1,
    // which wraps to 3. Values less than the tolerance below a whole number count as that number,
    // so just under 4 is already frame 0. Counters that are not finite show frame 0.
    for (const auto& [counter, frame] : std::initializer_list<std::pair<double, int>>{
             {0, 0},
             {-0.0, 0},
             {2.7, 2},
             {1 - tolerance / 2, 1},  // Ten steps of a tenth fall just short of the next frame.
             {4 - tolerance / 2, 0},
             {3.99, 3},
             {4, 0},
             {9.5, 1},
             {-0.5, 3},
             {-4, 0},
             {nan, 0},
             {infinity, 0},
             {-infinity, 0},
         }) {
        EXPECT_EQ(four.frame_at(counter), frame) << counter;
    }
    EXPECT_EQ(Sprite{}.frame_at(2.5), 0);
}

}  // namespace
}  // namespace platform
