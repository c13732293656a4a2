/*
 * Runs the title as a set of states. create() fills the main menu and requests the slot files,
 * whose contents arrive later through file_completed(). step() runs the current state, which moves
 * a cursor and, on confirm, calls the chosen entry's action; the action sets the next state or
 * opens another list. Choosing a new or an old game leads to the leaving state, and timer() then
 * starts play.
 */
#include "frontend/title/title_manager.h"

#include <algorithm>
#include <utility>

#include "core/music.h"
#include "core/saves.h"
#include "core/scenes.h"
#include "frontend/title/menu_cat.h"
#include "frontend/title/props.h"
#include "frontend/title/title_options.h"
#include "music.h"
#include "sounds/common.h"
#include "sounds/frontend.h"

namespace {

using enum title_menu_state;

constexpr int start_line = 552;
constexpr int options_line = 553;
constexpr int exit_line = 554;
constexpr int new_line = 556;
constexpr int load_line = 557;
constexpr int delete_line = 558;

constexpr int leave_timer = 0;
constexpr int leave_frames = 60;
constexpr double leave_duck_ms = 1000;
constexpr double fall_acceleration = 0.2;

// ---- What the entries do ----

void enter_state(TITLE_MANAGER& title, title_menu_state state) {
    title.state = state;
    title.game().play_sound(snd_menu_select, menu_sound_priority);
}

// Serves as Start, as the way back from the file menu, and as the last step of a deletion. It can
// therefore run when the title words have already gone.
void titlemenu_fn_start(TITLE_MANAGER& title) {
    constexpr double below_cards = 76;
    const Size scene = title.game().scene().size;
    for (auto& cat : title.game().all<obj_menu_cat>()) {
        cat.target = {scene.width / 2.0, scene.height / 2.0 + below_cards};
    }
    show_title_words(title.game(), false);
    // The state in between puts the cursor on the first card before the file select reads its
    // first input.
    enter_state(title, entering_file_select);
}

void titlemenu_fn_options(TITLE_MANAGER& title) {
    Game& game = title.game();
    send_menu_cat(game, kind<pf_wp_select_options_select>);
    show_title_words(game, false);
    switch_title_computer(game, true);
    // From here step() does nothing until TITLE_OPTIONS puts the state back.
    title.state = options;
    game.create<TITLE_OPTIONS>();
}

void titlemenu_fn_exit(TITLE_MANAGER& title) {
    title.game().quit();
}

void titlemenu_fn_back(TITLE_MANAGER& title) {
    show_title_words(title.game(), true);
    title.state = main_menu;
    title.cursor_index = 0;
    title.game().play_sound(snd_menu_deselect, menu_sound_priority);
}

void leave_for_play(TITLE_MANAGER& title, bool new_game) {
    // timer() reads this when the wait is over. In the leaving state no input is read, so the
    // choice can't be changed or made twice.
    title.new_game = new_game;
    enter_state(title, leaving);
    title.set_timer(leave_timer, leave_frames);
    music_duck(title.game(), 0, leave_duck_ms);
}

void titlemenu_fn_new(TITLE_MANAGER& title) {
    leave_for_play(title, /*new_game=*/true);
}

void titlemenu_fn_load(TITLE_MANAGER& title) {
    leave_for_play(title, /*new_game=*/false);
}

// Clears the header and puts the cursor on the first row. A caller that wants something else must
// set it afterwards.
void open_file_menu(TITLE_MANAGER& title, std::vector<TitleEntry> rows) {
    title.fselectoptions = std::move(rows);
    title.fselectoptions_header.reset();
    title.sub_cursor_index = 0;
    enter_state(title, file_menu);
}

void titlemenu_fn_confirm_delete_file(TITLE_MANAGER& title) {
    Game& game = title.game();
    const std::string name = slot_file_name(title.save_id);
    const auto result = game.files.remove(std::string(platform::Files::request_folder) + name);
    // Only a failure keeps the slot as it was; other results count as deleted.
    if (result.status == platform::FileStatus::failed) {
        game.tell_player(fmt::format("\"{}\" could not be deleted: {}", name, result.error));
    } else {
        // A Slot must be stored here, not nothing: run_file_select ignores a confirm on a slot
        // without a value, so the card could no longer be opened.
        title.slots[title.save_id] = Slot{};
        switch_save_end(game);
    }
    titlemenu_fn_start(title);
}

void titlemenu_fn_select_delete_file(TITLE_MANAGER& title) {
    open_file_menu(title, {{menu_line::yes, titlemenu_fn_confirm_delete_file},
                           {menu_line::no, titlemenu_fn_start}});
    title.fselectoptions_header = menu_line::sure;
    // The cursor starts on No, so pressing confirm twice in a row on the delete entry deletes
    // nothing.
    title.sub_cursor_index = 1;
}

const TitleEntry erase_entry{delete_line, titlemenu_fn_select_delete_file};
const TitleEntry back_to_cards{menu_line::back, titlemenu_fn_start};

void titlemenu_fn_select_new_file(TITLE_MANAGER& title) {
    open_file_menu(title, {{new_line, titlemenu_fn_new}, back_to_cards});
}

void titlemenu_fn_select_old_file(TITLE_MANAGER& title) {
    open_file_menu(title, {{load_line, titlemenu_fn_load}, erase_entry, back_to_cards});
}

void select_file(TITLE_MANAGER& title, const Slot& slot) {
    switch (slot.status) {
        case Slot::Status::empty: titlemenu_fn_select_new_file(title); break;
        case Slot::Status::used: titlemenu_fn_select_old_file(title); break;
        // A damaged file can be neither loaded nor started over directly. It has to be deleted
        // first.
        case Slot::Status::damaged: open_file_menu(title, {erase_entry, back_to_cards});
    }
}

// ---- The states ----

/// Reads the buttons, and gives 1 or -1 for a move along one axis. Also a move against the end of a
/// list is heard.
int read_move(TITLE_MANAGER& title, bool sideways) {
    MenuInput& input = title.input;
    // The callers ask input.confirm() after this, so that it answers for the present frame.
    // Reading the input later would leave them with the frame before.
    input.read(title.game());
    const bool forward = sideways ? input.right() : input.down();
    const bool backward = sideways ? input.left() : input.up();
    // Counted also when nothing is pressed, as this drives the bobbing of the selected entry.
    ++title.sin_timer;
    if (!forward && !backward) return 0;

    title.sin_timer = 0;
    title.game().play_sound(UImove, menu_sound_priority, forward ? 1 : 1.2);
    return forward ? 1 : -1;
}

void move_in_list(TITLE_MANAGER& title, const std::vector<TitleEntry>& list, int& cursor) {
    // The list must not be empty: last would be -1, and std::clamp needs its lower bound to be no
    // higher than its upper one. In a list of three, moving down from 2 stays at 2.
    const int last = static_cast<int>(list.size()) - 1;
    cursor = std::clamp(cursor + read_move(title, /*sideways=*/false), 0, last);
}

void run_main_menu(TITLE_MANAGER& title) {
    move_in_list(title, title.main_menu, title.cursor_index);
    // Sent every frame, not just on a move. Exit, at 2, sends nothing, so the cat keeps the errand
    // it had.
    if (title.cursor_index == 0) send_menu_cat(title.game(), kind<pf_wp_select_start>);
    if (title.cursor_index == 1) send_menu_cat(title.game(), kind<pf_wp_select_options>);
    if (title.input.confirm()) title.main_menu[title.cursor_index].action(title);
}

void run_file_select(TITLE_MANAGER& title) {
    constexpr int back = TITLE_MANAGER::back_entry;
    int& cursor = title.cursor_index;
    // On the screen, Back stands left of the first card.
    const int place = (cursor == back ? -1 : cursor) + read_move(title, /*sideways=*/true);
    // With three slots Back is 3 but counts as -1 for moving. Right from Back gives 0, left from 0
    // gives Back, and left from Back gives -2, which is Back again. Right from card 2 gives 3,
    // which the minimum holds at 2; otherwise it would be taken for Back.
    cursor = place < 0 ? back : std::min(place, slot_count - 1);
    // Loading and starting a game are given no slot number, so the file under the cursor has to be
    // named before a card is opened. On Back the last card's name remains.
    if (cursor != back) title.game().saving.save_cur = slot_file_name(cursor);

    // On a card whose file has not been read yet, confirm does nothing.
    if (!title.input.confirm()) return;
    if (cursor == back) {
        titlemenu_fn_back(title);
    } else if (const auto& slot = title.slots[cursor]) {
        title.save_id = cursor;
        select_file(title, *slot);
    }
}

void run_file_menu(TITLE_MANAGER& title) {
    move_in_list(title, title.fselectoptions, title.sub_cursor_index);
    if (!title.input.confirm()) return;
    // A copy, as the action may replace the rows.
    const Routine action = title.fselectoptions[title.sub_cursor_index].action;
    action(title);
}

void let_everything_fall(TITLE_MANAGER& title) {
    for (auto& cat : title.game().all<obj_menu_cat>()) cat.inactive = true;
    for (Instance& instance : title.game().all<Instance>()) instance.y += title.camspeed;
    // The speed starts at -2, so everything first rises for about ten frames, some 11 in all, and
    // then falls faster and faster.
    title.camspeed += fall_acceleration;
}

}  // namespace

