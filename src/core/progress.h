#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/room_id.h"

// Stored files keep the numbers of these sets.

enum class vehicle_kind { cat, suit, submarine, turret };

/// The bits of `abilities`.
namespace ability {
enum : int { rockets = 1, spin_jump = 2, dash = 4, hopper = 16, all = 31 };
}

/// The bits of `gunEquip`.
namespace gun_mod {
enum : int { larger_gun = 1, repeater = 8, all = 15 };
}

enum class RoomState : std::int8_t {
    untouched = -1,
    visited = 0,        ///< Also: the room's event is done.
    cleared = 1,        ///< Enemies and lock doors stay away.
    event_pending = 2,  ///< The room's quest starts on every entry.
    event_cleared = 3,  ///< The quest still starts; enemies and lock doors stay away.
    doors_opened = 4,   ///< Lock doors stay away, enemies come back.
};

enum class Discovery : std::int8_t { unseen = -1, seen = 0, visited = 1 };

using RoomStates = RoomTable<RoomState, RoomState::untouched>;
using RoomDiscovery = RoomTable<Discovery, Discovery::unseen>;

/// The identity of a placed instance, unique across all maps.
using Uid = std::int64_t;

template <class T>
using PerMap = std::array<T, max_maps>;

inline constexpr int palette_count = 16;
inline constexpr int free_palettes = 2;  ///< Always unlocked, and never stored.
inline constexpr int item_count = 32;
inline constexpr int starting_hp = 6;
inline constexpr double rocket_cost_plain = 0.6;
inline constexpr double rocket_cost_cooled = 0.4;
inline constexpr RoomId default_start_room{8, 8};

/// What a save slot holds. The values here are those of start-up.
struct Progress {
    int abilities = 0;
    int gunEquip = 0;
    int max_hp = starting_hp;
    double rocket_cost = rocket_cost_plain;  ///< Heat added by one rocket.
    bool hassuit = true;
    vehicle_kind vehicle = vehicle_kind::cat;  ///< At the last save; the player has the live one.

    int water_level = 0;  ///< Tiers drained, 0 to 3.
    bool lava_cooled = false;
    int flows_cleared = 0;
    int vents_cleared = 0;
    bool spikewall_complete_0 = false;
    bool spikewall_complete_1 = false;

    bool bigpc_discovered = false;
    bool decoder_discovered = false;
    bool decoder_complete = false;
    bool lab_unlocked = false;
    bool gary_defeated = false;
    bool endgame = false;
    bool rebba_quest_discovered_1 = false;
    bool rebba_quest_discovered_2 = false;
    bool rebba_quest_complete_1 = false;
    bool rebba_quest_complete_2 = false;

    std::array<bool, palette_count> palette_unlocked{true, true};
    int palette_default = 0;

    int items_collected = 0;
    int events_completed = 0;
    int playtime = 0;  ///< Seconds.

    std::vector<std::string> getlist;  ///< Uids of the pickups taken, as text.
    std::vector<Uid> cutlist;          ///< Uids of the objects removed for good.
    PerMap<RoomStates> room_states;
    PerMap<RoomDiscovery> room_discovery;

    // The parked suit. Its position is relative to its own room.
    PerMap<std::optional<RoomId>> vacant_suit_room;
    PerMap<std::optional<double>> vacant_suit_x;
    PerMap<std::optional<double>> vacant_suit_y;
    PerMap<std::optional<double>> vacant_suit_xscale;

    RoomId start_room = default_start_room;    ///< Where play starts and respawns.
    RoomId current_room = default_start_room;  ///< The screen by which the area was entered.
    double spawn_x = 0;
    double spawn_y = 0;

    /// Takes `ability::` bits.
    bool can(int ability_bits) const { return (abilities & ability_bits) == ability_bits; }
    /// Takes `gun_mod::` bits.
    bool has_mod(int mod_bits) const { return (gunEquip & mod_bits) == mod_bits; }
    bool water_drained() const { return water_level >= 3; }
    bool vents_open() const { return vents_cleared >= 3; }
    bool has_cooler() const { return rocket_cost < (rocket_cost_plain + rocket_cost_cooled) / 2; }

    bool operator==(const Progress&) const = default;
};

/// The palettes collected, not counting those that every game has.
inline int process_tally_palettes(const Progress& progress) {
    int found = 0;
    for (int palette = free_palettes; palette < palette_count; ++palette) {
        found += progress.palette_unlocked[palette] ? 1 : 0;
    }
    return found;
}
