/*
 * Plugs virtual SDL gamepads in and out and checks what the reader makes of them in the game's
 * input state. Each simulated frame first ends the reader's last one, then hands it the waiting
 * SDL events, then begins the input's next frame; only after that are buttons, axes and connection
 * looked at.
 */
#include <gtest/gtest.h>

#include "platform/input/gamepad_reader.h"

namespace platform {
namespace {

/// One of SDL's virtual gamepads, plugged in while it lives.
class VirtualPad {
public:
    VirtualPad() {
        const SDL_VirtualJoystickDesc description{
            .version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION,
            .type = SDL_JOYSTICK_TYPE_GAMECONTROLLER,
            .naxes = SDL_CONTROLLER_AXIS_MAX,
            .nbuttons = SDL_CONTROLLER_BUTTON_MAX,
            .vendor_id = 0x1209,
            .product_id = 0x0001,
            .userdata = &motors,
            .Rumble = [](void* level, Uint16 low, Uint16 high) {
                *static_cast<int*>(level) = std::min(low, high);
                return 0;
            }};
        joystick = SDL_JoystickOpen(SDL_JoystickAttachVirtualEx(&description));
    }
    ~VirtualPad() {
        // Detaching takes a device index, and indices shift as devices come and go, so it is
        // looked up afresh by the instance ID, which stays the same.
        for (int device = 0; device < SDL_NumJoysticks(); ++device) {
            if (SDL_JoystickGetDeviceInstanceID(device) != SDL_JoystickInstanceID(joystick))
                continue;
            SDL_JoystickDetachVirtual(device);
            break;
        }
        SDL_JoystickClose(joystick);
    }

    SDL_Joystick* joystick = nullptr;
    int motors = 0;
};

struct Gamepads : testing::Test {
    // A real gamepad on the developer's desk must stay out of this.
    static void SetUpTestSuite() {
        SDL_SetHint(SDL_HINT_GAMECONTROLLER_IGNORE_DEVICES_EXCEPT, "0x1209/0x0001");
    }

    void next_frame() {
        reader.end_frame();
        for (SDL_Event event; SDL_PollEvent(&event);) reader.read_event(event);
        input.begin_frame();
    }

    Input input;
    Gamepad& pad = input.pad;
    GamepadReader reader{pad};
};

TEST_F(Gamepads, OneIsFoundReadShakenAndLost) {
    EXPECT_FALSE(pad.connected);
    // Built in place, since SDL holds the address of its motors, which a copy or move would leave
    // behind.
    std::optional<VirtualPad> device(std::in_place);
    next_frame();
    next_frame();
    ASSERT_TRUE(pad.connected);

    pad.dead_zone = 0.2;
    pad.rumble = 1;
    SDL_JoystickSetVirtualButton(device->joystick, SDL_CONTROLLER_BUTTON_Y, SDL_PRESSED);
    SDL_JoystickSetVirtualAxis(device->joystick, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MIN);
    // 5000 of 32767 is about 0.15, inside the dead zone of 0.2, so it must read as 0, while the
    // minimum above must read as exactly -1.
    SDL_JoystickSetVirtualAxis(device->joystick, SDL_CONTROLLER_AXIS_LEFTY, 5000);
    next_frame();
    EXPECT_TRUE(pad.buttons.pressed(PadButton::y));
    EXPECT_EQ(pad.axis(PadAxis::left_x), -1);
    EXPECT_EQ(pad.axis(PadAxis::left_y), 0);
    EXPECT_EQ(device->motors, SDL_MAX_UINT16);

    pad.rumble = 0;
    next_frame();
    EXPECT_EQ(device->motors, 0);

    device.reset();
    next_frame();
    EXPECT_FALSE(pad.connected);
    EXPECT_FALSE(pad.buttons.any_held());
    EXPECT_EQ(pad.axis(PadAxis::left_x), 0);
}

TEST_F(Gamepads, ASpareTakesOverOnlyAfterTheLossWasSeen) {
    std::optional<VirtualPad> first(std::in_place);
    const VirtualPad spare;
    next_frame();
    next_frame();
    // While the first pad is in use, a button on the spare must not show.
    SDL_JoystickSetVirtualButton(spare.joystick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    next_frame();
    EXPECT_FALSE(pad.buttons.any_held());

    first.reset();
    // This frame only reports the loss; the spare becomes the pad in the next.
    next_frame();
    EXPECT_FALSE(pad.connected);
    SDL_JoystickSetVirtualButton(spare.joystick, SDL_CONTROLLER_BUTTON_B, SDL_PRESSED);
    next_frame();
    EXPECT_TRUE(pad.connected);
    EXPECT_TRUE(pad.buttons.pressed(PadButton::b));
}

}  // namespace
}  // namespace platform
