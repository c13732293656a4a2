/*
 * Draws the editor's check boxes and carries each change into the editor or its preferences. The
 * shared step finds a click and calls clicked(), which flips the box and then calls ticked() or
 * cleared(). Simple kinds override those two, while kinds that need other rules replace clicked()
 * itself.
 */
#include "editor/widgets/check_box.h"

#include "core/editor_support.h"
#include "core/text.h"
#include "editor/level_editor.h"
#include "hud/text_drawing.h"
#include "sprites/frontend/options.h"

namespace {

constexpr Vec2 label_offset{12, 0};
constexpr double widget_depth = -100;

}  // namespace

void obj_editor_checkbox_general::create() {
    sprite = spr_editor_checkbox;
    frame_speed = 0;
    depth = widget_depth;
}

void obj_editor_checkbox_general::step() {
    if (game().input.mouse.pressed(platform::MouseButton::left) && mouse_inside(*this)) clicked();
}

void obj_editor_checkbox_general::clicked() {
    // Flipped before the calls, so ticked() and cleared() already see the new state.
    checked = !checked;
    if (checked) {
        ticked();
    } else {
        cleared();
    }
}

void obj_editor_checkbox_general::draw() {
    const platform::Sprite& shape = game().sprites[sprite];
    // Adding the sprite's origin puts the image's top left corner on the box's position.
    graphics().sprite(sprite, checked ? 1 : 0, position() + shape.origin);
    scr_draw_text_pos(game(), message, position() + label_offset);
}

void obj_editor_cbox_startroom::clicked() {
    // A second click does nothing, so the start room is not set again, and the box cannot be
    // cleared by hand.
    if (checked) return;
    checked = true;
    ticked();
}

void obj_editor_cbox_startroom::ticked() {
    // The box may exist without an editor, so the lookup is tested here and in the other kinds
    // that use it.
    if (obj_editor* editor = the_editor(game())) editor_update_startroom(*editor);
}

// Handles both directions itself, so ticked() and cleared() are not called for these boxes.
void par_editor_cbox_mapdoor::clicked() {
    checked = !checked;
    if (obj_editor* editor = the_editor(game())) {
        // A reference into the open room's flags, so the change is part of what the room record
        // saves.
        int& doors = editor->room.flags.doors;
        // Only this box's bit changes: with doors at 5 and bit 4, clearing leaves 1 and ticking
        // gives 5 again.
        doors = checked ? doors | bit : doors & ~bit;
    }
}

void obj_editor_cbox_hassuit::ticked() {
    if (obj_editor* editor = the_editor(game())) editor->hassuit = true;
}

void obj_editor_cbox_hassuit::cleared() {
    if (obj_editor* editor = the_editor(game())) editor->hassuit = false;
}

void par_editor_cbox_ability::ticked() {
    // Each ability has its own bit in a shared number, so the other boxes' choices stay as they
    // are.
    game().editor_prefs.editor_abilities |= bit;
}

void par_editor_cbox_ability::cleared() {
    game().editor_prefs.editor_abilities &= ~bit;
}

void obj_editor_cbox_editor_start_cat::ticked() {
    // The preference is the reverse of the box: it is true for the cat, while a tick means the
    // suit.
    game().editor_prefs.editor_start_cat = false;
}

void obj_editor_cbox_editor_start_cat::cleared() {
    game().editor_prefs.editor_start_cat = true;
}

void obj_editor_checkbox::clicked() {
    checked = !checked;
    if (obj_editor* editor = the_editor(game())) {
        // Clearing the row writes the empty method into its slot. The layer, spot and object say
        // which cell is meant, so they have to be set before the first click.
        editor_set_property(*editor, layer, spot, obj, method,
                            checked ? property : std::string(no_method));
    }
}

void add_editor_check_boxes(Catalogue& catalogue) {
    catalogue.object<obj_editor_checkbox_general, GameObject>("obj_editor_checkbox_general");
    // The second type is the parent, and each parent is entered before the kinds that derive from
    // it.
    catalogue.object<obj_editor_cbox_startroom, obj_editor_checkbox_general>(
        "obj_editor_cbox_startroom");
    catalogue.object<par_editor_cbox_mapdoor, obj_editor_checkbox_general>(
        "par_editor_cbox_mapdoor");
    catalogue.object<obj_editor_cbox_mapdoor_u, par_editor_cbox_mapdoor>(
        "obj_editor_cbox_mapdoor_u");
    catalogue.object<obj_editor_cbox_mapdoor_d, par_editor_cbox_mapdoor>(
        "obj_editor_cbox_mapdoor_d");
    catalogue.object<obj_editor_cbox_mapdoor_l, par_editor_cbox_mapdoor>(
        "obj_editor_cbox_mapdoor_l");
    catalogue.object<obj_editor_cbox_mapdoor_r, par_editor_cbox_mapdoor>(
        "obj_editor_cbox_mapdoor_r");
    catalogue.object<obj_editor_cbox_mapdoor_s, par_editor_cbox_mapdoor>(
        "obj_editor_cbox_mapdoor_s");
    catalogue.object<obj_editor_cbox_mapdoor_e, par_editor_cbox_mapdoor>(
        "obj_editor_cbox_mapdoor_e");
    catalogue.object<obj_editor_cbox_hassuit, obj_editor_checkbox_general>(
        "obj_editor_cbox_hassuit");
    catalogue.object<par_editor_cbox_ability, obj_editor_checkbox_general>(
        "par_editor_cbox_ability");
    catalogue.object<obj_editor_cbox_rockets, par_editor_cbox_ability>("obj_editor_cbox_rockets");
    catalogue.object<obj_editor_cbox_spinjump, par_editor_cbox_ability>("obj_editor_cbox_spinjump");
    catalogue.object<obj_editor_cbox_editor_start_cat, obj_editor_checkbox_general>(
        "obj_editor_cbox_editor_start_cat");
    catalogue.object<obj_editor_checkbox, obj_editor_checkbox_general>("obj_editor_checkbox");
}
