// The animation editor's timeline and its files.

#include "editor/anim/timeline.h"

#include "animation/animation_player.h"
#include "support/play.h"

namespace {

// Holds the timeline that the tests edit next to the running game from Play: the editor's
// functions take game() for the files and the timeline for the animation in memory. A test creates
// or loads an animation, changes poses and tracks directly, saves, then reads the result back
// through a second timeline, the raw text or an AnimationOwner. googletest builds a new fixture
// for every test, so no edit carries over to the next one.
struct AnimTimelines : Play {
    AnimTimelines() { start_as_cat(); }

    AnimTimeline timeline;
};

TEST_F(AnimTimelines, TheTemplateSavesAndLoadsBackWithEveryPoseAndTrack) {
    ASSERT_TRUE(anim_editor_create_animation(game(), timeline, "anim0"));
    EXPECT_EQ(timeline.timeline_length(), 16);
    EXPECT_EQ(timeline.timeline_layer_count(), 19);
    // The layer comes first and the frame second, so this is layer 3, frame 5, inside the 19
    // layers and 16 frames just checked. All five fields differ, so a dropped or swapped one
    // breaks the final comparison.
    timeline.pose(3, 5) = {.x = 4, .y = -2, .rotation = 45, .flip = -1, .iindex = 2};
    timeline.file.sound[5] = 7;
    timeline.file.effect[6] = 1;
    timeline.file.layers[2].name = "claw";
    ASSERT_TRUE(anim_editor_save_animation(game(), timeline, "anim0"));

    // A fresh timeline, so the poses and tracks it ends up with can only come from the file.
    AnimTimeline loaded;
    ASSERT_TRUE(anim_editor_load_animation(game(), loaded, "anim0"));
    EXPECT_EQ(loaded.file, timeline.file);
}

TEST_F(AnimTimelines, SavingKeepsTheFlatTracksOfTheFileItReplaces) {
    ASSERT_TRUE(anim_editor_create_animation_guardian2(game(), timeline, "anim0"));
    timeline.file.sound[0] = 3;
    ASSERT_TRUE(anim_editor_save_animation_to_new(game(), timeline));  // anim1, flat tracks.
    // The save moves the timeline on to its new file, and file_name() follows anim_cur.
    EXPECT_EQ(timeline.anim_cur, 1);

    AnimTimeline edited;
    ASSERT_TRUE(anim_editor_load_animation(game(), edited, "anim1"));
    EXPECT_EQ(edited.file.sound[0], no_track_entry);  // The editor reads the events alone.
    edited.file.sound[2] = 9;
    ASSERT_TRUE(anim_editor_save_animation(game(), edited, "anim1"));

    const std::string text = game().files.read("anim1").bytes;
    // The edited timeline never saw this 3, so the save must have carried it over from the file on
    // disk. The new entry for frame 2 goes into the events.
    EXPECT_EQ(read_animation(text, TrackLayout::flat, "anim1").sound[0], 3);
    EXPECT_EQ(read_animation(text, TrackLayout::events, "anim1").sound[2], 9);
}

TEST_F(AnimTimelines, ALoadThatCannotBeUsedKeepsTheTimeline) {
    ASSERT_TRUE(anim_editor_create_animation(game(), timeline, "anim0"));
    // Valid JSON whose only layer is an empty object, so it is refused for its content and not its
    // syntax. Nothing here writes anim3, which stands for the absent file.
    ASSERT_TRUE(game().files.write("anim4", "{\"layer0\":\"{}\"}"));
    for (const char* name : {"anim3", "anim4"}) {
        EXPECT_FALSE(anim_editor_load_animation(game(), timeline, name)) << name;
        // Still the 19 layers of the template: a failed load must not clear or half fill the
        // timeline it was given.
        EXPECT_EQ(timeline.timeline_layer_count(), 19) << name;
    }
}

TEST_F(AnimTimelines, FramesAreCopiedAppendedAndTruncated) {
    ASSERT_TRUE(anim_editor_create_animation_guardian2(game(), timeline, "anim0"));
    timeline.timeline_layer_cur = 1;
    timeline.pose(1, 0).x = 5;
    timeline.pose(2, 0).x = 6;
    timeline.file.sound[0] = 4;
    // Without whole_frame only the pose of timeline_layer_cur, layer 1, is copied; layer 2 and the
    // sound of frame 1 stay as they were.
    anim_editor_copy_frame(timeline, 0, 1, /*whole_frame=*/false);
    EXPECT_EQ(timeline.pose(1, 1).x, 5);
    EXPECT_EQ(timeline.pose(2, 1).x, 0);
    EXPECT_EQ(timeline.file.sound[1], no_track_entry);
    anim_editor_copy_frame(timeline, 0, 2, /*whole_frame=*/true);
    EXPECT_EQ(timeline.pose(2, 2).x, 6);
    EXPECT_EQ(timeline.file.sound[2], 4);

    // One frame is left after twenty cuts, never none, so the append below still has a frame to
    // copy.
    for (int n = 0; n < 20; ++n) anim_editor_truncate_timeline(timeline);
    EXPECT_EQ(timeline.timeline_length(), 1);
    anim_editor_append_frame(timeline);
    EXPECT_EQ(timeline.timeline_length(), 2);
    EXPECT_EQ(timeline.pose(1, 1).x, 5);
    // Frame 1 had no sound before the cuts, so the 4 shows that the append copies frame 0 and does
    // not bring back old data.
    EXPECT_EQ(timeline.file.sound[1], 4);
}

TEST_F(AnimTimelines, TheGamesOwnAnimationsAreListedFromTheData) {
    ASSERT_TRUE(game().files.write("anim/index", R"(["anim/anim_b","anim/anim_a","elsewhere"])"));
    // Only names under anim/ are taken, in the order of the index and unsorted: anim_b stays ahead
    // of anim_a.
    EXPECT_EQ(shipped_animations(game()), (std::vector<std::string>{"anim/anim_b", "anim/anim_a"}));
    // A shipped name wins over the number; once it is empty, the name is built from anim_cur.
    timeline.shipped_name = "anim/anim_b";
    EXPECT_EQ(timeline.file_name(), "anim/anim_b");
    timeline.shipped_name.clear();
    timeline.anim_cur = 3;
    EXPECT_EQ(timeline.file_name(), "anim3");
}

TEST_F(AnimTimelines, EveryAnimationOfTheGameSavedUntouchedKeepsBothLayouts) {
    const std::vector<std::string> names = shipped_animations(game());
    // With an empty list the loop below would pass without testing anything.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string shipped = game().files.read_shipped(name).bytes;
        ASSERT_TRUE(anim_editor_load_animation(game(), timeline, name));
        EXPECT_GT(timeline.timeline_layer_count(), 0);
        ASSERT_TRUE(anim_editor_save_animation(game(), timeline, name));
        const std::string saved = game().files.read(name).bytes;
        // Parsed contents are compared, not bytes, so the save may format its text differently.
        // The one timeline is loaded over and over, so leftovers of an earlier animation would
        // show here as well.
        EXPECT_EQ(read_animation(saved, TrackLayout::events, name),
                  read_animation(shipped, TrackLayout::events, name));
        EXPECT_EQ(read_flat_tracks(saved), read_flat_tracks(shipped));
    }
}

