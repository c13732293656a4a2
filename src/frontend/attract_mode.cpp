/*
 * Draws a slideshow that moves to the next picture each time the present one's animation ends, and
 * lays black bars and a boxed, waving line of text over it. The blink and the wave advance in
 * `draw`, not in `step`, so they keep the pace of drawing. Letting go of Enter, or of Start or A
 * on a pad, removes the object and does nothing else.
 */
#include <array>
#include <cmath>
#include <string_view>

#include "core/actor.h"
#include "fonts.h"
#include "sprites/frontend/attract.h"

namespace {

constexpr std::array pictures{spr_attract_run, spr_attract_suit, spr_attract_fight,
                              spr_attract_dive};
constexpr std::string_view invitation = "PRESS START";
constexpr double letter_width = 8;
constexpr double bar_share = 0.075;
constexpr double invitation_share = 0.75;  ///< How far down the scene it stands.
// Counted in draws, as is the next: the first change comes after this longer wait.
constexpr int first_blink_frames = 30;
constexpr int blink_frames = 25;
// In degrees.
constexpr double wave_speed = 5;
// At 30 degrees a letter a full wave spans 12 letters, a little more than the 11 in the text. At 5
// degrees a draw it repeats every 72 draws.
constexpr double wave_per_letter = 30;

/// Scenes of play under a blinking invitation, for a show floor. No scene places it.
struct obj_attract_mode : GameObject {
    std::size_t shown = 0;
    bool blink = false;
    int blink_timer = first_blink_frames;
    double wave_angle = 0;

    void create() override {
        const Size scene = game().scene().size;
        move_to({scene.width / 2.0, scene.height / 2.0});
        depth = 10;
        x_scale = 2;
        y_scale = 2;
        frame_speed = 0.125;
    }

    void step() override {
        const platform::Input& input = game().input;
        if (input.keyboard.released(keys::enter) ||
            input.pad.buttons.released(platform::PadButton::start) ||
            input.pad.buttons.released(platform::PadButton::a)) {
            remove();
        }
    }

    void animation_end() override {
        // Wraps round, so the last picture is followed by the first.
        shown = (shown + 1) % pictures.size();
        sprite = pictures[shown];
    }

    void draw() override {
        GameObject::draw();
        if (count_down(blink_timer)) {
            blink = !blink;
            blink_timer = blink_frames;
        }

        const Vec2 size(game().scene().size.width, game().scene().size.height);
        // Taken from the scene's height, so the bars keep their proportion: 240 high gives 18
        // each, with 2 more on the upper one. They come after the picture so as to cover its
        // edges.
        const double bar = size.y * bar_share;
        graphics().rectangle({0, 0}, {size.x, bar + 2}, {.color = colors::black});
        graphics().rectangle({0, size.y - bar}, size, {.color = colors::black});
        draw_invitation({size.x / 2, size.y * invitation_share});
    }

    void draw_invitation(Vec2 center) {
        // Half the text's size: 11 letters of 8 make 88, so 44 to either side of the centre.
        const Vec2 half{invitation.size() * letter_width / 2, 3};
        const auto box = [&](double margin, Color color) {
            const Vec2 reach = half + Vec2{margin, margin};
            graphics().rectangle(center - reach, center + reach, {.color = color});
        };
        // Painted from the largest inwards, each covering the middle of the one before. While
        // `blink` is on, the white box shows as a border 2 thick; otherwise all is black.
        box(9, colors::black);
        if (blink) box(8, colors::white);
        box(6, colors::black);

        wave_angle += wave_speed;
        for (int i = 0; i < std::ssize(invitation); ++i) {
            // Letters are placed one by one, since each has its own height on the wave. The first
            // stands at -42 from the centre and the last at 38.
            const Vec2 offset{2 - half.x + i * letter_width,
                              2 * std::sin(radians(wave_per_letter * i + wave_angle))};
            graphics().text(invitation.substr(i, 1), center + offset,
                            {.font = fnt_nesultra, .vertical = Align::center});
        }
    }
};

}  // namespace

void add_attract_mode(Catalogue& catalogue) {
    catalogue.object<obj_attract_mode, GameObject>("obj_attract_mode");
}
