#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/progress.h"
#include "core/stored_numbers.h"

// How the progress is spelled in a slot file. The current format and the older one share these.

/// Which records hold a field.
enum class StoredIn { every_record, saved_games };

/// A flag of the world or the story, stored as 0 or 1.
struct FlagField {
    const char* key;
    bool Progress::* member;
    StoredIn stored_in;
};

/// A whole number from 0 to `most`.
struct CountField {
    const char* key;
    int Progress::* member;
    int most;
};

inline constexpr auto world_flags = std::to_array<FlagField>({
    {"lava_cooled", &Progress::lava_cooled, StoredIn::every_record},
    {"spikewall_complete_0", &Progress::spikewall_complete_0, StoredIn::every_record},
    {"spikewall_complete_1", &Progress::spikewall_complete_1, StoredIn::every_record},
    {"lab_unlocked", &Progress::lab_unlocked, StoredIn::every_record},
    {"gary_defeated", &Progress::gary_defeated, StoredIn::saved_games},
    {"decoder_discovered", &Progress::decoder_discovered, StoredIn::saved_games},
    {"bigpc_discovered", &Progress::bigpc_discovered, StoredIn::saved_games},
    {"decoder_complete", &Progress::decoder_complete, StoredIn::saved_games},
    {"rebba_quest_discovered_1", &Progress::rebba_quest_discovered_1, StoredIn::saved_games},
    {"rebba_quest_discovered_2", &Progress::rebba_quest_discovered_2, StoredIn::saved_games},
    {"rebba_quest_complete_1", &Progress::rebba_quest_complete_1, StoredIn::saved_games},
    {"rebba_quest_complete_2", &Progress::rebba_quest_complete_2, StoredIn::saved_games},
});

/// Every record holds these.
inline constexpr auto world_stages = std::to_array<CountField>({
    {"water_level", &Progress::water_level, 3},
    {"flows_cleared", &Progress::flows_cleared, 2},
    {"vents_cleared", &Progress::vents_cleared, 3},
});

/// For what only ever counts up: far out of reach, and far from overflowing.
inline constexpr int highest_count = 1'000'000'000;
inline constexpr int highest_max_hp = 99;

inline constexpr auto equipment_fields = std::to_array<CountField>({
    {"abilities", &Progress::abilities, ability::all},
    {"gunequip", &Progress::gunEquip, gun_mod::all},
});

inline constexpr auto tally_fields = std::to_array<CountField>({
    {"collected", &Progress::items_collected, item_count},
    {"events", &Progress::events_completed, highest_count},
});

/// "map_discovery3" from 3. The room states go under the map's own name.
std::string discovery_key(int map_num);
/// A whole number without a fraction, any other with two decimals.
std::string position_text(double position);
/// With one decimal.
std::string percentage_text(int part, int whole);

// Each of these gives nothing unless the stored number is a value of its kind.
std::optional<RoomState> as_room_state(std::optional<double> number);
std::optional<Discovery> as_discovery(std::optional<double> number);
std::optional<Uid> as_uid(std::optional<double> number);

/// Calls `visit` with each room of the grid, in the order of their ids.
template <class Visit>
void for_each_room(Visit visit) {
    for (int column = 0; column < world_width; ++column) {
        for (int row = 0; row < world_height; ++row) visit(RoomId{column, row});
    }
}
