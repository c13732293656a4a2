/*
 * Runs whole frames of the engine and checks which events reach which instances, in what order,
 * and what ends up drawn. A Probe logs its label with each event's name and may then react by
 * meddling with the engine; the log's sink gathers those lines in the fixture, where tests compare
 * them whole or pick out the labels of one event. Other tests look at positions, timers, scenes
 * and canvas pixels directly. Much rests on when things take effect: a removed instance stays
 * readable within its frame, and a new scene begins at the end of one.
 */
#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/objects/playground.h"
#include "platform/objects/ref.h"
#include "platform/objects/routine.h"

namespace platform::testing {
namespace {

using Words = std::vector<std::string>;

/// Reports every event to the log.
struct Probe : Instance {
    // A single character wherever who_got is used, as that takes the first character of a line for
    // the label.
    std::string label;
    std::function<void(Probe&, const std::string&)> react;

    void on(const std::string& event) {
        // Logged before the reaction, so whatever the reaction causes comes later in the log.
        engine().log("{}{}", label, event);
        if (react) react(*this, event);
    }

    void create() override { on("create"); }
    void room_start() override { on("room_start"); }
    void file_completed(const FileCompletion&) override { on("file"); }
    void gamepad_changed(bool connected) override { on(connected ? "pad" : "no_pad"); }
    void begin_step() override { on("begin_step"); }
    void timer(int slot) override { on("timer" + std::to_string(slot)); }
    void key_held(Key) override { on("key_held"); }
    void key_pressed(Key) override { on("key_pressed"); }
    void key_released(Key) override { on("key_released"); }
    void mouse_held(MouseButton) override { on("mouse_held"); }
    void mouse_pressed(MouseButton) override { on("mouse_pressed"); }
    void mouse_released(MouseButton) override { on("mouse_released"); }
    void step() override { on("step"); }
    void collision(Instance&) override { on("collision"); }
    void end_step() override { on("end_step"); }
    void draw_begin() override { on("draw_begin"); }
    void draw() override { on("draw"); }
    void draw_end() override { on("draw_end"); }
    void interface_begin() override { on("interface_begin"); }
    void interface() override { on("interface"); }
    void interface_end() override { on("interface_end"); }
    void animation_end() override { on("animation_end"); }
    void room_end() override { on("room_end"); }
    void on_remove() override { on("remove"); }
    void game_end() override { on("game_end"); }
};

/// Overrides nothing itself, and hides one event's name behind a field.
struct Heir : Probe {
    int step = 0;
};

struct Block : Instance {};
struct Stranger : Instance {};

class Frame : public Playground {
protected:
    Frame() {
        // Heir is added before its base; the order does not matter as long as both are there by
        // start().
        blueprint.types.add<Heir, Probe>("heir", block);
        blueprint.types.add<Probe, Instance>("probe", block).collides_with = {kind<Block>};
        blueprint.types.add<Block, Instance>("block", block);
        blueprint.scenes.push_back({.name = "second", .size = {64, 48}, .view_size = {32, 24}});
        host.log.sink = [this](std::string_view line) { heard.emplace_back(line); };
    }
    // Members of this class are destroyed before those of the base, so the engine has to go first:
    // whatever it logged on its way out would otherwise reach the list through the sink after the
    // list was gone.
    ~Frame() override { engine.reset(); }

    Probe& probe(const std::string& label) {
        auto& made = engine->create<Probe>();
        made.label = label;
        return made;
    }

    /// The labels of those that got an event since the last call.
    std::string who_got(const std::string& event) {
        std::string labels;
        // Empties the log while reading it, so a second question about the same frame needs a
        // saved copy put back first.
        for (const std::string& line : std::exchange(heard, {})) {
            if (line.substr(1) == event) labels += line[0];
        }
        return labels;
    }

    /// Their labels as a fresh stable sort by depth orders them, back to front.
    static std::string in_depth_order(std::vector<Probe*> probes) {
        // The greatest depth comes first, and equal depths keep the order of the vector, which is
        // by age. A depth that is no number counts as 0, as comparing NaN would leave the sort
        // without a consistent order.
        std::ranges::stable_sort(probes, std::greater(), [](const Probe* probe) {
            return std::isnan(probe->depth.get()) ? 0 : probe->depth.get();
        });
        std::string order;
        for (const Probe* probe : probes) order += probe->label;
        return order;
    }

