/*
 * Turns the name of a key into its code by trying single characters, then the table, then the
 * function keys. Names in the table must match exactly, in lower case.
 */
#include "platform/input/keys.h"

#include <string>
#include <utility>

namespace platform::keys {
namespace {

constexpr int function_keys = 12;

constexpr std::pair<std::string_view, Key> names[] = {
    {"left", left},
    {"right", right},
    {"up", up},
    {"down", down},
    {"enter", enter},
    {"escape", escape},
    {"space", space},
    {"shift", shift},
    {"control", control},
    {"alt", alt},
    {"tab", tab},
    {"backspace", backspace},
    {"insert", insert},
    {"delete", del},
    {"home", home},
    {"end", end},
    {"pageup", page_up},
    {"pagedown", page_down},
    {"keypad+", keypad_plus},
    {"keypad-", keypad_minus},
};

std::optional<Key> of_character(char character) {
    // Either case gives the capital's code: both 'z' and 'Z' give 90.
    if (character >= 'a' && character <= 'z') return character - 'a' + 'A';
    if (character >= 'A' && character <= 'Z') return character;
    if (character >= '0' && character <= '9') return character;
    return std::nullopt;
}

}  // namespace

std::optional<Key> named(std::string_view name) {
    // A single character never reaches the table, so "f" is the letter and "f5" the function key.
    if (name.size() == 1) return of_character(name.front());
    for (const auto& [known, key] : names) {
        if (name == known) return key;
    }
    for (int number = 1; number <= function_keys; ++number) {
        // "f5" gives 111 + 5 = 116, while "f13" and "f05" match nothing.
        if (name == 'f' + std::to_string(number)) return function(number);
    }
    return std::nullopt;
}

}  // namespace platform::keys
