/*
 * Runs the empty suit from the moment it opens until the cat climbs back in. The leaving routine
 * spawns it, waits for its opening animation to stop, then sets the cat on a ledge and returns
 * control. The suit itself parks or falls, and a cat that comes close to the parked suit starts
 * the entering animation, whose end puts the player in the suit and removes this instance. Its
 * place is kept in the progress, one to a map, so that it can be built again later.
 */
#include "player/parked_suit.h"

#include <algorithm>

#include "core/effects.h"
#include "hud/services.h"
#include "player/movement.h"
#include "player/services.h"
#include "player/slots.h"
#include "sounds/player/cat.h"
#include "sounds/player/suit.h"
#include "sprites/player/cat.h"
#include "sprites/player/suit.h"
#include "sprites/player/turret.h"
#include "world/breakable/rock.h"
#include "world/map/room_ids.h"
#include "world/platforms/bridge.h"
#include "world/services.h"

namespace {

using State = obj_vacant_suit::State;

constexpr double suit_depth = -5;
constexpr double opening_speed = 0.25;
constexpr double entering_speed = 0.3;
constexpr double cat_ahead = 15;
constexpr Vec2 ledge_offset{0, 2};
constexpr double cat_above_ledge = 6;
constexpr double boarding_reach = 10;
constexpr double fall_pull = 0.1;
constexpr double fastest_fall = 6;

// ---- The record ----

/// Stores the screen that the suit stands on, which need not be the entered one, and its place
/// there.
void record(const obj_vacant_suit& suit) {
    Game& game = suit.game();
    RoomId room = game.progress.current_room;
    // Rounded down, not towards zero: a suit at x -20 is on the screen to the left, column -1,
    // where a plain cast would give 0.
    room.column += static_cast<int>(std::floor(suit.x / screen_width));
    room.row += static_cast<int>(std::floor(suit.y / screen_height));
    // Measured from the corner of the suit's own screen. place_parked_suit adds that corner back,
    // so the record holds whichever screen is entered.
    const Vec2 place = suit.position() - corner_of(game, room);

    const int map = current_map(game);
    game.progress.vacant_suit_room[map] = room;
    game.progress.vacant_suit_x[map] = place.x;
    game.progress.vacant_suit_y[map] = place.y;
    game.progress.vacant_suit_xscale[map] = suit.x_scale;
}

/// Rock that was blasted away has grown back with the area. It goes, unless it is the floor.
void clear_of_rock(obj_vacant_suit& suit) {
    for (obj_wall2& rock : suit.game().all<obj_wall2>()) {
        if (!suit.overlaps(rock)) continue;
        // The box is read anew for each rock, as an earlier one may have lifted the suit.
        if (rock.y < suit.bounds().bottom) {
            rock.remove_quietly();
        } else {
            while (suit.overlaps(rock)) suit.y -= 1;
        }
    }
}

// ---- The ledge ----

void remove_ledge(obj_vacant_suit& suit) {
    // May be called at any time and more than once, since an empty reference is skipped.
    if (suit.gunplat) suit.gunplat->remove_quietly();
    suit.gunplat = nullptr;
}

obj_wall& lower_ledge(obj_vacant_suit& suit) {
    auto& ledge = suit.spawn<obj_wall>(ledge_offset);
    ledge.sprite = ledge.mask = spr_suit_platform;
    ledge.x_scale = suit.x_scale;
    ledge.visible = false;
    suit.gunplat = ledge;
    return ledge;
}

/// A cat that is climbing back in must not be held by the ledge.
void yield_ledge(obj_wall& ledge, const obj_player& player) {
    // The real mask goes back on before the test. With the empty one still in place nothing would
    // overlap, and the ledge would never turn solid again.
    ledge.mask = spr_suit_platform;
    if (ledge.overlaps(player)) ledge.mask = spr_mask_none;
}

// ---- Leaving ----

void open_suit(obj_player& player) {
    UI_exitmech(player.game());
    // Spawned before the cat is moved, so that the suit stays where the player stood.
    auto& suit = player.spawn<obj_vacant_suit>();
    suit.x_scale = player.x_scale;
    record(suit);
    // At 15 ahead, the cat is within the 16 that request_dismount found free.
    player.x += cat_ahead * sign(player.x_scale);
    player.game().play_sound(ExitSuit, 100, {0.8, 0.9});
}

void step_onto_ledge(obj_player& player, obj_vacant_suit& suit) {
    Game& game = player.game();
    record(suit);
    // With the suit at y 100, the ledge is at 102 and the cat at 96.
    player.y = lower_ledge(suit).y - cat_above_ledge;
    game.play_sound(CatMeow, 100);
    become_cat(player);
    player.move_state = scr_cat_ground;
    // Has to follow become_cat, so that the walls are tested against the cat's body and not the
    // suit's.
    rise_out_of_wall(player);

    const auto* box = game.first<obj_hud>();
    if (box && box->dialog_mode) {
        player_auto(game);
    } else {
        player_play(game);
    }
}

// ---- Entering ----

bool cat_is_at_hatch(const obj_vacant_suit& suit, const obj_player& player) {
    // Overlap alone is not enough. The cat gets out 15 ahead, beyond the reach of 10, so a suit
    // that has just parked does not take it straight back in.
    return player.vehicle == vehicle_kind::cat && suit.overlaps(player) &&
           distance(suit.position(), player.position()) < boarding_reach;
}

void climb_in(obj_vacant_suit& suit, obj_player& player) {
    player_auto(suit.game());
    player.visible = false;
    start_boarding(player);
    suit.show(spr_plr_vacant_suit_enter, entering_speed);
    suit.state = State::animating;
    UI_entermech(suit.game());
}

void power_up(obj_vacant_suit& suit) {
    if (auto* player = suit.game().first<obj_player>()) {
        player_put_in_suit(*player, sign(suit.x_scale));
        player->move_to(suit.position());
        player_play(suit.game());
    }
    suit.remove();
}

// ---- The suit's states ----

void animate(obj_vacant_suit& suit) {
    suit.animate_actor();
    if (suit.iindex < suit.last_frame()) return;

    // This zero is also the signal on which scr_cat_vacate_suit lets the cat step out.
    suit.frame_speed = 0;
    suit.iindex = suit.last_frame();
    // Opening and entering both end here, and the sprite tells them apart.
    if (suit.sprite != spr_plr_vacant_suit) {
        power_up(suit);
    } else if (suit.on_ground()) {  // Its ledge lies outside its box, so that is never the ground.
        suit.state = State::parked;
    } else {
        suit.state = State::falling;
        remove_ledge(suit);
    }
}

bool held_up(const obj_vacant_suit& suit, double dy) {
    return suit.blocked(0, dy) || suit.touching<obj_bridgenode>(0, dy);
}

void fall(obj_vacant_suit& suit) {
    // Landing goes back through `animating`, whose frame is already the last. The next tick
    // therefore parks the suit if on_ground agrees, or sends it back to falling.
    if (held_up(suit, 1)) {
        record(suit);
        suit.vspd = 0;
        suit.state = State::animating;
        return;
    }
    remove_ledge(suit);
    suit.y += suit.vspd;
    if (held_up(suit, 0)) {
        // The fall moves by its whole speed and may end inside the floor. From a whole pixel, the
        // suit is then raised until nothing holds it.
        suit.y = platform::to_pixel(suit.y);
        slide_until(suit, {0, -1}, [&] { return !held_up(suit, 0); });
    }
    // Raised after the move, so the first tick of a fall moves by 0, the next by 0.1, and so on up
    // to 6.
    suit.vspd = std::min(suit.vspd + fall_pull, fastest_fall);
}

}  // namespace

