#include "platform/files/json_scanner.h"

#include <span>
#include <string>

#include <simdjson.h>

#include "platform/files/json.h"

namespace platform {
namespace {

namespace ondemand = simdjson::ondemand;

/// JSON held as text within JSON has an escape every few bytes, and the parser is slow over each.
/// This takes a text as it stands in the file, quotes and all, and undoes those escapes where they
/// lie. It leaves alone a text that is short or may have other escapes.
std::optional<std::string_view> unescape_nested(std::span<char> token) {
    constexpr std::size_t worthwhile = 64;
    if (token.size() < worthwhile || token.front() != '"' || token.back() != '"') return {};
    const std::span<char> inside = token.subspan(1, token.size() - 2);

    for (std::size_t i = 0; i + 1 < inside.size(); ++i) {
        if (inside[i] == '\\' && inside[i + 1] != '\\' && inside[i + 1] != '"') return {};
    }

    std::size_t length = 0;
    std::size_t keep = 1;
    for (const char byte : inside) {
        keep = (keep ^ 1) | (byte != '\\');  // What follows a dropped backslash is always kept.
        inside[length] = byte;
        length += keep;
    }
    return std::string_view(inside.data(), length);
}

class ScannedValue final : public JsonScanner::Value {
public:
    ScannedValue(ondemand::value& value, std::string& source) : value_(value), source_(source) {}

    std::optional<std::string_view> text() override {
        const std::string_view token = value_.raw_json_token();
        char* const place = source_.data() + (token.data() - source_.data());
        if (const auto nested = unescape_nested({place, token.size()})) return nested;

        std::string_view found;
        if (value_.get_string().get(found)) return std::nullopt;
        return found;
    }

    std::optional<double> number() override {
        ondemand::json_type type{};
        if (value_.type().get(type)) return std::nullopt;
        if (type == ondemand::json_type::string) return parse_number(text().value_or(""));
        double found = 0;
        if (value_.get_double().get(found)) return std::nullopt;
        return found;
    }

private:
    ondemand::value& value_;
    std::string& source_;  ///< The scanner's own copy of the text.
};

}  // namespace

struct JsonScanner::State {
    ondemand::parser parser;
    std::string padded;  ///< The parser reads a little past the end of its text.
};

JsonScanner::JsonScanner() : state_(std::make_unique<State>()) {}

JsonScanner::~JsonScanner() = default;

bool JsonScanner::scan(std::string_view text, const Visitor& visit) {
    text = text.substr(0, text.find('\0'));
    std::string& padded = state_->padded;
    padded.reserve(text.size() + simdjson::SIMDJSON_PADDING);
    padded.assign(text).append(simdjson::SIMDJSON_PADDING, ' ');

    ondemand::document document;
    ondemand::object object;
    if (state_->parser.iterate(padded.data(), text.size(), padded.size()).get(document) ||
        document.get_object().get(object)) {
        return false;
    }
    for (auto member : object) {
        ondemand::field field;
        std::string_view key;
        if (std::move(member).get(field) || field.unescaped_key().get(key)) return false;
        ScannedValue value(field.value(), padded);
        visit(key, value);
    }
    return true;
}

}  // namespace platform
