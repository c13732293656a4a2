#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Bytes that are not UTF-8 come out as U+FFFD.
std::u32string decode_utf8(std::string_view text);
std::string encode_utf8(std::u32string_view characters);

}  // namespace platform
