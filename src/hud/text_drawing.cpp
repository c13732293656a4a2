#include "hud/text_drawing.h"

#include <algorithm>
#include <cmath>

#include "core/quest.h"
#include "core/screen_effects.h"
#include "core/text.h"
#include "fonts.h"
#include "platform/utf8.h"
#include "sprites/hud/buttons.h"

namespace {

constexpr double rattle_per_shake_frame = 0.135;
constexpr double nervous_tremble = 0.8;
constexpr int gap_after_label = 2;

/// A cap with no label carries its name, or its symbol, in its own picture.
bool is_blank(std::string_view label) {
    return std::ranges::all_of(label, [](char letter) { return letter == ' '; });
}

/// The first and last columns of a frame that hold paint; none when `last` is below `first`.
struct Columns {
    int first = 0;
    int last = -1;
};

Columns painted_columns(const Image& frames, const platform::Sprite& shape, int frame) {
    Columns paint{shape.width, -1};
    const int top = frame * shape.height;
    for (int y = top; y < top + shape.height && y < frames.height(); ++y) {
        for (int x = 0; x < shape.width && x < frames.width(); ++x) {
            if (frames.at(x, y).alpha == 0) continue;
            paint.first = std::min(paint.first, x);
            paint.last = std::max(paint.last, x);
        }
    }
    return paint;
}

/// Walks through a text, drawing as it goes.
class Pen {
public:
    Pen(Game& game, Vec2 origin, Color color) : game_(game), origin_(origin), color_(color) {
        game.graphics.font = language_font(game);
        if (const auto* shake = game.first<obj_shake>()) rattle_ = shake->frames_left();
    }

    /// How far it has come along its row.
    double advance() const { return offset_.x; }

    void new_row(int extra_spacing = 0) {
        const int row = game_.graphics.text_height("#") + game_.text.text_v_spacing;
        offset_ = {0, offset_.y + row + extra_spacing};
    }

    void write(char32_t character, double drop = 0) { write({&character, 1}, drop); }

    void write(std::u32string_view run, double drop = 0) {
        game_.graphics.text(platform::encode_utf8(run), place(drop),
                            {.color = color_, .hash_breaks_line = false});
        offset_.x += game_.host.fonts.advance(game_.graphics.font, run);
    }

    void button(SpriteId sheet, int frame, std::string_view label) {
        const double drop = -game_.text.ui_text_offset;
        if (is_blank(label)) {
            own_face_cap(sheet, frame, place(drop));
            return;
        }
        const int label_width = game_.host.fonts.width(fnt_nesultra, label);
        const int letter_width = game_.host.fonts.width(fnt_nesultra, " ");

        // A cap holds one letter. Under a longer name, overlapping copies make a wider one.
        const Vec2 cap = place(drop);
        game_.graphics.sprite(sheet, frame, cap);
        for (int shift = 1; shift <= label_width - letter_width; ++shift) {
            game_.graphics.sprite(sheet, frame, {cap.x + shift, cap.y});
        }
        game_.graphics.text(label, place(drop), {.font = fnt_nesultra, .color = colors::black});
        offset_.x += label_width + gap_after_label;
    }

private:
    /// A cap whose picture carries its name, such as the space bar, is wider than one letter: it
    /// starts at the pen and takes its own width, so that the words on either side keep their gap.
    void own_face_cap(SpriteId sheet, int frame, Vec2 at) {
        const platform::Sprite& shape = game_.host.sprites[sheet];
        const Columns paint = painted_columns(game_.host.sprites.picture(sheet), shape, frame);
        if (paint.last < paint.first) return;
        game_.graphics.sprite(sheet, frame, {at.x + shape.origin.x - paint.first, at.y});
        offset_.x += paint.last - paint.first + 1;
    }

    Vec2 place(double drop) const {
        const Vec2 still = origin_ + offset_ + Vec2{0, drop};
        if (rattle_ <= 0) return still;
        const double reach = rattle_ * rattle_per_shake_frame;
        return still + Vec2{game_.random.real(-reach, reach), game_.random.real(-reach, reach)};
    }

    Game& game_;
    Vec2 origin_;
    Color color_;
    Vec2 offset_;
    int rattle_ = 0;
};

double style_drop(const dialog_text_style& style, double advance, platform::Random& random) {
    switch (style.dialog_style) {
        case DialogStyle::wavy: {
            const double phase = advance * style.dialog_style_wavy_spread / 4;
            return std::sin(style.dialog_style_wavy_angle + phase) * style.dialog_style_wavy_mag;
        }
        case DialogStyle::nervous: return random.real(-nervous_tremble, nervous_tremble);
        default: return 0;
    }
}

void write_placeholder(Pen& pen, const obj_controller& quest) {
    if (quest.dialog_controller_sprite) {
        pen.button(quest.dialog_controller_sprite, quest.dialog_controller_frame,
                   quest.dialog_variable);
    } else {
        pen.write(platform::decode_utf8(quest.dialog_variable));
    }
}

}  // namespace

void scr_draw_text_pos(Game& game, std::string_view text, Vec2 at, Color color) {
    Pen pen(game, at, color);
    for (const char32_t character : platform::decode_utf8(text)) {
        if (character == U'#') {
            pen.new_row();
        } else {
            pen.write(character);
        }
    }
}

void scr_draw_dialog_pos(Game& game, dialog_text_style& style, std::u32string_view text, Vec2 at) {
    if (style.dialog_style == DialogStyle::wavy) {
        style.dialog_style_wavy_angle += style.dialog_style_wavy_speed;
    }
    const auto* quest = style.plain_brackets ? nullptr : game.first<obj_controller>();

    Pen pen(game, at, colors::white);
    std::size_t taught = 0;
    for (const char32_t character : text) {
        if (character == U'#') {
            pen.new_row(style.button_icon_offset);
        } else if (character == U'@') {
            pen.write(U'#');
        } else if (character == U'[' && taught < style.taught_buttons.size()) {
            // Looked up as it is drawn, so a rebound key or a new controller shows at once.
            const ButtonPrompt prompt = dialog_prompt_for(game, style.taught_buttons[taught++]);
            pen.button(spr_button_icons, prompt.frame, prompt.name);
        } else if (character == U'[' && quest) {
            write_placeholder(pen, *quest);
        } else {
            pen.write(character, style_drop(style, pen.advance(), game.random));
        }
    }
}

char random_char(platform::Random& random) {
    constexpr std::string_view table = "ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890!@#$%^&*()-+=?.";
    return table[random.whole(0, static_cast<int>(table.size()) - 1)];
}
