#include <algorithm>
#include <functional>
#include <span>
#include <string_view>

#include "core/game_manager.h"
#include "core/text.h"
#include "enemies/frog.h"
#include "hud/gauges.h"
#include "hud/hud_play.h"
#include "hud/services.h"
#include "hud/ui_manager.h"
#include "sounds/hud.h"
#include "sprites/portraits.h"

namespace {

class MarginHud : public Play {
protected:
    void SetUp() override {
        start_in_suit({walled_room()}, [](Progress& progress) {
            progress.abilities = ability::rockets | ability::spin_jump | ability::dash;
        });
        wait(150);
    }

    UI_MANAGER& ui() { return the<UI_MANAGER>(); }
    Image hud() {
        return picture_of(game(), [&] { draw_margin_hud(game()); });
    }
    int frames_to_settle() {
        int frames = 0;
        for (; !ui().ui_is_initialized && frames < 600; ++frames) wait(1);
        return frames;
    }
};

TEST_F(MarginHud, LeavesWithTheCatAndBootsAgainOnBoarding) {
    press(eject_key);
    ASSERT_TRUE(wait_until([&] { return ui().state == uistate_none; }));
    frames_to_settle();
    EXPECT_EQ(lit_pixels(hud(), {0, 0, canvas_size.width, canvas_size.height}), 0);

    UI_entermech(game());
    EXPECT_EQ(frames_to_settle(), 62);
    wait(62);
    EXPECT_FALSE(game().audio.playing(snd_hud_mech_booted));
    wait(1);
    EXPECT_TRUE(game().audio.playing(snd_hud_mech_booted));
    EXPECT_EQ(game().run.catmood, 2);
}

TEST_F(MarginHud, KeepsToItsMarginsInEveryLanguage) {
    constexpr Rect play_view{59, 22, 308, 196};
    constexpr int right_margin_text_width = 51;
    for (int language = 1; language <= language_count; ++language) {
        SCOPED_TRACE(language);
        game().prefs.language = static_cast<Language>(language);
        process_define_font_settings(game());
        for (const int label : {514, 515}) {
            const int width = game().graphics.text_width(loc_read_line(game(), label));
            EXPECT_GT(width, 0);
            EXPECT_LE(width, right_margin_text_width);
        }
        for (const auto enter : {UI_entersub, UI_entermech}) {
            enter(game());
            frames_to_settle();
            EXPECT_EQ(lit_pixels(hud(), play_view), 0);
        }
    }
}

TEST_F(MarginHud, KeptInstrumentsShowWhatDrawingThemShows) {
    const auto count = [](const Image& image, Color color) {
        std::ptrdiff_t found = 0;
        for (int y = 0; y < image.height(); ++y) {
            found += std::ranges::count(std::span(image.row(y), image.width()), color);
        }
        return found;
    };
    // As a frame draws them, on the canvas cleared to black; what is drawn under the play view is
    // covered by it.
    const auto margins = [&] {
        constexpr Rect play_view{59, 22, 308, 196};
        Image& canvas = game().display.canvas;
        canvas.fill(colors::black);
        {
            const auto target = game().graphics.draw_to(canvas);
            draw_margin_hud(game());
        }
        Image picture = canvas;
        for (int y = play_view.y; y < play_view.y + play_view.height; ++y) {
            std::fill_n(picture.row(y) + play_view.x, play_view.width, colors::transparent);
        }
        return picture;
    };
    margins();
    margins();  // The same twice running: kept from now on.
    const Image kept = margins();
    ui().margins_kept = false;
    EXPECT_TRUE(margins() == kept);
    // Elsewhere the margins may hold something else.
    EXPECT_EQ(hud().at(0, 0), colors::transparent);

    // A sprite made anew under the same name changes no call, but what they draw.
    constexpr Color mark{1, 2, 3, 255};
    EXPECT_EQ(count(kept, mark), 0);
    platform::Sprite portrait = game().sprites[spr_cat_portrait];
    Image frames({portrait.width, portrait.height * portrait.frames}, mark);
    game().sprites.add(std::move(portrait), std::move(frames));
    const Image repainted = margins();
    EXPECT_GT(count(repainted, mark), 0);
    EXPECT_TRUE(margins() == repainted);
    EXPECT_TRUE(margins() == repainted);

    // A gauge that changes every frame is drawn as it is each frame.
    game().run.rocket_is_ready = false;
    game().run.rocket_heat = 1;
    int differing = 0;
    Image last = margins();
    for (int frame = 0; frame < 6; ++frame) {
        const Image now = margins();
        differing += now == last ? 0 : 1;
        last = now;
    }
    EXPECT_GT(differing, 3);
}

TEST_F(MarginHud, WarnsOfTheLastPointOfLife) {
    constexpr Rect readout{400, 80, 26, 100};
    const auto frames_hidden = [&] {
        int hidden = 0;
        for (int frame = 0; frame < 32; ++frame) hidden += lit_pixels(hud(), readout) == 0 ? 1 : 0;
        return hidden;
    };

    game().run.cur_hp = 2;
    wait(100);
    EXPECT_EQ(frames_hidden(), 0);
    EXPECT_FALSE(game().audio.playing(snd_hud_danger));

    game().run.cur_hp = 1;
    EXPECT_EQ(frames_hidden(), 16);
    EXPECT_TRUE(game().audio.playing(snd_hud_danger));
}

TEST_F(MarginHud, TheNeedleOvershootsButStopsDeadAtTheTop) {
    const auto swing = [&](double heat) {
        game().run.rocket_heat = heat;
        ui().rocket_pct = ui().rocket_pct_vel = 0;
        for (int frame = 0; frame < 12; ++frame) hud();
        return ui().rocket_pct;
    };
    EXPECT_NEAR(swing(0.6), 0.81, 0.01);
    EXPECT_EQ(swing(1), 1);
    EXPECT_EQ(ui().rocket_pct_vel, 0);
}

// The HUD is the first to draw in the canvas's margins, which no one else clears.
TEST_F(MarginHud, TheMarginsTurnBlackWhereTheHudNoLongerDraws) {
    constexpr Rect play_view{59, 22, 308, 196};
    const auto lit_margins = [&] {
        const Image& canvas = game().display.canvas;
        return lit_pixels(canvas, canvas.bounds()) - lit_pixels(canvas, play_view);
    };
    wait(5);  // Kept and covered from the frame before.
    EXPECT_GT(lit_margins(), 0);
    remove_ui_manager(game());
    wait(1);
    EXPECT_EQ(lit_margins(), 0);
}

TEST_F(MarginHud, AGlitchedHashStaysOnItsRow) {
    constexpr Rect below_readout{20, 144, 39, 20};
    game().run.rocket_heat = 1;
    for (int frame = 0; frame < 8; ++frame) {
        ui().rocket_pct = 1;
        ui().random_string = "##A";
        const Image gauge = picture_of(game(), [&] { draw_rocketbar(ui(), {41, 120}, 0); });
        EXPECT_EQ(lit_pixels(gauge, below_readout), 0);
    }
}

TEST_F(MarginHud, ADashEmptiesItsGaugeUntilItIsOver) {
    const double full = ui().dashindex;
    press(dash_key);
    EXPECT_LT(ui().dashindex, full / 2);
    wait(20);
    EXPECT_EQ(ui().dashindex, full);
}

TEST_F(MarginHud, TheRadarShowsNearEnemiesWhileItSweeps) {
    const auto radar = [&](bool blink) {
        return picture_of(game(), [&] { draw_sub_radar(game(), {38, 120}, 90, blink); });
    };
    const Image empty = radar(true);
    auto& frog = spawn<obj_frog>(player().position() + Vec2{128, 0});
    EXPECT_EQ(radar(true), empty);
    frog.x = player().x + 80;
    EXPECT_EQ(radar(true).at(48, 120), colors::white);
    EXPECT_EQ(radar(false), empty);
    frog.remove();

    UI_entersub(game());
    int sweeping = 0;
    for (int frame = 0; frame < 2 * 46; ++frame) {
        wait(1);
        sweeping += ui().radar_blink ? 1 : 0;
    }
    EXPECT_EQ(sweeping, 2 * 36);

    UI_exitsub(game());
    frames_to_settle();
    EXPECT_TRUE(ui().state == uistate_none);
}

// Most frames the margins are left as the frame before finished them, and only what was drawn over
// them is drawn again, or nothing; whatever changes in them alone, they must show what drawing them
// all afresh shows.
TEST_F(MarginHud, MarginsLeftAsTheyWereShowWhatDrawingThemAfreshShows) {
    constexpr Rect play_view{59, 22, 308, 196};
    const auto margins_of = [&](const Image& image) {
        Image picture = image;
        for (int y = play_view.y; y < play_view.y + play_view.height; ++y) {
            std::fill_n(picture.row(y) + play_view.x, play_view.width, colors::transparent);
        }
        return picture;
    };
    auto& boss = spawn<obj_frog>(player().position() + Vec2{128, 0});
    boss.hp_max = 68;
    boss.hp = 68;
    wait(120);  // For the cat to take in the frog.
    auto& manager = the<GAME_MANAGER>();
    const auto change = [&](std::string_view what, const std::function<void()>& make) {
        SCOPED_TRACE(what);
        // Both frames within one second of the clock in the margin, which the HUD keeps once it
        // has drawn the same twice.
        ASSERT_TRUE(wait_until([&] { return manager.second_timer > 8; }));
        wait(3);
        make();
        wait(1);
        EXPECT_TRUE(manager.kept.changed_known);
        const Image left = margins_of(game().display.canvas);
        const Image shown = margins_of(game().display.interface_layer);
        // Its seal broken, the canvas is taken to hold anything: all is drawn afresh.
        (void)game().display.canvas.row(0);
        wait(1);
        EXPECT_FALSE(manager.kept.changed_known);
        EXPECT_TRUE(margins_of(game().display.canvas) == left);
        EXPECT_TRUE(margins_of(game().display.interface_layer) == shown);
        wait(2);
    };
    change("the boss bar shown", [&] {
        game().run.boss_hud_target = boss;
        game().run.boss_hud_active = true;
    });
    change("the same again", [] {});
    change("a tick lost", [&] { boss.hp = 60; });
    change("the boss gone", [&] { game().run.boss_hud_target = nullptr; });
    change("the boss bar hidden", [&] { game().run.boss_hud_active = false; });
}

}  // namespace
