/*
 * Runs the walker's cockpit, from its hit points to the frame that the hull copies. Each tick runs
 * the current state, then the stun's flicker, then compares `hp` with `hpold` to find a hit. While
 * enough hit points remain, a hit only changes the face; otherwise it clears the player's
 * projectiles, halts the body and sets the outro quest. The weathervane is a separate object, so
 * moving, hiding and removing go through methods that take it along.
 */
#include "bosses/walker/head.h"

#include "bosses/walker/walker.h"
#include "core/effects.h"
#include "core/life_bar.h"
#include "player/rocket.h"
#include "player/shot.h"
#include "quests/services.h"
#include "sounds/bosses/walker.h"
#include "sprites/bosses/walker.h"

namespace {

constexpr double full_hp = 120;
constexpr double weaker_hp = 100;
constexpr Vec2 antenna_offset{3, -22};
constexpr int blink_period = 3;

/// Counts the stun down a second time, so that it lasts half as long as `stuntimer` says.
void blink(obj_boss1_head& head) {
    if (head.stun_countdown.left() <= 0) return;
    head.stun_countdown.tick();

    const int left = head.stun_countdown.left();
    if (left == 0) {
        head.iindex = walker_face::calm;
        head.stun_countdown.cancel();
    } else if (left % blink_period == 0) {
        head.iindex = head.iindex == walker_face::hurt ? walker_face::gloating : walker_face::hurt;
    }
}

// With the default `beaten_at` of 1, a drop to 2 hit points fights on and a drop to 1 ends the
// fight.
void answer_damage(obj_boss1_head& head) {
    head.hpold = head.hp;
    if (head.hp > head.beaten_at) {
        head.iindex = walker_face::hurt;
        return;
    }
    // Shots still in the air would only strike a walker that has given up.
    head.game().remove_all<obj_bullet_sm>();
    head.game().remove_all<obj_bullet_lg>();
    head.game().remove_all<obj_rocket_new>();
    if (auto* body = head.game().first<obj_boss1>()) {
        body->state = scr_none;
        qu_set(head.game(), qu_boss1_outro);
    }
}

}  // namespace

void obj_boss1_ant::create() {
    frame_speed = 0.4;
    depth = 1;
    visible = false;
}

void obj_boss1_ant::draw() {
    graphics().sprite(sprite, iindex, trailing_position(*this));
}

void obj_boss1_head::create() {
    obj_boss::create();
    // All three start equal, or the first tick would take the difference for a hit.
    hp = hp_max = hpold = full_hp;
    hitsound = snd_boss1_head_hit;
    stuntimer = 10;
    donotdestroy = true;
    depth = 0.5;
    ant = spawn<obj_boss1_ant>(antenna_offset);
    show_boss_bar(*this);
}

void obj_boss1_head::revealed() {
    qu_set(game(), qu_boss1_intro);
    visible = false;
    state = scr_none;
    for (auto& cloud : game().all<obj_hidecloud>()) {
        if (cloud.parent.get() == this) cloud.remove();
    }
}

void obj_boss1_head::tick() {
    state(*this);
    blink(*this);
    // Comes after the blink, so that the hurt face of a fresh hit wins over the flicker.
    if (hp != hpold) answer_damage(*this);
}

void obj_boss1_head::draw() {
    graphics().sprite(sprite, iindex, trailing_position(*this));
}

void obj_boss1_head::on_remove() {
    if (ant) ant->remove();
    obj_boss::on_remove();
}

void obj_boss1_head::place(Vec2 at) {
    move_to(at);
    if (ant) ant->move_to(at + antenna_offset);
}

void obj_boss1_head::set_visible(bool shown) {
    visible = shown;
    if (ant) ant->visible = shown;
}

void obj_boss1_head1::create() {
    obj_boss1_head::create();
    // Must follow the parent's `create`, which has just set 120. `hpold` changes along with `hp`
    // so that no hit is seen.
    hp = hp_max = hpold = weaker_hp;
    beaten_at = 0;
}

void add_walker_head(Catalogue& catalogue) {
    catalogue.object<obj_boss1_ant, ACTOR>("obj_boss1_ant");
    catalogue.object<obj_boss1_head, obj_boss>("obj_boss1_head");
    catalogue.object<obj_boss1_head1, obj_boss1_head>("obj_boss1_head1");
}
