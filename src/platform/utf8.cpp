/*
 * Converts between UTF-8 bytes and code points, putting U+FFFD wherever the input is invalid, so
 * that neither direction fails on bad text.
 */
#include "platform/utf8.h"

#include <iterator>

#include <utf8.h>

namespace platform {

std::u32string decode_utf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto valid_end = utf8::find_invalid(text.begin(), text.end());
        utf8::unchecked::utf8to32(text.begin(), valid_end, std::back_inserter(characters));
        if (valid_end == text.end()) break;
        characters += U'\uFFFD';
        // Skips a single byte and looks again: "a", 0xFF, "b" gives a, U+FFFD, b.
        text = {valid_end + 1, text.end()};
    }
    return characters;
}

std::string encode_utf8(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        // The unchecked append does no testing of its own.
        const bool surrogate = character >= 0xD800 && character <= 0xDFFF;
        const bool valid = !surrogate && character <= U'\U0010FFFF';
        utf8::unchecked::append(valid ? character : U'\uFFFD', std::back_inserter(text));
    }
    return text;
}

}  // namespace platform
