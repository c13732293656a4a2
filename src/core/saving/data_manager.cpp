#include "core/saving/data_manager.h"

#include "core/data_files.h"
#include "core/frame/play_start.h"
#include "core/music.h"
#include "core/save_record.h"
#include "core/saves.h"
#include "core/scenes.h"
#include "sprites/core.h"

namespace {

constexpr double music_return_ms = 2000;

void finish_save(Game& game, const platform::FileResult& result) {
    game.log("saved data status {:d} error {}", static_cast<bool>(result),
             result ? "none" : result.error);
    game.saving.isSaving = false;
    check_write(game, game.saving.save_cur, result);
}

void refuse_load(Game& game, const Slot& slot) {
    const std::string message =
        fmt::format("\"{}\" could not be loaded: {}", game.saving.save_cur, slot.problem);
    game.log("{}", message);
    game.host.messages.push_back(message);
    return_to_title(game);
}

void finish_load(Game& game, const platform::FileResult& result) {
    // The file select silenced the music when the slot was chosen.
    if (!game.saving.respawn_mode) music_duck(game, 1, music_return_ms);

    const Slot slot = read_slot(result, game.run.map_count);
    if (slot.status == Slot::Status::used) {
        if (!game.in_scene(r_play)) game.go_to(r_play);
        load_save_async(game, slot);
        if (game.saving.respawn_mode) respawn_in_saved_area(game);
    } else {
        refuse_load(game, slot);
    }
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
    catalogue.object<DATA_MANAGER, GameObject>("DATA_MANAGER", spr_save_disk);
}
