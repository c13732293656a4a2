#pragma once

#include "core/effects/distortions.h"
#include "core/life_bar.h"

struct obj_enemy;

/// Takes one enemy out of a lock room's count.
struct eny_null : GameObject {
    Ref<obj_enemy> parent;

    void step() override;
};

/// The family of all that hurts on contact or can be shot: enemies, their missiles, hazards and
/// bosses. A member's behaviour is the routine in `state`.
struct obj_enemy : par_hitpoints {
    Routine state;
    Routine init_state;      ///< What it starts in when its room does.
    Routine pause_state;     ///< What it holds while its room slides in, or it is hidden.
    Routine previous_state;  ///< What it goes back to after a stun.
    Routine stun_state;
    Routine death_event;

    double hp_old = 2;
    int atk = 1;

    int stuntimer = 15;  ///< How long a hit stuns it. Further hits do not count meanwhile.
    Countdown stun_countdown;
    double hurt_hspd = 0;  ///< Which way the last hit was going.
    double hurt_vspd = 0;
    double draw_offset_x = 0;
    double draw_offset_y = 0;

    bool hide = true;             ///< In a lock room it waits unseen until the doors have shut.
    bool boomproof = false;       ///< A rocket that bursts on a wall does not hurt it.
    bool donotdestroy = false;    ///< It decides its own end, whatever its hit points.
    bool destroyontouch = false;  ///< It bursts on the player.
    bool spinhurt = false;        ///< Spinning into it hurts the player.
    bool makesound = true;
    Ref<eny_null> e_null;

    SoundId hitsound;
    SpriteId stun_sprite;
    SpriteId gibs_sprite;
    Aberration tints = scr_draw_aberrate_init();

    void create() override;
    /// Runs `state`. A member that must not, such as a bare hit box, overrides it.
    void tick() override { state(*this); }
    void draw() override;
    /// What `draw` does, with other pictures: the body, or while stunned the stun picture, shaken.
    void draw_as(SpriteId body, double body_frame, SpriteId stunned_body, double stunned_frame,
                 Look drawn) const;
    void on_remove() override;
    /// A lock room has just revealed its enemies.
    virtual void revealed() {}
    /// Whether a stun that keeps it acting (`gary_state_stun`) lets this routine run on. The final
    /// boss's spin does not: it holds still in it while stunned.
    virtual bool acts_while_stunned(const Routine& /*routine*/) const { return true; }

    void start_in(Routine first) { state = init_state = first; }
    bool stunned() const { return state == stun_state; }
};

/// The parent of the bosses' main objects.
struct obj_boss : obj_enemy {
    void create() override;
};

/// An extra hit box that rides on its owner and goes with it.
struct obj_enemy_collider : obj_enemy {
    Ref<GameObject> par;

    void tick() override;
};

/// The unseen, one-frame blast of something that bursts on touch.
struct obj_splosion : obj_enemy {
    void create() override;
    void timer(int slot) override;
    void on_remove() override;
};

/// The one way to lower hit points. Only the signs of the push matter.
void enemy_take_damage(obj_enemy& enemy, double damage, double push_x, double push_y);

/// One run of a stun. True when it is over.
bool enemy_tick_stun_timer(obj_enemy& enemy);
/// Back to what it was doing, or to its death.
void enemy_end_stun(obj_enemy& enemy);

void enemy_state_stun(obj_enemy& enemy);
void enemy_state_stun_sprite_override(obj_enemy& enemy);
/// The stun of a part of a multi-part figure: at its end the owner plays its stun animation, and
/// takes up what it played once that has run.
void enemy_state_stun_custom_death(obj_enemy& enemy);
/// As a `stun_state` this is armour: a hit only clanks.
void enemy_state_stun_invul(obj_enemy& enemy);

void enemy_event_die(obj_enemy& enemy);

/// Throws the four quarters of a picture from an instance.
void enemy_creat_gibs(const GameObject& source, SpriteId gibs_sprite);
/// Half of the push is added to each piece's speed.
void enemy_creat_gibs_ext(const GameObject& source, SpriteId gibs_sprite, Vec2 push);
