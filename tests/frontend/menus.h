#pragma once

#include <string_view>

#include "core/scenes.h"
#include "frontend/title/title_manager.h"
#include "support/play.h"

/// Works the menus with the keyboard alone or, once it is plugged in, with a gamepad alone.
class Menus : public Play {
protected:
    void plug_in_gamepad() { driver.host().input.pad.connected = true; }

    /// A character is one press: `^ v < >`, `A` to confirm and `S` for start.
    void tap(std::string_view buttons) {
        for (const char button : buttons) {
            push(button, 1);
            wait(1);
        }
    }

    /// Holds one button, then lets a frame pass without it.
    void push(char button, int frames) {
        set(button, true);
        wait(frames);
        set(button, false);
        wait(1);
    }

    [[nodiscard]] bool reaches(std::string_view scene, int most_frames = 600) {
        return wait_until([&] { return game().in_scene(scene); }, most_frames);
    }

    void open_title() {
        ASSERT_TRUE(reaches(r_title));
        wait(2);
    }

    /// A new run on the same save area.
    void restart_to_title() {
        game().restart();
        wait(1);
        open_title();
    }

    TITLE_MANAGER& title() { return the<TITLE_MANAGER>(); }

private:
    void set(char button, bool held) {
        using enum platform::PadButton;
        const std::size_t which = std::string_view("^v<>AS").find(button);
        platform::Input& input = driver.host().input;
        if (input.pad.connected) {
            input.pad.buttons.set(std::array{up, down, left, right, a, start}.at(which), held);
        } else {
            input.set_key(std::array{keys::up, keys::down, keys::left, keys::right,
                                     game().prefs.keybinding_jump_key, keys::enter}
                              .at(which),
                          held);
        }
    }
};

/// Each test runs once with the keyboard and once with a gamepad.
class MenusByDevice : public Menus, public testing::WithParamInterface<std::string> {
protected:
    MenusByDevice() {
        if (GetParam() == "gamepad") plug_in_gamepad();
    }
};

inline const auto both_devices = testing::Values("keyboard", "gamepad");
inline constexpr auto device_name = [](const auto& test) { return test.param; };
