/*
 * Runs the HUD's banners through game frames and checks their state, resting place and lit pixels,
 * then draws two frames straight onto an empty canvas. The fixture lets 20 frames pass after the
 * cat's start, so the counts in the tests begin from there.
 */
#include "hud/banners.h"

#include "hud/hud_play.h"
#include "hud/services.h"
#include "sprites/items.h"

namespace {

class Banners : public Play {
protected:
    void SetUp() override {
        start_as_cat();
        wait(20);
    }
};

TEST_F(Banners, SpringToTheirRestAndCanBeSentOut) {
    struct Case {
        Kind type;
        int frames;
        double rest;
    };
    for (const auto& [type, frames, rest] :
         {Case{kind<obj_item_notification>, 20, 37}, Case{kind<obj_save_notification>, 18, 96},
          Case{kind<obj_end_notification>, 26, 190}}) {
        auto& banner = static_cast<Banner&>(game().create(type));
        // One frame short of its count the banner must still slide, and on the count it must rest,
        // so a change of one frame shows.
        wait(frames - 1);
        EXPECT_EQ(banner.state, Banner::State::sliding_in);
        wait(1);
        EXPECT_EQ(banner.state, Banner::State::resting);
        EXPECT_EQ(banner.dialogposition, rest);

        banner.state = Banner::State::sliding_out;
        // No banner may be left over when the next case creates its own.
        ASSERT_TRUE(wait_until([&] { return !game().exists<Banner>(); }));
    }
}

TEST_F(Banners, AnItemShowsUntilItIsDismissed) {
    constexpr Rect name{57, 29, 210, 12};
    notify_item_get(game(), spr_icon_rockets, 514);
    wait(200);
    EXPECT_TRUE(item_notification_shows(game()));
    EXPECT_GT(lit_pixels(game().run.hudsurf, name), 0);

    dismiss_item_notification(game());
    wait(1);
    EXPECT_FALSE(item_notification_shows(game()));
    EXPECT_EQ(lit_pixels(game().run.hudsurf, game().run.hudsurf.bounds()), 0);
}

TEST_F(Banners, FramesFillTheirRectangleAndThePlayBorderHidesNothing) {
    const Vec2 from{10, 20};
    const Vec2 to{61, 49};
    const Image box =
        picture_of(game(), [&] { draw_frame4_blackinner(game().graphics, from, to); });
    const Image border = picture_of(game(), [&] { draw_play_border(game().graphics, from, to); });
    for (int y = 15; y < 55; ++y) {
        for (int x = 5; x < 65; ++x) {
            const bool inside = x >= from.x && x < to.x && y >= from.y && y < to.y;
            ASSERT_EQ(box.at(x, y).alpha > 0, inside) << x << ", " << y;
        }
    }
    // The border may take three pixels on a side: 51 by 29 less that leaves 45 by 23 from (13,
    // 23), which must stay transparent.
    EXPECT_EQ(border.cut({13, 23, 45, 23}), Image({45, 23}));
}

}  // namespace
