#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>
#include <utility>

#include "platform/graphics/graphics.h"
#include "platform/graphics/rows.h"

namespace platform {
namespace {

constexpr double turn = 2 * std::numbers::pi;

/// One of the waves that rise through hot air. Two of them, out of step, never quite repeat.
struct Wave {
    double sway;  ///< To either side, as a fraction of the picture's width.
    double rows;  ///< From crest to crest.
    double frames;
};
constexpr Wave heat_waves[] = {{0.0028, 48, 110}, {0.0012, 19, 67}};

/// The row of a sheet at a fraction of its height.
int sheet_row(const Image& sheet, double row_fraction) {
    const double row = row_fraction * sheet.height() + tolerance;
    return row > 0 ? static_cast<int>(std::min(row, sheet.height() - 1.0)) : 0;
}

/// The colours of one row of a sheet, spread over all the greys.
Palette palette_in(const Image& sheet, int row) {
    const Color* stops = sheet.row(row);
    const int last_stop = sheet.width() - 1;

    Palette palette;
    for (int grey = 0; Color & color : palette) {
        const auto [stop, weight] = std::div(grey++ * last_stop, 255);
        color = mix(stops[stop], stops[std::min(stop + 1, last_stop)], weight);
        color.alpha = 255;
    }
    return palette;
}

/// In pixels, and never so far that a row would leave its own picture.
int sway_of_row(int row, const shader_heatwave& pass, int width) {
    double sway = 0;
    for (const Wave& wave : heat_waves) {
        sway += wave.sway * std::sin(turn * (row / wave.rows + pass.u_time / wave.frames));
    }
    sway *= pass.u_surfWidth;
    return std::abs(sway) < width - 1 ? to_pixel(sway) : 0;
}

/// The sways of rows one after another, as `sway_of_row` gives them, for less than its two sines
/// a row: each wave is turned on from the row before by its step. That drifts from the sines by
/// far less than `doubt`, and a row that comes out so near to where its whole pixel changes takes
/// the sines themselves.
class Sways {
public:
    Sways(const shader_heatwave& pass, int width) : pass_(pass), width_(width) {
        double reach = 0;
        for (const Wave& wave : heat_waves) reach += wave.sway;
        reach *= std::abs(pass.u_surfWidth);
        // The angles are only as exact as a time this large allows.
        constexpr double latest = 1e9;
        steady_ = std::abs(pass.u_time) <= latest && std::isfinite(reach);
        doubt_ = 1e-6 * std::max(reach, 1.0);
    }

    /// Kept in line with the loop over the rows, which then holds the waves in registers.
    [[gnu::always_inline]] int of_row(int row) {
        if (!steady_) return sway_of_row(row, pass_, width_);
        if (row != next_row_) start_at(row);
        ++next_row_;
        double sway = 0;
        for (std::size_t i = 0; i < std::size(heat_waves); ++i) {
            Turning& wave = waves_[i];
            sway += heat_waves[i].sway * wave.sine;
            const double sine = wave.sine * wave.step_cosine + wave.cosine * wave.step_sine;
            wave.cosine = wave.cosine * wave.step_cosine - wave.sine * wave.step_sine;
            wave.sine = sine;
        }
        sway *= pass_.u_surfWidth;
        // As `to_pixel` rounds it.
        const double pixel = std::floor(sway + 0.5);
        const double past_half = sway + 0.5 - pixel;
        const bool doubtful = past_half < doubt_ || past_half > 1 - doubt_ ||
                              std::abs(std::abs(sway) - (width_ - 1)) < doubt_;
        if (doubtful) return sway_of_row(row, pass_, width_);
        return std::abs(sway) < width_ - 1 ? static_cast<int>(pixel) : 0;
    }

private:
    struct Turning {
        double sine = 0;
        double cosine = 1;
        double step_sine = 0;
        double step_cosine = 1;
    };

    void start_at(int row) {
        next_row_ = row;
        for (std::size_t i = 0; i < std::size(heat_waves); ++i) {
            const Wave& wave = heat_waves[i];
            const double angle = turn * (row / wave.rows + pass_.u_time / wave.frames);
            waves_[i] = {.sine = std::sin(angle),
                         .cosine = std::cos(angle),
                         .step_sine = std::sin(turn / wave.rows),
                         .step_cosine = std::cos(turn / wave.rows)};
        }
    }

