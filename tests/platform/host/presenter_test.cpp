#include "platform/host/presenter.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

constexpr Size picture_size{40, 6};
constexpr int scale = 3;
constexpr Rect place{0, 0, picture_size.width* scale, picture_size.height* scale};

/// A window with no display behind it, whose pixels are read back as the game's presenter left
/// them.
struct Presenting : testing::Test {
    void SetUp() override {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        video.emplace(SDL_INIT_VIDEO);
        ASSERT_TRUE(video->running()) << SDL_GetError();
        window.reset(SDL_CreateWindow("presenter", 0, 0, place.width, place.height, 0));
        ASSERT_NE(window, nullptr) << SDL_GetError();
        presenter = make_presenter(*window);
    }

    /// What the window shows of each pixel of `picture` is that pixel, enlarged.
    void expect_shown(const Image& picture) const {
        const SDL_Surface* surface = SDL_GetWindowSurface(window.get());
        ASSERT_NE(surface, nullptr);
        for (int y = 0; y < place.height; ++y) {
            const auto* row = static_cast<const Uint32*>(surface->pixels) + y * surface->pitch / 4;
            for (int x = 0; x < place.width; ++x) {
                const Color wanted = picture.at(x / scale, y / scale);
                Uint8 red = 0;
                Uint8 green = 0;
                Uint8 blue = 0;
                SDL_GetRGB(row[x], surface->format, &red, &green, &blue);
                ASSERT_EQ((Color{red, green, blue}), wanted) << "at " << x << ", " << y;
            }
        }
    }

    std::optional<Subsystem> video;
    Owned<SDL_Window> window;
    std::unique_ptr<Presenter> presenter;
};

Image striped(int seed) {
    Image picture(picture_size);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const auto shade = static_cast<std::uint8_t>(17 * ((x + 3 * y + seed) % 15));
            picture.row(y)[x] = {shade, static_cast<std::uint8_t>(255 - shade), 40};
        }
    }
    return picture;
}

/// Changes of a picture the presenter is told of: they need not fall on its pieces of comparison.
TEST_F(Presenting, WhatItIsToldChangedIsShownAndItBelievesNothingOfAnotherPicture) {
    Image picture = striped(0);
    presenter->show(picture, place, nullptr);
    expect_shown(picture);

    struct Step {
        std::string change;
        std::optional<std::vector<Span>> told;  ///< Of each row, the pixels changed.
        bool restriped = false;                 ///< Changed all over besides.
        bool another_picture = false;           ///< Not the one shown before.
        bool forgotten = false;
    };
    const std::vector<Span> none(picture_size.height);
    std::vector<Span> some = none;
    some[1] = {15, 18};  // Across two pieces.
    some[4] = {39, 40};  // The last pixel.
    const std::vector<Step> steps = {
        {.change = "told of a few pixels", .told = some},
        {.change = "told of every pixel", .told = std::vector<Span>(picture_size.height, {0, 40})},
        {.change = "told of nothing, by another picture",
         .told = none,
         .restriped = true,
         .another_picture = true},
        {.change = "told of nothing, after the window was uncovered",
         .told = none,
         .restriped = true,
         .forgotten = true},
        {.change = "not told", .restriped = true},
    };
    int seed = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        ++seed;
        Image changed = step.restriped ? striped(seed) : picture;
        for (int y = 0; step.told && y < picture_size.height; ++y) {
            for (int x = (*step.told)[y].begin; x < (*step.told)[y].end; ++x) {
                changed.row(y)[x] = {255, 255, static_cast<std::uint8_t>(seed * 10 + y)};
            }
        }
        if (step.forgotten) presenter->forget();
        // Assigned, the picture keeps its pixels where they were, as the game's layer does.
        if (!step.another_picture) picture = changed;
        const Image& shown = step.another_picture ? changed : picture;
        presenter->show(shown, place, step.told ? &*step.told : nullptr);
        expect_shown(shown);
    }
}

}  // namespace
}  // namespace platform
