#pragma once

#include <optional>
#include <string_view>

namespace platform {

/// A Windows virtual-key code, 0 to 255. Letters and digits are their capital characters: 'Z', '1'.
using Key = int;

namespace keys {
inline constexpr Key count = 256;
inline constexpr Key backspace = 8;
inline constexpr Key tab = 9;
inline constexpr Key enter = 13;
inline constexpr Key shift = 16;  // These three match the key on either side.
inline constexpr Key control = 17;
inline constexpr Key alt = 18;
inline constexpr Key pause = 19;
inline constexpr Key caps_lock = 20;
inline constexpr Key escape = 27;
inline constexpr Key space = 32;
inline constexpr Key page_up = 33;
inline constexpr Key page_down = 34;
inline constexpr Key end = 35;
inline constexpr Key home = 36;
inline constexpr Key left = 37;
inline constexpr Key up = 38;
inline constexpr Key right = 39;
inline constexpr Key down = 40;
inline constexpr Key print_screen = 44;
inline constexpr Key insert = 45;
inline constexpr Key del = 46;
inline constexpr Key left_system = 91;
inline constexpr Key right_system = 92;
inline constexpr Key menu = 93;
inline constexpr Key keypad_times = 106;
inline constexpr Key keypad_plus = 107;
inline constexpr Key keypad_minus = 109;
inline constexpr Key keypad_point = 110;
inline constexpr Key keypad_divide = 111;
inline constexpr Key num_lock = 144;
inline constexpr Key scroll_lock = 145;
inline constexpr Key left_shift = 160;
inline constexpr Key right_shift = 161;
inline constexpr Key left_control = 162;
inline constexpr Key right_control = 163;
inline constexpr Key left_alt = 164;
inline constexpr Key right_alt = 165;
inline constexpr Key semicolon = 186;
inline constexpr Key equals = 187;
inline constexpr Key comma = 188;
inline constexpr Key minus = 189;
inline constexpr Key period = 190;
inline constexpr Key slash = 191;
inline constexpr Key grave = 192;
inline constexpr Key left_bracket = 219;
inline constexpr Key backslash = 220;
inline constexpr Key right_bracket = 221;
inline constexpr Key quote = 222;

/// The keypad's 0 to 9.
constexpr Key keypad(int digit) {
    return 96 + digit;
}

/// F1 to F12.
constexpr Key function(int number) {
    return 111 + number;
}

constexpr bool is_function(Key key) {
    return key >= function(1) && key <= function(12);
}

/// From "left", "enter", "z", "7", "f5" and the like.
std::optional<Key> named(std::string_view name);
}  // namespace keys

enum class MouseButton { left, right, middle };

/// Face buttons go by place: `a` bottom, `b` right, `x` left, `y` top.
enum class PadButton {
    a,
    b,
    x,
    y,
    select,
    start,
    left_shoulder,
    right_shoulder,
    up,
    down,
    left,
    right,
};

enum class PadAxis { left_x, left_y, right_x, right_y };

}  // namespace platform
