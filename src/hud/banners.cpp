/*
 * Moves the notification banners and draws each kind. Banner::end_step does the moving, by state,
 * with numbers that each kind supplies through spring(); the kinds themselves mostly draw at
 * dialogposition. The item and save banners draw on the HUD's surface, the end banner in the
 * world. Sliding in ends by itself in the resting state, and sliding out ends with the banner's
 * removal.
 */
#include "hud/banners.h"

#include <cmath>

#include "core/music.h"
#include "core/text.h"
#include "hud/layer.h"
#include "hud/services.h"
#include "hud/text_drawing.h"
#include "hud/wrapping.h"
#include "platform/utf8.h"
#include "sprites/hud/frames.h"

namespace {

constexpr double duck_ms = 500;

/// It rests as soon as its speed has run out.
void slide_in(Banner& banner) {
    constexpr double acceleration = 0.2;
    constexpr double leaving_speed = -2;

    const Banner::Spring spring = banner.spring();
    const int heading = sign(banner.dialogv);
    // Up to the turn the banner gains speed; past it the speed is braked towards 0.
    banner.dialogv += banner.dialogposition > spring.turn ? -acceleration * heading : acceleration;
    banner.dialogposition += banner.dialogv;
    // On top of its speed the banner covers a share of the way left. An item's banner starts at
    // -104 with speed 2: the first frame adds 2.2, giving -101.8, and then a quarter of the 138.8
    // to its rest at 37, giving -67.1.
    banner.dialogposition += (spring.rest - banner.dialogposition) * spring.pull;
    banner.frame_speed -= spring.animation_slowdown;
    // A speed of exactly 0 counts as run out too, since its sign differs from the heading.
    if (sign(banner.dialogv) == heading) return;

    banner.state = Banner::State::resting;
    banner.dialogposition = spring.rest;
    // Set now for the way out, as slide_out only adds to the speed it finds.
    banner.dialogv = leaving_speed;
    banner.frame = banner.frame_speed = 0;
}

void slide_out(Banner& banner) {
    constexpr double acceleration = 0.4;
    constexpr double away = -120;
    constexpr double pull = 0.05;
    constexpr double gone = -118;

    banner.dialogv -= acceleration;
    banner.dialogposition += banner.dialogv;
    banner.dialogposition += (away - banner.dialogposition) * pull;
    // The limit lies a little short of the place the pull aims at, so the banner needn't reach
    // that place to be removed. From 37 the first frame out gives 34.6 by speed and about 26.9
    // after the pull.
    if (banner.dialogposition < gone) banner.remove();
}

}  // namespace

// spring() is virtual, so it is asked here and not in a constructor, where the derived kind's
// numbers could not be had yet.
void Banner::create() {
    dialogposition = spring().start;
    dialogv = spring().speed;
    music_duck(game(), spring().music_duck, duck_ms);
}

void Banner::end_step() {
    if (state == State::sliding_in) {
        slide_in(*this);
    } else if (state == State::sliding_out) {
        slide_out(*this);
    }
}

// ---- An item ----

Banner::Spring obj_item_notification::spring() const {
    return {.start = -104,
            .speed = 2,
            .turn = 0,
            .rest = 37,
            .pull = 0.25,
            .animation_slowdown = 0.005,
            .music_duck = 0.5};
}

void obj_item_notification::draw_end() {
    // A banner that may not draw still moves, as end_step doesn't ask about the layer.
    if (!hud_layer_is_free(game())) return;
    const auto layer = graphics().draw_to(game().run.hudsurf);
    draw_dialog_panel(graphics(), dialogposition - 6, obj_hud::usual_height,
                      {sprite, sprite_info().frame_at(frame)});
    scr_draw_text_pos(game(), itemname, {dialogposition + 20, 28.0 + game().text.text_offset});
}

void notify_item_get(Game& game, SpriteId icon, int line) {
    auto& banner = game.create<obj_item_notification>();
    banner.sprite = icon;
    const std::u32string name = platform::decode_utf8(loc_read_line(game, line));
    // Wrapped once here and not at each drawing. Decoding first lets the wrapping work on whole
    // characters instead of bytes.
    banner.itemname = platform::encode_utf8(wrap_text(game, name, dialog_text_width).text);
}

void dismiss_item_notification(Game& game) {
    // The banner goes at once, without sliding out.
    game.remove_all<obj_item_notification>();
}

bool item_notification_shows(const Game& game) {
    return game.exists<obj_item_notification>();
}

// ---- A save ----

Banner::Spring obj_save_notification::spring() const {
    return {.start = -120,
            .speed = 2,
            .turn = 20,
            .rest = 96,
            .pull = 0.25,
            .animation_slowdown = 0.005,
            .music_duck = 0.7};
}

void obj_save_notification::draw_end() {
    if (!hud_layer_is_free(game())) return;
    const auto layer = graphics().draw_to(game().run.hudsurf);
    const Vec2 corner{dialogposition, 70};
    draw_frame3(graphics(), corner, corner + Vec2{120, 30});
    // A square over the left end of the wide frame, to hold the icon.
    draw_frame3(graphics(), corner, corner + Vec2{30, 30});
    graphics().sprite(sprite, frame, corner + Vec2{3, 3});
    scr_draw_text_pos(game(), "Game Saved!", corner + Vec2{36, 9});
}

// ---- The end ----

Banner::Spring obj_end_notification::spring() const {
    return {.start = -104,
            .speed = 3.5,
            .turn = 20,
            .rest = 190,
            .pull = 0.15,
            .animation_slowdown = 0.05,
            .music_duck = 0.7};
}

void obj_end_notification::create() {
    // Without this call the banner would start at 0 with no speed, and the music would not be
    // ducked.
    Banner::create();
    depth = -100;
}

void obj_end_notification::end_step() {
    constexpr double acc = 0.01;
    constexpr double acc2 = 0.06;

    Banner::end_step();
    angle += acc;
    angle2 += acc2;
}

void obj_end_notification::draw() {
    // The top, the bottom and the text ride the same waves, a little out of step.
    const auto bob = [&](double lead) {
        // The waves add up to 3 at most either way. A lead of 0.1 puts the top edge 10 frames
        // ahead on the slow wave, which turns by 0.01 a frame, but under 2 frames ahead on the
        // quick one.
        return 2 * std::sin(angle + lead) + std::sin(angle2 + lead);
    };
    // The view's x is added so that the banner keeps its place across the screen; the heights are
    // the world's own.
    const double left = game().view().x + dialogposition;
    draw_frame3(graphics(), {left, 30 + bob(0.1)}, {left + 59, 48 + bob(0)});
    scr_draw_text_pos(game(), "the end", {left + 6, 33 + bob(-0.1)});
}

void add_banners(Catalogue& catalogue) {
    catalogue.object<Banner, GameObject>("Banner");
    catalogue.object<obj_item_notification, Banner>("obj_item_notification");
    catalogue.object<obj_save_notification, Banner>("obj_save_notification");
    catalogue.object<obj_end_notification, Banner>("obj_end_notification");
}
