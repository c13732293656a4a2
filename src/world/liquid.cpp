#include "world/liquid.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/effects.h"
#include "platform/objects/mask.h"
#include "sprites/world/ground.h"

namespace {

constexpr double ripple_speed = 0.05;
constexpr int bubble_wait = 90;
constexpr int bubble_wait_spread = 30;
constexpr int bubble_scatter = 2;
constexpr int most_bubbles = 3;

double cell_of(double position) {
    return (position - cell_size / 2.0) / cell_size;
}

}  // namespace

/// Each piece of liquid under every cell of a tile that its bounds reach, in a table of the cells
/// that the pieces span. A piece is a box, and unless it covers the whole of it, only the full
/// search can say what it touches.
struct LiquidCells {
    struct Piece {
        Box bounds;
        bool solid;
    };

    static constexpr int cell_shift = 4;  // Cells of 16 pixels.
    static constexpr int cell_last = (1 << cell_shift) - 1;
    /// A piece or a question that spans more cells is not filed by cell.
    static constexpr std::int64_t most_cells = 64;
    /// Pieces strewn wider than this are all looked at one by one instead.
    static constexpr std::int64_t most_table_cells = std::int64_t{1} << 18;

    static Box cells_of(const Box& box) {
        return {box.left >> cell_shift, box.top >> cell_shift, box.right >> cell_shift,
                box.bottom >> cell_shift};
    }
    static std::int64_t count(const Box& cells) {
        return cells.empty() ? 0
                             : (std::int64_t{cells.right} - cells.left + 1) *
                                   (std::int64_t{cells.bottom} - cells.top + 1);
    }
    static std::int64_t cells_under(const Box& box) { return count(cells_of(box)); }

    /// Calls `visit` with the place in the table of each of the cells that it holds, until one
    /// returns true.
    template <class Visit>
    void for_cells(const Box& cells, Visit visit) const {
        const int top = std::max(cells.top, table.top),
                  bottom = std::min(cells.bottom, table.bottom);
        const int left = std::max(cells.left, table.left),
                  right = std::min(cells.right, table.right);
        for (int row = top; row <= bottom; ++row) {
            const std::size_t first = static_cast<std::size_t>(row - table.top) * columns;
            for (int column = left; column <= right; ++column) {
                if (visit(first + static_cast<std::size_t>(column - table.left))) return;
            }
        }
    }

    void file(Game& game) {
        std::vector<Piece> small;
        large.clear();
        table = {};
        for (const obj_lavatop& liquid : game.all<obj_lavatop>()) {
            const platform::Mask mask(game.sprites, liquid);
            const Piece piece{mask.bounds(), mask.solid()};
            if (piece.bounds.empty()) continue;  // Found by no search.
            if (cells_under(piece.bounds) > most_cells) {
                large.push_back(piece);
                continue;
            }
            const Box cells = cells_of(piece.bounds);
            table =
                table.empty()
                    ? cells
                    : Box{std::min(table.left, cells.left), std::min(table.top, cells.top),
                          std::max(table.right, cells.right), std::max(table.bottom, cells.bottom)};
            small.push_back(piece);
        }
        if (count(table) > most_table_cells) {
            large.insert(large.end(), small.begin(), small.end());
            small.clear();
            table = {};
        }
        columns = table.empty() ? 0 : static_cast<std::size_t>(table.right - table.left + 1);

        // Each cell's pieces follow the last one's, from where `starts` says.
        const auto cells = static_cast<std::size_t>(count(table));
        starts.assign(cells + 1, 0);
        covered.assign(cells, 0);
        for (const Piece& piece : small) {
            for_cells(cells_of(piece.bounds), [&](std::size_t cell) {
                ++starts[cell + 1];
                return false;
            });
        }
        for (std::size_t cell = 1; cell <= cells; ++cell) starts[cell] += starts[cell - 1];
        pieces.resize(starts.back());
        std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
        for (const Piece& piece : small) {
            for_cells(cells_of(piece.bounds), [&](std::size_t cell) {
                pieces[next[cell]++] = piece;
                return false;
            });
            if (!piece.solid) continue;
            const Box inside{(piece.bounds.left + cell_last) >> cell_shift,
                             (piece.bounds.top + cell_last) >> cell_shift,
                             ((piece.bounds.right + 1) >> cell_shift) - 1,
                             ((piece.bounds.bottom + 1) >> cell_shift) - 1};
            for_cells(inside, [&](std::size_t cell) {
                covered[cell] = 1;
                return false;
            });
        }
    }