    /// Makes the next frame raise every event there is.
    void provoke_everything() {
        Input& input = host.input;
        // Odd and even frames swap the two keys, the two buttons and the connection, so from the
        // second call in a row one key goes down while the other comes up. Going to the scene that
        // is already running starts it anew, so the timers of its new instances have to be set
        // again before the next run.
        const bool odd = engine->frame_number() % 2 == 1;
        input.set_key('A', odd);
        input.set_key('B', !odd);
        input.mouse.set(MouseButton::left, odd);
        input.mouse.set(MouseButton::right, !odd);
        input.pad.connected = odd;
        host.files.request_load("nothing");
        for (Probe& each : engine->all<Probe>()) each.set_timer(0, 1);
        engine->go_to("first");
    }

    SpriteId block = add_block("block", {4, 4});
    Words heard;
};

TEST_F(Frame, RaisesEventsInOrderAlsoWhenTheyAreInherited) {
    // Both stand at the same place, so that they collide. Placed instances have no label, so the
    // log holds bare event names.
    blueprint.scenes[0].placements = {{kind<Heir>, {}}, {kind<Block>, {}}};
    start();
    // One provoked frame comes first, as a key can only be released after it was pressed.
    provoke_everything();
    run();
    provoke_everything();
    heard.clear();
    run();
    engine->finish();
    EXPECT_EQ(heard, (Words{"pad",
                            "file",
                            "begin_step",
                            "timer0",
                            "key_held",
                            "key_pressed",
                            "key_released",
                            "mouse_held",
                            "mouse_pressed",
                            "mouse_released",
                            "step",
                            "collision",
                            "end_step",
                            "draw_begin",
                            "draw",
                            "draw_end",
                            "interface_begin",
                            "interface",
                            "interface_end",
                            "animation_end",
                            "room_end",
                            "create",
                            "room_start",
                            "game_end"}));
}

TEST_F(Frame, PassesGoByAgeAndANewcomerJoinsTheNextPass) {
    start();
    // With a, c, d and f active the count is 4, and e makes it 5, so only one is created. It
    // misses the step pass it was born in and joins at end_step. In drawing, d at 0.5 comes first,
    // then f and e at 0, then a at -1; c is invisible.
    probe("a").react = [&](Probe& self, const std::string& event) {
        if (event == "step" && engine->count<Probe>() == 4) probe("e");
        if (event == "step") self.depth = -1;
    };
    probe("b").deactivate();
    probe("c").visible = false;
    probe("d").depth = 0.5;
    probe("f");
    run();
    const Words first_frame = heard;
    EXPECT_EQ(who_got("step"), "acdf");
    heard = first_frame;
    EXPECT_EQ(who_got("end_step"), "acdfe");
    heard = first_frame;
    EXPECT_EQ(who_got("draw"), "dfea");
}

TEST_F(Frame, KeysOfOneFrameReachNeitherNewcomersNorTheRemoved) {
    start();
    probe("a").react = [&](Probe& self, const std::string& event) {
        // The key A reaches a and b. By the time of B, a is removed and c is too new, so only b is
        // left: a, b, b.
        if (event == "key_pressed") probe("c"), self.remove();
    };
    probe("b");
    host.input.set_key('A', true);
    host.input.set_key('B', true);
    run();
    EXPECT_EQ(who_got("key_pressed"), "abb");
}

TEST_F(Frame, DrawingOrderFollowsChangesOfDepth) {
    start();
    Probe &a = probe("a"), &b = probe("b"), &c = probe("c");
    b.depth = 3;
    run();
    EXPECT_EQ(who_got("interface"), "bac");
    a.depth = c.depth = 3;
    run();
    EXPECT_EQ(who_got("draw"), "abc");
    a.remove();
    b.depth = NAN;
    probe("d").depth = 1;
    run();
    EXPECT_EQ(who_got("draw"), "cdb");
}

// Depths change back and forth, during drawing too, and the order must always be a full sort's.
TEST_F(Frame, TheDrawingOrderIsAlwaysThatOfAFreshSort) {
    start();
    Random random;
    const std::string labels = "abcdefghijklmnop";
    std::vector<Probe*> probes;
    for (const char label : labels) probes.push_back(&probe(std::string(1, label)));
    const auto shuffle_depths = [&](int changes) {
        for (; changes > 0; --changes) {
            Probe& one = *probes[random.whole(0, static_cast<int>(probes.size()) - 1)];
            one.depth = random.one_in(9) ? NAN : random.whole(-2, 2);
        }
    };
    probes[0]->react = [&](Probe&, const std::string& event) {
        // Changes made here are still in time for the draw pass of the same frame.
        if (event == "draw_begin") shuffle_depths(3);
    };
    for (int frame = 0; frame < 200; ++frame) {
        shuffle_depths(random.whole(0, 4));
        run();
        // The depths as they stood for the draw pass, which came after its beginning.
        ASSERT_EQ(who_got("draw"), in_depth_order(probes)) << "frame " << frame;
    }
}

// A burst comes and sets its depths before its first drawing, or after it, while others end.
TEST_F(Frame, NewcomersDrawAtTheDepthsTheyHaveThen) {
    start();
    Random random;
    const std::string labels = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::vector<Probe*> probes;
    std::size_t born = 0;
    const auto arrive = [&] {
        // There are 62 labels, while the bursts could ask for up to 84.
        if (born == labels.size()) return;
        Probe& newcomer = probe(std::string(1, labels[born++]));
        // With no change the newcomer is drawn at the depth it was made with; with two it is moved
        // again before its first drawing.
        for (int change = random.whole(0, 2); change > 0; --change) {
            newcomer.depth = random.whole(-2, 2);
        }
        probes.push_back(&newcomer);
    };
    const auto burst = [&](int count) {
        for (; count > 0; --count) arrive();
    };
    burst(4);
    for (int frame = 0; frame < 40; ++frame) {
        burst(random.whole(0, 2));
        // Those of the frame before are sorted, and move again now and then.
        for (Probe* each : probes) {
            if (random.one_in(4)) each->depth = random.whole(-2, 2);
        }
        if (probes.size() > 8 && random.one_in(2)) {
            const auto gone = probes.begin() + random.whole(0, static_cast<int>(probes.size()) - 1);
            (*gone)->remove();
            probes.erase(gone);
        }
        run();
        ASSERT_EQ(who_got("draw"), in_depth_order(probes)) << "frame " << frame;
    }
}

// A burst of effects comes at a few depths, or at many, among those already drawn.
TEST_F(Frame, ABurstAtFewOrManyDepthsDrawsInTheOrderOfAFreshSort) {
    start();
    Random random;
    std::vector<Probe*> probes;
    // 0 leaves the default depth. Other numbers give that many depths half a unit apart, so 3
    // means 0.5, 1 and 1.5. The batches stay, so the last sort covers 50 probes, each with a label
    // of its own.
    for (const int depths : {0, 3, 8, 9, 30}) {
        for (int made = 0; made < 10; ++made) {
            // Each is labelled by the character after the last one's.
            Probe& newcomer = probe(std::string(1, static_cast<char>('A' + probes.size())));
            if (depths > 0) newcomer.depth = random.whole(1, depths) / 2.0;
            if (random.one_in(12)) newcomer.depth = NAN;
            probes.push_back(&newcomer);
        }
        run();
        ASSERT_EQ(who_got("draw"), in_depth_order(probes)) << depths << " depths";
    }
}

TEST_F(Frame, TimersWaitTheirFullTimeAndStandStillWhileInactive) {
    start();
    Probe &a = probe("a"), &b = probe("b"), &c = probe("c");
    // One that never set a timer has them all stopped, and the slots are the same.
    EXPECT_EQ(b.timer_left(3), -1);
    EXPECT_THROW(b.timer_left(Instance::timer_count), std::out_of_range);
    // The slot is checked even when the timer would only be stopped.
    EXPECT_THROW(b.set_timer(-1, -1), std::out_of_range);
    c.set_timer(1, 2);
    a.set_timer(1, 2);
    a.react = [&](Probe&, const std::string& event) {
        // b comes after a in the same pass, but its new timer of 1 must wait for the next frame.
        if (event == "timer1") b.set_timer(1, 1);
    };
    run();
    EXPECT_EQ(who_got("timer1"), "");
    run();
    EXPECT_EQ(who_got("timer1"), "ac");
    EXPECT_EQ(a.timer_left(1), -1);
    // b has one frame left to wait. The five runs below must not use it up, so it fires in the
    // first run after waking. The timer of c is stopped by -1 before it can fire.
    b.deactivate();
    c.set_timer(1, 2);
    c.set_timer(1, -1);
    run(5);
    EXPECT_EQ(who_got("timer1"), "");
    b.activate();
    run();
    EXPECT_EQ(who_got("timer1"), "b");
}

TEST_F(Frame, MotionSlowsFallsAndLeavesAPreviousPosition) {
    start();
    auto& sliding = engine->create<Block>({10, 10});
    // Friction comes off before each move, so the steps are 1.5, 0.5 and 0: from 10 to 8.5 to 8.
    // Gravity likewise adds first, so the other falls 1, 2, 3 and 4 in its four frames.
    sliding.motion = {.direction = 180, .speed = 2.5, .friction = 1};
    auto& falling = engine->create<Block>();
    falling.motion.gravity = 1;
    run(2);
    EXPECT_EQ(sliding.previous_position(), (Vec2{8.5, 10}));
    run(2);
    EXPECT_EQ(sliding.position(), (Vec2{8, 10}));
    EXPECT_EQ(sliding.previous_position(), (Vec2{8, 10}));
    EXPECT_EQ(sliding.start_position(), (Vec2{10, 10}));
    EXPECT_EQ(falling.position(), (Vec2{0, 1 + 2 + 3 + 4}));
}

TEST_F(Frame, AnimationEndsOnTimeInBothDirections) {
    start();
    Probe& a = probe("a");
    a.sprite = add_sprite("blink", {"#", "."}, MaskShape::none, {}, 2);
    a.frame_speed = 0.1;
    // Two frames at 0.1 a run take 20 runs, so 19 are still too few.
    run(19);
    EXPECT_EQ(who_got("animation_end"), "");
    run();
    EXPECT_EQ(who_got("animation_end"), "a");
    EXPECT_NEAR(a.frame, 0, tolerance);
    // Going back from 0 gives -0.5, which wraps to 1.5 and counts as an end too.
    a.frame_speed = -0.5;
    run();
    EXPECT_EQ(who_got("animation_end"), "a");
    EXPECT_NEAR(a.frame, 1.5, tolerance);
}

TEST_F(Frame, FramesWrapBySpriteThatItHasNowWhateverElseChanged) {
    start();
    Probe& a = probe("a");
    const SpriteId two = add_sprite("two", {"#", "."}, MaskShape::none, {}, 2);
    const SpriteId three = add_sprite("three", {"#", ".", "#"}, MaskShape::none, {}, 3);
    a.sprite = three;
    a.frame_speed = 1;
    // The speed is 1. With three frames, 1 goes to 2 and 2 wraps to 0; with two, 1 wraps to 0. The
    // mask's frame count plays no part, and without a sprite the frame stays where it is. The
    // fields set alongside must not hide a change of sprite.
    const struct {
        std::function<void()> change;
        double after;
    } steps[] = {
        {[&] { a.frame = 1; }, 2},
        {[&] { a.x = 5, a.frame = 2; }, 0},
        {[&] { a.sprite = two, a.frame = 1; }, 0},
        {[&] { a.mask = three, a.y = 9, a.frame = 1; }, 0},
        {[&] { a.sprite = three, a.x = 7, a.frame = 1; }, 2},
        {[&] { a.sprite = SpriteId(), a.frame = 1; }, 1},
    };
    for (std::size_t step = 0; step < std::size(steps); ++step) {
        steps[step].change();
        run();
        EXPECT_NEAR(a.frame, steps[step].after, tolerance) << "step " << step;
    }
}

TEST_F(Frame, RemovalRunsOnceWhileStillCountedAndRefsKnow) {
    start();
    Probe& a = probe("a");
    const Ref<Probe> ref = a;
    // Removing again from within the removal must do nothing, and meanwhile the instance is active
    // and counted once more, although it was deactivated before.
    a.react = [&](Probe& self, const std::string&) {
        self.remove();
        EXPECT_TRUE(self.active() && ref && engine->first<Probe>() == &self);
    };
    a.deactivate();
    EXPECT_TRUE(ref && !engine->exists<Probe>());
    a.remove();
    // A removed instance can neither be woken nor removed a second time, so the log holds one
    // remove.
    a.activate();
    a.remove();
    EXPECT_EQ(who_got("remove"), "a");
    // An empty Ref is not gone: that is said of one whose instance was removed.
    EXPECT_TRUE(ref.gone() && Ref<Probe>(a).gone() && !Ref<Probe>().gone());
    EXPECT_EQ(engine->count<Instance>(), 0);
    EXPECT_EQ(a.label, "a");
}

TEST_F(Frame, RemovingOldAndYoungInOneFrameKeepsTheRestInOrder) {
    start();
    std::vector<Probe*> made;
    for (const char label : std::string("abcdefghij")) {
        made.push_back(&probe(std::string(1, label)));
        engine->create<Block>();
    }
    made[4]->react = [&](Probe& self, const std::string& event) {
        if (event != "step") return;
        // a and c had their step before e, so they still appear in this pass; j is younger and
        // misses its own. k was born during the pass and appears from the next one on.
        for (const int old : {0, 2, 9}) made[old]->remove();
        self.remove();
        probe("k");
    };
    heard.clear();
    run();
    EXPECT_EQ(who_got("step"), "abcdefghi");
    run();
    EXPECT_EQ(who_got("step"), "bdfghik");
    run();
    EXPECT_EQ(who_got("draw"), "bdfghik");
    std::string everyone;
    for (const Instance* each : engine->everything()) {
        if (const auto* kept = dynamic_cast<const Probe*>(each)) everyone += kept->label;
    }
    EXPECT_EQ(everyone, "bdfghik");
    EXPECT_EQ(engine->count<Block>(), 10);
}

TEST_F(Frame, AFamilyFirstAskedForLateFindsWhatWasMadeBefore) {
    start();
    probe("freed").remove();
    run();
    probe("a");
    auto& block = engine->create<Block>();
    auto& heir = engine->create<Heir>();
    heir.label = "h";
    Probe& asleep = probe("b");
    asleep.deactivate();
    probe("c").remove();
    // The test asks for the family of Probe here for the first time, after some were made, put to
    // sleep or removed. Heirs belong to it, and the answer goes by age, so b takes its old place
    // before d when it wakes.
    const auto labels = [&] {
        std::string found;
        for (const Probe& each : engine->all<Probe>()) found += each.label;
        return found;
    };
    EXPECT_EQ(labels(), "ah");
    EXPECT_EQ(engine->count<Probe>(), 2);
    EXPECT_EQ(engine->first<Heir>(), &heir);
    EXPECT_EQ(engine->at_point<Block>({1, 1}), &block);
    run();
    asleep.activate();
    probe("d");
    EXPECT_EQ(labels(), "ahbd");
    EXPECT_EQ(engine->count<Probe>(), 4);
    EXPECT_EQ(engine->count<Heir>(), 1);
}

TEST_F(Frame, AChangeOfSceneKeepsOnlyThePersistent) {
    blueprint.scenes[1].set_up = [](Engine& entered) { entered.frames_per_second = 30; };
    start();
    probe("a").persistent = true;
    const Ref<Probe> ordinary = probe("b");
    const Ref<Probe> inactive = probe("c");
    inactive->deactivate();
    run(29);
    // Only asks for the change: the frame that follows still plays in the first scene and ends
    // with it. The inactive c goes without a room_end.
    engine->go_to_next_scene();
    EXPECT_TRUE(engine->in_scene("first"));
    heard.clear();
    run();
    EXPECT_EQ(Words(heard.end() - 3, heard.end()),
              (Words{"aroom_end", "broom_end", "aroom_start"}));
    EXPECT_TRUE(engine->in_scene("second") && ordinary.gone() && inactive.gone());
    const double entered_at = engine->milliseconds();
    // At the new scene's 30 frames a second, these make 1000 milliseconds.
    run(30);
    EXPECT_NEAR(engine->milliseconds() - entered_at, 1000, tolerance);
    EXPECT_THROW(engine->go_to_next_scene(), std::logic_error);
    EXPECT_THROW(engine->go_to("third"), std::logic_error);
}

// Meant for the sanitizers above all.
TEST_F(Frame, EveryHandlerMayCreateAndRemove) {
    start();
    Random random;
    int depth = 0;
    std::function<void(Probe&, const std::string&)> meddle = [&](Probe& self, const std::string&) {
        ASSERT_TRUE(self.active());
        // A removal raises an event that calls this again, so the nesting has to be limited.
        if (depth > 2 || !random.one_in(6)) return;
        ++depth;
        const std::vector<Instance*> others = engine->everything();
        Instance& other = *others[random.whole(0, static_cast<int>(others.size()) - 1)];
        if (others.size() < 40) {
            for (int made = 0; made < 2; ++made) {
                Probe& young = probe("");
                young.react = meddle;
                // provoke_everything restarts the scene in every frame, and only the persistent
                // outlive that.
                young.persistent = !random.one_in(4);
            }
            engine->create<Block>();
        }
        switch (random.whole(0, 4)) {
            case 0: self.remove(); break;
            case 1: other.remove(); break;
            case 2: other.deactivate(); break;
            default: other.activate();
        }
        // The other may have been removed just above; a removed instance can still be written to
        // within the frame.
        other.x = other.depth = random.whole(0, 5);
        other.set_timer(1, 2);
        self.touching<Instance>();
        --depth;
    };
    for (int frame = 0; frame < 300; ++frame) {
        probe("").react = meddle;
        provoke_everything();
        heard.clear();
        run();
        int active = 0;
        for (const Instance* each : engine->everything())
            active += each->active() && each->is<Probe>();
        ASSERT_EQ(engine->count<Probe>(), active);
    }
}

TEST_F(Frame, CreationMayNestAndRemoveItself) {
    struct Single : Instance {
        void create() override {
            // The second Single counts itself and the first, so it removes itself at once, which
            // also ends the nesting. The first then gets back a reference to one already removed.
            if (engine().count<Single>() > 1) return remove();
            EXPECT_TRUE(engine().create<Single>().removed());
        }
    };
    blueprint.types.add<Single, Instance>("single");
    start();
    EXPECT_TRUE(engine->create<Single>().active());
    run();
    EXPECT_EQ(engine->everything().size(), 1U);
}

TEST_F(Frame, TypesThatWereNeverAddedAreNamedInTheError) {
    const auto error_of = [](const std::function<void()>& action) -> std::string {
        try {
            action();
        } catch (const std::logic_error& error) {
            return error.what();
        }
        return "";
    };
    EXPECT_THROW((blueprint.types.add<Stranger, Instance>("block")), std::logic_error);
    start();
    EXPECT_TRUE(engine->types().belongs_to(kind<Heir>, kind<Probe>));
    EXPECT_FALSE(engine->types().belongs_to(kind<Probe>, kind<Heir>));
    EXPECT_NE(error_of([&] { engine->create<Stranger>(); }).find("Stranger"), std::string::npos);
    EXPECT_NE(error_of([&] { engine->first<Stranger>(); }).find("Stranger"), std::string::npos);

    blueprint = {.scenes = {{.name = "first"}}};
    // Its base Probe is left out, which comes to light only at start().
    blueprint.types.add<Heir, Probe>("heir");
    EXPECT_NE(error_of([&] { start(); }).find("Probe"), std::string::npos);
}

TEST_F(Frame, TheViewIsStretchedOntoTheCanvasOrDrawnIntoItsTarget) {
    blueprint.scenes[1].placements = {{kind<Block>, {98, 10}}};
    start();
    engine->go_to("second");
    run();
    View& view = engine->display.views[0];
    // The block covers 98 to 101 across and 10 to 13 down, so two of its columns are in a view
    // that starts at 100. The view is drawn at twice its size, which puts them at 0 to 3 and 20 to
    // 27. The pointer goes the other way: 4 / 2 + 100 = 102.
    view.x = 100;
    run();
    const Image& layer = engine->display.interface_layer;
    EXPECT_EQ(layer.at(3, 27), colors::white);
    EXPECT_EQ(layer.at(4, 27), colors::black);
    EXPECT_EQ(layer.at(3, 28), colors::black);
    host.input.pointer = {4, 20};
    EXPECT_EQ(engine->pointer(), (Vec2{102, 10}));

    auto target = std::make_shared<Image>(Size{32, 24});
    // With a target of the view's own size nothing is stretched, so the edge lies between 1 and 2,
    // and the layer stays black.
    view.target = target;
    run();
    EXPECT_EQ(target->at(1, 13), colors::white);
    EXPECT_EQ(target->at(2, 13), colors::black);
    EXPECT_EQ(layer.at(3, 27), colors::black);

    // Hiding the view does not keep the draw events from coming.
    view.visible = false;
    probe("a");
    run();
    EXPECT_EQ(who_got("draw"), "a");
}

TEST_F(Frame, TheCanvasKeepsWhatTheFrameBeforeCoveredForOneClearingAndNotPastASceneChange) {
    start();
    Image& canvas = engine->display.canvas;
    const Rect covered{2, 1, 3, 2};
    bool covers = true;
    probe("a").react = [&](Probe& probe, const std::string& event) {
        if (event == "draw" && covers) probe.engine().display.covered = covered;
    };
    // What a frame leaves white of a canvas painted white before it.
    const auto left_white = [&] {
        // A probe's draw only reports, so what is white after the run is what the clearing spared.
        canvas.fill(colors::white);
        run();
        std::string kept;
        for (int y = 0; y < canvas.height(); ++y) {
            for (int x = 0; x < canvas.width(); ++x) {
                if (canvas.at(x, y) == colors::white) {
                    kept += std::to_string(x) + "," + std::to_string(y) + " ";
                }
            }
        }
        return kept;
    };
    const std::string inside = "2,1 3,1 4,1 2,2 3,2 4,2 ";

    run();
    EXPECT_EQ(left_white(), inside);
    // The next clearing still goes by what the frame before declared; the one after it finds
    // nothing declared.
    covers = false;
    EXPECT_EQ(left_white(), inside);
    EXPECT_EQ(left_white(), "");
    covers = true;
    run();
    engine->go_to("first");  // Drawn straight onto the canvas, as the view fills it.
    // This frame declares its covered part again, but the scene changes at its end, so the
    // clearing after that must not spare it.
    EXPECT_EQ(left_white(), inside);
    EXPECT_EQ(left_white(), "");
}

TEST_F(Frame, AnInstanceMovedIntoSightWhileDrawingShows) {
    start();
    auto& far = engine->create<Block>({500, 0});
    Probe& mover = probe("a");
    // Drawn before the far block, which keeps the default depth, so that the block moves into
    // sight before its own turn comes.
    mover.depth = 1;
    mover.react = [&](Probe&, const std::string& event) {
        if (event == "draw") far.x = 8;
    };
    run();
    EXPECT_EQ(engine->display.canvas.at(8, 0), colors::white);
}

void relabel(Probe& probe) {
    probe.label = "x";
}
// Does just what relabel does, so the two can be told apart only by address.
void relabel_alike(Probe& probe) {
    probe.label = "x";
}

TEST_F(Frame, RoutinesRunAndCompareByIdentity) {
    start();
    Probe& a = probe("a");
    // An empty routine may be called and does nothing.
    Routine()(a);
    EXPECT_EQ(a.label, "a");
    const Routine routine = relabel;
    routine(a);
    EXPECT_EQ(a.label, "x");
    EXPECT_TRUE(routine == relabel && routine != relabel_alike);
}

}  // namespace
}  // namespace platform::testing
