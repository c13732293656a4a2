#pragma once

#include <array>
#include <optional>
#include <vector>

#include "core/actor.h"
#include "core/save_record.h"
#include "frontend/menu.h"

enum class title_menu_state {
    main_menu,
    entering_file_select,
    file_select,
    file_menu,
    leaving,  ///< Everything falls; then play starts.
    options,  ///< TITLE_OPTIONS has the screen.
};

/// A line of the text table, and what choosing it does.
struct TitleEntry {
    int line = 0;
    Routine action;
};

/// Runs the title: the main menu, the three slots and what can be done with each.
struct TITLE_MANAGER : GameObject, Manager {
    /// The file select's cursor, when it is on none of the cards.
    static constexpr int back_entry = slot_count;

    title_menu_state state = title_menu_state::main_menu;
    MenuInput input;
    std::vector<TitleEntry> main_menu;
    int cursor_index = 0;
    int sin_timer = 0;  ///< Frames since the cursor moved.

    std::array<platform::RequestId, slot_count> loadid{};
    std::array<std::optional<Slot>, slot_count> slots;  ///< Nothing until it has been read.
    int save_id = 0;

    std::vector<TitleEntry> fselectoptions;
    std::optional<int> fselectoptions_header;
    int sub_cursor_index = 0;

    bool new_game = true;
    double camspeed = -2;

    void create() override;
    void file_completed(const platform::FileCompletion& completion) override;
    void gamepad_changed(bool connected) override;
    void timer(int slot) override;
    void step() override;
    void draw() override;
};
