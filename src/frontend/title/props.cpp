#include "frontend/title/props.h"

#include <array>
#include <cmath>

#include "frontend/services.h"
#include "frontend/title/menu_cat.h"
#include "frontend/title/title_manager.h"
#include "sounds/frontend.h"
#include "sounds/world/save_station.h"
#include "sprites/frontend/title.h"
#include "sprites/world/consoles.h"
#include "sprites/world/save_station.h"
#include "world/wall.h"

namespace {

constexpr int sound_priority = 100;

// From back to front. The cat is at 0.
constexpr double scenery_depth = 100;
constexpr double prop_depth = 10;
constexpr double word_depth = -5;

/// A star that twinkles over the sky, some frames ahead of the sky's turn.
struct Twinkle {
    SpriteId sprite;
    Vec2 at;
    int phase = 0;
};

constexpr Twinkle twinkles[] = {
#include "sprites/frontend/title_layout.inc"
};

/// The largest pictures of the title, which would take several frames' time to read at once. The
/// largest is read first, while little else is held.
constexpr std::array large_pictures{spr_title_stars,          spr_title_land,   spr_title_hero_cat,
                                    spr_title_mechtrel_shine, spr_title_ground, spr_title_hero,
                                    spr_title_mechtrel,       spr_title_parlo};

/// A word of the title. It slides in from its side of the screen and bobs against the other word.
struct par_title_logos : GameObject {
    static constexpr double offstage = 320;
    static constexpr double easing = 0.1;
    static constexpr double bob_height = 3;

    int side = -1;
    double target_x_centered = 0;
    double xstart = 0;
    double target_x = 0;
    int ticker = 0;

    void enter(int from_side, double place) {
        side = from_side;
        target_x = target_x_centered = place;
        x = xstart = place + side * offstage;
        depth = word_depth;
        frame_speed = 0.1;
    }

    void step() override {
        x += (target_x - x) * easing;
        ticker = (ticker + 1) % 360;
        y = start_position().y - side * bob_height * std::sin(radians(2 * ticker));
    }
};

struct obj_title_parlo : par_title_logos {
    void create() override { enter(-1, 112); }
};

/// Its own sprite is the light that runs along it, drawn over the word.
struct obj_title_mechtrel : par_title_logos {
    void create() override {
        enter(1, 288);
        ticker = 180;
    }

    void draw() override {
        graphics().sprite(spr_title_mechtrel, 0, position(), look());
        par_title_logos::draw();
    }
};

/// The terminal at which the cat works while the options are open.
struct obj_title_computer : GameObject {
    bool on = false;

    void create() override {
        depth = prop_depth;
        frame_speed = 0;
    }

    void step() override {
        if (on == (sprite.get() != spr_terminal_idle)) return;
        game().play_sound(on ? snd_monitor_on : snd_savepoint_stepoff, sound_priority);
        sprite = on ? spr_terminal_turning_on : spr_terminal_idle;
        frame = 0;
        frame_speed = on ? 0.2 : 0;
    }

    void animation_end() override { sprite = spr_terminal_text; }
};

/// A save station that only lights up.
struct obj_title_savepoint : obj_wall {
    bool pressed = false;

    void create() override {
        obj_wall::create();
        depth = prop_depth;
    }

    void step() override {
        const auto* cat = game().first<obj_menu_cat>();
        if (!cat || cat->inactive) return;
        const bool touched = overlaps(*cat, 0, -1);
        if (touched == pressed || (touched && !cat->grounded)) return;
        pressed = touched;
        iindex = pressed ? 1 : 0;
        game().play_sound(pressed ? snd_savepoint_stepon : snd_savepoint_stepoff, sound_priority);
    }
};

struct obj_title_ground : obj_wall {
    void create() override { depth = scenery_depth; }
};

/// The sky and the land. They dim behind a page of text.
struct obj_title_scenery : GameObject {
    static constexpr double dimmed = 0.6;

    double shade = 0;

    void create() override {
        depth = scenery_depth + 1;
        frame_speed = 0;
    }

    void step() override {
        const auto* title = game().first<TITLE_MANAGER>();
        const bool behind_page = title && title->state != title_menu_state::main_menu;
        shade = approach(shade, behind_page ? dimmed : 0, 0.04);
    }

    void draw() override {
        const Size size = game().scene().size;
        // The stars stay when all else falls away.
        draw_sky();
        GameObject::draw();
        graphics().rectangle({}, Vec2(size.width, size.height),
                             {.color = colors::black, .alpha = shade});
    }

    void draw_sky() {
        static constexpr double twinkles_a_second = 3;
        const double turn = game().milliseconds() / 1000 * twinkles_a_second;
        graphics().sprite(spr_title_stars, 0, {});
        // A kind is looked up as the layout comes to it, once a frame as it lists each together.
        // A phase moves a star by whole frames.
        SpriteId kind;
        int first_frame = 0;
        int frames = 1;
        for (const Twinkle& twinkle : twinkles) {
            if (twinkle.sprite != kind) {
                kind = twinkle.sprite;
                const platform::Sprite& sprite = game().sprites[kind];
                first_frame = sprite.frame_at(turn);
                frames = sprite.frames;
            }
            graphics().sprite(kind, (first_frame + twinkle.phase) % frames, twinkle.at);
        }
    }
};

/// The cat in its suit, up close. Its own sprite is the cat; the suit's lens turns with it.
struct obj_title_hero : GameObject {
    void create() override {
        depth = prop_depth;
        frame_speed = 0.08;
    }

    void draw() override {
        graphics().sprite(spr_title_hero, 0, position(), look());
        graphics().sprite(spr_title_hero_lens, frame, position(), look());
        GameObject::draw();
    }
};

}  // namespace

void read_title_ahead(Game& game) {
    game.sprites.read_ahead(large_pictures);
}

void show_title_words(Game& game, bool shown) {
    for (auto& word : game.all<par_title_logos>()) {
        word.target_x = shown ? word.target_x_centered : word.xstart;
    }
}

void switch_title_computer(Game& game, bool on) {
    for (auto& computer : game.all<obj_title_computer>()) computer.on = on;
}

void add_title_props(Catalogue& catalogue) {
    catalogue.object<par_title_logos, GameObject>("par_title_logos");
    catalogue.object<obj_title_parlo, par_title_logos>("obj_title_parlo");
    catalogue.object<obj_title_mechtrel, par_title_logos>("obj_title_mechtrel");
    catalogue.object<obj_title_computer, GameObject>("obj_title_computer");
    catalogue.object<obj_title_savepoint, obj_wall>("obj_title_savepoint");
    catalogue.object<obj_title_ground, obj_wall>("obj_title_ground");
    catalogue.object<obj_title_scenery, GameObject>("obj_title_scenery");
    catalogue.object<obj_title_hero, GameObject>("obj_title_hero");
}
