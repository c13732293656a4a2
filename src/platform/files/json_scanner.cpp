#include "platform/files/json_scanner.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#ifdef __x86_64__
#include <immintrin.h>
#include <tmmintrin.h>
#endif

#include <simdjson.h>
#include <nlohmann/json.hpp>

#include "platform/files/json.h"

namespace platform {
namespace {

namespace ondemand = simdjson::ondemand;

constexpr std::size_t block_size = 64;
static_assert(JsonScanner::padding >= simdjson::SIMDJSON_PADDING);

constexpr std::string_view json_spaces = " \t\n\r";
/// A text shorter than this is left to the parser: there are too few escapes to gain by it.
constexpr std::size_t worth_unescaping = 64;

/// Bit i tells whether byte i of the block is `wanted`.
std::uint64_t bits_equal(const char* block, char wanted) {
    std::uint64_t bits = 0;
#ifdef __SSE2__
    constexpr int lanes = 16;
    const __m128i pattern = _mm_set1_epi8(wanted);
    for (int part = 0; part < static_cast<int>(block_size) / lanes; ++part) {
        const __m128i bytes =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + lanes * part));
        const auto found =
            static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, pattern)));
        bits |= std::uint64_t{found} << (lanes * part);
    }
#else
    for (std::size_t i = 0; i < block_size; ++i) bits |= std::uint64_t{block[i] == wanted} << i;
#endif
    return bits;
}

/// What a text's end turns on, one bit for each byte of a block.
struct TextBits {
    std::uint64_t backslashes = 0;
    std::uint64_t quotes = 0;
    std::uint64_t controls = 0;  ///< Which a text must escape.
};

/// Each part of the block is read once for all three, which takes a fifth off a map's outline.
TextBits text_bits(const char* block) {
    TextBits bits;
#ifdef __SSE2__
    constexpr int lanes = 16;
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i last_control = _mm_set1_epi8(0x1f);
    const auto mask = [](__m128i found) {
        return std::uint64_t{static_cast<std::uint32_t>(_mm_movemask_epi8(found))};
    };
    for (int part = 0; part < static_cast<int>(block_size) / lanes; ++part) {
        const __m128i bytes =
            _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + lanes * part));
        const int shift = lanes * part;
        bits.backslashes |= mask(_mm_cmpeq_epi8(bytes, backslash)) << shift;
        bits.quotes |= mask(_mm_cmpeq_epi8(bytes, quote)) << shift;
        bits.controls |= mask(_mm_cmpeq_epi8(_mm_min_epu8(bytes, last_control), bytes)) << shift;
    }
#else
    for (std::size_t i = 0; i < block_size; ++i) {
        bits.backslashes |= std::uint64_t{block[i] == '\\'} << i;
        bits.quotes |= std::uint64_t{block[i] == '"'} << i;
        bits.controls |= std::uint64_t{static_cast<unsigned char>(block[i]) < 0x20} << i;
    }
#endif
    return bits;
}

/// Follows the runs of backslashes through a text, a block at a time: in a run, the first escapes
/// the second, the third the fourth, and one left over escapes what follows the run. Working on a
/// whole block's bits at once keeps the copying free of a test at every byte.
class Escapes {
public:
    struct Found {
        std::uint64_t escapes;  ///< The backslashes that escape the byte after them.
        std::uint64_t escaped;  ///< Those bytes.
    };

    Found next(std::uint64_t backslashes) {
        constexpr std::uint64_t odd_bits = 0xaaaa'aaaa'aaaa'aaaa;
        const std::uint64_t may_escape = backslashes & ~carried_;
        // Subtracting each run's first bit carries through the run, which sets the even bytes of a
        // run that starts on an odd byte and the odd bytes of one that starts on an even byte.
        const std::uint64_t codes = (((may_escape << 1) | odd_bits) - may_escape) ^ odd_bits;
        const Found found{codes & backslashes, codes ^ (backslashes | carried_)};
        carried_ = found.escapes >> (block_size - 1);
        return found;
    }

    bool escape_pending() const { return carried_ != 0; }

private:
    std::uint64_t carried_ = 0;  ///< Whether the next block's first byte is escaped.
};

/// Copies the bytes of a block that `keep` has set bits for, and gives the end of the copy. The
/// escapes in a map come every few bytes, too often to copy the runs between them by the run. It
/// writes one byte past the end of its copy.
char* copy_kept(const char* block, std::uint64_t keep, char* out) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < block_size; ++i) {
        out[kept] = block[i];
        kept += (keep >> i) & 1;
    }
    return out + kept;
}

#ifdef __x86_64__
constexpr int group_size = 8;
constexpr int group_count = 1 << group_size;
constexpr std::uint8_t nothing = 0x80;  ///< Where a shuffle puts a zero.

/// For each choice of bytes out of eight, where each kept byte comes from, in order.
constexpr auto group_orders = [] {
    std::array<std::array<std::uint8_t, group_size>, group_count> orders{};
    for (int chosen = 0; chosen < group_count; ++chosen) {
        std::size_t next = 0;
        for (int i = 0; i < group_size; ++i) {
            if ((chosen >> i) & 1) orders[chosen][next++] = static_cast<std::uint8_t>(i);
        }
        for (; next < group_size; ++next) orders[chosen][next] = nothing;
    }
    return orders;
}();

