/*
 * Checks the engine's searches for overlapping instances against slow answers, worked out pixel by
 * pixel or by a plain scan of the instances. The fixture registers a few types and three sprites
 * and hands out random shapes and places; the reference answers come straight from freshly made
 * masks. Other tests pin down bounds and distances by hand-worked numbers, and make sure that a
 * search notices when a field or a sprite has changed since the last one.
 */
#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <tuple>
#include <vector>

#include "platform/objects/mask.h"
#include "platform/objects/playground.h"

namespace platform::testing {
namespace {

struct Thing : Instance {};
struct Wall : Thing {};
struct Rare : Instance {};
struct Bumper : Instance {
    std::vector<Instance*> bumped;

    void collision(Instance& other) override { bumped.push_back(&other); }
};

class Collision : public Playground {
protected:
    Collision() {
        // The sprites below are set by member initialisers, which run before this body, so the
        // types can use them here. A Wall is a Thing as well, so it matches both entries of the
        // bumper's list and must still be reported once.
        blueprint.types.add<Thing, Instance>("thing");
        blueprint.types.add<Wall, Thing>("wall", tile);
        blueprint.types.add<Rare, Instance>("rare");
        blueprint.types.add<Bumper, Instance>("bumper", tile).collides_with = {kind<Wall>,
                                                                               kind<Thing>};
        start();
    }

    Vec2 somewhere(double reach) {
        return {random.real(-reach, reach), random.real(-reach, reach)};
    }

    // Changes one part of the shape at a time, so that over many rounds the changes pile up into
    // mixed shapes; only the frame is drawn anew at every call. An empty mask leaves the sprite to
    // serve as the shape.
    void reshape(Instance& instance) {
        switch (random.whole(0, 4)) {
            case 0: instance.sprite = random.pick({tile, beam, hook, SpriteId()}); break;
            case 1: instance.mask = random.pick({hook, tile, SpriteId(), SpriteId()}); break;
            case 2:
                instance.rotation = random.pick({0.0, 90.0, -180.0, random.real(0, 360)});
                break;
            case 3: instance.x_scale = random.pick({1.0, -1.0, 2.0, random.real(-6, 6)}); break;
            default: instance.y_scale = random.pick({1.0, -1.0, 3.0, random.real(-6, 6)});
        }
        instance.frame = random.whole(0, 1);
    }

    /// The oldest active member whose mask passes, found without the grid.
    template <class Test>
    Instance* scan(Kind family, const Instance* except, Test test) {
        for (Instance* each : engine->everything()) {
            if (each->active() && each->is(family) && each != except &&
                test(Mask(host.sprites, *each))) {
                return each;
            }
        }
        return nullptr;
    }

    bool covers(const Instance& instance, int x, int y) {
        // Both corners of a box belong to it, so this one is a single pixel.
        return Mask(host.sprites, instance).meets_box({x, y, x, y});
    }

    /// Whether any pixel of the instance's mask passes.
    template <class Test>
    bool any_covered(const Instance& instance, Test test) {
        // Looks only inside the bounds, so it is right as long as no covered pixel lies outside
        // them.
        const Box box = instance.bounds();
        for (int y = box.top; y <= box.bottom; ++y) {
            for (int x = box.left; x <= box.right; ++x) {
                if (covers(instance, x, y) && test(x, y)) return true;
            }
        }
        return false;
    }

