/*
 * Lowers a wreck through a row of rubble on a first visit, and later lets it take the player up a
 * shaft. create picks the course from the room's state and the decoder; tick then lowers the wreck
 * and crushes rubble, or waits for the player and moves it. Crushing calls remove, which leads
 * through obj_wall2::on_remove to the rubble's own break_apart.
 */
#include "world/breakable/wreck.h"

#include <cmath>

#include "core/effects.h"
#include "player/services.h"
#include "sounds/common.h"
#include "sounds/world/breakable.h"
#include "sprites/effects.h"
#include "sprites/world/ground.h"
#include "sprites/world/wreck.h"
#include "world/breakable/rock.h"
#include "world/services.h"

namespace {

constexpr double wreck_depth = -10;
constexpr double first_momentum = 2;
constexpr double momentum_loss = 0.01;
constexpr double rock_drag = 0.1;
constexpr double shaft_offset = 168;
constexpr double shaft_top = -2;
constexpr int rubble_puffs = 16;

struct obj_wreckage_rubble : obj_wall2 {
    void create() override {
        obj_wall2::create();
        particlesprite = spr_rubblepart;
    }

    void break_apart() override {
        Game& game = this->game();
        game.audio.fade(game.restart_sound(GrenadeExplode, 100, {0.5, 0.6}), 1 / 1.4);
        game.audio.fade(game.restart_sound(GrenadeBlowup_Layer2, 100, {0.4, 0.6}), 0.5);
        game.restart_sound(rock_crumble, 100, {0.8, 1.2});

        burst_dust(rubble_puffs, depth - 2);
        const int pieces = game.sprites[particlesprite].frames;
        for (int number = 0; number < pieces; ++number) throw_piece(number);
    }

    /// Always to the left, away from where the cat will land.
    void throw_piece(int number) const {
        auto& piece = spawn<obj_rubblepart>({-cell_size / 2.0, 0});
        piece.iindex = number;
        // A lower depth is nearer the viewer. Rubble at -11 gives one piece in four a depth of -7,
        // behind the wreck at -10, and the rest -13, in front of it.
        piece.depth = depth + (random().one_in(4) ? 4 : -2);
        const double force = 1 + number / 4.0;
        piece.hspd = -std::abs(piece.hspd) * random().real(0.7, 0.8) * force;
        piece.vspd *= random().real(0.6, 0.7) * force;
    }
};

bool player_stands(const Game& game) {
    const auto* player = game.first<obj_player>();
    return player && player->grounded;
}

}  // namespace

void obj_wreckage::create() {
    obj_wall::create();
    depth = wreck_depth;
    extends_past_edge = false;
    // Any room state but visited starts the fall. A visited room without the decoder keeps the
    // wreck whole and in place, where fall returns at once each tick.
    if (get_room_state(game()) != RoomState::visited) {
        begin_fall();
    } else if (game().progress.decoder_discovered) {
        sprite = spr_wreckage_broken;
        state = player_stands(game()) ? State::breached : State::awaiting_player;
    }
}

void obj_wreckage::tick() {
    switch (state) {
        case State::whole:
            fall();
            crush_rubble();
            break;
        case State::breached:
            if (auto* caught = touching<obj_player>())
                caught->move_to({x + shaft_offset, shaft_top});
            break;
        case State::awaiting_player:
            if (player_stands(game())) state = State::breached;
            break;
    }
}

void obj_wreckage::turn_solid() {
    mask = spr_wreckage;
}

void obj_wreckage::begin_fall() {
    // The row is placed relative to the wreck's resting position, so it must be spawned before y
    // is raised by the wreck's height.
    for (int along = 0; along < screen_width; along += cell_size) {
        spawn<obj_wreckage_rubble>(Vec2(along, 0)).depth = depth - 1;
    }
    momentum = first_momentum;
    y = ytemp = y - height();
    mask = spr_none;
}

void obj_wreckage::fall() {
    const double ytar = start_position().y;
    if (y >= ytar) {
        y = ytar;
        return;
    }
    // Steps start at 1.9 and shrink by 0.01 a tick, which adds up to about 181 before they would
    // turn upward; the wreck's height must stay below that for it to land.
    ytemp += momentum - rock_drag;
    momentum -= momentum_loss * sign(momentum);
    y = std::round(ytemp);
}

void obj_wreckage::crush_rubble() const {
    const Vec2 corner = position() - Vec2{cell_size / 2.0, cell_size / 2.0};
    const Vec2 opposite = corner + Vec2{width() - 1, height() - 1};
    // At most one piece of rubble goes each tick, so the row breaks up in succession.
    if (auto* rubble = game().in_rectangle<obj_wreckage_rubble>(corner, opposite)) rubble->remove();
}

void add_wreck(Catalogue& catalogue) {
    catalogue.object<obj_wreckage, obj_wall>("obj_wreckage");
    catalogue.object<obj_wreckage_rubble, obj_wall2>("obj_wreckage_rubble");
}
