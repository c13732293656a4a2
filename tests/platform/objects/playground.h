/*
 * Gives engine tests a fixture with a host, a temporary save folder and a blueprint of one small
 * scene. A derived test adds its types to the blueprint, calls start once, and then creates
 * instances and runs frames. Sprites are added to the host, so they can be made before or after
 * the start.
 */
#pragma once

#include <initializer_list>
#include <memory>
#include <string_view>
#include <utility>

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/host/temporary_folder.h"

namespace platform::testing {

/// An engine with no shipped data. A test fills in the blueprint, then starts it.
class Playground : public ::testing::Test {
protected:
    // Moves the blueprint out, so later changes to the member no longer reach the engine.
    void start() { engine = std::make_unique<Engine>(host, std::move(blueprint)); }
    void run(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) engine->run_frame();
    }

    /// A sprite from rows of text, its frames stacked downward; "#" is white, "." transparent.
    SpriteId add_sprite(std::string_view name, std::initializer_list<std::string_view> rows,
                        MaskShape shape, Vec2 origin = {}, int frames = 1) {
        // The first row sets the width, so no other row may be shorter.
        Image picture({static_cast<int>(rows.begin()->size()), static_cast<int>(rows.size())});
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (rows.begin()[y][x] == '#') picture.row(y)[x] = colors::white;
            }
        }
        // The rows hold all frames together: six rows with two frames make a sprite three high.
        const int width = picture.width(), height = picture.height() / frames;
        return host.sprites.add({std::string(name), width, height, frames, origin, shape,
                                 Box{0, 0, width - 1, height - 1}},
                                std::move(picture));
    }

    SpriteId add_block(std::string_view name, Size size, Vec2 origin = {}) {
        const Image picture(size, colors::white);
        return host.sprites.cut(name, picture, picture.bounds(), origin);
    }

    // The order of these members matters: the host needs the folder's path when it is built, and
    // destruction runs backward, so the engine goes before the host and the folder last.
    TemporaryFolder saves;
    Host host{{.save_folder = saves.path()}};
    Blueprint blueprint{.scenes = {{.name = "first", .size = {64, 48}}},
                        .canvas_size = {64, 48},
                        .window_size = {128, 96}};
    std::unique_ptr<Engine> engine;
};

}  // namespace platform::testing
