#include "platform/files/json_blocks.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif
#ifdef __x86_64__
#include <immintrin.h>
#include <tmmintrin.h>
#endif

namespace platform::json_blocks {
namespace {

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

/// `text_end`, with `classify` to find the bytes of each block that it turns on.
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

}  // namespace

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

// By the widest registers that the processor has.
std::optional<std::size_t> text_end(std::string_view json, std::size_t open) {
#ifdef __x86_64__
    if (wide_registers) return wide_text_end(json, open);
#endif
    return find_text_end(json, open, text_bits);
}

}  // namespace platform::json_blocks
