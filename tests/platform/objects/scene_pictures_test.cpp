/*
 * Checks when a sprite's picture is dropped from memory, by changing its file on disk and seeing
 * which colour the host then returns. One persistent painter draws the first picture in one scene
 * and the second in the next, which makes the first one idle while the other stays in use.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/graphics/sketch.h"
#include "platform/host/temporary_folder.h"

namespace platform {
namespace {

struct Painter : Instance {};

// The story's large pictures should not stay through the play that follows it.
TEST(ScenePictures, ThoseOnlyTheSceneBeforeDrewGoOnceTheNextHasBegun) {
    TemporaryFolder data, saves;
    std::ofstream(data / "fonts.json") << "{}";
    std::ofstream(data / "sounds.json") << "{}";
    std::ofstream(data / "sprites.json") << R"({
        "spr_story": {"file": "story.png", "width": 1, "height": 1, "frames": 1,
                      "origin": [0, 0], "mask": "box", "box": [0, 0, 0, 0], "number": 1},
        "spr_play": {"file": "play.png", "width": 1, "height": 1, "frames": 1,
                     "origin": [0, 0], "mask": "box", "box": [0, 0, 0, 0], "number": 2}})";
    for (const char* file : {"story.png", "play.png"}) {
        ASSERT_TRUE(sketched("r").save_png(data / file));
    }
    Host host{{.data_folder = data.path(), .save_folder = saves.path()}};
    const SpriteId story = host.sprites.named("spr_story");
    const SpriteId play = host.sprites.named("spr_play");
    Blueprint blueprint{
        .scenes = {{.name = "story", .size = {8, 8}}, {.name = "play", .size = {8, 8}}},
        .canvas_size = {8, 8},
        .window_size = {8, 8}};
    // The painter starts with the story sprite, so the frame after its creation draws that picture
    // from the red file.
    blueprint.types.add<Painter, Instance>("painter", story);
    Engine engine(host, std::move(blueprint));

    engine.run_frame();
    auto& painter = engine.create<Painter>();
    // Without this the painter would not outlive the change of scene, and nothing would draw the
    // second picture.
    painter.persistent = true;
    engine.run_frame();
    engine.go_to("play");
    // The sprite changes before the next frame runs, so the new scene does not draw the story
    // picture.
    painter.sprite = play;
    engine.run_frame();
    // What is held shows until it is let go, and is then read again from its changed file.
    for (const char* file : {"story.png", "play.png"}) {
        ASSERT_TRUE(sketched("g").save_png(data / file));
    }
    for (int frame = 0; frame < 2 * 60; ++frame) engine.run_frame();

    // Green shows that the picture was let go and read anew; red below shows that the one still
    // being drawn was kept.
    EXPECT_EQ(sketch_of(host.sprites.picture(story)), "g");
    EXPECT_EQ(sketch_of(host.sprites.picture(play)), "r");
}

}  // namespace
}  // namespace platform
