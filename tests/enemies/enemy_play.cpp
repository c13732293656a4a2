/*
 * Carries out the steps that the enemy tests share: placing an enemy, holding the player against
 * it, striking it until it is gone, and waiting for silence. They build on each other, with
 * `expect_hurts_and_dies` running the whole course. `expect_hurts` lifts the player's shield and
 * puts it back, so the shooting that follows cannot hurt him.
 */
#include "enemies/enemy_play.h"

#include "player/shot.h"

obj_enemy& EnemyPlay::place(std::string_view type_name, Vec2 at, int facing) {
    // The cast to a reference throws if the named type is not an enemy, which ends the test there.
    auto& enemy = dynamic_cast<obj_enemy&>(driver.spawn(std::string(type_name), at));
    // Flips the sign and leaves the size of the scale as it was.
    if (facing < 0) enemy.x_scale = -enemy.x_scale;
    enemy.state = enemy.init_state;
    return enemy;
}

ACTOR* EnemyPlay::find(std::string_view type_name) {
    if (count(type_name) == 0) return nullptr;
    return game().first(game().types().named(type_name)->kind)->as<ACTOR>();
}

bool EnemyPlay::wait_for_sprite(const Instance& actor, std::string_view sprite, int most_frames) {
    const SpriteId wanted = game().sprites.named(sprite);
    return wait_until([&] { return actor.sprite.get() == wanted; }, most_frames);
}

void EnemyPlay::expect_hurts(obj_enemy& enemy) {
    const auto health = [&] { return game().run.cur_hp + game().run.sub_hp; };
    const int before = health();
    const Vec2 home = player().position();
    const Ref<obj_enemy> target = enemy;
    // A shield left from an earlier step would make the touch harmless.
    player().stun = false;

    const auto hurt = [&] {
        // Repeated on every check, because the enemy moves on. The `Ref` covers the case that it
        // vanishes meanwhile.
        if (target) player().move_to(target->position());
        return health() < before;
    };
    EXPECT_TRUE(wait_until(hurt, 30)) << "touching it did not hurt";
    player().move_to(home);
    shield_player();
}

int EnemyPlay::strike_dead(obj_enemy& enemy, int frames_between,
                           const std::function<void(obj_enemy&)>& strike, int most_frames) {
    const Ref<obj_enemy> target = enemy;
    shield_player();

    int counted = 0;
    double hp = enemy.hp;
    for (int frame = 0; target && frame < most_frames; ++frame) {
        if (frame % frames_between == 0) strike(*target);
        wait(1);
        // `exchange` hands back the old hit points and stores the new ones: from 4 to 3 counts,
        // from 3 to 3 does not. The last strike counts only if the enemy is still there a frame
        // later.
        if (target && std::exchange(hp, target->hp) > target->hp) ++counted;
    }
    EXPECT_FALSE(target) << "it outlived the strikes";
    return counted;
}

int EnemyPlay::shoot_dead(obj_enemy& enemy, int most_frames) {
    constexpr int frames_between_shots = 8;
    return strike_dead(
        enemy, frames_between_shots, [](obj_enemy& target) { target.spawn<obj_bullet_sm>(); },
        most_frames);
}

void EnemyPlay::expect_nothing_left() {
    // Markers of type `eny_null` may stay, so the enemies are compared with their number and not
    // with zero.
    EXPECT_TRUE(wait_until([&] { return game().count<obj_enemy>() <= game().count<eny_null>(); }))
        << "something would hold a lock room shut";

    const platform::Audio& audio = game().audio;
    for (const SoundId sound : audio.sounds()) {
        // Music may go on playing; any other sound has to end within the wait.
        if (audio.name(sound).starts_with("mu_") || !audio.playing(sound)) continue;
        EXPECT_TRUE(wait_until([&] { return !audio.playing(sound); }))
            << audio.name(sound) << " plays on";
    }
}

int EnemyPlay::expect_hurts_and_dies(obj_enemy& enemy) {
    expect_hurts(enemy);
    const int counted = shoot_dead(enemy);
    expect_nothing_left();
    return counted;
}
