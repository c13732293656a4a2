#include "platform/graphics/rows.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "platform/graphics/wide.h"

namespace platform {
namespace {

constexpr int full = 255;
constexpr std::size_t tile_width = 16;

/// A pixel as one word, which is the form that vectorises.
using Word = std::uint32_t;
constexpr Word alpha_bits = std::bit_cast<Word>(Color{0, 0, 0, full});

Word load(const Color* pixel) {
    Word word = 0;
    std::memcpy(&word, pixel, sizeof word);
    return word;
}

void store(Color* pixel, Word word) {
    std::memcpy(static_cast<void*>(pixel), &word, sizeof word);
}

/// Eight pixels as one value, which the wide loops hold in one vector and others in two.
using Eight = Word __attribute__((vector_size(8 * sizeof(Word))));

/// A copy of eight pixels a vector at a time: the compiler copies a block of known length in
/// pieces of a quarter of the widest vector.
void copy_eight(Color* __restrict to, const Color* __restrict from) {
    Eight lanes;
    std::memcpy(&lanes, from, sizeof lanes);
    std::memcpy(static_cast<void*>(to), &lanes, sizeof lanes);
}

/// Divides by 255, to the nearest.
std::uint8_t scale_down(int product) {
    const auto rounded = static_cast<std::uint16_t>(product + 128);
    return static_cast<std::uint8_t>(static_cast<std::uint16_t>(rounded + (rounded >> 8)) >> 8);
}

bool is_opaque(const Color* row, std::size_t count) {
    Word common = alpha_bits;
    // The palette pass asks it of whole rows of the picture, which a word at a time takes long.
#pragma GCC unroll 2
    for (std::size_t i = 0; i < count; ++i) common &= load(row + i);
    return common == alpha_bits;
}

Color over_opaque(Color above, Color below) {
    return mix(below, {above.red, above.green, above.blue}, above.alpha);
}

/// Source-over: what is below counts only as far as it is itself there.
Color over(Color above, Color below) {
    if (above.alpha == 0) return below;
    const int alpha = above.alpha + scale_down(below.alpha * (full - above.alpha));
    Color result = mix(below, above, (above.alpha * full + alpha / 2) / alpha);
    result.alpha = static_cast<std::uint8_t>(alpha);
    return result;
}

/// The bits that all of some pixels have, and those that any has.
struct Survey {
    Survey(const Color* pixels, std::size_t count) {
#pragma GCC unroll 4
        for (std::size_t i = 0; i < count; ++i) {
            all &= load(pixels + i);
            any |= load(pixels + i);
        }
    }

    bool opaque() const { return (all & alpha_bits) == alpha_bits; }
    bool clear() const { return (any & alpha_bits) == 0; }
    bool one_color() const { return all == any; }

