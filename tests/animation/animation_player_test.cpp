/*
 * Checks how an owner's animation poses its parts, loops, queues, is stunned and resumes, and what
 * happens when its file changes or cannot be read. The fixture writes small made-up files whose
 * numbers follow a formula, so a part's position tells which frame it shows. Tests advance the
 * owner by calling animate_custom themselves, with no game frames in between, and read effects off
 * the shakes they start. The last test needs no game: it reads and writes animation text directly.
 */
#include "animation/animation_player.h"

#include <string>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/screen_effects.h"
#include "support/play.h"

namespace {

using testing::HasSubstr;

/// A file of three layers (parts 7, 8 and 9) whose part p stands at x = 10 p + frame on each frame.
std::string figure(int frames, const std::vector<int>& sounds, const std::vector<int>& effects) {
    AnimationFile file;
    for (int part = 7; part <= 9; ++part) {
        AnimationLayer& layer = file.layers.emplace_back(AnimationLayer{.asset = part});
        for (int frame = 0; frame < frames; ++frame) {
            // Part 9 on frame 2 stands at x 92, y -2, turned by 10. Part 8 alone is flipped, so
            // that flip and the owner's mirroring can be seen to combine.
            layer.frames.push_back({.x = 10.0 * part + frame,
                                    .y = -1.0 * frame,
                                    .rotation = 5.0 * frame,
                                    .flip = part == 8 ? -1.0 : 1.0,
                                    .iindex = 1.0 * frame});
        }
    }
    file.sound = sounds;
    file.effect = effects;
    return write_animation(file, true, true);
}

class AnimationPlayer : public Play {
protected:
    AnimationOwner* owner = nullptr;
    std::vector<std::string> logged;

    void SetUp() override {
        start_in_suit();
        // The line is a view, so it is copied into a string that outlives the call.
        game().host.log.sink = [this](std::string_view line) { logged.emplace_back(line); };
        const int none = no_track_entry;
        // Effect 0 shakes for 10 and effect 1 for 20, so the length of a shake tells which one
        // fired. No file has a sound.
        file("anim_puppet_idle", figure(4, {none, none, none, none}, {0, none, none, none}));
        file("anim_puppet_walk", figure(3, {none, none, none}, {none, 1, 0}));
        file("anim_puppet_stun", figure(2, {none, none}, {none, none}));
        owner = &spawn<AnimationOwner>({100, 100});
        // Set before c_anim_initialize, so that the very first pose is already mirrored.
        owner->x_scale = -1;
        c_anim_initialize(*owner, "anim_puppet_idle");
        owner->c_anim_stun = "anim_puppet_stun";
        // Half a frame a step: two steps bring the next frame.
        owner->frame_speed = 0.5;
    }

    void file(const std::string& name, const std::string& text) {
        ASSERT_TRUE(game().files.write("anim/" + name, text));
    }

