/*
 * Translates SDL's keyboard, mouse and focus events into changes of the game's Input. A key is
 * looked up first by the character or function SDL reports for it, then by its place on the
 * keyboard. The first way covers letters, digits and the table of single keys; the second covers
 * function keys, most of the keypad, and keys that write something the first does not know.
 */
#include "platform/input/sdl_events.h"

#include <utility>

namespace platform {
namespace {

/// Keys that follow one another both for SDL and in their codes.
struct Run {
    SDL_Scancode first;
    SDL_Scancode last;
    // The code of the first key; the others count up from it.
    Key code;
};

// Zero stands apart because SDL places it after 9, while its code comes before that of 1. The
// keypad's zero is among the singles for the same reason.
constexpr Run runs[] = {
    {SDL_SCANCODE_A, SDL_SCANCODE_Z, 'A'},
    {SDL_SCANCODE_1, SDL_SCANCODE_9, '1'},
    {SDL_SCANCODE_0, SDL_SCANCODE_0, '0'},
    {SDL_SCANCODE_F1, SDL_SCANCODE_F12, keys::function(1)},
    {SDL_SCANCODE_KP_1, SDL_SCANCODE_KP_9, keys::keypad(1)},
};

// clang-format off
constexpr std::pair<SDL_Keycode, Key> singles[] = {
    {SDLK_BACKSPACE, keys::backspace}, {SDLK_TAB, keys::tab},
    {SDLK_RETURN, keys::enter},        {SDLK_KP_ENTER, keys::enter},
    {SDLK_ESCAPE, keys::escape},       {SDLK_SPACE, keys::space},
    {SDLK_LEFT, keys::left},           {SDLK_RIGHT, keys::right},
    {SDLK_UP, keys::up},               {SDLK_DOWN, keys::down},
    {SDLK_PAGEUP, keys::page_up},      {SDLK_PAGEDOWN, keys::page_down},
    {SDLK_HOME, keys::home},           {SDLK_END, keys::end},
    {SDLK_INSERT, keys::insert},       {SDLK_DELETE, keys::del},
    {SDLK_LSHIFT, keys::left_shift},   {SDLK_RSHIFT, keys::right_shift},
    {SDLK_LCTRL, keys::left_control},  {SDLK_RCTRL, keys::right_control},
    {SDLK_LALT, keys::left_alt},       {SDLK_RALT, keys::right_alt},

    {SDLK_PAUSE, keys::pause},               {SDLK_CAPSLOCK, keys::caps_lock},
    {SDLK_PRINTSCREEN, keys::print_screen},  {SDLK_LGUI, keys::left_system},
    {SDLK_RGUI, keys::right_system},         {SDLK_APPLICATION, keys::menu},
    {SDLK_KP_0, keys::keypad(0)},            {SDLK_KP_MULTIPLY, keys::keypad_times},
    {SDLK_KP_PLUS, keys::keypad_plus},       {SDLK_KP_MINUS, keys::keypad_minus},
    {SDLK_KP_PERIOD, keys::keypad_point},    {SDLK_KP_DIVIDE, keys::keypad_divide},
    {SDLK_NUMLOCKCLEAR, keys::num_lock},     {SDLK_SCROLLLOCK, keys::scroll_lock},
    {SDLK_SEMICOLON, keys::semicolon},       {SDLK_EQUALS, keys::equals},
    {SDLK_COMMA, keys::comma},               {SDLK_MINUS, keys::minus},
    {SDLK_PERIOD, keys::period},             {SDLK_SLASH, keys::slash},
    {SDLK_BACKQUOTE, keys::grave},           {SDLK_LEFTBRACKET, keys::left_bracket},
    {SDLK_BACKSLASH, keys::backslash},       {SDLK_RIGHTBRACKET, keys::right_bracket},
    {SDLK_QUOTE, keys::quote},
};

/// Punctuation keys by place, for layouts on which they write something else.
constexpr std::pair<SDL_Scancode, SDL_Keycode> punctuation[] = {
    {SDL_SCANCODE_SEMICOLON, ';'},   {SDL_SCANCODE_EQUALS, '='},     {SDL_SCANCODE_COMMA, ','},
    {SDL_SCANCODE_MINUS, '-'},       {SDL_SCANCODE_PERIOD, '.'},     {SDL_SCANCODE_SLASH, '/'},
    {SDL_SCANCODE_GRAVE, '`'},       {SDL_SCANCODE_LEFTBRACKET, '['}, {SDL_SCANCODE_BACKSLASH, '\\'},
    {SDL_SCANCODE_RIGHTBRACKET, ']'}, {SDL_SCANCODE_APOSTROPHE, '\''},
};
// clang-format on

std::optional<Key> code_by_meaning(SDL_Keycode meaning) {
    // SDL reports letters in lower case, whereas the codes are capitals: 'q', 113, becomes 'Q',
    // 81.
    if (meaning >= 'a' && meaning <= 'z') return meaning - 'a' + 'A';
    if (meaning >= '0' && meaning <= '9') return meaning;
    for (const auto& [known, code] : singles) {
        if (meaning == known) return code;
    }
    return std::nullopt;
}

std::optional<Key> code_by_place(SDL_Scancode place) {
    for (const auto& [first, last, code] : runs) {
        // F5 lies four places after F1, so it gives 112 + 4 = 116.
        if (place >= first && place <= last) return code + (place - first);
    }
    for (const auto& [known, meaning] : punctuation) {
        // Goes through the meaning, so that the code of each punctuation key is listed just once,
        // in singles.
        if (place == known) return code_by_meaning(meaning);
    }
    return std::nullopt;
}

std::optional<MouseButton> mouse_button(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MouseButton::left;
        case SDL_BUTTON_RIGHT: return MouseButton::right;
        case SDL_BUTTON_MIDDLE: return MouseButton::middle;
        // Further buttons, such as those on the side of a mouse, have no counterpart in the game.
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<Key> key_code(const SDL_Keysym& key) {
    const std::optional<Key> code = code_by_meaning(key.sym);
    // On a layout where the key for 1 writes '&', the meaning is unknown and the place gives '1'.
    // Where a key writes a Latin letter, that letter wins over its place.
    return code ? code : code_by_place(key.scancode);
}

void read_event(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats from a key held down are dropped, so they do not set last_key again. Keys
            // without a code are passed over.
            if (const auto key = key_code(event.key.keysym); key && !event.key.repeat) {
                input.set_key(*key, event.type == SDL_KEYDOWN);
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (const auto button = mouse_button(event.button.button)) {
                input.mouse.set(*button, event.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_WINDOWEVENT:
            // The window may not hear of keys let go while another has the focus, and they would
            // stay down.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.release_all();
            break;
        default: break;
    }
}

}  // namespace platform
