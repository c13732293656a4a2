#include "platform/files/json_scanner.h"

#include <string>

#include <simdjson.h>

#include "platform/files/json.h"

namespace platform {
namespace {

namespace ondemand = simdjson::ondemand;

class ScannedValue final : public JsonScanner::Value {
public:
    explicit ScannedValue(ondemand::value& value) : value_(value) {}

    std::optional<std::string_view> text() override {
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
        ScannedValue value(field.value());
        visit(key, value);
    }
    return true;
}

}  // namespace platform
