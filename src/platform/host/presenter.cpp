#include "platform/host/presenter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstring>
#include <numeric>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {
namespace {

constexpr int bytes_per_pixel = sizeof(Color);

/// A texture that is made anew whenever another size is asked for.
class Texture {
public:
    Texture(SDL_TextureAccess access, SDL_ScaleMode scaling) : access_(access), scaling_(scaling) {}

    /// Null if the renderer cannot make it.
    SDL_Texture* of_size(SDL_Renderer* renderer, Size size) {
        if (size != size_) {
            size_ = size;
            texture_.reset(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, access_, size.width,
                                             size.height));
            SDL_SetTextureScaleMode(texture_.get(), scaling_);
        }
        return texture_.get();
    }
    void forget() { size_ = {}; }

private:
    SDL_TextureAccess access_;
    SDL_ScaleMode scaling_;
    Size size_;
    Owned<SDL_Texture> texture_;
};

class TexturePresenter : public Presenter {
public:
    explicit TexturePresenter(Owned<SDL_Renderer> renderer) : renderer_(std::move(renderer)) {}

    void show(const Image& picture, Rect place, const std::vector<Span>* /*changed*/) override {
        SDL_Texture* texture = uploaded_.of_size(renderer_.get(), picture.size());
        SDL_UpdateTexture(texture, nullptr, picture.row(0), picture.width() * bytes_per_pixel);
        if (place.width % picture.width() != 0 || place.height % picture.height() != 0) {
            texture = oversized(texture, picture.size(), place.width / picture.width() + 1);
        }
        const SDL_Rect area{place.x, place.y, place.width, place.height};
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer_.get());
        SDL_RenderCopy(renderer_.get(), texture, nullptr, &area);
        SDL_RenderPresent(renderer_.get());
    }

    void forget() override {
        uploaded_.forget();
        enlarged_.forget();
    }

private:
    /// At a scale such as 4.5, plain enlarging gives pixels of two sizes, which shimmer when the
    /// view scrolls. Enlarged by the next whole scale and smoothed down, they are even and sharp.
    SDL_Texture* oversized(SDL_Texture* texture, Size size, int scale) {
        SDL_Texture* large =
            enlarged_.of_size(renderer_.get(), {size.width * scale, size.height * scale});
        if (!large || SDL_SetRenderTarget(renderer_.get(), large) != 0) return texture;
        SDL_RenderCopy(renderer_.get(), texture, nullptr, nullptr);
        SDL_SetRenderTarget(renderer_.get(), nullptr);
        return large;
    }

    Owned<SDL_Renderer> renderer_;
    Texture uploaded_{SDL_TEXTUREACCESS_STREAMING, SDL_ScaleModeNearest};
    Texture enlarged_{SDL_TEXTUREACCESS_TARGET, SDL_ScaleModeLinear};
};

/// Puts each channel where a window whose channels are whole bytes keeps it. SDL's own conversion
/// would set up, and throw away, a blitter for every row.
class ChannelPlaces {
public:
    ChannelPlaces() = default;
    explicit ChannelPlaces(const SDL_PixelFormat& format)
        : red_(format.Rshift),
          green_(format.Gshift),
          blue_(format.Bshift),
          alpha_(format.Ashift),
          alpha_mask_(format.Amask) {}

    /// Read as one word, a colour keeps its channels in the order of memory, which the compiler
    /// turns into a few shifts of four pixels at once.
    Uint32 operator()(const Color& color) const {
        Uint32 word = 0;
        std::memcpy(&word, &color, sizeof word);
        return channel(word, offsetof(Color, red)) << red_ |
               channel(word, offsetof(Color, green)) << green_ |
               channel(word, offsetof(Color, blue)) << blue_ |
               (channel(word, offsetof(Color, alpha)) << alpha_ & alpha_mask_);
    }

private:
    /// The byte that lies at an offset of the word's memory.
    static constexpr Uint32 channel(Uint32 word, std::size_t offset) {
        const std::size_t byte = std::endian::native == std::endian::little ? offset : 3 - offset;
        return word >> (8 * byte) & 0xff;
    }

    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    int alpha_ = 0;
    Uint32 alpha_mask_ = 0;  ///< None where the window has no alpha.
};

/// Of a surface with four bytes to a pixel, in the surface's own format.
Uint32* pixels_of(SDL_Surface& surface, int y) {
    return static_cast<Uint32*>(surface.pixels) + std::ptrdiff_t{y} * surface.pitch / 4;
}

