#pragma once

#include <string>
#include <vector>

#include "core/actor.h"
#include "editor/editor_cell.h"
#include "editor/widgets/button.h"

/// Steps through a list with two arrows, which send it the keypad's minus and plus. It listens to
/// those keys only while the pointer is over it, whether the arrows or the keyboard sent them.
struct par_editor_stepper : GameObject {
    struct Entry {
        std::string label;
        std::string value;
    };

    int prop_cur = 0;
    std::vector<Entry> entries;
    Ref<obj_editor_button0> minus;
    Ref<obj_editor_button0> plus;
    Vec2 label_offset{20, 3};

    void create() override;
    void step() override;
    void key_released(Key key) override;
    void draw() override;
    void on_remove() override;

    /// Moves to an entry; nothing when there is none of that value.
    bool show_value(std::string_view value);
    /// What choosing the current entry does.
    virtual void apply() {}
    /// Makes the arrows, or those that are missing.
    virtual void make_arrows();
};

/// The room's quest.
struct obj_editor_quest_chooser : par_editor_stepper {
    void create() override;
    void apply() override;
};

/// The map being edited: saves the open room and opens the chosen map's start room.
struct obj_editor_map_chooser : par_editor_stepper {
    void create() override;
    void apply() override;
};

/// Where the room's elevator leads: the map, among the map files there are.
struct obj_editor_elevator_map_chooser : par_editor_stepper {
    void create() override;
    void apply() override;
};

/// A room's column or row, 0 to 31, written as two digits.
struct par_editor_elevator_room : par_editor_stepper {
    void make_arrows() override;
    /// The numbers, labelled by a line with a "{}" for them, at the current one.
    void fill(const std::string& current, int line);
};
struct obj_editor_elevator_room_x : par_editor_elevator_room {
    void create() override;
    void apply() override;
};
struct obj_editor_elevator_room_y : par_editor_elevator_room {
    void create() override;
    void apply() override;
};

/// A row of the property pane that picks one of several room methods for a slot.
struct obj_editor_listmenu : par_editor_stepper {
    int method = 0;
    Layer layer = Layer::player;
    CellSpot spot;
    int obj = no_object;

    void create() override;
    void apply() override;
};
