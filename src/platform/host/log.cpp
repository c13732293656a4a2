/*
 * Makes a line of text fit for a terminal and writes it to standard error. Text of plain ASCII is
 * copied as it is; the rest is walked character by character.
 */
#include "platform/host/log.h"

#include <algorithm>
#include <iostream>

#include <utf8.h>

namespace platform {
namespace {

bool is_plain(char byte) {
    // Where `char` is signed, bytes from 0x80 up already fail the first test; the last one catches
    // them where it is unsigned.
    return byte >= ' ' && byte != '\x7f' && (byte & '\x80') == 0;
}

/// C0, DEL and C1: a terminal acts on them instead of showing them.
bool is_control(char32_t character) {
    constexpr char32_t last_c1 = 0x9f;
    return character < U' ' || (character >= U'\x7f' && character <= last_c1);
}

void append_escaped(std::string& text, unsigned code) {
    text += fmt::format("\\x{:02x}", code);
}

}  // namespace

std::string printable(std::string_view text) {
    if (std::ranges::all_of(text, is_plain)) return std::string(text);
    std::string shown;
    auto at = text.begin();
    while (at != text.end()) {
        const auto valid_end = utf8::find_invalid(at, text.end());
        while (at != valid_end) {
            const auto start = at;
            // Unchecked decoding is allowed here because `find_invalid` has vouched for everything
            // before `valid_end`.
            const char32_t character = utf8::unchecked::next(at);
            if (is_control(character)) {
                append_escaped(shown, character);
            } else {
                shown.append(start, at);
            }
        }
        if (at == text.end()) break;
        // One bad byte is escaped and the search resumes right after it. Without the cast a
        // negative `char` would widen to ffffffxx.
        append_escaped(shown, static_cast<unsigned char>(*at++));
    }
    return shown;
}

void Log::to_standard_error(std::string_view line) {
    std::cerr << line << '\n';
}

}  // namespace platform
