#include "core/scenes.h"
#include "quests/ending/ending.h"
#include "walkthrough/goals/reflexes.h"

namespace walkthrough {

namespace {

constexpr int longest_ending = 120 * full_speed;
constexpr int frames_between_presses = 20;

void board_the_pod(Pilot& pilot) {
    while (true) {
        const auto* pod = pilot.game().first<obj_escape_pod>();
        if (!pod) throw Stuck("no escape pod here");
        if (pod->state != obj_escape_pod::State::waiting) return;
        // Not act: once aboard, the player never has control again.
        pilot.frame(stride(pilot, pod->x - pilot.player().x));
    }
}

/// Presses jump now and then: the end text waits for one, and held it hurries the credits.
void watch_to_the_title(Pilot& pilot) {
    for (int waited = 1; !pilot.game().in_scene(r_title); ++waited) {
        if (waited > longest_ending) throw Stuck("the ending never reached the title");
        pilot.frame({.jump = waited % frames_between_presses != 0});
    }
}

/// The flight saves the slot as finished: taken up again from that save, the goal finds the slot
/// going on in the cabin.
bool goes_on_from_the_end(const Pilot& pilot) {
    const Game& game = pilot.game();
    return game.progress.endgame && game.exists<obj_player>() && !game.exists<obj_escape_pod>();
}

}  // namespace

Goal escape_to_the_title() {
    return {"escape, and watch the ending and the credits", [](Pilot& pilot) {
                if (goes_on_from_the_end(pilot)) return;
                board_the_pod(pilot);
                watch_to_the_title(pilot);
            }};
}

}  // namespace walkthrough