    // The origin is the point laid at the position: a tile at x covers x - 8 to x + 7.
    SpriteId tile = add_block("tile", {16, 16}, {8, 8});
    SpriteId beam = add_block("beam", {60, 3}, {0, 1});
    // Six rows cut into two frames of three; the first column is filled in frame 0 and empty in
    // frame 1.
    SpriteId hook = add_sprite("hook", {"#####", "#....", "#..#.", "....#", "..###", "....#"},
                               MaskShape::exact, {1, 2}, 2);
    Random random;
};

TEST_F(Collision, BoundsFollowPositionMirrorScaleAndAngle) {
    // The beam covers 0 to 59 across and -1 to 1 down from its position. Mirroring maps pixel p to
    // -1 - p, hence -60 to -1. A scale of -2 takes the edges -1 and 2 to 2 and -4, so the rows are
    // -4 to 1. The position is rounded first: -100.5 goes up to -100, and 7.49 down to 7.
    const struct {
        Vec2 at;
        Vec2 scale;
        double rotation;
        Box expected;
    } cases[] = {
        {{0, 0}, {1, 1}, 0, {0, -1, 59, 1}},
        {{-100.5, 7.49}, {1, 1}, 0, {-100, 6, -41, 8}},
        {{0, 0}, {-1, 1}, 0, {-60, -1, -1, 1}},
        {{0, 0}, {0.5, -2}, 0, {0, -4, 29, 1}},
        {{0, 0}, {1, 1}, 90, {-1, -60, 1, -1}},
        {{0, 0}, {0, 1}, 0, {}},
        // Mirrored both ways, close to where whole sums stop being trusted, and past it.
        {{268435000, -5}, {-1, -1}, 0, {268434940, -7, 268434999, -5}},
        {{3e8 + 0.4, 0}, {1, 1}, 0, {300000000, -1, 300000059, 1}},
    };
    auto& thing = engine->create<Thing>();
    thing.sprite = hook;
    thing.mask = beam;
    for (const auto& [at, scale, rotation, expected] : cases) {
        thing.move_to(at);
        thing.x_scale = scale.x, thing.y_scale = scale.y, thing.rotation = rotation;
        EXPECT_EQ(thing.bounds(), expected) << at.x << ' ' << scale.x << ' ' << rotation;
    }
    // An origin between pixels rounds each edge.
    thing.mask = add_block("offset", {4, 4}, {1.5, 0.5});
    thing.rotation = 0;
    // At 10, an origin of 1.5 puts the edges at 8.5 and 12.5. Halves go down here, to 8 and 12,
    // and the right edge is exclusive, so the box runs from 8 to 11 and stays four wide.
    for (const auto& [at, scale, expected] :
         {std::tuple{Vec2{10, 10}, Vec2{1, 1}, Box{8, 9, 11, 12}},
          std::tuple{Vec2{10, 10}, Vec2{-1, 1}, Box{7, 9, 10, 12}},
          std::tuple{Vec2{10.6, 9.4}, Vec2{1, -1}, Box{9, 5, 12, 8}}}) {
        thing.move_to(at);
        thing.x_scale = scale.x, thing.y_scale = scale.y;
        EXPECT_EQ(thing.bounds(), expected) << at.x << ' ' << scale.x << ' ' << scale.y;
    }
}

TEST_F(Collision, AMaskCoversExactlyThePixelsThatAreDrawn) {
    auto& thing = engine->create<Thing>({30.4, 23.5});
    for (int round = 0; round < 200; ++round) {
        reshape(thing);
        // Without a mask, the drawn sprite is also the shape that is searched. A frame speed of 0
        // keeps the run from moving on to another frame between the drawing and the searches.
        thing.mask = SpriteId();
        thing.frame_speed = 0;
        run();
        const Image& canvas = engine->display.canvas;
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                ASSERT_EQ(engine->at_point<Thing>(Vec2(x, y)) != nullptr,
                          canvas.at(x, y) == colors::white)
                    << "round " << round << " at " << x << ", " << y;
            }
        }
    }
}

TEST_F(Collision, ShapesMeetWhereTheyShareAPixel) {
    auto& a = engine->create<Thing>();
    auto& b = engine->create<Thing>();
    int meetings = 0;
    for (int round = 0; round < 600; ++round) {
        reshape(a), reshape(b);
        b.move_to(somewhere(12));
        const bool shared = any_covered(a, [&](int x, int y) { return covers(b, x, y); });
        ASSERT_EQ(a.overlaps(b), shared) << round;
        meetings += shared;

        const Vec2 center(random.whole(-20, 20), random.whole(-20, 20));
        const double radius = random.real(0, 15);
        // With b left out, only a can be found.
        ASSERT_EQ(
            engine->in_circle<Thing>(center, radius, &b) != nullptr,
            any_covered(a, [&](int x, int y) { return distance(center, Vec2(x, y)) <= radius; }))
            << round;

        // An odd number of steps, so that the line never runs halfway between two pixels.
        constexpr int steps = 25;
        // One direction takes 25 whole pixels in 25 steps, so each step lands on the next pixel
        // along it. With 10 aside, each step moves 0.4 that way, and no multiple of that ends in a
        // half.
        const int along = random.sign() * steps, aside = random.whole(-steps, steps);
        const Vec2 way = random.one_in(2) ? Vec2(along, aside) : Vec2(aside, along);
        bool crossed = false;
        for (int step = 0; step <= steps; ++step) {
            const Vec2 point = center + way * (1.0 * step / steps);
            crossed |= covers(a, to_pixel(point.x), to_pixel(point.y));
        }
        ASSERT_EQ(engine->on_line<Thing>(center, center + way, &b) != nullptr, crossed) << round;
    }
    EXPECT_GT(meetings, 50);
}

