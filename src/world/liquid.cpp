#include "world/liquid.h"

#include <cstdint>
#include <unordered_map>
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

/// Each piece of liquid under every cell of a tile that its bounds reach. A piece is a box, and
/// unless it covers the whole of it, only the full search can say what it touches.
struct LiquidCells {
    struct Piece {
        Box bounds;
        bool solid;
    };

    static constexpr int cell_shift = 4;  // Cells of 16 pixels.
    /// A piece or a question that spans more cells is not filed by cell.
    static constexpr std::int64_t most_cells = 64;

    static std::uint64_t key(int column, int row) {
        return std::uint64_t{static_cast<std::uint32_t>(column)} << 32 |
               static_cast<std::uint32_t>(row);
    }
    static std::int64_t cells_under(const Box& box) {
        return (std::int64_t{box.right >> cell_shift} - (box.left >> cell_shift) + 1) *
               (std::int64_t{box.bottom >> cell_shift} - (box.top >> cell_shift) + 1);
    }

    template <class Visit>
    static void for_cells(const Box& box, Visit visit) {
        for (int row = box.top >> cell_shift; row <= box.bottom >> cell_shift; ++row) {
            for (int column = box.left >> cell_shift; column <= box.right >> cell_shift; ++column) {
                visit(key(column, row));
            }
        }
    }

    void file(Game& game) {
        cells.clear();
        large.clear();
        for (const obj_lavatop& liquid : game.all<obj_lavatop>()) {
            const platform::Mask mask(game.sprites, liquid);
            const Piece piece{mask.bounds(), mask.solid()};
            if (piece.bounds.empty()) continue;  // Found by no search.
            if (cells_under(piece.bounds) > most_cells) {
                large.push_back(piece);
                continue;
            }
            for_cells(piece.bounds, [&](std::uint64_t cell) { cells[cell].push_back(piece); });
        }
    }

    /// True or false where the pieces decide it for a mask that covers all of its bounds, and
    /// nothing where a piece that is not a box might or might not meet it.
    std::optional<bool> meets(const Box& bounds) const {
        bool undecided = false;
        const auto look_at = [&](const std::vector<Piece>& pieces) {
            for (const Piece& piece : pieces) {
                if (!piece.bounds.overlaps(bounds)) continue;
                if (piece.solid) return true;
                undecided = true;
            }
            return false;
        };
        if (look_at(large)) return true;
        bool met = false;
        for_cells(bounds, [&](std::uint64_t cell) {
            const auto found = cells.find(cell);
            met = met || (found != cells.end() && look_at(found->second));
        });
        if (met) return true;
        return undecided ? std::nullopt : std::optional(false);
    }

    std::uint64_t revision = 0;
    bool filed = false;
    std::unordered_map<std::uint64_t, std::vector<Piece>> cells;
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
