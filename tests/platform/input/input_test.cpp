/*
 * Feeds key changes and SDL events into the input state and checks what the following frame
 * reports. Changes gather between frames and show as pressed, held or released once a frame
 * begins, so the tests set keys first and then compare the words next_frame puts together. The
 * last test covers the translation of SDL keys to key codes.
 */
#include "platform/input/input.h"

#include <string>

#include <gtest/gtest.h>

#include "platform/input/sdl_events.h"

namespace platform {
namespace {

/// Begins a frame, and says what it sees of a key.
std::string next_frame(Input& input, Key key) {
    input.begin_frame();
    // The space after the first word makes a new press read "pressed held"; a key at rest gives an
    // empty string.
    return std::string(input.keyboard.pressed(key) ? "pressed " : "") +
           (input.keyboard.held(key) ? "held" : "") +
           (input.keyboard.released(key) ? "released" : "");
}

TEST(Input, ATapShorterThanAFrameStillCounts) {
    Input input;
    input.set_key('Z', true);
    input.set_key('Z', false);
    EXPECT_EQ(next_frame(input, 'Z'), "pressed held");
    EXPECT_EQ(next_frame(input, 'Z'), "released");
    EXPECT_EQ(next_frame(input, 'Z'), "");
    EXPECT_EQ(input.last_key, 'Z');
}

TEST(Input, AModifierIsHeldWhileEitherSideIs) {
    Input input;
    input.set_key(keys::left_shift, true);
    EXPECT_EQ(next_frame(input, keys::shift), "pressed held");
    // The second side going down is no new press, and letting the first go is no release.
    input.set_key(keys::right_shift, true);
    input.set_key(keys::left_shift, false);
    EXPECT_EQ(next_frame(input, keys::shift), "held");
    input.set_key(keys::right_shift, false);
    EXPECT_EQ(next_frame(input, keys::shift), "released");
}

TEST(Input, LosingTheFocusLetsGoOfTheKeys) {
    Input input;
    read_event({.key = {.type = SDL_KEYDOWN, .keysym = {SDL_SCANCODE_LEFT, SDLK_LEFT}}}, input);
    EXPECT_EQ(next_frame(input, keys::left), "pressed held");
    read_event({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_FOCUS_LOST}}, input);
    EXPECT_EQ(next_frame(input, keys::left), "released");
}

TEST(Input, KeysHaveTheirCodesOnAnyLayout) {
    // A Latin letter counts by its symbol; where the layout gives another character, the key's
    // position decides.
    EXPECT_EQ(key_code({SDL_SCANCODE_Y, 'z'}), 'Z');           // German
    EXPECT_EQ(key_code({SDL_SCANCODE_Z, U'я'}), 'Z');          // Russian
    EXPECT_EQ(key_code({SDL_SCANCODE_2, U'é'}), '2');          // French
    EXPECT_EQ(key_code({SDL_SCANCODE_SEMICOLON, U'ñ'}), 186);  // Spanish
    EXPECT_EQ(key_code({SDL_SCANCODE_KP_9, SDLK_KP_9}), 105);
    EXPECT_EQ(key_code({SDL_SCANCODE_F12, SDLK_F12}), keys::named("f12"));
    EXPECT_EQ(key_code({SDL_SCANCODE_MUTE, SDLK_MUTE}), std::nullopt);
    EXPECT_EQ(keys::named("z"), 'Z');
    EXPECT_EQ(keys::named("f13"), std::nullopt);
}

}  // namespace
}  // namespace platform
