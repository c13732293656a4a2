#pragma once

// The scanner's work on JSON a block of bytes at a time: finding where a text ends, and undoing the
// escapes of JSON held as text within JSON.

#include <cstddef>
#include <optional>
#include <string_view>

namespace platform::json_blocks {

/// Bytes, one to each bit of a word.
inline constexpr std::size_t block_size = 64;

/// JSON held as text within JSON has an escape every few bytes, and the parser is slow over each.
/// This copies what lies between the quotes of such a text to `out`, undoing escapes of
/// backslashes and quotes, and gives the length of the copy. It needs room for a block more than
/// the text. It gives nothing for a text with any other escape.
std::optional<std::size_t> unescape_nested(std::string_view inside, char* out);

/// Where the text that opens at `open` closes: the place of its closing quote. None when it runs
/// on to the end, or holds a control character. It reads whole blocks, so `JsonScanner::padding`
/// bytes must be readable after `json`.
std::optional<std::size_t> text_end(std::string_view json, std::size_t open);

}  // namespace platform::json_blocks