    Word all = ~Word{0};
    Word any = 0;
};

/// A copy of a row that is wholly opaque. Most are a tile's, or a small sprite's, and a copy of a
/// length known here is made in place rather than called: a short one as two moves that may
/// overlap. It is called for every such row, and kept in line with its caller.
[[gnu::always_inline]] inline void copy_pixels(Color* __restrict to, const Color* __restrict from,
                                               int count) {
    const auto move = [&](int at, std::size_t pixels) {
        std::memcpy(static_cast<void*>(to + at), from + at, pixels * sizeof(Color));
    };
    const auto move_eights = [&](int at, int eights) {
        for (int i = 0; i < eights; ++i) copy_eight(to + at + 8 * i, from + at + 8 * i);
    };
    constexpr int tile = tile_width;
    if (count >= 8 && count <= tile) {
        // A tile's row among them, the most common of all.
        move_eights(0, 1);
        move_eights(count - 8, 1);
    } else if (count > 2 * tile) {
        std::copy_n(from, count, to);
    } else if (count > tile) {
        // A puff of smoke is a little wider than a tile.
        move_eights(0, 2);
        move_eights(count - tile, 2);
    } else if (count >= 4) {
        move(0, 4);
        move(count - 4, 4);
    } else if (count >= 2) {
        move(0, 2);
        move(count - 2, 2);
    } else if (count == 1) {
        move(0, 1);
    }
}

/// Gives the alpha bits of the pixels that it has left out.
template <int step>
Word copy_opaque(Color* __restrict to, const Color* __restrict from, std::ptrdiff_t count) {
    Word others = 0;
    // Unrolled whole, as a tile's row of known length would be, the loop keeps its choice in
    // vector code but counts what it left out pixel by pixel.
#pragma GCC unroll 1
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        const Word above = load(from + i * step);
        const Word alpha = above & alpha_bits;
        const Word opaque = Word{0} - static_cast<Word>(alpha == alpha_bits);
        store(to + i, (above & opaque) | (load(to + i) & ~opaque));
        others |= alpha & ~opaque;
    }
    return others;
}

/// The blend of what is neither clear nor opaque, once the opaque pixels have been copied.
template <int step>
void blend_soft(Color* __restrict to, const Color* __restrict from, std::ptrdiff_t count) {
    if (is_opaque(to, static_cast<std::size_t>(count))) {
        for (std::ptrdiff_t i = 0; i < count; ++i) to[i] = over_opaque(from[i * step], to[i]);
    } else {
        for (std::ptrdiff_t i = 0; i < count; ++i) to[i] = over(from[i * step], to[i]);
    }
}

/// Nearly every pixel is either opaque or clear, and those need no arithmetic. So the opaque ones
/// are copied first, and the row is gone over again only if some were neither. Kept in line, as
/// the other helpers of the marked row functions are, so that it is built for the wide vectors too.
template <int step>
[[gnu::always_inline]] inline void blend(Color* __restrict to, const Color* __restrict from,
                                         std::ptrdiff_t count) {
    if (copy_opaque<step>(to, from, count) != 0) blend_soft<step>(to, from, count);
}

/// A row that is not wholly opaque where it shows, from `shows` up to `shows_end`, with its soft
/// pixels from `soft` up to `soft_end`. Kept out of line, so that the loop over the rows, which are
/// mostly opaque, holds all that it needs in registers; the shape comes in parts for the same end.
[[gnu::noinline]] void blend_unsolid_row(Color* below, const Color* above, int shows, int shows_end,
                                         int soft, int soft_end) {
    copy_opaque<1>(below + shows, above + shows, shows_end - shows);
    // What is wholly clear or wholly opaque comes out of a blend as the copy left it.
    if (soft < soft_end) blend_soft<1>(below + soft, above + soft, soft_end - soft);
}

/// The rows of `blend_shaped_rows`, their shapes cut to the target's width or not. In line, as
/// `blend`.
template <bool cut>
[[gnu::always_inline]] inline void blend_shaped_rows_cut(Row to, std::ptrdiff_t to_stride,
                                                         const ShapedRows& rows, int count) {
    const int width = static_cast<int>(to.size());
    // Held apart from `rows`, which a store of a pixel could otherwise have changed for all the
    // compiler knows, so that a row costs no reloading.
    const std::ptrdiff_t shape_stride = rows.shape_stride;
    const std::ptrdiff_t from_stride = rows.from_stride;
    const int offset = rows.offset;
    const RowShape* shapes = rows.shapes;
    const Color* above = rows.from;
    Color* below = to.data();
    for (int left = count; left > 0;
         --left, shapes += shape_stride, above += from_stride, below += to_stride) {
        const RowShape shape = cut ? shapes->part(offset, width) : *shapes;
        // Nearly every row that shows is solid, and a solid row is never empty uncut; cut, an
        // empty one copies nothing.
        if (shape.solid) {
            copy_pixels(below + shape.begin, above + shape.begin, shape.end - shape.begin);
        } else if (!shape.empty()) {
            blend_unsolid_row(below, above, shape.begin, shape.end, shape.soft_begin,
                              shape.soft_end);
        }
    }
}

void recolor(Color* to, const Color* from, std::size_t count, const Palette& palette) {
#pragma GCC unroll 4
    for (std::size_t i = 0; i < count; ++i) to[i] = palette[from[i].red];
}

/// Much of a picture is runs of one grey, above all the black margins, and a run is filled
/// faster than each of its pixels is looked up. In line, as `blend`.
[[gnu::always_inline]] inline void recolor_opaque(Row to, const Color* from,
                                                  const Palette& palette) {
    constexpr std::size_t run = 16;
    const std::size_t count = to.size();
    std::size_t i = 0;
    for (; i + run <= count; i += run) {
        if (Survey(from + i, run).one_color()) {
            std::fill_n(to.data() + i, run, palette[from[i].red]);
        } else {
            recolor(to.data() + i, from + i, run, palette);
        }
    }
    recolor(to.data() + i, from + i, count - i, palette);
}

/// The pixels that the palette pass compares with the frame before at a time.
constexpr std::size_t stretch = 16;

/// What a stretch of pixels that changed is made of.
struct Stretch {
    bool opaque = false;
    bool one_color = false;
};

#ifdef __SSE2__
constexpr int lanes = 4;  // Pixels to a vector.

__m128i load_lanes(const Color* pixels) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(pixels));
}

