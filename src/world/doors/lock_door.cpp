/*
 * Carries a lock room from open doors to a fight and back. scr_init_autodoors must arm the doors
 * first, or tick ignores the player. Entering one segment sets all of them to entered;
 * begin_closing_doors then rolls them shut from the top, and each is replaced by a closed one. The
 * last to shut runs unhide_event. Once linked, the masters ask their trigger every tick, and the
 * first yes opens every door; the last segment to go gives back music and control.
 */
#include "world/doors/lock_door.h"

#include <utility>

#include "core/effects.h"
#include "core/game_manager.h"
#include "core/music.h"
#include "core/screen_effects.h"
#include "enemies/services.h"
#include "music.h"
#include "player/services.h"
#include "sounds/world/doors.h"
#include "sprites/world/doors.h"
#include "world/doors/door_segments.h"
#include "world/services.h"

using namespace door_segments;

namespace {

using State = obj_door_auto_U::State;

constexpr double side_angle = 90;
constexpr int frames_to_link_all = 2;
constexpr int opening_shake = 3;
constexpr double hush_time = 500;  // Milliseconds.
constexpr double theme_return_time = 2000;
constexpr int pleased_frames = 60;

// ---- Shutting ----

/// Looks along the column, and failing that along the row.
obj_door_auto_U* find_open_neighbour(obj_door_auto_U& door, int way) {
    // way is 1 for below or right and -1 for above or left. The column wins when both have a
    // neighbour.
    if (auto* found = segment_beside(door, {0, way * link_reach})) return found;
    auto* found = segment_beside(door, {way * link_reach, 0});
    if (found) door.on_side = true;
    return found;
}

void roll_down(obj_door_auto_U& door) {
    door.iindex -= 1;
    door.set_timer(roll_timer, frames_per_step);
    door.game().restart_sound(SideDoorSegment, sound_priority, closing_pitch);
    shake_screen(door.game(), closing_shake);
}

/// The closed segments are linked all together, once the last of them is there.
obj_door1_U& replace_with_closed(obj_door_auto_U& door) {
    auto& closed = door.spawn<obj_door1_U>();
    if (door.on_side) closed.rotation = side_angle;
    closed.trigger = door.trigger;
    // Stops the timer that create started: linked now, it would find no closed segment below and
    // make itself a master too early.
    closed.set_timer(link_timer, -1);
    door.remove();
    return closed;
}

void shut_last_segment(obj_door_auto_U& door) {
    door.unhide_event(door);
    replace_with_closed(door).override_enemy_destroy = door.override_enemy_destroy;
    for (auto& closed : door.game().all<obj_door1_U>()) {
        closed.set_timer(link_timer, frames_to_link_all);
    }
}

// ---- Met from beyond ----

/// Without a sprite it has no mask, so it neither shows nor stops anything.
void set_aside_from_player(obj_door1_U& door) {
    door.set_aside = true;
    door.sprite = SpriteId{};
}

// ---- Opening ----

void link_closed(obj_door1_U& door) {
    // Every angle but 0 and 180 becomes 90 with plain scales, so a row is linked from left to
    // right and its rightmost segment is the master.
    const bool upright = same(door.rotation, 0) || same(door.rotation, 180);
    if (!upright) {
        door.rotation = side_angle;
        door.x_scale = door.y_scale = 1;
    }
    link_along(door, upright ? Vec2{0, link_reach} : Vec2{link_reach, 0});
}

void begin_opening(Game& game) {
    if (auto* manager = game.first<GAME_MANAGER>()) manager->state = gamestate_doorsopen;
    player_auto(game);
    for (auto& door : game.all<obj_door1_U>()) {
        // Clearing master as it is read stops the trigger from being asked again. Every door's
        // master starts, not just the one that reported.
        if (std::exchange(door.master, false)) door.set_timer(roll_timer, frames_per_step);
    }
}

void resume_play(Game& game) {
    music_return_to_theme(game, theme_return_time);
    // report_room_cleared cut the volume to 0; this brings it back over two seconds.
    music_duck(game, 1, theme_return_time);
    player_auto_end(game);
}

void roll_up(obj_door1_U& door) {
    if (lift_one_frame(door)) {
        shake_screen(door.game(), opening_shake);
        door.game().restart_sound(SideDoorsUnlock, sound_priority, opening_pitch);
    } else if (hand_on_opening(door)) {
        resume_play(door.game());
        // An older door stops the player, and leaves it to the last door of all to undo that.
        if (door.game().first<obj_player>()->stopped) player_play(door.game());
    }
}

}  // namespace

// ---- Open segments ----

void obj_door_auto_U::create() {
    visible = false;
    frame_speed = 0;
    unhide_event = process_unhide_default;
}

void obj_door_auto_U::room_start() {
    on_side = same(rotation, side_angle);
    lower = find_open_neighbour(*this, 1);
    upper = find_open_neighbour(*this, -1);
}

void obj_door_auto_U::tick() {
    obj_player* player = player_entering(*this, game().run.allow_cat_doors);
    if (!player) return;
    if (!dont_play_lockmusic) music_duck(game(), 0, hush_time);
    walk_player_in(*player);
}