    shader_heatwave pass_;
    int width_;
    bool steady_ = false;
    double doubt_ = 0;
    int next_row_ = -1;
    std::array<Turning, std::size(heat_waves)> waves_{};
};

/// Pixels of row `y` of the picture moved `sway` to the right, from the pixel `x` of the swayed row
/// on: the pixel at the edge is drawn out to fill the gap that the row leaves.
void sway_row(Row to, const Image& picture, int x, int y, int sway) {
    const Color* from = picture.row(y);
    const int width = picture.width();
    const int count = static_cast<int>(to.size());
    // Pixel `i` of `to` is pixel `x + i - sway` of the picture's row, held at either end. A sway
    // is a pixel or two, and so is what is drawn out.
    const int lead = std::clamp(sway - x, 0, count);
    const int tail = std::clamp(width + sway - x, lead, count);
    std::fill_n(to.begin(), lead, from[0]);
    if (tail > lead) std::copy_n(from + (x + lead - sway), tail - lead, to.begin() + lead);
    std::fill(to.begin() + tail, to.end(), from[width - 1]);
}

/// Calls `draw(to, x, y)` for each row of the target that a picture covers, with the place in the
/// picture of the row's first pixel.
template <class Draw>
void for_rows_under(Image& target, Size picture, Vec2 at, Draw draw) {
    const Span columns = span_between(at.x, at.x + picture.width, target.width());
    const Span rows = span_between(at.y, at.y + picture.height, target.height());
    if (columns.empty()) return;
    for (int y = rows.begin; y < rows.end; ++y) {
        draw(row_in(target, y, columns), static_cast<int>(columns.begin - at.x),
             static_cast<int>(y - at.y));
    }
}

/// Whether all of a part of a picture is opaque. What is not is laid over what was there, which
/// must then not have moved with it; what lies beside the part did not move.
bool all_opaque_within(const Image& picture, Rect part) {
    const Rect inside = intersection(part, picture.bounds());
    for (int y = inside.y; y < inside.y + inside.height; ++y) {
        if (!all_opaque(picture.row(y) + inside.x, static_cast<std::size_t>(inside.width))) {
            return false;
        }
    }
    return true;
}

/// Takes in a part of the picture among the pixels of each of its rows that the pass looks at.
void look_within(std::vector<Span>& looked, Rect part, Rect bounds) {
    const Rect inside = intersection(part, bounds);
    for (int y = inside.y; y < inside.y + inside.height; ++y) {
        Span& span = looked[static_cast<std::size_t>(y)];
        span = span.empty() ? Span{inside.x, inside.x + inside.width}
                            : Span{std::min(span.begin, inside.x),
                                   std::max(span.end, inside.x + inside.width)};
    }
}

/// The pixels of each row of a picture that the pass looks at: all of them, unless it is told
/// which parts of the picture changed.
void find_looked(std::vector<Span>& looked, const Image& source,
                 std::optional<std::span<const Rect>> changed, const Moved& moved) {
    looked.assign(static_cast<std::size_t>(source.height()),
                  changed ? Span{} : Span{0, source.width()});
    if (!changed) return;
    for (const Rect part : *changed) look_within(looked, part, source.bounds());
    // Its rows are moved, and then compared where they landed.
    look_within(looked, moved.area, source.bounds());
}

}  // namespace

const Palette& Graphics::palette_of(SpriteId sheet, double row_fraction) {
    SheetPalette& last = sheet_palette_;
    const Image& picture = sprites_.picture(sheet);
    const int row = sheet_row(picture, row_fraction);
    const unsigned revision = sprites_.revision();
    if (last.sheet != sheet || last.picture != &picture || last.revision != revision ||
        last.row != row) {
        last = {.sheet = sheet,
                .picture = &picture,
                .revision = revision,
                .row = row,
                .palette = palette_in(picture, row)};
    }
    return last.palette;
}

void Graphics::image(const Image& source, Vec2 at, const shader_palswap& pass, const Moved& moved,
                     std::optional<std::span<const Rect>> changed) {
    stop_recording();
    // What is said to have changed is believed only of the picture that the pass remembers; and
    // until it has recoloured that again it remembers none, since what changed after a pass that
    // did not would tell only half.
    if (std::exchange(recolored_.source, nullptr) != &source) changed.reset();
    if (!target_) return;
    // The copy is a picture of its own, which nothing can vouch for.
    if (&source == target_) return image(Image(source), at, pass, moved);
    const Image& sheet = sprites_.picture(pass.paletteTexture);
    if (sheet.width() == 0 || sheet.height() == 0) return image(source, at);

    const Palette& palette = palette_of(pass.paletteTexture, pass.paletteIndex);
    if (source.size() == target_->size() && on_target(at) == Vec2{}) {
        return recolor_whole(source, palette, moved, changed);
    }
    for_rows_under(*target_, source.size(), on_target(at),
                   [&](Row to, int x, int y) { blend_row(to, source.row(y) + x, palette); });
}

Graphics::Recolored::Landing Graphics::Recolored::landing_of(const Moved& moved) const {
    const int left = std::max(moved.area.x, 0);
    const int top = std::max(moved.area.y, 0);
    const int right = std::min(moved.area.x + moved.area.width, seen.width());
    const int bottom = std::min(moved.area.y + moved.area.height, seen.height());
    // Each row that lands comes from one that lies within the area.
    const int width = right - left - std::abs(moved.x);
    if ((moved.x == 0 && moved.y == 0) || width <= 0 || bottom - top - std::abs(moved.y) <= 0) {
        return {};
    }
    const int to_x = left + std::max(moved.x, 0);
    return {.begin = top + std::max(moved.y, 0),
            .end = bottom + std::min(moved.y, 0),
            .to_x = to_x,
            .from_x = to_x - moved.x,
            .down = moved.y,
            .bytes = static_cast<std::size_t>(width) * sizeof(Color)};
}

void Graphics::Recolored::land(const Landing& landing, int y) {
    const auto row = static_cast<std::size_t>(y);
    const auto from_row = static_cast<std::size_t>(y - landing.down);
    known[row] = known[row] && known[from_row];
    opaque[row] = opaque[row] && opaque[from_row];
}

void Graphics::Recolored::follow(const Landing& landing, int y) {
    const int from_y = y - landing.down;
    for (Image* image : {&seen, &colors}) {
        std::memmove(static_cast<void*>(image->row(y) + landing.to_x),
                     image->row(from_y) + landing.from_x, landing.bytes);
    }
    land(landing, y);
}

void Graphics::recolor_whole(const Image& source, const Palette& palette, const Moved& moved,
                             std::optional<std::span<const Rect>> changed) {
    Recolored& memo = recolored_;
    const auto rows = static_cast<std::size_t>(source.height());
    if (memo.seen.size() != source.size()) {
        memo.seen = memo.colors = Image(source.size());
        memo.opaque.assign(rows, false);
        memo.known.assign(rows, false);
    }
    std::vector<Span>& looked = memo.looked;
    find_looked(looked, source, changed, moved);
    memo.drawn.resize(rows);
    if (memo.palette != palette) {
        memo.palette = palette;
        std::ranges::fill(memo.known, false);
    }
    // The pass alone drew on the target since it last did, so the target still holds its colours;
    // but a row that is not wholly opaque is laid over the target as it was drawn, and moving the
    // colours would move that too.
    const bool untouched =
        memo.target == target_ && memo.pixels == std::as_const(*target_).row(0) &&
        target_->sealed() &&
        ((moved.x == 0 && moved.y == 0) || moved.opaque || all_opaque_within(source, moved.area));
    if (untouched && !memo.on_target) {
        // The rows that were laid over what was there hold no colours of their own.
        for (std::size_t row = 0; row < rows; ++row) {
            memo.known[row] = memo.known[row] && memo.opaque[row];
        }
    } else if (!untouched && memo.on_target) {
        std::ranges::fill(memo.known, false);  // `colors` was left behind.
    }
    memo.on_target = untouched;
    // Each row is moved as it is recoloured, while it is at hand, from one that is yet to be: the
    // rows are taken from the bottom up when the part went down.
    const Recolored::Landing landing = memo.landing_of(moved);
    const int height = source.height();
    for (int i = 0; i < height; ++i) {
        const int y = landing.down > 0 ? height - 1 - i : i;
        const bool lands = y >= landing.begin && y < landing.end;
        const Span span = looked[static_cast<std::size_t>(y)];
        Span& drawn = memo.drawn[static_cast<std::size_t>(y)];
        if (untouched) {
            drawn = joined(drawn, recolor_on_target(source.row(y), y, palette, span,
                                                    lands ? &landing : nullptr));
        } else {
            if (lands) memo.follow(landing, y);
            recolor_to_colors(source.row(y), y, palette, span);
            drawn = {0, source.width()};
        }
    }
    memo.target = target_;
    memo.pixels = std::as_const(*target_).row(0);
    memo.source = &source;
    target_->seal();
}

void Graphics::tell_recolored(const Image& picture, RowChanges& changes) {
    Recolored& memo = recolored_;
    // Once anything else draws on it, the next pass draws all of it, and says so.
    const bool last_drawn = memo.target == &picture && memo.pixels == picture.row(0) &&
                            picture.sealed() &&
                            memo.drawn.size() == static_cast<std::size_t>(picture.height());
    changes.add(last_drawn ? &memo.drawn : nullptr);
    std::ranges::fill(memo.drawn, Span{});
}

Span Graphics::recolor_on_target(const Color* from, int y, const Palette& palette, Span looked,
                                 const Recolored::Landing* landing) {
    Recolored& memo = recolored_;
    const auto width = static_cast<std::size_t>(memo.seen.width());
    Color* const seen = memo.seen.row(y);
    const auto row = static_cast<std::size_t>(y);
    if (landing) memo.land(*landing, y);
    const bool known = memo.known[row] != 0;
    const auto begin = static_cast<std::size_t>(looked.begin);
    const auto count = static_cast<std::size_t>(std::max(looked.length(), 0));
    if (known && !landing &&
        (count == 0 || std::memcmp(from + begin, seen + begin, count * sizeof(Color)) == 0)) {
        return {};
    }
    // A row that is not wholly opaque is laid over what is there, which is the row as it was drawn
    // the frame before, moved if it landed, and is then not known. What did not change of a known
    // row is opaque, and what is opaque of it comes out the same either way.
    const Row to(target_->row(y), width);
    const Span whole{0, static_cast<int>(width)};
    bool opaque = false;
    // What an opaque row that is known draws; all of a row that is not.
    Span drawn = whole;
    if (!known) {
        opaque = all_opaque(from, width);
        if (!opaque && landing) {
            std::memmove(static_cast<void*>(to.data() + landing->to_x),
                         std::as_const(*target_).row(y - landing->down) + landing->from_x,
                         landing->bytes);
        }
    } else if (landing) {
        opaque = recolor_landed_changes(from, y, palette, looked, *landing);
        const int landed_end = landing->to_x + static_cast<int>(landing->bytes / sizeof(Color));
        drawn = {std::min(looked.begin, landing->to_x), std::max(looked.end, landed_end)};
    } else {
        const Changes changes = recolor_changes(to.subspan(begin, count), {seen + begin, count},
                                                from + begin, palette, true);
        opaque = changes.opaque;
        drawn = {looked.begin + changes.drawn.begin, looked.begin + changes.drawn.end};
    }
    if (!opaque) {
        blend_row(to, from, palette);
    } else if (!known) {
        std::copy_n(from, width, seen);
        recolor_row(to, from, palette);
    }
    memo.known[row] = opaque;
    memo.opaque[row] = opaque;
    return known && opaque ? drawn : whole;
}

bool Graphics::recolor_landed_changes(const Color* from, int y, const Palette& palette, Span looked,
                                      const Recolored::Landing& landing) {
    Recolored& memo = recolored_;
    const auto width = static_cast<std::size_t>(memo.seen.width());
    const Row to(target_->row(y), width);
    const Row seen(memo.seen.row(y), width);
    // What landed comes first, as it may come from pixels of its own row that lie beside it.
    const int end = landing.to_x + static_cast<int>(landing.bytes / sizeof(Color));
    const int from_y = y - landing.down;
    const MovedRow was{.seen = std::as_const(memo.seen).row(from_y) + landing.from_x,
                       .colors = std::as_const(*target_).row(from_y) + landing.from_x};
    const auto part = [](Row row, int begin, int end) {
        return row.subspan(static_cast<std::size_t>(begin), static_cast<std::size_t>(end - begin));
    };
    if (!recolor_moved_changes(part(to, landing.to_x, end), part(seen, landing.to_x, end), was,
                               from + landing.to_x, palette, true)
             .opaque) {
        return false;
    }
    // Then what is looked at beside it, which did not move: most often a pixel or two, which are
    // told apart here.
    for (const Span beside : {Span{std::min(looked.begin, landing.to_x), landing.to_x},
                              Span{end, std::max(looked.end, end)}}) {
        const Row was_there = part(seen, beside.begin, beside.end);
        if (std::memcmp(was_there.data(), from + beside.begin, was_there.size_bytes()) == 0) {
            continue;
        }
        if (!recolor_changes(part(to, beside.begin, beside.end), was_there, from + beside.begin,
                             palette, true)
                 .opaque) {
            return false;
        }
    }
    return true;
}

void Graphics::recolor_to_colors(const Color* from, int y, const Palette& palette, Span looked) {
    Recolored& memo = recolored_;
    const auto width = static_cast<std::size_t>(memo.seen.width());
    const auto begin = static_cast<std::size_t>(looked.begin);
    const auto count = static_cast<std::size_t>(std::max(looked.length(), 0));
    Color* const seen = memo.seen.row(y);
    const Row colors(memo.colors.row(y), width);
    const auto row = static_cast<std::size_t>(y);
    if (!memo.known[row]) {
        std::copy_n(from, width, seen);
        recolor_row(colors, from, palette);
        memo.known[row] = true;
        memo.opaque[row] = all_opaque(from, width);
    } else if (count > 0 && std::memcmp(from + begin, seen + begin, count * sizeof(Color)) != 0) {
        // What did not change kept its opacity, so an opaque row needs only its changes seen.
        const Changes changes = recolor_changes(colors.subspan(begin, count), {seen + begin, count},
                                                from + begin, palette);
        if (changes.any && !(memo.opaque[row] && changes.opaque)) {
            memo.opaque[row] = all_opaque(from, width);
        }
    }

    // A row that is not wholly opaque is laid over what is there, as any other picture is.
    Color* const to = target_->row(y);
    if (memo.opaque[row]) {
        std::copy_n(colors.data(), width, to);
    } else {
        blend_row({to, width}, from, palette);
    }
}

void Graphics::image(const Image& source, Vec2 at, const shader_heatwave& pass) {
    stop_recording();
    if (!target_) return;
    if (&source == target_) return image(Image(source), at, pass);

    std::vector<Color> swayed(static_cast<std::size_t>(source.width()));
    Sways sways(pass, source.width());
    for_rows_under(*target_, source.size(), on_target(at), [&](Row to, int x, int y) {
        const Row row = Row(swayed).first(to.size());
        sway_row(row, source, x, y, sways.of_row(y));
        // As one row of a layer, so that an opaque one is copied rather than blended.
        blend_rows(to, 0, row.data(), 0, 1);
    });
}

void Graphics::opaque_image(const Image& source, Vec2 at) {
    stop_recording();
    if (!target_) return;
    if (&source == target_) return opaque_image(Image(source), at);
    for_rows_under(*target_, source.size(), on_target(at), [&](Row to, int x, int y) {
        std::copy_n(source.row(y) + x, to.size(), to.data());
    });
}

void Graphics::opaque_image(const Image& source, Vec2 at, const shader_heatwave& pass) {
    stop_recording();
    if (!target_) return;
    if (&source == target_) return opaque_image(Image(source), at, pass);
    Sways sways(pass, source.width());
    for_rows_under(*target_, source.size(), on_target(at),
                   [&](Row to, int x, int y) { sway_row(to, source, x, y, sways.of_row(y)); });
}

}  // namespace platform
