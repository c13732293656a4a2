/*
 * Sets the place and size of the display's views, for the editors and for the older dialogue
 * layout. The dialogue moves keep their progress in the views themselves, so they take one step
 * per call and the caller repeats them.
 */
#include "core/views.h"

#include <cmath>

namespace {

/// Tall enough for every row of the level editor's palette.
constexpr Size editor_view{640, 372};
constexpr Size editor_window{editor_view.width * 2, editor_view.height * 2};
constexpr Size dialog_view{276, 180};
constexpr int both_views_width = 320;

// Builds the view afresh and carries over only its target.
void lay_out(platform::View& view, Vec2 corner, Size size, Size port) {
    view = {.x = corner.x,
            .y = corner.y,
            .width = size.width,
            .height = size.height,
            .visible = true,
            .port = {0, 0, port.width, port.height},
            .target = view.target};
}

}  // namespace

void scr_views_editor(Game& game) {
    platform::Display& display = game.display;
    lay_out(display.views[0], {}, editor_view, editor_window);
    display.views[1].visible = false;
    display.window_size = editor_window;
    display.canvas = display.interface_layer = Image(editor_window, colors::black);
}

void scr_views_setup(Game& game) {
    lay_out(game.view(), {-view_margin, -view_margin}, dialog_view, dialog_view);
}

bool scr_views_dialog_return(Game& game) {
    auto& [play, strip] = game.display.views;
    // From a width of 320, 22 calls bring it to 276, and the next one settles the layout and
    // returns true.
    if (play.width <= dialog_view.width + 1) {
        scr_views_setup(game);
        return true;
    }
    // Moving by 1 while narrowing by 2 keeps the view's centre still. The strip takes up what is
    // given, so both widths still add up to 320.
    play.x += 1;
    play.width -= 2;
    play.port.width -= 2;
    strip.port.x = play.width;
    strip.width = strip.port.width = both_views_width - play.width;
    return false;
}

bool scr_views_dialog_center(Game& game) {
    constexpr double centred_x = -22;
    platform::View& play = game.display.views[0];
    play.width = play.port.width = both_views_width;
    if (play.x <= centred_x) {
        play.x = centred_x;
        return true;
    }
    play.x -= 1;
    return false;
}

void scr_views_dialog_slideout(obj_controller& quest) {
    constexpr double out_of_sight = 480;
    constexpr double goal = 490;
    constexpr double easing = 0.02;
    constexpr double least_step = 0.5;

    double& x = quest.game().view().x;
    if (x < out_of_sight) {
        // The fixed part keeps the move from dying away near the goal: at 0 the step is 9.8 + 0.5,
        // at 470 it is 0.4 + 0.5.
        x = std::lerp(x, goal, easing) + least_step;
    } else if (qu_trigger(quest)) {
        quest.game().restart();
    }
}