bool all_set(__m128i mask) {
    return _mm_movemask_epi8(mask) == 0xffff;
}
#endif

/// A copy of a row that is wholly opaque, mirrored: `last` lands on the first pixel.
void copy_mirrored(Color* __restrict to, const Color* __restrict last, int count) {
    int i = 0;
#ifdef __SSE2__
    for (; i + lanes <= count; i += lanes) {
        const __m128i backward = load_lanes(last - i - (lanes - 1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + i),
                         _mm_shuffle_epi32(backward, _MM_SHUFFLE(0, 1, 2, 3)));
    }
#endif
    for (; i < count; ++i) to[i] = last[-i];
}

/// A shaken view changes every stretch, and then the comparing costs as much as the recolouring;
/// it is done a vector at a time. Most stretches are as they were, and are told by this alone.
bool stretch_changed(const Color* now, const Color* before) {
#ifdef __SSE2__
    __m128i differ = _mm_setzero_si128();
    for (int at = 0; at < static_cast<int>(stretch); at += lanes) {
        differ = _mm_or_si128(differ, _mm_xor_si128(load_lanes(now + at), load_lanes(before + at)));
    }
    return !all_set(_mm_cmpeq_epi8(differ, _mm_setzero_si128()));
#else
    return std::memcmp(now, before, stretch * sizeof(Color)) != 0;
#endif
}

Stretch survey_stretch(const Color* pixels) {
#ifdef __SSE2__
    __m128i common = _mm_set1_epi32(-1);
    __m128i any = _mm_setzero_si128();
    for (int at = 0; at < static_cast<int>(stretch); at += lanes) {
        const __m128i lane = load_lanes(pixels + at);
        common = _mm_and_si128(common, lane);
        any = _mm_or_si128(any, lane);
    }
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(alpha_bits));
    // The bits that every pixel has are those that any has only when all are one colour, and then
    // all four lanes hold it.
    return {.opaque = all_set(_mm_cmpeq_epi32(_mm_and_si128(common, alpha), alpha)),
            .one_color = all_set(_mm_cmpeq_epi32(common, any)) &&
                         all_set(_mm_cmpeq_epi32(common, _mm_shuffle_epi32(common, 0)))};
#else
    const Survey survey(pixels, stretch);
    return {.opaque = survey.opaque(), .one_color = survey.one_color()};
#endif
}

void copy_stretch(Color* __restrict to, const Color* __restrict from) {
    copy_eight(to, from);
    copy_eight(to + stretch / 2, from + stretch / 2);
}

/// The same from a place that may overlap it, all of which is read before any is written.
void move_stretch(Color* to, const Color* from) {
    Eight low;
    Eight high;
    std::memcpy(&low, from, sizeof low);
    std::memcpy(&high, from + stretch / 2, sizeof high);
    std::memcpy(static_cast<void*>(to), &low, sizeof low);
    std::memcpy(static_cast<void*>(to + stretch / 2), &high, sizeof high);
}