void TITLE_MANAGER::create() {
    depth = title_menu_depth;
    game().frames_per_second = full_speed;
    // run_main_menu knows Start and Options by their places, 0 and 1, so the order here must match
    // it.
    main_menu = {{start_line, titlemenu_fn_start},
                 {options_line, titlemenu_fn_options},
                 {exit_line, titlemenu_fn_exit}};
    for (int slot = 0; slot < slot_count; ++slot) {
        // The request's id is kept, as it is the only link between a finished read and its slot.
        loadid[slot] = game().files.request_load(slot_file_name(slot), largest_slot);
    }

    process_get_controller_type(game());  // A gamepad may have come or gone during the logos.
    ensure_music_manager(game());
    // This must come before music_play, or the title music would be stopped along with the rest.
    game().audio.stop_all();
    music_play(game(), mu_title);

    game().run.editor = false;
    game().run.finalboss_dialogskip = false;  // One slot must not shorten another's scene.
    game().progress.current_room = game().progress.start_room = default_start_room;
}

void TITLE_MANAGER::file_completed(const platform::FileCompletion& completion) {
    for (int number = 0; number < slot_count; ++number) {
        // Completions of other requests come through here too and match no slot.
        if (completion.id != loadid[number]) continue;
        const Slot& slot =
            slots[number].emplace(read_slot(completion.result, game().run.map_count));
        if (slot.status == Slot::Status::damaged) {
            game().log("\"{}\" is damaged: {}", slot_file_name(number), slot.problem);
        } else {
            // The bool is written as 1 for a used slot and 0 for an empty one.
            game().log("Save Init: {:d}", slot.status == Slot::Status::used);
        }
        game().log("read save{}", number + 1);
    }
}

void TITLE_MANAGER::gamepad_changed(bool /*connected*/) {
    process_get_controller_type(game());
}

void TITLE_MANAGER::timer(int /*slot*/) {
    // An old game is loaded as soon as the wait ends. A new one checks again each frame until
    // saving is no longer busy.
    if (!new_game) {
        load_savefile(game());
    } else if (game().saving.busy()) {
        set_timer(leave_timer, 1);  // Until then the old game's progress could not be reset.
    } else {
        game().go_to(r_cutscene);
        init_savefile(game());
    }
}

void TITLE_MANAGER::step() {
    switch (state) {
        case title_menu_state::main_menu: run_main_menu(*this); break;
        case entering_file_select:
            state = file_select;
            cursor_index = 0;
            break;
        case file_select: run_file_select(*this); break;
        case file_menu: run_file_menu(*this); break;
        // This goes on until timer() leaves the title.
        case leaving: let_everything_fall(*this); break;
        case options: break;
    }
}

void add_title_manager(Catalogue& catalogue) {
    catalogue.object<TITLE_MANAGER, GameObject>("TITLE_MANAGER");
}
