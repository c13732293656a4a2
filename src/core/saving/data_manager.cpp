/*
 * Brings requested saves and loads to their end. A step updates the store, and file_completed
 * compares the id of a completion with the ids held in `game.saving` to pick finish_save or
 * finish_load. Those two clear `isSaving` and `isLoading`, and a load that cannot be applied sends
 * the player back to the title.
 */
#include "core/saving/data_manager.h"

#include "core/data_files.h"
#include "core/frame/play_start.h"
#include "core/music.h"
#include "core/save_record.h"
#include "core/saves.h"
#include "core/saving/ini_saves.h"
#include "core/scenes.h"
#include "sprites/core.h"

namespace {

constexpr double music_fade_in_ms = 2000;

void finish_save(Game& game, const platform::FileResult& result) {
    game.log("saved data status {:d} error {}", static_cast<bool>(result),
             result ? "none" : result.error);
    game.saving.isSaving = false;
    check_write(game, game.saving.save_cur, result);
}

// Each of these applies a slot, or else changes nothing and answers why not.

std::optional<std::string> apply_slot(Game& game, const platform::FileResult& file) {
    const Slot slot = read_slot(file, game.run.map_count);
    if (slot.status != Slot::Status::used) return slot.problem;
    load_save_async(game, slot);
    return std::nullopt;
}

std::optional<std::string> apply_older_slot(Game& game, const platform::FileResult& file) {
    if (!file) return file.error;
    const platform::Ini slot(file.bytes);
    // A slot that begin_game wrote but no save has followed holds "0" and is turned away here.
    if (slot.text("save", "init") != "1") return "it does not hold a saved game";
    load_save_async_ini(game, slot);
    return std::nullopt;
}

void finish_load(Game& game, const platform::FileResult& result) {
    // The file select silenced the music when the slot was chosen.
    if (!game.saving.respawn_mode) music_duck(game, 1, music_fade_in_ms);

    // Both appliers share one signature, so the flag that load_savefile_ini sets picks the format;
    // the rest of the load is the same.
    const auto apply = game.saving.loading_older_format ? apply_older_slot : apply_slot;
    if (const auto problem = apply(game, result)) {
        game.tell_player(
            fmt::format("\"{}\" could not be loaded: {}", game.saving.save_cur, *problem));
        return_to_title(game);
    } else {
        // A respawn can happen while already in play, so the scene is entered only from elsewhere.
        if (!game.in_scene(r_play)) game.go_to(r_play);
        if (game.saving.respawn_mode) respawn_in_saved_area(game);
    }
    // Cleared last, so the load still counts as running while the slot is applied and the scene
    // chosen.
    game.saving.isLoading = false;
}

}  // namespace

void DATA_MANAGER::create() {
    persistent = true;
    visible = false;
    remove_if_duplicate();
}

void DATA_MANAGER::step() {
    game().host.store->update();
}

// A save that a later one has replaced matches nothing here: the later one has the last word.
void DATA_MANAGER::file_completed(const platform::FileCompletion& completion) {
    if (completion.id == game().saving.saveid) finish_save(game(), completion.result);
    if (completion.id == game().saving.loadid) finish_load(game(), completion.result);
}

void DATA_MANAGER::draw_icon() const {
    constexpr Vec2 corner{20, 20};
    graphics().sprite(sprite, 0, corner);
}

void add_data_manager(Catalogue& catalogue) {
    catalogue.object<DATA_MANAGER, GameObject>("DATA_MANAGER");
}