void fill_stretch(Color* to, Color color) {
    const Word word = load(&color);
#pragma GCC unroll 16
    for (std::size_t i = 0; i < stretch; ++i) store(to + i, word);
}

void recolor_stretch(Color* __restrict to, const Color* __restrict from, const Palette& palette) {
#pragma GCC unroll 16
    for (std::size_t i = 0; i < stretch; ++i) to[i] = palette[from[i].red];
}

/// The stretches of a row that moved, as `recolor_moved_changes` takes them one by one. In line,
/// as `blend`.
struct MovedStretches {
    Color* to;
    Color* seen;
    MovedRow was;
    const Color* from;
    const Palette* palette;
    bool stop_where_clear;
    Changes changes;

    /// The stretch from `i`; false where it stops.
    [[gnu::always_inline]] bool take(std::size_t i) {
        const Color* const now = from + i;
        if (!stretch_changed(now, was.seen + i)) {
            move_stretch(to + i, was.colors + i);
        } else {
            const Stretch taken = survey_stretch(now);
            if (stop_where_clear && !taken.opaque) return false;
            if (taken.one_color) {
                fill_stretch(to + i, (*palette)[now->red]);
            } else {
                recolor_stretch(to + i, now, *palette);
            }
            changes.any = true;
            changes.opaque = changes.opaque && taken.opaque;
        }
        copy_stretch(seen + i, now);
        return true;
    }

    /// The pixels left over, from `i` up to `end`.
    [[gnu::always_inline]] bool take_rest(std::size_t i, std::size_t end) {
        const Color* const now = from + i;
        const std::size_t rest = end - i;
        if (std::memcmp(now, was.seen + i, rest * sizeof(Color)) == 0) {
            std::memmove(static_cast<void*>(to + i), was.colors + i, rest * sizeof(Color));
        } else {
            const bool opaque = is_opaque(now, rest);
            if (stop_where_clear && !opaque) return false;
            recolor(to + i, now, rest, *palette);
            changes.any = true;
            changes.opaque = changes.opaque && opaque;
        }
        std::copy_n(now, rest, seen + i);
        return true;
    }

    /// What is left from `begin` up to `end` keeps its colours, moved.
    [[gnu::always_inline]] Changes stop(std::size_t begin, std::size_t end) {
        std::memmove(static_cast<void*>(to + begin), was.colors + begin,
                     (end - begin) * sizeof(Color));
        return {.any = true, .opaque = false};
    }
};

}  // namespace

std::vector<RowShape> row_shapes(const Image& picture) {
    const auto shows = [](Color pixel) { return pixel.alpha != 0; };
    const auto soft = [](Color pixel) { return pixel.alpha != 0 && pixel.alpha != full; };
    std::vector<RowShape> shapes(static_cast<std::size_t>(picture.height()));
    for (int y = 0; RowShape & shape : shapes) {
        const Color* const row = picture.row(y++);
        const Color* const end = row + picture.width();
        const Color* const first = std::find_if(row, end, shows);
        if (first == end) continue;
        const Color* const last =
            std::find_if(std::reverse_iterator(end), std::reverse_iterator(first), shows).base();
        const Color* const first_soft = std::find_if(first, last, soft);
        const Color* const last_soft =
            first_soft == last
                ? last
                : std::find_if(std::reverse_iterator(last), std::reverse_iterator(first_soft), soft)
                      .base();
        const auto at = [row](const Color* pixel) { return static_cast<int>(pixel - row); };
        shape = {at(first), at(last), at(first_soft), first_soft == last ? at(last) : at(last_soft),
                 is_opaque(first, static_cast<std::size_t>(last - first))};
    }
    return shapes;
}

WIDE_LOOPS void blend_shaped_rows(Row to, std::ptrdiff_t to_stride, const ShapedRows& rows,
                                  int count) {
    // Most sprites lie wholly on the target, and then no row's shape needs cutting.
    if (rows.whole) return blend_shaped_rows_cut<false>(to, to_stride, rows, count);
    blend_shaped_rows_cut<true>(to, to_stride, rows, count);
}