TEST_F(Collision, TheGridAnswersAsAPlainScanDoes) {
    // Crowds that lie so far apart that they share the grid's cells.
    const auto in_a_crowd = [&] {
        return somewhere(150) + Vec2{random.pick({0.0, -2048.0}), random.pick({0.0, 4096.0})};
    };
    int hits = 0;
    int touched_together = 0;
    std::vector<Instance*> kept;  // Filled again in every round, as a caller that keeps it does.
    for (int round = 0; round < 3000; ++round) {
        while (engine->count<Instance>() < 300) {
            reshape(engine->create(
                random.one_in(30) ? kind<Rare> : random.pick({kind<Thing>, kind<Wall>}),
                in_a_crowd()));
        }
        // A copy, inactive instances included. The one removed below stays in it and may even
        // become the asker, which is why a frame runs only at the end of the round, after the last
        // use of these pointers.
        const std::vector<Instance*> all = engine->everything();
        const auto anyone = [&] { return all[random.whole(0, static_cast<int>(all.size()) - 1)]; };
        reshape(*anyone());
        anyone()->move_by(somewhere(40));
        anyone()->move_by(somewhere(2));  // Mostly staying in the same cells of the grid.
        anyone()->move_to(in_a_crowd());
        anyone()->activate();
        random.one_in(3) ? anyone()->deactivate() : anyone()->remove();

        const Kind family = random.pick({kind<Instance>, kind<Thing>, kind<Wall>, kind<Rare>});
        const Instance& asker = *anyone();
        // A reach of 0 gives a single point, 30 a short line or box, and 3000 one long enough to
        // pass from one crowd to another.
        const Vec2 at = in_a_crowd(), to = at + somewhere(random.pick({0.0, 30.0, 3000.0}));
        const double radius = random.real(0, 40);
        const Mask moved(host.sprites, asker, at);
        ASSERT_EQ(asker.touching_at(family, at),
                  scan(family, &asker, [&](const Mask& mask) { return mask.meets(moved); }));
        ASSERT_EQ(engine->in_rectangle(family, at, to, &asker),
                  scan(family, &asker,
                       [&](const Mask& mask) { return mask.meets_box(pixels_between(at, to)); }));
        ASSERT_EQ(
            engine->in_circle(family, at, radius, &asker),
            scan(family, &asker, [&](const Mask& mask) { return mask.meets_circle(at, radius); }));
        ASSERT_EQ(engine->on_line(family, at, to, &asker),
                  scan(family, &asker, [&](const Mask& mask) { return mask.meets_line(at, to); }));
        std::vector<Instance*> overlapped;
        for (Instance* each : engine->everything()) {
            if (each->is(family) && asker.overlaps(*each)) overlapped.push_back(each);
        }
        ASSERT_EQ(asker.all_touching(family), overlapped);
        // The vector still holds the last round's answer, so this has to replace its contents and
        // not add to them.
        asker.all_touching(family, kept);
        ASSERT_EQ(kept, overlapped);
        hits += asker.touching_at(family, at) != nullptr;
        touched_together += overlapped.size() > 1;
        // Most rounds go by without a frame, so the searches must also be right while changes are
        // still pending.
        if (random.one_in(20)) run();
    }
    EXPECT_GT(hits, 300);
    EXPECT_GT(touched_together, 50);
}

TEST_F(Collision, EveryWatchedFieldTellsItsOwnInstancesStage) {
    auto& thing = engine->create<Thing>({100, 100});
    thing.sprite = hook;
    run();
    const auto changes = std::to_array<std::function<void()>>({
        [&] { thing.x = 140; },
        [&] { thing.y = 60; },
        [&] { thing.x_scale = -1; },
        [&] { thing.y_scale = 2; },
        [&] { thing.rotation = 90; },
        [&] { thing.depth = -3; },
        [&] { thing.sprite = tile; },
        [&] { thing.mask = beam; },
    });
    // The changes pile up on one instance. Each has to raise a new revision, and a search over
    // exactly the new bounds has to find the thing before any frame has run.
    for (std::size_t field = 0; field < changes.size(); ++field) {
        const std::uint64_t before = engine->revision<Thing>();
        changes[field]();
        EXPECT_NE(engine->revision<Thing>(), before) << "field " << field;
        const Box now = thing.bounds();
        const Vec2 corner{1.0 * now.left, 1.0 * now.top},
            opposite{1.0 * now.right, 1.0 * now.bottom};
        EXPECT_EQ(engine->in_rectangle<Thing>(corner, opposite), &thing) << "field " << field;
        run();
    }
}