bool has_byte_channels(Uint32 format) {
    return SDL_PIXELTYPE(format) == SDL_PIXELTYPE_PACKED32 &&
           SDL_PIXELLAYOUT(format) == SDL_PACKEDLAYOUT_8888;
}

/// Writes each of four pixels `scale` times over, and gives the end of what it wrote. Four pixels
/// make whole vectors at every scale, which store in a few moves instead of one pixel at a time.
template <int scale>
Uint32* repeat_four(const Uint32* four, Uint32* out) {
#if defined(__SSE2__)
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(four));
    // Which of the four each lane of the `vector`th vector of the output takes.
    constexpr auto lanes = [](int vector) {
        int pattern = 0;
        for (int lane = 0; lane < 4; ++lane) pattern |= (4 * vector + lane) / scale << (2 * lane);
        return pattern;
    };
    [&]<int... vector>(std::integer_sequence<int, vector...>) {
        (_mm_storeu_si128(reinterpret_cast<__m128i*>(out) + vector,
                          _mm_shuffle_epi32(pixels, lanes(vector))),
         ...);
    }(std::make_integer_sequence<int, scale>());
    return out + 4 * scale;
#else
    for (int i = 0; i < 4; ++i) out = std::fill_n(out, scale, four[i]);
    return out;
#endif
}

/// With no graphics card, SDL's own enlarging would cost several times what the whole game does.
/// This widens each row once, copies it downward, and leaves alone the rows that have not changed.
class SurfacePresenter : public Presenter {
public:
    explicit SurfacePresenter(SDL_Window& window) : window_(window) {}

    void show(const Image& picture, Rect place, const std::vector<Span>* changed) override {
        SDL_Surface* surface = SDL_GetWindowSurface(&window_);
        // In the middle of a resize the surface may not be the window's size yet. What was shown
        // is then not what the next picture's changes are told against.
        if (!surface || intersection(place, {0, 0, surface->w, surface->h}) != place) {
            forget();
            return;
        }
        const bool afresh = place != place_ || picture.size() != shown_.size();
        if (afresh) lay_out(*surface, picture.size(), place);
        const bool told = !afresh && changed && picture.row(0) == shown_from_ &&
                          changed->size() == static_cast<std::size_t>(picture.height());
        shown_from_ = picture.row(0);

        SDL_Rect updated{};
        for (int y = 0; y < picture.height(); ++y) {
            const Span looked = told ? pieces_over((*changed)[static_cast<std::size_t>(y)])
                                     : Span{0, picture.width()};
            if (looked.empty()) continue;
            const Color* row = picture.row(y);
            Color* shown = shown_.row(y);
            const std::size_t looked_bytes = looked.length() * sizeof(Color);
            if (!afresh &&
                std::memcmp(row + looked.begin, shown + looked.begin, looked_bytes) == 0) {
                continue;
            }
            for (Span span = next_change(row, shown, looked.begin, looked, afresh);
                 span.begin < span.end; span = next_change(row, shown, span.end, looked, afresh)) {
                std::copy(row + span.begin, row + span.end, shown + span.begin);
                const SDL_Rect band = enlarge(*surface, y, span);
                SDL_UnionRect(&updated, &band, &updated);
            }
        }
        if (afresh) updated = surface->clip_rect;
        if (!SDL_RectEmpty(&updated)) SDL_UpdateWindowSurfaceRects(&window_, &updated, 1);
    }

    void forget() override { place_ = {}; }

private:
    /// Rows are compared in pieces of this many pixels, about a sprite's width.
    static constexpr int piece_width = 16;

    /// The first enlarged pixel that shows a pixel of the picture.
    static int start_of(int pixel, int length, int enlarged_length) {
        return (2 * pixel * enlarged_length + length - 1) / (2 * length);
    }

    /// The whole pieces of a row that hold the pixels of a span.
    Span pieces_over(Span pixels) const {
        const int width = shown_.width();
        const int begin = std::clamp(pixels.begin, 0, width) / piece_width * piece_width;
        const int end = std::clamp(pixels.end, 0, width);
        if (end <= begin) return {};
        return {begin, std::min((end + piece_width - 1) / piece_width * piece_width, width)};
    }