/// How many bytes each choice keeps. Without the instruction for it, counting bits is a call.
constexpr auto group_counts = [] {
    std::array<std::uint8_t, group_count> counts{};
    for (int chosen = 0; chosen < group_count; ++chosen) {
        counts[chosen] = static_cast<std::uint8_t>(std::popcount(static_cast<unsigned>(chosen)));
    }
    return counts;
}();

/// The same as `copy_kept`, eight bytes to a shuffle, which is several times as fast. It writes up
/// to eight bytes past the end of its copy.
__attribute__((target("ssse3"))) char* shuffle_kept(const char* block, std::uint64_t keep,
                                                    char* out) {
    for (std::size_t at = 0; at < block_size; at += group_size) {
        const auto chosen = static_cast<std::uint8_t>(keep >> at);
        const __m128i bytes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(block + at));
        const __m128i order =
            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(group_orders[chosen].data()));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(bytes, order));
        out += group_counts[chosen];
    }
    return out;
}

using CopyKept = char* (*)(const char*, std::uint64_t, char*);
const CopyKept fastest_copy_kept = __builtin_cpu_supports("ssse3") ? shuffle_kept : copy_kept;
#else
constexpr auto fastest_copy_kept = copy_kept;
#endif

/// JSON held as text within JSON has an escape every few bytes, and the parser is slow over each.
/// This copies what lies between the quotes of such a text to `out`, undoing escapes of
/// backslashes and quotes, and gives the length of the copy. It needs room for a block more than
/// the text. It gives nothing for a text with any other escape.
std::optional<std::size_t> unescape_nested(std::string_view inside, char* out) {
    Escapes escapes;
    std::uint64_t others = 0;
    char* const start = out;
    // The last block is copied out and filled with zeros, so as to read nothing past the text.
    std::array<char, block_size> last{};
    for (std::size_t at = 0; at < inside.size(); at += block_size) {
        const std::size_t count = std::min(block_size, inside.size() - at);
        const char* block = &inside[at];
        std::uint64_t within = ~std::uint64_t{0};
        if (count < block_size) {
            last.fill(0);
            std::memcpy(last.data(), block, count);
            block = last.data();
            within = (std::uint64_t{1} << count) - 1;
        }
        const std::uint64_t backslashes = bits_equal(block, '\\');
        const Escapes::Found found = escapes.next(backslashes);
        others |= found.escaped & ~(backslashes | bits_equal(block, '"')) & within;
        out = fastest_copy_kept(block, ~found.escapes & within, out);
    }
    if (others != 0 || escapes.escape_pending()) return std::nullopt;
    return static_cast<std::size_t>(out - start);
}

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

/// Where the text that opens at `open` closes: the place of its closing quote. None when it runs
/// on to the end, or holds a control character. It reads whole blocks, so `JsonScanner::padding`
/// bytes must be readable after `json`.
template <class Classify>
std::optional<std::size_t> find_text_end(std::string_view json, std::size_t open,
                                         Classify classify) {
    Escapes escapes;
    for (std::size_t at = open + 1; at < json.size(); at += block_size) {
        const char* block = json.data() + at;
        const std::size_t left = json.size() - at;
        const std::uint64_t within =
            left >= block_size ? ~std::uint64_t{0} : (std::uint64_t{1} << left) - 1;
        const TextBits bits = classify(block);
        const Escapes::Found found = escapes.next(bits.backslashes & within);
        const std::uint64_t quotes = bits.quotes & ~found.escaped & within;
        const std::uint64_t before_quote = quotes != 0 ? (quotes & -quotes) - 1 : within;
        if ((bits.controls & before_quote) != 0) return std::nullopt;
        if (quotes != 0) return at + static_cast<std::size_t>(std::countr_zero(quotes));
    }
    return std::nullopt;
}

#ifdef __x86_64__
__attribute__((target("avx2"))) std::uint64_t wide_mask(__m256i found) {
    return static_cast<std::uint32_t>(_mm256_movemask_epi8(found));
}

/// As `text_bits`, two halves of a block at a time.
__attribute__((target("avx2"))) TextBits wide_text_bits(const char* block) {
    constexpr int lanes = 32;
    const __m256i backslash = _mm256_set1_epi8('\\');
    const __m256i quote = _mm256_set1_epi8('"');
    const __m256i last_control = _mm256_set1_epi8(0x1f);
    TextBits bits;
    for (int part = 0; part < static_cast<int>(block_size) / lanes; ++part) {
        const __m256i bytes =
            _mm256_loadu_si256(reinterpret_cast<const __m256i*>(block + lanes * part));
        const __m256i control = _mm256_cmpeq_epi8(_mm256_min_epu8(bytes, last_control), bytes);
        const int shift = lanes * part;
        bits.backslashes |= wide_mask(_mm256_cmpeq_epi8(bytes, backslash)) << shift;
        bits.quotes |= wide_mask(_mm256_cmpeq_epi8(bytes, quote)) << shift;
        bits.controls |= wide_mask(control) << shift;
    }
    return bits;
}

__attribute__((target("avx2"))) std::optional<std::size_t> wide_text_end(std::string_view json,
                                                                         std::size_t open) {
    return find_text_end(json, open, wide_text_bits);
}

const bool wide_registers = __builtin_cpu_supports("avx2") != 0;
#endif

/// By the widest registers that the processor has.
std::optional<std::size_t> text_end(std::string_view json, std::size_t open) {
#ifdef __x86_64__
    if (wide_registers) return wide_text_end(json, open);
#endif
    return find_text_end(json, open, text_bits);
}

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