WIDE_LOOPS void blend_shaped_rows_mirrored(Row to, std::ptrdiff_t to_stride, const ShapedRows& rows,
                                           int count) {
    const int width = static_cast<int>(to.size());
    // As in `blend_shaped_rows_cut`.
    const RowShape* const shapes = rows.shapes;
    const std::ptrdiff_t shape_stride = rows.shape_stride;
    const Color* const from = rows.from;
    const std::ptrdiff_t from_stride = rows.from_stride;
    const int offset = rows.offset;
    const bool whole = rows.whole;
    Color* const first = to.data();
    for (int y = 0; y < count; ++y) {
        const RowShape& all = shapes[y * shape_stride];
        const RowShape shape = whole ? all : all.part(offset, width);
        if (shape.empty()) continue;
        // The pixel that shows farthest right lands farthest left.
        Color* const below = first + y * to_stride + (width - shape.end);
        const Color* const last = from + y * from_stride + shape.end - 1;
        const int length = shape.end - shape.begin;
        if (shape.solid) {
            copy_mirrored(below, last, length);
        } else if (length == tile_width) {
            blend<-1>(below, last, tile_width);
        } else {
            blend<-1>(below, last, length);
        }
    }
}

Color faded(Color color, double alpha) {
    if (alpha >= 1) return color;  // Nearly everything is drawn so, and needs no rounding.
    const double factor = alpha > 0 ? std::min(alpha, 1.0) : 0;
    color.alpha = static_cast<std::uint8_t>(std::lround(color.alpha * factor));
    return color;
}

Color mix(Color from, Color to, int weight) {
    const auto channel = [weight](int one, int other) {
        return scale_down(one * (full - weight) + other * weight);
    };
    return {channel(from.red, to.red), channel(from.green, to.green), channel(from.blue, to.blue),
            channel(from.alpha, to.alpha)};
}

WIDE_LOOPS bool all_opaque(const Color* row, std::size_t count) {
    return is_opaque(row, count);
}

WIDE_LOOPS void fill_row(Row to, Color color) {
    const Word word = load(&color);
    // The view is cleared every frame, and a loop of a vector's store alone spends as much on
    // its counting as on its storing.
#pragma GCC unroll 4
    for (Color& pixel : to) store(&pixel, word);
}

void paint_row(Row to, Color color) {
    if (color.alpha == full) {
        fill_row(to, color);
    } else if (is_opaque(to.data(), to.size())) {
        for (Color& pixel : to) pixel = over_opaque(color, pixel);
    } else {
        for (Color& pixel : to) pixel = over(color, pixel);
    }
}

WIDE_LOOPS void blend_row(Row to, const Color* from) {
    blend<1>(to.data(), from, std::ssize(to));
}

WIDE_LOOPS void blend_rows(Row to, std::ptrdiff_t to_stride, const Color* from,
                           std::ptrdiff_t from_stride, int rows) {
    constexpr std::size_t layer_width = 128;
    const auto for_rows = [&](auto draw) {
        for (int y = 0; y < rows; ++y) draw(to.data() + y * to_stride, from + y * from_stride);
    };
    const std::size_t width = to.size();

    // Most of what is drawn is tiles, and a loop of known length needs no setting up. Most of
    // their rows are wholly opaque, and copying one is cheaper than choosing pixel by pixel.
    if (width == tile_width) {
        Word others = 0;
        for_rows([&](Color* below, const Color* above) {
            if (Survey(above, tile_width).opaque()) {
                copy_pixels(below, above, static_cast<int>(tile_width));
            } else {
                others |= copy_opaque<1>(below, above, tile_width);
            }
        });
        if (others == 0) return;
    }
    for_rows([&](Color* below, const Color* above) {
        // The rows of a whole layer are mostly all clear or all opaque.
        if (width >= layer_width) {
            const Survey survey(above, width);
            if (survey.opaque()) std::copy_n(above, width, below);
            if (survey.opaque() || survey.clear()) return;
        }
        blend<1>(below, above, std::ssize(to));
    });
}

