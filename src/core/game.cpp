/*
 * Passes messages to the log and the host, starts sounds at a chosen or random pitch, and tests
 * points against the play view.
 */
#include "core/game.h"

namespace {

double draw_pitch(platform::Random& random, Pitch pitch) {
    // Equal bounds return without a draw, so a fixed pitch leaves the random sequence untouched.
    return pitch.low == pitch.high ? pitch.low : random.real(pitch.low, pitch.high);
}

}  // namespace

void Game::tell_player(std::string message) {
    // Logged before the move, which may leave the string empty.
    log("{}", message);
    host.messages.push_back(std::move(message));
}

Voice Game::play_sound(SoundId sound, int priority, Pitch pitch) {
    return audio.play(sound, {.priority = priority, .pitch = draw_pitch(random, pitch)});
}

Voice Game::loop_sound(SoundId sound, int priority, Pitch pitch) {
    return audio.play(sound,
                      {.priority = priority, .loop = true, .pitch = draw_pitch(random, pitch)});
}

Voice Game::restart_sound(SoundId sound, int priority, Pitch pitch) {
    // Stopped first, or the new playing would be cut off too.
    audio.stop(sound);
    return play_sound(sound, priority, pitch);
}

bool is_within_view(Game& game, Vec2 point, double pad) {
    const platform::View& view = game.view();
    return point.x > view.x - pad && point.x < view.x + view.width + pad &&
           point.y > view.y - pad && point.y < view.y + view.height + pad;
}
