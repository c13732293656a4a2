#include "platform/files/json_scanner.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include <simdjson.h>
#include <nlohmann/json.hpp>

#include "platform/files/json.h"
#include "platform/files/json_blocks.h"

namespace platform {
namespace {

namespace ondemand = simdjson::ondemand;

using json_blocks::block_size;
using json_blocks::text_end;
using json_blocks::unescape_nested;
static_assert(JsonScanner::padding >= simdjson::SIMDJSON_PADDING);

constexpr std::string_view json_spaces = " \t\n\r";
/// A text shorter than this is left to the parser: there are too few escapes to gain by it.
constexpr std::size_t worth_unescaping = 64;

/// The scanner's own copy of its text, and room for the texts that it unescapes.
struct ScanBuffers {
    std::string padded;  ///< The parser reads a little past the end of its text.
    std::unique_ptr<char[]> unescaped;
    std::size_t capacity = 0;
    std::size_t needed = 0;
    std::size_t used = 0;

    /// The texts of one scan take no more room than the scan's text, and the copying of the last
    /// may spill over by a block.
    void prepare(std::size_t text_size) {
        used = 0;
        needed = text_size + block_size;
    }

    /// Where the next unescaped text goes. The room is made when a scan first needs it: a map's
    /// scan asks for none, and would otherwise set aside as much again as the map.
    char* next() {
        if (capacity < needed) {
            unescaped = std::make_unique_for_overwrite<char[]>(needed);
            capacity = needed;
        }
        return unescaped.get() + used;
    }
};

/// One past the end of a value that is no text, found by its brackets and the texts in them, and
/// not yet checked; the end of the JSON when it runs on to there.
std::size_t other_end(std::string_view json, std::size_t start) {
    std::size_t depth = 0;
    for (std::size_t at = start; at < json.size(); ++at) {
        switch (json[at]) {
            case '"': {
                const auto close = text_end(json, at);
                if (!close) return json.size();
                at = *close;
                break;
            }
            case '{':
            case '[': ++depth; break;
            case '}':
            case ']':
                if (depth == 0) return at;
                if (--depth == 0) return at + 1;
                break;
            case ',':
                if (depth == 0) return at;
                break;
            default:
                if (depth == 0 && json_spaces.find(json[at]) != std::string_view::npos) return at;
        }
    }
    return json.size();
}

/// What lies between the quotes of a text, unescaped into `buffers` when it holds escapes.
std::optional<std::string_view> unescape(std::string_view quoted, ScanBuffers& buffers) {
    const std::string_view inside = quoted.substr(1, quoted.size() - 2);
    if (inside.find('\\') == std::string_view::npos) return inside;
    char* const out = buffers.next();
    std::optional<std::size_t> length;
    if (quoted.size() >= worth_unescaping) length = unescape_nested(inside, out);
    if (!length) {
        const Json parsed = parse_json(quoted);
        if (!parsed.is_string()) return std::nullopt;
        const auto& found = parsed.get_ref<const std::string&>();
        std::ranges::copy(found, out);
        length = found.size();
    }
    buffers.used += *length;
    return std::string_view(out, *length);
}

/// A member's value as an outline finds it: all of it as it stands in the JSON. A text is
/// unescaped only when it is asked for.
class OutlineValue final : public JsonScanner::Value {
public:
    OutlineValue(std::string_view token, ScanBuffers& buffers) : token_(token), buffers_(buffers) {}

    bool is_text() const { return token_.front() == '"'; }

    std::optional<std::string_view> text() override {
        return is_text() ? unescape(token_, buffers_) : std::nullopt;
    }

    std::optional<double> number() override {
        if (!is_text()) return parse_number(token_);
        const auto found = text();
        return found ? parse_number(*found) : std::nullopt;
    }

    std::optional<Json> tree() override {
        if (is_text()) {
            const auto found = text();
            return found ? std::optional<Json>(std::string(*found)) : std::nullopt;
        }
        Json parsed = parse_json(token_);
        if (parsed.is_null() && token_ != "null") return std::nullopt;
        return parsed;
    }