TEST_F(AnimTimelines, TheGamePlaysTheChangedFile) {
    const std::string name = shipped_animations(game()).front();
    ASSERT_TRUE(anim_editor_load_animation(game(), timeline, name));
    timeline.pose(0, 1).x += 7;
    timeline.file.sound[1] = 2;
    ASSERT_TRUE(anim_editor_save_animation(game(), timeline, name));

    auto& owner = spawn<AnimationOwner>({100, 100});
    // Owners name an animation without its folder: "anim/anim_b" becomes "anim_b".
    const std::string short_name = name.substr(std::string_view("anim/").size());
    c_anim_initialize(owner, short_name);
    ASSERT_TRUE(c_anim_load_anim(owner, short_name));  // Later animations read the events.
    EXPECT_EQ(owner.c_anim_frames->layers[0].frames[1].x, timeline.pose(0, 1).x);
    EXPECT_EQ(owner.c_anim_frames->sound[1], 2);
}

TEST_F(AnimTimelines, AnOwnerKeepsTheFramesItTookWhenTheFileChanges) {
    const std::string name = shipped_animations(game()).front();
    const std::string short_name = name.substr(std::string_view("anim/").size());
    auto& playing = spawn<AnimationOwner>({100, 100});
    c_anim_initialize(playing, short_name);
    ASSERT_TRUE(c_anim_load_anim(playing, short_name));
    // A copy by value, since comparing the owner's frames with themselves would prove nothing.
    const AnimationFile before = *playing.c_anim_frames;

    ASSERT_TRUE(anim_editor_load_animation(game(), timeline, name));
    timeline.pose(0, 1).x += 7;
    ASSERT_TRUE(anim_editor_save_animation(game(), timeline, name));
    // Spawned after the save, this owner must get the changed pose while the first keeps what it
    // took.
    auto& later = spawn<AnimationOwner>({100, 100});
    c_anim_initialize(later, short_name);
    ASSERT_TRUE(c_anim_load_anim(later, short_name));

    EXPECT_EQ(*playing.c_anim_frames, before);
    EXPECT_EQ(later.c_anim_frames->layers[0].frames[1].x, timeline.pose(0, 1).x);
}

}  // namespace
