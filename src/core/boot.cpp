#include "core/actor.h"
#include "core/data_files.h"
#include "core/input.h"
#include "core/preferences.h"
#include "core/sound_levels.h"
#include "core/text.h"

namespace {

constexpr double stick_dead_zone = 0.2;

/// Up to the first gap.
int count_maps(const platform::Files& files) {
    int count = 0;
    while (count < max_maps && files.exists(map_name(count))) ++count;
    return count;
}

/// The globals already hold their start-up values: those are the defaults of their fields.
void process_game_initialize(Game& game) {
    game.audio.load_group(music_group);
    game.input.pad.dead_zone = stick_dead_zone;
    game.text.english_strings =
        platform::parse_csv(require_data(game, "allenglishstrings.csv", largest_text_table));

    process_load_userprefs(game);
    process_get_controller_type(game);
    game.display.fullscreen = game.prefs.fullscreen;
    game.audio.set_master_gain(game.prefs.AUDIO_MASTER_GAIN);

    game.run.map_count = count_maps(game.files);
    process_load_editorprefs(game);
    game.host.store->start();
}

/// The first thing that exists. It starts the game up and moves on.
struct LOCALIZATION : GameObject, Manager {
    void create() override {
        process_game_initialize(game());
        loc_init(game());
        game().go_to_next_scene();
    }
};

}  // namespace

void add_boot(Catalogue& catalogue) {
    catalogue.object<LOCALIZATION, GameObject>("LOCALIZATION");
}