    /// The next stretch of the pieces `looked` at, from `from` on, that differs from the row
    /// shown; empty when there is none. A sprite that moves changes few pixels of each row it
    /// crosses, and enlarging the rest of the row again would be most of the work.
    Span next_change(const Color* row, const Color* shown, int from, Span looked,
                     bool afresh) const {
        const int width = shown_.width();
        const auto differs = [&](int x) {
            const int count = std::min(piece_width, width - x);
            return afresh || std::memcmp(row + x, shown + x, count * sizeof(Color)) != 0;
        };
        Span span{from, from};
        while (span.begin < looked.end && !differs(span.begin)) span.begin += piece_width;
        for (span.end = span.begin; span.end < looked.end && differs(span.end);) {
            span.end += piece_width;
        }
        span.begin = std::min(span.begin, looked.end);
        span.end = std::min(span.end, looked.end);
        return span;
    }

    /// The window column at which a column of the picture starts.
    int column_start(int x) const { return x == 0 ? 0 : run_ends_[x - 1]; }

    void lay_out(SDL_Surface& surface, Size picture, Rect place) {
        SDL_FillRect(&surface, nullptr, SDL_MapRGB(surface.format, 0, 0, 0));
        places_ = ChannelPlaces(*surface.format);
        place_ = place;
        shown_ = Image(picture);
        // Each column of the window shows the picture's column under its middle.
        run_ends_.assign(picture.width, 0);
        for (int x = 0; x < place.width; ++x) {
            ++run_ends_[(2 * x + 1) * picture.width / (2 * place.width)];
        }
        std::partial_sum(run_ends_.begin(), run_ends_.end(), run_ends_.begin());
    }

    /// This is most of the work. A whole scale that the compiler knows is twice as fast as runs.
    void widen(const Color* row, Span span, Uint32* widened) const {
        switch (place_.width % shown_.width() == 0 ? place_.width / shown_.width() : 0) {
            case 2: return widen_by<2>(row, span, widened);
            case 3: return widen_by<3>(row, span, widened);
            case 4: return widen_by<4>(row, span, widened);
            default: break;
        }
        Uint32* run = widened;
        for (int x = span.begin; x < span.end; ++x) {
            Uint32* const run_end = widened + run_ends_[x] - column_start(span.begin);
            std::fill(run, run_end, places_(row[x]));
            run = run_end;
        }
    }

    template <int scale>
    void widen_by(const Color* row, Span span, Uint32* widened) const {
        // In the window's format first, a piece at a time: that loop is vectorised, and its copy of
        // the channels' places cannot be overwritten through the window's pixels.
        const ChannelPlaces places = places_;
        std::array<Uint32, piece_width> converted{};
        for (int x = span.begin; x < span.end; x += piece_width) {
            const int count = std::min(piece_width, span.end - x);
            for (int i = 0; i < count; ++i) converted[i] = places(row[x + i]);
            int i = 0;
            for (; i + 4 <= count; i += 4) widened = repeat_four<scale>(&converted[i], widened);
            for (; i < count; ++i) widened = std::fill_n(widened, scale, converted[i]);
        }
    }

    /// Enlarges the span of a row into the window, and gives the part of the window it covers.
    SDL_Rect enlarge(SDL_Surface& surface, int y, Span span) {
        const int top = place_.y + start_of(y, shown_.height(), place_.height);
        const int bottom = place_.y + start_of(y + 1, shown_.height(), place_.height);
        const int left = place_.x + column_start(span.begin);
        const int width = column_start(span.end) - column_start(span.begin);
        if (top == bottom || width == 0) return {};

        Uint32* const widened = pixels_of(surface, top) + left;
        widen(shown_.row(y), span, widened);
        for (int below = top + 1; below < bottom; ++below) {
            std::copy_n(widened, width, pixels_of(surface, below) + left);
        }
        return {left, top, width, bottom - top};
    }

    SDL_Window& window_;
    Rect place_;
    Image shown_;
    const Color* shown_from_ = nullptr;  ///< The pixels of the picture shown last.
    ChannelPlaces places_;               ///< Of the surface at the last lay-out.
    /// For each column of the picture, the first window column after the run that shows it.
    std::vector<int> run_ends_;
};

bool is_software(SDL_Renderer& renderer) {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(&renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace

std::unique_ptr<Presenter> make_presenter(SDL_Window& window) {
    // X takes pixels as they are. SDL's detour through OpenGL misplaces them after a resize.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    Owned<SDL_Renderer> renderer(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC));
    if (!renderer) {
        throw std::runtime_error(std::string("The window cannot be drawn in: ") + SDL_GetError());
    }
    const Uint32 format = SDL_GetWindowPixelFormat(&window);
    if (is_software(*renderer) && has_byte_channels(format)) {
        return std::make_unique<SurfacePresenter>(window);
    }
    return std::make_unique<TexturePresenter>(std::move(renderer));
}

}  // namespace platform