    /// Steps until the frame changes, as an owner's tick would.
    void steps(int count) {
        for (int step = 0; step < count; ++step) animate_custom(*owner);
    }
    /// The longest shake that has been started, and no more since the last look.
    int shaken() {
        int longest = 0;
        for (obj_shake& shake : game().all<obj_shake>()) {
            longest = std::max(longest, shake.timer_left(0));
            // Removed once read, so that the next look sees new shakes alone.
            shake.remove();
        }
        return longest;
    }
    ACTOR& part(int layer) { return *owner->c_anim_inst.at(static_cast<std::size_t>(layer)); }
};

TEST_F(AnimationPlayer, MakesAPartForEachLayerAndPosesThemFrameByFrameMirrored) {
    ASSERT_EQ(owner->c_anim_inst.size(), 3U);
    EXPECT_EQ(count("obj_custom7") + count("obj_custom8") + count("obj_custom9"), 3);
    // The cast is to a reference, so a part of another type throws instead of giving null.
    EXPECT_EQ(dynamic_cast<AnimationPart&>(part(1)).master.get(), owner);
    EXPECT_EQ(part(0).x, 100 - 70);  // Facing left mirrors every offset and angle.
    // The flip of -1 and the owner's x_scale of -1 cancel out.
    EXPECT_EQ(part(1).x_scale, 1);
    EXPECT_EQ(shaken(), 0);  // Frame 0's effect waits for the first wrap.

    steps(2);
    EXPECT_EQ(owner->c_anim_cur, 1);
    // Part 9 on frame 1 has x 91, y -1 and rotation 5. Only x and the angle are mirrored, so y is
    // 100 - 1.
    EXPECT_EQ(part(2).x, 100 - 91);
    EXPECT_EQ(part(2).y, 99);
    EXPECT_EQ(part(2).rotation, -5);
    EXPECT_EQ(part(2).iindex, 1);

    owner->x = 200;  // A move alone leaves the parts until the frame changes.
    steps(1);
    EXPECT_EQ(part(2).x, 100 - 91);
    steps(1);
    EXPECT_EQ(part(2).x, 200 - 92);

    // From frame 2, four half steps reach 4, the length of the file, which wraps to frame 0.
    steps(4);
    EXPECT_TRUE(owner->c_anim_loopflag);
    EXPECT_EQ(shaken(), 10);  // On the wrap, frame 0 shakes.
}

TEST_F(AnimationPlayer, StartsAQueuedAnimationAfterItsLoopsAtTheSpeedOfTheCall) {
    c_anim_load_anim(*owner, "anim_puppet_walk", "anim_puppet_idle", 1);
    // Changed after the load, to show that the queue kept the 0.5 of the call and gives it back
    // when idle starts.
    owner->frame_speed = 1;
    EXPECT_EQ(owner->c_anim_queue_speed, 0.5);
    steps(3);  // The first loop ends; one more to go.
    EXPECT_TRUE(owner->plays("anim_puppet_walk"));
    // A repeat of 1 means one loop more than the first, so walk plays twice, three steps each at
    // speed 1.
    EXPECT_EQ(owner->c_anim_queue_repeat, 0);
    steps(3);
    EXPECT_TRUE(owner->plays("anim_puppet_idle"));
    EXPECT_TRUE(owner->c_anim_loopflag);
    EXPECT_EQ(owner->frame_speed, 0.5);
    EXPECT_FALSE(owner->c_anim_queue);

    const double speed_before = owner->c_anim_queue_speed;
    // Idle is already playing here and is also what would be queued.
    c_anim_load_anim(*owner, "anim_puppet_idle", "anim_puppet_idle", 3);
    EXPECT_EQ(owner->c_anim_queue_repeat, 0);  // Queued on itself: the queue is left alone.
    EXPECT_EQ(owner->c_anim_queue_speed, speed_before);
}

TEST_F(AnimationPlayer, AStunPlaysTheStunAnimationThenTakesUpTheFrameAfterOnce) {
    c_anim_load_anim(*owner, "anim_puppet_walk", "anim_puppet_idle", 2);
    steps(1);  // 0.5 into frame 0
    steps(1);  // frame 1, whose effect shakes for 20
    ASSERT_EQ(shaken(), 20);

    c_anim_stun_owner(*owner);
    EXPECT_TRUE(owner->plays("anim_puppet_stun"));
    EXPECT_EQ(owner->frame_speed, 0.8);
    steps(1);
    c_anim_stun_owner(*owner);  // A second stun restarts it and keeps the first one's walk.
    EXPECT_EQ(owner->c_anim_cur_real, 0);
    ASSERT_TRUE(owner->c_anim_interrupted);
    // Had the second stun overwritten the record, this would name the stun animation and the walk
    // would be lost.
    EXPECT_EQ(owner->c_anim_interrupted->c_anim_index_stun, "anim_puppet_walk");

    // The stun has two frames, so 2.4 is past its end. The walk was cut short on frame 1 and goes
    // on at frame 2.
    steps(3);  // 0.8, 1.6, then the wrap resumes the walk.
    EXPECT_TRUE(owner->plays("anim_puppet_walk"));
    EXPECT_EQ(owner->c_anim_cur, 2);
    EXPECT_EQ(owner->frame_speed, 0.5);
    EXPECT_EQ(owner->c_anim_queue, "anim_puppet_idle");
    EXPECT_EQ(owner->c_anim_queue_repeat, 2);
    EXPECT_EQ(part(0).x, 100 - 72);
    EXPECT_FALSE(owner->c_anim_interrupted);
    // Frame 2's effect fires once: twice would double a boss's shots.
    EXPECT_EQ(count("obj_shake"), 1);
    EXPECT_EQ(shaken(), 10);
}

TEST_F(AnimationPlayer, ReadsAFileAnewOnceItHasChanged) {
    const int none = no_track_entry;
    // Going back to 3 shows that an earlier length is not mistaken for the present one. Idle is
    // loaded in between, so each round has to load walk afresh.
    for (const int frames : {3, 5, 3}) {
        // The parentheses matter: they give as many entries as there are frames, where braces
        // would give a list of two numbers.
        file("anim_puppet_walk",
             figure(frames, std::vector(frames, none), std::vector(frames, none)));
        ASSERT_TRUE(c_anim_load_anim(*owner, "anim_puppet_walk"));
        EXPECT_EQ(owner->c_anim_length, frames);
        ASSERT_TRUE(c_anim_load_anim(*owner, "anim_puppet_idle"));
        EXPECT_EQ(owner->c_anim_length, 4);
    }
    // Frames kept from before are not played once their file has gone.
    ASSERT_TRUE(game().files.remove("anim/anim_puppet_walk"));
    EXPECT_FALSE(c_anim_load_anim(*owner, "anim_puppet_walk"));
    EXPECT_TRUE(owner->plays("anim_puppet_idle"));
}

TEST_F(AnimationPlayer, KeepsWhatPlaysWhenAFileCannotBeUsedAndSaysWhy) {
    std::string layers;
    // The bound is inclusive, which makes one layer too many. Each layer is JSON text inside a
    // JSON string, hence the escaped quotes, and the doubled braces are how fmt writes single
    // ones.
    for (int layer = 0; layer <= most_layers; ++layer) {
        layers += fmt::format(R"("layer{}":"{{\"asset\":7,\"x\":[0,0]}}",)", layer);
    }
    const std::pair<std::string, std::string> broken[] = {
        {"", "not a JSON object"},
        {"{\"layer0\":", "not a JSON object"},
        {"{}", "no layer"},
        {R"({"layer0":"{\"asset\":7,\"x\":[]}"})", "no frame"},
        {R"({"layer0":"[1]"})", "layer 0 is not a JSON object"},
        {"{" + layers + "\"events\":\"{}\"}", "over 64 layers"},
    };
    // Moves off frame 0, so that a failed load that restarted the animation would show.
    steps(2);
    for (const auto& [text, why] : broken) {
        file("anim_broken", text);
        logged.clear();
        EXPECT_FALSE(c_anim_load_anim(*owner, "anim_broken")) << why;
        EXPECT_TRUE(owner->plays("anim_puppet_idle"));
        EXPECT_EQ(owner->c_anim_cur, 1);
        ASSERT_EQ(logged.size(), 1U);
        EXPECT_THAT(logged[0], HasSubstr(why));
    }
    logged.clear();
    EXPECT_FALSE(c_anim_load_anim(*owner, "anim_never_made"));
    ASSERT_EQ(logged.size(), 1U);
    EXPECT_THAT(logged[0], HasSubstr("anim_never_made"));
}

TEST(AnimationFiles, PadAShortLayerWithTheNeutralPoseAndMissingTrackEntriesWithNone) {
    const std::string text =
        R"({"layer0":"{\"asset\":3,\"x\":[1,2,3],\"y\":[4],\"flip\":[-1,-1]}",)"
        R"("events":"{\"sound\":[5,6],\"effect\":[7]}","sound":[1,1,1]})";
    const AnimationFile read = read_animation(text, TrackLayout::events, "anim/short");
    ASSERT_EQ(read.frame_count(), 3);
    EXPECT_EQ(read.layers[0].name, "obj_custom3");
    // The x list sets three frames. On the last one y and flip have run out and fall back to their
    // defaults, while flip still has an entry for frame 1.
    EXPECT_EQ(read.layers[0].frames[2], (PartPose{.x = 3}));
    EXPECT_EQ(read.layers[0].frames[1], (PartPose{.x = 2, .flip = -1}));
    EXPECT_EQ(read.sound, (std::vector{5, 6, -1}));
    EXPECT_EQ(read.effect, (std::vector{7, -1, -1}));
    EXPECT_EQ(read_animation(text, TrackLayout::flat, "anim/short").sound, (std::vector{1, 1, 1}));

    // Both layouts written come back as they went.
    for (const TrackLayout layout : {TrackLayout::flat, TrackLayout::events}) {
        // One text is read under each layout, so it has to carry the tracks in both places.
        EXPECT_EQ(read_animation(write_animation(read, true, true), layout, "again"), read);
    }
}

}  // namespace