void obj_door_auto_U::begin_closing() {
    sprite = spr_door1_U;
    iindex = last_frame();
    visible = true;
    set_timer(roll_timer, frames_per_step);
}

void obj_door_auto_U::timer(int /*slot*/) {
    // With a last frame of 5, five steps of 6 ticks reach 0 and the sixth firing hands on, which
    // makes 36 ticks for the segment.
    if (iindex > 0) {
        roll_down(*this);
    } else if (hand_on_closing(*this)) {
        shut_last_segment(*this);
    } else {
        replace_with_closed(*this);
    }
}

void scr_init_autodoors(Game& game) {
    // Without open doors no unhide_event would follow to reveal the hidden enemies, so the plain
    // scr_init_enemies is used instead.
    if (!game.exists<obj_door_auto_U>()) return scr_init_enemies(game);
    for (auto& door : game.all<obj_door_auto_U>()) door.state = State::armed;
    scr_init_visible_enemies(game);
}

void begin_closing_doors(Game& game) {
    for (auto& door : game.all<obj_door_auto_U>()) {
        // The lower segments are left alone here, as hand_on_closing starts each in turn.
        if (!door.upper.was_set()) door.begin_closing();
    }
}

void process_unhide_default(obj_door_auto_U& door) {
    Game& game = door.game();
    scr_unhide_enemies(game);
    player_auto_end(game);
    // Enemies and control are back by now in either case; a boss or dont_play_lockmusic skips only
    // the sound and the music.
    if (game.exists<obj_boss>() || door.dont_play_lockmusic) return;

    game.play_sound(SideDoorClose, sound_priority);
    music_duck(game, 1, 0);
    music_xfade(game, mu_lock_room, 0);
}

void process_disable_lockmusic(Game& game) {
    for (auto& door : game.all<obj_door_auto_U>()) door.dont_play_lockmusic = true;
}

void scr_spread_state(obj_door_auto_U& door, State state) {
    // Set before the links are followed, or two neighbours would call each other without end. The
    // spread stops at a segment that already has the state.
    door.state = state;
    for (const Ref<obj_door_auto_U>& linked : {door.upper, door.lower}) {
        if (linked && linked->state != state) scr_spread_state(*linked, state);
    }
}

// ---- Closed segments ----

void obj_door1_U::create() {
    obj_wall::create();
    extends_past_edge = false;
    frame_speed = 0;
    // The wait of one tick lets all segments of a door that is shut from the start exist before
    // they look for each other.
    set_timer(link_timer, 1);
}

void obj_door1_U::room_start() {
    // A door that is shut from the start is met from inside its room. Come to from beyond it, it
    // must not stand round the player, who could then go neither on nor back, so it waits.
    if (touching<obj_player>()) set_aside_from_player(*this);
}

void obj_door1_U::tick() {
    if (master && reports(*this)) begin_opening(game());
    // Once the doors have begun to open, one set aside opens with them where it is.
    if (set_aside && master) take_place_once_clear(*this);
    if (frame_changed(*this)) game().restart_sound(SideDoorSegment, sound_priority);
}

void obj_door1_U::timer(int slot) {
    if (slot == link_timer) link_closed(*this);
    if (slot == roll_timer) roll_up(*this);
    // The relay has used up 1 tick, so 5 more make the usual 6 before the next frame.
    if (slot == relay_timer) set_timer(roll_timer, frames_per_step - 1);
}

// ---- Triggers ----

bool scr_door_trigger_eny_all(Game& game, bool override_enemy_destroy) {
    // Three obj_enemy against two eny_null say no; two against two go on to the report. The count
    // must come first, because report_room_cleared writes the room's state as soon as it agrees.
    return game.count<obj_enemy>() <= game.count<eny_null>() &&
           report_room_cleared(game, override_enemy_destroy);
}

bool report_room_cleared(Game& game, bool override_enemy_destroy) {
    const auto* player = game.first<obj_player>();
    if (!player) return false;
    // A settled player gets the win even while an explosion burns; one in the air has to wait only
    // as long as an explosion exists.
    const bool settled = player->grounded || player->vehicle == vehicle_kind::submarine;
    if (!settled && game.exists<obj_enemydeath_explosion>()) return false;

    catmood_update(game, mood::happy, pleased_frames);
    music_duck(game, 0, 0);
    // With an event pending and the override set, the room's state is left as it was.
    if (get_room_state(game) != RoomState::event_pending) {
        set_room_state(game, override_enemy_destroy ? RoomState::doors_opened : RoomState::cleared);
    } else if (!override_enemy_destroy) {
        set_room_state(game, RoomState::event_cleared);
    }
    return true;
}

// These segments go without the opening steps, so no music or control is given back here.
void scr_clear_lockroom_doors(Game& game) {
    for (auto& door : game.all<obj_door1_U>()) {
        if (door.trigger == scr_door_trigger_eny_all) door.remove();
    }
    for (auto& door : game.all<obj_door_auto_U>()) {
        if (door.trigger == scr_door_trigger_eny_all) door.remove();
    }
}

void add_lock_door(Catalogue& catalogue) {
    catalogue.object<obj_door_auto_U, ACTOR>("obj_door_auto_U");
    catalogue.object<obj_door1_U, obj_wall>("obj_door1_U");
}