TEST_F(Collision, ASecondSearchFromTheSamePlaceSeesWhatChangedInTheAsker) {
    const Wall& wall = engine->create<Wall>({-20, 0});  // From -28 to -13 across.
    auto& asker = engine->create<Thing>();
    // Each case misses the wall at first and meets it after the change, without moving. The beam
    // at 0 covers 0 to 59, mirrored -60 to -1. At y 12 it starts at row 11, below the wall's last
    // row 7, but scaled by 6 it starts at 6. A tile at -5 starts at -13, the wall's last column.
    // The last case remakes the beam for good, so it has to stay last.
    const struct {
        Vec2 place;
        SpriteId sprite;
        std::function<void()> change;
    } cases[] = {
        {{0, 0}, beam, [&] { asker.x_scale = -1; }},
        {{0, 0}, beam, [&] { asker.rotation = 180; }},
        {{-14, 12}, beam, [&] { asker.y_scale = 6; }},
        {{-5, 0}, beam, [&] { asker.mask = tile; }},
        {{-5, 0}, beam, [&] { asker.sprite = tile; }},
        {{-12, 0}, hook, [&] { asker.frame = 0; }},
        {{0, 0}, beam, [&] { add_block("beam", {60, 3}, {59, 1}); }},
    };
    for (const auto& [place, sprite, change] : cases) {
        asker.sprite = sprite, asker.mask = SpriteId();
        asker.x_scale = asker.y_scale = 1, asker.rotation = 0, asker.frame = 1;
        ASSERT_EQ(asker.touching_at<Wall>(place), nullptr) << place.x << ' ' << place.y;
        change();
        EXPECT_EQ(asker.touching_at<Wall>(place), &wall) << place.x << ' ' << place.y;
    }
}

TEST_F(Collision, AbsurdNumbersNeitherHangNorHideTheRest) {
    constexpr double infinity = std::numeric_limits<double>::infinity();
    const Wall& sane = engine->create<Wall>({-5000, 40});
    auto& odd = engine->create<Thing>();
    odd.sprite = hook;
    const auto each_field = [&](auto visit) {
        visit(odd.x), visit(odd.y), visit(odd.x_scale), visit(odd.y_scale), visit(odd.rotation);
    };
    for (const double number : {1e7, -3e9, 1e300, 1e-300, infinity, -infinity, double{NAN}}) {
        each_field([&](auto& field) {
            const double before = field;
            field = odd.frame = number;
            // The answers to these calls are thrown away: they only have to return. What is
            // checked is that the ordinary wall is still found.
            odd.touching<Instance>();
            odd.gap_to(sane);
            engine->in_circle<Thing>({number, 0}, number);
            engine->on_line<Thing>({-number, -1}, {number, number});
            engine->in_rectangle<Thing>({-number, 0}, {number, number});
            run();
            EXPECT_EQ(engine->at_point<Thing>({-5000, 40}), &sane);
            field = before;
        });
    }
    odd.x_scale = odd.y_scale = 1e9;
    odd.sprite = tile;
    odd.rotation = 30;
    EXPECT_EQ(sane.touching<Thing>(), &odd);
    EXPECT_EQ(engine->on_line<Wall>({-1e12, 40}, {1e12, 40}), &sane);
    // A position that is no number puts the thing nowhere.
    odd.x = NAN;
    EXPECT_EQ(sane.touching<Thing>(), nullptr);
    EXPECT_EQ(engine->in_rectangle<Thing>({NAN, 0}, {-5000, 40}), nullptr);
}

TEST_F(Collision, ASpriteThatIsMadeAnewIsNoticed) {
    const Wall& wall = engine->create<Wall>();
    // The tile reaches only to 7 here. Searching once before the sprite is remade matters, as only
    // then is there an old answer that could be given again.
    EXPECT_EQ(engine->at_point<Wall>({30, 0}), nullptr);
    add_block("tile", {40, 40});
    EXPECT_EQ(engine->at_point<Wall>({30, 0}), &wall);
}

TEST_F(Collision, NearestAndGap) {
    // The walls cover -28 to -13 and 12 to 27, so the gap is 12 + 13 = 25. Both positions are 20
    // away from 0 and the older wall wins; the inactive one at 0 is passed over. The Rare has no
    // sprite and counts as a point, 3 across and 4 down from the left wall's corner at -13, 7,
    // which makes 5.
    const Wall &left = engine->create<Wall>({-20, 0}), &right = engine->create<Wall>({20, 0});
    engine->create<Wall>().deactivate();
    EXPECT_EQ(engine->nearest<Thing>({0, 0}), &left);
    EXPECT_EQ(engine->nearest<Thing>({-20, 0}, &left), &right);
    EXPECT_EQ(left.gap_to(right), 25);
    EXPECT_EQ(left.gap_to(engine->create<Rare>({-10, 11})), 5);
}

TEST_F(Collision, TheEventComesOnceForEachOverlappingMemberOldestFirst) {
    auto& thing = engine->create<Thing>();
    thing.sprite = hook;
    // The bumper ends at 7, where this wall begins; the next wall ends at -9, one pixel short of
    // it. The Rare overlaps, but its type is not on the bumper's list.
    Wall& wall = engine->create<Wall>({15, 0});
    engine->create<Wall>({-16, 0});
    engine->create<Rare>().sprite = tile;
    const Bumper& bumper = engine->create<Bumper>();
    run();
    EXPECT_EQ(bumper.bumped, (std::vector<Instance*>{&thing, &wall}));
}

}  // namespace
}  // namespace platform::testing
