/*
 * Draws the text and the confirm icon that menus share, level with a given point and in the
 * language's font unless another is named.
 */
#include "frontend/menu.h"

#include "core/text.h"
#include "hud/button_prompts.h"

void draw_menu_text(Game& game, std::string_view text, Vec2 at, Align align, FontId font) {
    game.graphics.text(text, at,
                       {.font = font == FontId{} ? language_font(game) : font,
                        .horizontal = align,
                        .vertical = Align::center});
}

void draw_page_heading(Game& game, std::string_view text, FontId font) {
    draw_menu_text(game, text, {screen_width / 2.0, 10}, Align::center, font);
}

// Measures in the language's font, so the width does not fit text drawn with another one.
int menu_text_width(const Game& game, std::string_view text) {
    return game.host.fonts.width(language_font(game), text);
}

void draw_confirm_icon(Game& game, Vec2 at) {
    draw_button_prompt(game.graphics, game.run.prompt(controller_button::A), at);
}
