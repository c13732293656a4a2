/*
 * Registers the editor's parts through one call, add_editor, which passes the same catalogue to
 * each part's add function in turn. Those functions are declared here by hand, so a new part needs
 * both a declaration and a call.
 */
#include "core/catalogue.h"

void add_anim_editor(Catalogue& catalogue);
void add_editor_buttons(Catalogue& catalogue);
void add_effect_previews(Catalogue& catalogue);
void add_editor_check_boxes(Catalogue& catalogue);
void add_editor_minimap(Catalogue& catalogue);
void add_editor_steppers(Catalogue& catalogue);
void add_level_editor(Catalogue& catalogue);
void add_room_dump(Catalogue& catalogue);
void add_tile_mask_tool(Catalogue& catalogue);

void add_editor(Catalogue& catalogue) {
    add_anim_editor(catalogue);
    add_editor_buttons(catalogue);
    add_effect_previews(catalogue);
    add_editor_check_boxes(catalogue);
    add_editor_minimap(catalogue);
    add_editor_steppers(catalogue);
    add_level_editor(catalogue);
    add_room_dump(catalogue);
    add_tile_mask_tool(catalogue);
}
