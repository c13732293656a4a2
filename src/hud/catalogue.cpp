/*
 * Gathers the registrations of the HUD's objects into one call, so a new object needs its function
 * declared and called here.
 */
#include "core/catalogue.h"

void add_banners(Catalogue& catalogue);
void add_dialog_box(Catalogue& catalogue);
void add_speech_box_preview(Catalogue& catalogue);
void add_ui_manager(Catalogue& catalogue);

void add_hud(Catalogue& catalogue) {
    add_banners(catalogue);
    add_dialog_box(catalogue);
    add_speech_box_preview(catalogue);
    add_ui_manager(catalogue);
}
