#include "platform/files/json.h"

#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

// Copying or printing a value recurses, so a deeper one could overflow the stack.
constexpr int deepest_nesting = 100;

bool nests_too_deep(std::string_view text) {
    int depth = 0;
    bool in_string = false;
    for (std::size_t i = 0; i < text.size() && depth <= deepest_nesting; ++i) {
        switch (text[i]) {
            case '\\': ++i; break;
            case '"': in_string = !in_string; break;
            case '[':
            case '{': depth += in_string ? 0 : 1; break;
            case ']':
            case '}': depth -= in_string ? 0 : 1; break;
            default: break;
        }
    }
    return depth > deepest_nesting;
}

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view spaces = " \t\r\n";
    const std::size_t first = text.find_first_not_of(spaces);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(spaces) - first + 1);
}

template <class Value>
Value parse_any_json(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    if (nests_too_deep(text)) return nullptr;
    Value value = Value::parse(text, nullptr, /*allow_exceptions=*/false);
    if (value.is_discarded()) return nullptr;
    return value;
}

}  // namespace

Json parse_json(std::string_view text) {
    return parse_any_json<Json>(text);
}

OrderedJson parse_ordered_json(std::string_view text) {
    return parse_any_json<OrderedJson>(text);
}

std::optional<double> parse_number(std::string_view text) {
    text = trimmed(text);
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    double number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

std::optional<double> number_in(const Json& object, std::string_view key) {
    const auto member = object.find(key);
    if (member == object.end()) return std::nullopt;
    if (member->is_number()) return member->get<double>();
    if (member->is_string()) return parse_number(member->get_ref<const std::string&>());
    return std::nullopt;
}

std::optional<std::string> text_in(const Json& object, std::string_view key) {
    const auto member = object.find(key);
    if (member == object.end() || !member->is_string()) return std::nullopt;
    return member->get<std::string>();
}

}  // namespace platform
