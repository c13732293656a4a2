#pragma once

#include "core/quest.h"

/// The editors' layout: 640 by 372, shown twice enlarged.
void scr_views_editor(Game& game);

// The older dialogue layout, with a second view in a strip beside the first.

void scr_views_setup(Game& game);
/// One step of narrowing the play view. True once it is done.
bool scr_views_dialog_return(Game& game);
/// One step of sliding the play view, both views wide, to the left until it is centred. True once
/// it is there.
bool scr_views_dialog_center(Game& game);
/// One step of sliding the play view away. Once it has gone, a confirm restarts the game.
void scr_views_dialog_slideout(obj_controller& quest);
