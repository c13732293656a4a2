#pragma once

#include <utility>

#include "core/base.h"
#include "core/catalogue.h"
#include "core/globals.h"
#include "core/progress.h"

/// One pitch, or a range to draw from so that a repeated sound does not drone.
struct Pitch {
    constexpr Pitch(double exactly = 1) : low(exactly), high(exactly) {}
    constexpr Pitch(double from, double to) : low(from), high(to) {}

    double low;
    double high;
};

/// The engine and every global. Nothing else is mutable, so a restart or a test is a new Game.
struct Game : platform::Engine {
    Game(platform::Host& machine, platform::Blueprint blueprint, NamedRoutines routines)
        : Engine(machine, std::move(blueprint)), named(std::move(routines)) {}

    const NamedRoutines named;

    Progress progress;
    Preferences prefs;
    EditorPreferences editor_prefs;
    Localization text;
    TileTables tiles;
    SaveCycle saving;
    RunState run;

    /// The play view.
    platform::View& view() { return display.views[0]; }

    /// In a message box, and in the debug output.
    void tell_player(std::string message);

    Voice play_sound(SoundId sound, int priority, Pitch pitch = {});
    Voice loop_sound(SoundId sound, int priority, Pitch pitch = {});
    /// Cuts off the sound's earlier playings rather than layering on them.
    Voice restart_sound(SoundId sound, int priority, Pitch pitch = {});
};

/// Whether a point lies strictly inside the play view grown by `pad` on every side.
bool is_within_view(Game& game, Vec2 point, double pad);
