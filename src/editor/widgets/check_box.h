#pragma once

#include <string>

#include "core/actor.h"
#include "editor/editor_cell.h"

/// A box that a click ticks or clears. Each kind says what ticking and clearing do.
struct obj_editor_checkbox_general : GameObject {
    bool checked = false;
    std::string message;  ///< Drawn beside it.

    void create() override;
    void step() override;
    void draw() override;

    /// A left press inside it: flips it and says so.
    virtual void clicked();
    virtual void ticked() {}
    virtual void cleared() {}
};

/// Marks the open room as the map's start room. A click cannot clear it.
struct obj_editor_cbox_startroom : obj_editor_checkbox_general {
    void clicked() override;
    void ticked() override;
};

/// One of the room's map marks, by its bit.
struct par_editor_cbox_mapdoor : obj_editor_checkbox_general {
    int bit = 0;

    void clicked() override;
};
struct obj_editor_cbox_mapdoor_u : par_editor_cbox_mapdoor {};
struct obj_editor_cbox_mapdoor_d : par_editor_cbox_mapdoor {};
struct obj_editor_cbox_mapdoor_l : par_editor_cbox_mapdoor {};
struct obj_editor_cbox_mapdoor_r : par_editor_cbox_mapdoor {};
struct obj_editor_cbox_mapdoor_s : par_editor_cbox_mapdoor {};
struct obj_editor_cbox_mapdoor_e : par_editor_cbox_mapdoor {};

/// Whether the test play starts with the suit in the area.
struct obj_editor_cbox_hassuit : obj_editor_checkbox_general {
    void ticked() override;
    void cleared() override;
};

/// An ability bit of the test play.
struct par_editor_cbox_ability : obj_editor_checkbox_general {
    int bit = 0;

    void ticked() override;
    void cleared() override;
};
struct obj_editor_cbox_rockets : par_editor_cbox_ability {};
struct obj_editor_cbox_spinjump : par_editor_cbox_ability {};

/// Ticked: the test play starts in the suit; clear: as the cat.
struct obj_editor_cbox_editor_start_cat : obj_editor_checkbox_general {
    void ticked() override;
    void cleared() override;
};

/// A row of the property pane: one room method in one slot of the cell it was opened for.
struct obj_editor_checkbox : obj_editor_checkbox_general {
    std::string property;  ///< The room method.
    int method = 0;        ///< The slot.
    Layer layer = Layer::player;
    CellSpot spot;
    int obj = no_object;

    void clicked() override;
};
