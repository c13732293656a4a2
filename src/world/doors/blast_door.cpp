/*
 * Runs a door frame and the solid bubble that closes it. The frame holds the bubble in a Ref and
 * learns that it has burst when the Ref is empty; it then waits out reseal_timer and blows a new
 * one once no player is in the doorway. The bubble watches its own hit points, plays its opening
 * animation and removes itself. force_shut skips both the wait and the check for a player.
 */
#include "world/doors/blast_door.h"

#include "core/sustained_sounds.h"
#include "player/services.h"
#include "sounds/world/doors.h"
#include "sprites/world/doors.h"

namespace {

using BubbleState = obj_shootdoor_dummy::State;

constexpr double bubble_setback = 3;
constexpr double bubble_speed = 0.5;
constexpr int bubble_hp = 1;
constexpr double pitch_steps = 6;  // The note rises by one of these with each hit.
constexpr int sound_priority = 10;

obj_shootdoor_dummy& blow_bubble(obj_shootdoor& door) {
    auto& bubble = door.spawn<obj_shootdoor_dummy>({-bubble_setback * door.x_scale, 0});
    bubble.x_scale = door.x_scale;
    bubble.y_scale = door.y_scale;
    door.bubble = bubble;
    door.state = obj_shootdoor::State::sealed;
    return bubble;
}

/// A bubble caught while opening is whole again, so that the next shot counts.
void seal(obj_shootdoor& door) {
    if (!door.bubble) {
        auto& fresh = blow_bubble(door);
        // Starts from the last picture, because closing plays the frames backward to 0.
        fresh.iindex = fresh.last_frame();
    }
    door.bubble->state = BubbleState::closing;
    // Both must change together: if old_hp stayed at 0, notice_hits would take the refilled 1 for
    // a hit and play the shot sound.
    door.bubble->open_hp = door.bubble->old_hp = bubble_hp;
    door.state = obj_shootdoor::State::sealed;
}

void try_to_reseal(obj_shootdoor& door) {
    if (door.touching<obj_player>()) {
        door.state = obj_shootdoor::State::open;
    } else {
        seal(door);
        door.bubble->master = door;
    }
}

void notice_hits(obj_shootdoor_dummy& bubble) {
    const int hp = bubble.open_hp.value_or(bubble.old_hp);
    if (hp == bubble.old_hp) return;
    bubble.old_hp = hp;
    // With 0 hit points left the pitch is 1 + 6 / 6 = 2.
    bubble.game().play_sound(PortalDoorShoot, sound_priority, 1 + (pitch_steps - hp) / pitch_steps);
    if (hp <= 0) bubble.state = BubbleState::opening;
}

void burst(obj_shootdoor_dummy& bubble) {
    bubble.frame_speed = bubble_speed;
    if (bubble.iindex < bubble.last_frame()) return;
    bubble.game().play_sound(PortalDoorOpen, sound_priority);
    bubble.remove();
}

void swell(obj_shootdoor_dummy& bubble) {
    play_unless_playing(bubble.game(), PortalDoorClose, sound_priority);
    bubble.frame_speed = -bubble_speed;
    if (!same(bubble.iindex, 0)) return;
    bubble.frame_speed = 0;
    bubble.state = BubbleState::closed;
}

}  // namespace

void obj_shootdoor_dummy::create() {
    obj_wall::create();
    frame_speed = 0;
    open_hp = old_hp = bubble_hp;
}

void obj_shootdoor_dummy::tick() {
    // Hits come first, so a bubble shot while closing turns to opening before swell can mark it
    // closed.
    notice_hits(*this);
    if (state == State::opening) burst(*this);
    if (state == State::closing) swell(*this);
    animate_actor();
}

void obj_shootdoor::create() {
    frame_speed = 0;
}

void obj_shootdoor::room_start() {
    if (touching<obj_player>()) {
        state = State::open;
    } else {
        blow_bubble(*this);
    }
}

void obj_shootdoor::tick() {
    switch (state) {
        case State::unstarted: break;
        case State::sealed:
            if (!bubble) state = State::open;
            break;
        case State::open:
            if (!count_down(reseal_timer)) break;
            state = State::resealing;
            // Refilled before the doorway is checked, so if a player stands in it the door waits
            // another full 45 ticks.
            reseal_timer = timer_max;
            break;
        case State::resealing: try_to_reseal(*this); break;
        case State::forced_shut: seal(*this); break;
    }
}

void add_blast_door(Catalogue& catalogue) {
    catalogue.object<obj_shootdoor, ACTOR>("obj_shootdoor");
    catalogue.object<obj_shootdoor_dummy, obj_wall>("obj_shootdoor_dummy");
}
