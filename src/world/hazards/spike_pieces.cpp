// The rest of the thorns and steel spikes. Each does what the first of its kind does and differs
// only in its sprite, from the table; each is a type of its own so that maps can name it.

#include <array>
#include <string_view>

#include "world/hazards/spikes.h"

namespace {

using namespace std::string_view_literals;

constexpr std::array thorns{
    "obj_thorns_low"sv,   "obj_thorn"sv,        "obj_thorns_left"sv,
    "obj_thorns_right"sv, "obj_thorns_dense"sv,
};

constexpr std::array steel_spikes{
    "obj_steel_spike"sv,       "obj_steel_teeth"sv,        "obj_steel_needle"sv,
    "obj_steel_spikes_left"sv, "obj_steel_spikes_right"sv, "obj_steel_pike"sv,
    "obj_steel_pikes"sv,       "obj_thorn_stalk"sv,
};

template <std::size_t Piece>
struct Thorns : obj_spike_1 {};

template <std::size_t Piece>
struct SteelSpikes : obj_spike_2 {};

}  // namespace

void add_spike_pieces(Catalogue& catalogue) {
    catalogue.pieces<Thorns, obj_spike_1>(thorns);
    catalogue.pieces<SteelSpikes, obj_spike_2>(steel_spikes);
}