    /// True or false where the pieces decide it for a mask that covers all of its bounds, and
    /// nothing where a piece that is not a box might or might not meet it.
    std::optional<bool> meets(const Box& bounds) const {
        bool undecided = false;
        const auto look_at = [&](const Piece* piece, const Piece* end) {
            for (; piece != end; ++piece) {
                if (!piece->bounds.overlaps(bounds)) continue;
                if (piece->solid) return true;
                undecided = true;
            }
            return false;
        };
        if (look_at(large.data(), large.data() + large.size())) return true;
        bool met = false;
        for_cells(cells_of(bounds), [&](std::size_t cell) {
            met = covered[cell] != 0 ||
                  look_at(pieces.data() + starts[cell], pieces.data() + starts[cell + 1]);
            return met;
        });
        if (met) return true;
        return undecided ? std::nullopt : std::optional(false);
    }

    std::uint64_t revision = 0;
    bool filed = false;
    Box table;  ///< In cells: those that the filed pieces reach.
    std::size_t columns = 0;
    std::vector<std::uint32_t> starts;
    std::vector<Piece> pieces;
    std::vector<std::uint8_t> covered;  ///< Not 0: wholly inside a piece that is a box.
    std::vector<Piece> large;
};

bool in_liquid(const GameObject& asker, Vec2 offset) {
    Game& game = asker.game();
    const Vec2 place = asker.position() + offset;
    const platform::Mask own(game.sprites, asker, place);
    const bool plain = own.solid() && !own.bounds().empty() &&
                       LiquidCells::cells_under(own.bounds()) <= LiquidCells::most_cells &&
                       !asker.is(kind<obj_lavatop>);
    if (plain) {
        auto& index = game.run.liquid_cells;
        if (!index) index = std::make_shared<LiquidCells>();
        const std::uint64_t revision = game.revision<obj_lavatop>();
        if (!index->filed || index->revision != revision) {
            index->file(game);
            index->revision = revision;
            index->filed = true;
        }
        if (const std::optional<bool> met = index->meets(own.bounds())) return *met;
    }
    return asker.touching_at<obj_lavatop>(place) != nullptr;
}

void obj_lavatop::create() {
    frame_speed = frame_count() > 1 ? ripple_speed : 0;
    // Neighbours start a frame apart, so that the ripple travels.
    iindex = wrap(cell_of(x) + cell_of(y), 0, frame_count());
}

void par_water_bubbler::create() {
    bubble_timer = random().whole(0, bubble_wait);
}

void par_water_bubbler::tick() {
    if (!in_liquid(*this) || !count_down(bubble_timer)) return;
    bubble_timer = bubble_wait + random().whole(0, bubble_wait_spread);

    const auto scatter = [&] { return random().whole(-bubble_scatter, bubble_scatter); };
    const Vec2 at{x + scatter(), y + scatter()};
    create_particles(game(), at, kind<obj_water_bubble>, random().whole(1, most_bubbles));
}

void add_liquid(Catalogue& catalogue) {
    catalogue.object<WATER, ACTOR>("WATER");
    catalogue.object<obj_lavatop, WATER>("obj_lavatop").culled = true;
    catalogue.object<par_water_bubbler, ACTOR>("par_water_bubbler");
}