    std::string_view source() override {
        const bool nested = token_.front() == '{' || token_.front() == '[';
        return nested ? token_.substr(0, 1) : token_;
    }

private:
    std::string_view token_;
    ScanBuffers& buffers_;
};

/// Walks the members of an object one after the other, finding where each key and value ends
/// without an index of the whole.
class Outline {
public:
    Outline(std::string_view json, ScanBuffers& buffers) : json_(json), buffers_(buffers) {}

    bool walk(const JsonScanner::Visitor& visit) {
        if (!take('{')) return false;
        if (take('}')) return at_end();
        do {
            const auto key = next_text();
            if (!key || !take(':')) return false;
            const auto unescaped = unescape(*key, buffers_);
            const auto value = next_value();
            if (!unescaped || !value) return false;
            OutlineValue found(*value, buffers_);
            visit(*unescaped, found);
        } while (take(','));
        return take('}') && at_end();
    }

private:
    void skip_spaces() {
        while (at_ < json_.size() && json_spaces.find(json_[at_]) != std::string_view::npos) ++at_;
    }

    bool take(char wanted) {
        skip_spaces();
        if (at_ >= json_.size() || json_[at_] != wanted) return false;
        ++at_;
        return true;
    }

    bool at_end() {
        skip_spaces();
        return at_ == json_.size();
    }

    /// A text, quotes and all.
    std::optional<std::string_view> next_text() {
        skip_spaces();
        if (at_ >= json_.size() || json_[at_] != '"') return std::nullopt;
        const auto close = text_end(json_, at_);
        if (!close) return std::nullopt;
        return token_to(*close + 1);
    }

    std::optional<std::string_view> next_value() {
        skip_spaces();
        if (at_ < json_.size() && json_[at_] == '"') return next_text();
        const std::size_t end = other_end(json_, at_);
        if (end == at_) return std::nullopt;
        // Checked now, as a parser checks what it passes over. Maps hold none of them.
        const std::string_view token = token_to(end);
        if (parse_json(token).is_null() && token != "null") return std::nullopt;
        return token;
    }

    std::string_view token_to(std::size_t end) {
        const std::string_view token = json_.substr(at_, end - at_);
        at_ = end;
        return token;
    }

    std::string_view json_;
    ScanBuffers& buffers_;
    std::size_t at_ = 0;
};

class ScannedValue final : public JsonScanner::Value {
public:
    ScannedValue(ondemand::value& value, ScanBuffers& buffers) : value_(value), buffers_(buffers) {}

    std::optional<std::string_view> text() override {
        const std::string_view token = value_.raw_json_token();
        if (token.size() >= worth_unescaping && token.front() == '"' && token.back() == '"') {
            char* const out = buffers_.next();
            if (const auto length = unescape_nested(token.substr(1, token.size() - 2), out)) {
                buffers_.used += *length;
                return std::string_view(out, *length);
            }
        }
        std::string_view found;
        if (value_.get_string().get(found)) return std::nullopt;
        return found;
    }

    std::optional<double> number() override {
        ondemand::json_type type{};
        if (value_.type().get(type)) return std::nullopt;
        double found = 0;
        if (type == ondemand::json_type::string) {
            // The parser reads most such numbers at once; the rest go the slow way.
            if (!value_.get_double_in_string().get(found)) return found;
            return parse_number(text().value_or(""));
        }
        if (value_.get_double().get(found)) return std::nullopt;
        return found;
    }

    std::string_view source() override {
        const std::string_view token = value_.raw_json_token();
        return token.substr(0, token.find_last_not_of(json_spaces) + 1);
    }