WIDE_LOOPS void blend_row_mirrored(Row to, const Color* last) {
    // A tile's row, of a length known here, goes into vector code, as it does unmirrored.
    if (to.size() == tile_width) return blend<-1>(to.data(), last, tile_width);
    blend<-1>(to.data(), last, std::ssize(to));
}

void tint_row(Row row, Color tint) {
    if (tint == colors::white) return;
    for (Color& pixel : row) {
        pixel = {scale_down(pixel.red * tint.red), scale_down(pixel.green * tint.green),
                 scale_down(pixel.blue * tint.blue), scale_down(pixel.alpha * tint.alpha)};
    }
}

WIDE_LOOPS void recolor_row(Row to, const Color* from, const Palette& palette) {
    recolor_opaque(to, from, palette);
}

WIDE_LOOPS Changes recolor_changes(Row to, Row seen, const Color* from, const Palette& palette,
                                   bool stop_where_clear) {
    // A sprite that moves changes a few stretches of a row, and the rest keeps its colours.
    Changes changes;
    std::size_t i = 0;
    for (; i + stretch <= to.size(); i += stretch) {
        if (!stretch_changed(from + i, seen.data() + i)) continue;
        const Stretch now = survey_stretch(from + i);
        if (stop_where_clear && !now.opaque) return {.any = true, .opaque = false};
        copy_stretch(seen.data() + i, from + i);
        // A flash, the black behind the world or a wall's face is filled rather than looked up.
        if (now.one_color) {
            fill_stretch(to.data() + i, palette[from[i].red]);
        } else {
            recolor_stretch(to.data() + i, from + i, palette);
        }
        changes.take(i, i + stretch);
        changes.opaque = changes.opaque && now.opaque;
    }
    const std::size_t rest = to.size() - i;
    if (std::memcmp(from + i, seen.data() + i, rest * sizeof(Color)) != 0) {
        if (stop_where_clear && !is_opaque(from + i, rest)) return {.any = true, .opaque = false};
        std::copy_n(from + i, rest, seen.data() + i);
        recolor(to.data() + i, from + i, rest, palette);
        changes.take(i, to.size());
        changes.opaque = changes.opaque && is_opaque(from + i, rest);
    }
    return changes;
}

WIDE_LOOPS Changes recolor_moved_changes(Row to, Row seen, MovedRow was, const Color* from,
                                         const Palette& palette, bool stop_where_clear) {
    MovedStretches row{.to = to.data(),
                       .seen = seen.data(),
                       .was = was,
                       .from = from,
                       .palette = &palette,
                       .stop_where_clear = stop_where_clear};
    const std::size_t count = to.size();
    const std::size_t whole = count - count % stretch;
    // Moved along its own row, each stretch is read before what lands on it is written, from the
    // right end when the row moved right, so that it is compared with what was there. Taken the
    // other way, it would find its changes all the same, but many more of them.
    if (std::less<>{}(was.colors, to.data())) {
        if (whole < count && !row.take_rest(whole, count)) return row.stop(0, count);
        for (std::size_t i = whole; i > 0;) {
            i -= stretch;
            if (!row.take(i)) return row.stop(0, i + stretch);
        }
    } else {
        for (std::size_t i = 0; i < whole; i += stretch) {
            if (!row.take(i)) return row.stop(i, count);
        }
        if (whole < count && !row.take_rest(whole, count)) return row.stop(whole, count);
    }
    return row.changes;
}

WIDE_LOOPS void blend_row(Row to, const Color* from, const Palette& palette) {
    const Survey survey(from, to.size());
    if (survey.opaque() && survey.one_color()) return fill_row(to, palette[from->red]);
    if (survey.opaque()) return recolor_opaque(to, from, palette);
    for (std::size_t i = 0; i < to.size(); ++i) {
        Color color = palette[from[i].red];
        color.alpha = from[i].alpha;
        to[i] = over(color, to[i]);
    }
}

}  // namespace platform