void obj_vacant_suit::create() {
    depth = suit_depth;
    auto* player = game().first<obj_player>();
    // The player's move routine tells a suit that is being opened from one that is rebuilt from
    // the progress.
    if (player && player->move_state == scr_cat_vacate_suit) {
        // The opening animation draws the cat and the gun.
        frame_speed = opening_speed;
        player->visible = false;
        player->sprite = spr_cat_walk;
        player->mask = spr_cat_idle;
        show_gun(game(), false);
    } else {
        // A rebuilt suit starts on its last frame, so its first tick goes straight on to parked or
        // falling.
        frame_speed = 0;
        iindex = last_frame();
    }
}

void obj_vacant_suit::room_start() {
    for (obj_wall& wall : game().all<obj_wall>()) wall.make_way_for(*this);
    clear_of_rock(*this);
}

void obj_vacant_suit::tick() {
    auto* player = game().first<obj_player>();
    // Negative is upwards: the ledge goes as soon as the cat jumps, and no new one is lowered
    // until the suit is left again.
    if (player && player->vspd < 0) remove_ledge(*this);

    switch (state) {
        case State::animating:
            animate(*this);
            if (player && gunplat) yield_ledge(*gunplat, *player);
            break;
        case State::falling: fall(*this); break;
        case State::parked:
            if (player && cat_is_at_hatch(*this, *player)) climb_in(*this, *player);
            break;
    }
}

void obj_vacant_suit::on_remove() {
    remove_ledge(*this);
}

// Runs once a tick and keeps no state of its own. No suit means that it has to be opened, a
// running animation means wait, and a stopped one lets the cat out. It takes the first suit it
// finds, so it counts on there being no other.
void scr_cat_vacate_suit(obj_player& player) {
    auto* suit = player.game().first<obj_vacant_suit>();
    if (!suit) {
        open_suit(player);
    } else if (suit->frame_speed == 0) {
        step_onto_ledge(player, *suit);
    }
}

void place_parked_suit(Game& game) {
    const auto* player = game.first<obj_player>();
    if (!player || player->vehicle == vehicle_kind::suit) return;

    const int map = current_map(game);
    const auto& room = game.progress.vacant_suit_room[map];
    const auto& x = game.progress.vacant_suit_x[map];
    const auto& y = game.progress.vacant_suit_y[map];
    // All three are needed, so dismiss_parked_suit can void the record by clearing the room alone.
    if (!room || !x || !y) return;

    auto& suit = game.create<obj_vacant_suit>(corner_of(game, *room) + Vec2{*x, *y});
    suit.x_scale = game.progress.vacant_suit_xscale[map].value_or(1) < 0 ? -1 : 1;
    // Called by hand, so that walls and regrown rock are dealt with as soon as the suit stands
    // there.
    suit.room_start();
}

void dismiss_parked_suit(Game& game) {
    for (obj_vacant_suit& suit : game.all<obj_vacant_suit>()) {
        suit.spawn<obj_hidecloud>();
        suit.remove();
    }
    game.progress.vacant_suit_room[current_map(game)].reset();
}

void add_parked_suit(Catalogue& catalogue) {
    catalogue.object<obj_vacant_suit, ACTOR>("obj_vacant_suit");
}