    std::optional<Json> tree() override {
        ondemand::json_type type{};
        if (value_.type().get(type)) return std::nullopt;
        std::string_view raw;
        switch (type) {
            case ondemand::json_type::string: {
                const auto found = text();
                return found ? std::optional<Json>(std::string(*found)) : std::nullopt;
            }
            case ondemand::json_type::array: {
                ondemand::array array;
                if (value_.get_array().get(array) || array.raw_json().get(raw)) return std::nullopt;
                break;
            }
            case ondemand::json_type::object: {
                ondemand::object object;
                if (value_.get_object().get(object) || object.raw_json().get(raw)) {
                    return std::nullopt;
                }
                break;
            }
            case ondemand::json_type::number:
                raw = value_.raw_json_token();
                if (auto number = whole_or_real()) return number;
                break;
            case ondemand::json_type::boolean: {
                bool truth = false;
                if (value_.get_bool().get(truth)) return std::nullopt;
                return truth;
            }
            default: raw = value_.raw_json_token();
        }
        Json parsed = parse_json(raw);
        if (parsed.is_null() && type != ondemand::json_type::null) return std::nullopt;
        return parsed;
    }

private:
    /// As `parse_json` types it, or none for a number that no 64 bits hold.
    std::optional<Json> whole_or_real() {
        ondemand::number number;
        if (value_.get_number().get(number)) return std::nullopt;
        switch (number.get_number_type()) {
            case ondemand::number_type::floating_point_number: return number.get_double();
            case ondemand::number_type::unsigned_integer: return number.get_uint64();
            case ondemand::number_type::signed_integer: break;
        }
        const std::int64_t whole = number.get_int64();
        return whole < 0 ? Json(whole) : Json(static_cast<std::uint64_t>(whole));
    }

    ondemand::value& value_;
    ScanBuffers& buffers_;
};

}  // namespace

struct JsonScanner::State {
    ondemand::parser parser;
    ScanBuffers buffers;
    std::string unquoted;  ///< What `scan_quoted` reads.

    /// What lies between the quotes of a text, as `parse_json` would read it.
    bool unquote(std::string_view quoted) {
        if (quoted.size() < 2 || quoted.front() != '"' || quoted.back() != '"') return false;
        const std::string_view inside = quoted.substr(1, quoted.size() - 2);
        if (quoted.size() >= worth_unescaping) {
            unquoted.resize(inside.size() + block_size);
            if (const auto length = unescape_nested(inside, unquoted.data())) {
                unquoted.resize(*length);
                return true;
            }
        }
        // Escapes of other kinds are rare; the parser reads them from a copy of the text alone.
        std::string alone(quoted);
        alone.append(simdjson::SIMDJSON_PADDING, ' ');
        ondemand::document document;
        std::string_view found;
        if (parser.iterate(alone.data(), quoted.size(), alone.size()).get(document) ||
            document.get_string().get(found)) {
            return false;
        }
        unquoted.assign(found);
        return true;
    }
};

JsonScanner::JsonScanner() : state_(std::make_unique<State>()) {}

JsonScanner::~JsonScanner() = default;

bool JsonScanner::scan(std::string_view text, const Visitor& visit) {
    text = text.substr(0, text.find('\0'));
    std::string& padded = state_->buffers.padded;
    padded.reserve(text.size() + simdjson::SIMDJSON_PADDING);
    padded.assign(text).append(simdjson::SIMDJSON_PADDING, ' ');
    return scan_padded(std::string_view(padded).substr(0, text.size()), padded.size(), visit);
}

bool JsonScanner::scan_in_place(std::string_view text, const Visitor& visit) {
    text = text.substr(0, text.find('\0'));
    if (!simdjson::validate_utf8(text)) return false;
    state_->buffers.prepare(text.size());
    return Outline(text, state_->buffers).walk(visit);
}

bool JsonScanner::scan_quoted(std::string_view quoted, const Visitor& visit) {
    return state_->unquote(quoted) && scan(state_->unquoted, visit);
}

bool JsonScanner::scan_padded(std::string_view text, std::size_t readable, const Visitor& visit) {
    state_->buffers.prepare(text.size());
    ondemand::document document;
    ondemand::object object;
    if (state_->parser.iterate(text.data(), text.size(), readable).get(document) ||
        document.get_object().get(object)) {
        return false;
    }
    for (auto member : object) {
        ondemand::field field;
        std::string_view key;
        if (std::move(member).get(field) || field.unescaped_key().get(key)) return false;
        ScannedValue value(field.value(), state_->buffers);
        visit(key, value);
    }
    return true;
}

Json scan_object(std::string_view text) {
    Json object = Json::object();
    bool whole = true;
    const bool read =
        JsonScanner().scan(text, [&](std::string_view key, JsonScanner::Value& value) {
            std::optional<Json> tree = value.tree();
            whole = whole && tree;
            if (tree) object[std::string(key)] = *std::move(tree);
        });
    return read && whole ? object : Json(nullptr);
}

}  // namespace platform
