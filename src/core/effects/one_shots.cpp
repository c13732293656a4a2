// Sparks, splashes and explosions: animations that play once where they stand.

#include <array>
#include <stdexcept>

#include "core/effects.h"
#include "enemies/services.h"
#include "player/services.h"
#include "sounds/effects.h"
#include "sprites/effects.h"
#include "sprites/player/suit.h"
#include "world/services.h"

namespace {

enum class Variety { none, flip, flip_and_turn };

enum class Ending {
    on_wrap,
    before_wrap,        ///< Instead of the advance that would wrap it.
    before_last_frame,  ///< Instead of the advance that would reach its last frame.
    one_tick_early,     ///< After the advance that leaves it about to wrap.
    into_last_frame,    ///< Once it is past the start of its last frame.
};

struct Style {
    Kind family;
    double frame_speed;
    double depth;
    Variety variety;
    Ending ending;
    void (*place)(OneShot&) = nullptr;
};

constexpr double in_front = -8;  // Of the player, too.
constexpr double behind = 3;
constexpr double drip_earshot = 32;

void before_player(OneShot& spark) {
    if (const auto* player = spark.game().first<obj_player>()) spark.depth = player->depth - 1;
}

void onto_surface(OneShot& splash) {
    slide_until(splash, {0, -1}, [&] { return !splash.touching<obj_lavatop>(); });
}

void plink(OneShot& splash) {
    onto_surface(splash);
    if (!splash.in_view(drip_earshot)) return;
    const SoundId sound = splash.random().pick({snd_drip1, snd_drip2, snd_drip3});
    splash.game().play_sound(sound, 1, {0.93, 1.05});
}

/// Near the end of a ledge an explosion hangs beside it; on open floor it sits `Probe` above.
template <int Probe>
void onto_ledge(OneShot& blast) {
    const auto solid = [&](double dx, double dy) {
        return blast.game().at_point<obj_wall>(blast.position() + Vec2{dx, dy}) != nullptr;
    };
    const auto clear_below = [&] { return !solid(0, Probe); };

    if (clear_below()) return;
    if (!solid(-Probe, Probe)) {
        slide_until(blast, {-1, 0}, clear_below);
    } else if (!solid(Probe, Probe)) {
        slide_until(blast, {1, 0}, clear_below);
    } else if (!solid(0, 0)) {
        slide_until(blast, {0, -1}, clear_below);
    }
}

using enum Ending;
using enum Variety;

constexpr std::array styles{
    Style{kind<obj_bulimp>, 0.3, in_front, none, on_wrap},
    Style{kind<obj_bulimp_sm>, 0.3, in_front, none, on_wrap},
    Style{kind<obj_drip_splash>, 0.25, 0, flip, on_wrap, plink},
    Style{kind<obj_enemydeath_explosion>, 0.5, in_front, flip, before_last_frame},
    Style{kind<obj_grenade_explosion>, 0.25, in_front, flip, one_tick_early, onto_ledge<8>},
    Style{kind<obj_grenade_explosion_big>, 0.25, in_front, flip, one_tick_early, onto_ledge<16>},
    Style{kind<obj_hidecloud>, 0.28, in_front, flip_and_turn, on_wrap},
    Style{kind<obj_hitpow>, 0.5, in_front, flip_and_turn, before_wrap, before_player},
    Style{kind<obj_muzzle_rocket>, 0.25, in_front, none, on_wrap},
    Style{kind<obj_rocketrail>, 0.5, 0, none, on_wrap},
    Style{kind<obj_spin_trail>, 0.4, behind, none, one_tick_early},
    Style{kind<obj_spinwhack>, 0.5, in_front, flip_and_turn, before_wrap},
    Style{kind<obj_splash>, 0.25, in_front, flip, into_last_frame, onto_surface},
};

const Style& style_of(const OneShot& effect) {
    for (const Style& style : styles) {
        if (effect.is(style.family)) return style;
    }
    throw std::logic_error(effect.type().name + " has no style");
}

bool about_to_reach(const OneShot& effect, int frame) {
    return effect.iindex + effect.frame_speed >= frame - platform::tolerance;
}

/// True when the animation is over.
bool advance(OneShot& effect, Ending ending) {
    if (ending == before_wrap && about_to_reach(effect, effect.frame_count())) return true;
    if (ending == before_last_frame && about_to_reach(effect, effect.last_frame())) return true;
    if (effect.animate_actor()) return true;
    if (ending == one_tick_early) return about_to_reach(effect, effect.frame_count());
    return ending == into_last_frame && effect.iindex > effect.last_frame();
}

}  // namespace

void OneShot::create() {
    const Style& style = style_of(*this);
    frame_speed = style.frame_speed;
    depth = style.depth;
    if (style.variety != none) x_scale = random().sign();
    if (style.variety == flip_and_turn) rotation = 90 * random().whole(0, 3);
    if (style.place) style.place(*this);
}

void OneShot::tick() {
    if (advance(*this, style_of(*this).ending)) remove();
}

void obj_rocketrail::timer(int slot) {
    constexpr double faint = 0.5;
    alpha = alpha > faint ? faint : 1;
    y += random().real(-1, 1);
    set_timer(slot, 1);
}

void obj_hidecloud::tick() {
    OneShot::tick();
    if (!removed() || !parent) return;
    // A hit while the puff played has stunned it: the stun must run out, or it would never die.
    if (parent->stunned()) {
        parent->previous_state = parent->init_state;
    } else {
        parent->state = parent->init_state;
    }
}

void add_one_shots(Catalogue& catalogue) {
    // Only its kinds are made: one of its own would have no style to play in.
    catalogue.object<OneShot, ACTOR>("OneShot").make = nullptr;
    catalogue.object<obj_bulimp, OneShot>("obj_bulimp");
    catalogue.object<obj_bulimp_sm, OneShot>("obj_bulimp_sm");
    catalogue.object<obj_drip_splash, OneShot>("obj_drip_splash");
    catalogue.object<obj_enemydeath_explosion, OneShot>("obj_enemydeath_explosion");
    catalogue.object<obj_grenade_explosion, OneShot>("obj_grenade_explosion");
    catalogue.object<obj_grenade_explosion_big, OneShot>("obj_grenade_explosion_big");
    catalogue.object<obj_hidecloud, OneShot>("obj_hidecloud");
    catalogue.object<obj_hitpow, OneShot>("obj_hitpow");
    catalogue.object<obj_lavasplash, obj_splash>("obj_lavasplash");
    catalogue.object<obj_muzzle_rocket, OneShot>("obj_muzzle_rocket");
    catalogue.object<obj_rocketrail, OneShot>("obj_rocketrail");
    catalogue.object<obj_spin_trail, OneShot>("obj_spin_trail");
    catalogue.object<obj_spinwhack, OneShot>("obj_spinwhack");
    catalogue.object<obj_splash, OneShot>("obj_splash");
}
