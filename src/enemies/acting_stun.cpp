#include "enemies/acting_stun.h"

void gary_state_stun(obj_enemy& enemy) {
    if (enemy_tick_stun_timer(enemy)) return enemy_end_stun(enemy);

    if (enemy.acts_while_stunned(enemy.previous_state)) enemy.previous_state(enemy);
    // Having left the stun this way, it would never reach the stun's own test for death.
    const bool moved_on = !enemy.removed() && enemy.state != gary_state_stun;
    if (moved_on && enemy.hp <= 0 && !enemy.donotdestroy) enemy.death_event(enemy);
}
