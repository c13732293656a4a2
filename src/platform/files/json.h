#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace platform {

/// Include <nlohmann/json.hpp> to look inside one. It is slow to compile, so headers do not.
using Json = nlohmann::json;
/// Keeps its members in the order they were added or read, for files written back as they came.
using OrderedJson = nlohmann::ordered_json;

/// Reads up to the first zero byte. Text that is not JSON, or nests absurdly deep, gives null.
Json parse_json(std::string_view text);
/// The same, keeping the order of each object's members.
OrderedJson parse_ordered_json(std::string_view text);

/// A finite number written in decimal, with nothing else but spaces round it.
std::optional<double> parse_number(std::string_view text);
/// The member of an object, when it is a number or text that holds one.
std::optional<double> number_in(const Json& object, std::string_view key);
/// The member of an object, when it is text.
std::optional<std::string> text_in(const Json& object, std::string_view key);

}  // namespace platform
