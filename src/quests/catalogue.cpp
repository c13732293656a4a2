/*
 * Gathers the quest units' registrations into one call, add_quests, which hands the same catalogue
 * to each of them in turn.
 */
#include "core/catalogue.h"

// Declared here and not through headers, so the compiler cannot compare these lines with the
// definitions: a definition with other parameters, or one inside an unnamed namespace, shows up
// only as a link error.
void add_crash(Catalogue& catalogue);
void add_cutscene(Catalogue& catalogue);
void add_found_suit(Catalogue& catalogue);
void add_hot_tubes_scene(Catalogue& catalogue);
void add_hotboy_scenes(Catalogue& catalogue);
void add_hub_ride(Catalogue& catalogue);
void add_intro(Catalogue& catalogue);
void add_item_scenes(Catalogue& catalogue);
void add_kilns_arrival(Catalogue& catalogue);
void add_kilns_flows(Catalogue& catalogue);
void add_line_pager(Catalogue& catalogue);
void add_logs(Catalogue& catalogue);
void add_main_console_talks(Catalogue& catalogue);
void add_room_hooks(Catalogue& catalogue);
void add_save_lesson(Catalogue& catalogue);
void add_scene_memory(Catalogue& catalogue);
void add_story_actors(Catalogue& catalogue);
void add_submarine_scenes(Catalogue& catalogue);
void add_trader(Catalogue& catalogue);
void add_vent_boss_scenes(Catalogue& catalogue);
void add_vent_quests(Catalogue& catalogue);
void add_walker_scenes(Catalogue& catalogue);
void add_water_lesson(Catalogue& catalogue);
void add_winter_room_scene(Catalogue& catalogue);

// A new unit needs a line in both lists. A declaration without its call still builds, but
// add_quests then leaves that unit's entries out. Both lists are in alphabetical order, which
// makes a gap easy to spot when they are compared.
void add_quests(Catalogue& catalogue) {
    add_crash(catalogue);
    add_cutscene(catalogue);
    add_found_suit(catalogue);
    add_hot_tubes_scene(catalogue);
    add_hotboy_scenes(catalogue);
    add_hub_ride(catalogue);
    add_intro(catalogue);
    add_item_scenes(catalogue);
    add_kilns_arrival(catalogue);
    add_kilns_flows(catalogue);
    add_line_pager(catalogue);
    add_logs(catalogue);
    add_main_console_talks(catalogue);
    add_room_hooks(catalogue);
    add_save_lesson(catalogue);
    add_scene_memory(catalogue);
    add_story_actors(catalogue);
    add_submarine_scenes(catalogue);
    add_trader(catalogue);
    add_vent_boss_scenes(catalogue);
    add_vent_quests(catalogue);
    add_walker_scenes(catalogue);
    add_water_lesson(catalogue);
    add_winter_room_scene(catalogue);
}
