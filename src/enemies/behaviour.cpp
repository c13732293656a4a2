#include "enemies/behaviour.h"

#include "core/effects.h"
#include "sounds/common.h"
#include "world/liquid.h"

void splash_at_surface(const GameObject& swimmer, Pitch pitch) {
    Game& game = swimmer.game();
    const auto* liquid = game.nearest<WATER>(swimmer.position());
    if (!liquid) return;
    game.create<obj_splash>({swimmer.x, liquid->y});
    game.play_sound(Splash, 5, pitch);
}
