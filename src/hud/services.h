#pragma once

// What the HUD offers to the folders before it.

#include "core/game.h"
#include "hud/dialog_box.h"
#include "hud/frames.h"

/// Rebuilds the button prompts for the controller in use and the bound keys.
void process_define_button_names(Game& game);
/// Makes the next line's bracket group show a button.
void choose_dialog_button(Game& game, controller_button button);

// ---- The HUD in the margins. Without its manager these do nothing ----

void ensure_ui_manager(Game& game);
void remove_ui_manager(Game& game);
/// The HUD's turn in the play and pause states. It needs none, as it moves while it draws.
inline void update_ui(Game& /*game*/) {}
/// Runs the HUD's state, which draws it onto the current target. When the frame's clearing has
/// left the canvas's margins as they were, it is the first to draw there: it clears them, or covers
/// them with what it kept, even without its manager. `drawn_over`, when given, vouches that the
/// margins still show all that it left there the frame before but within those parts: it then
/// draws no more than it must. It returns whether the margins came out as it left them the frame
/// before, having drawn only within those parts.
bool draw_margin_hud(Game& game, bool margins_cleared = true,
                     std::optional<std::span<const Rect>> drawn_over = {});
/// Sends the pieces travelling to their places again.
void UI_rearrange(Game& game);

void UI_entermech(Game& game);
void UI_entersub(Game& game);
void UI_exitmech(Game& game);
void UI_exitsub(Game& game);
void UI_takedamage(Game& game);

// ---- Banners ----

/// Slides in an item's picture and name. It stays until it is dismissed.
void notify_item_get(Game& game, SpriteId icon, int line);
void dismiss_item_notification(Game& game);
bool item_notification_shows(const Game& game);
