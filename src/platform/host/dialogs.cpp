/*
 * Shows a message or a question over a given display and holds the caller until it is closed. Both
 * kinds go through `run`, which draws the text, waits for events and hands each to a function that
 * says whether to close. That function and the one giving the text can share state, so what is
 * typed shows at the next drawing.
 */
#include "platform/host/dialogs.h"

#include <vector>

#include <fmt/core.h>

#include "platform/graphics/graphics.h"
#include "platform/input/sdl_events.h"
#include "platform/utf8.h"

namespace platform {
namespace {

constexpr int margin = 8;

std::optional<Key> key_struck(const SDL_Event& event) {
    return event.type == SDL_KEYDOWN ? key_code(event.key.keysym) : std::nullopt;
}

/// Not the buttons of play, which the player may be hammering when a message comes up.
bool dismisses(const SDL_Event& event) {
    if (const auto key = key_struck(event)) {
        // A repeat does not count, so a key held down since before the message came up cannot
        // close it.
        return !event.key.repeat && (key == keys::enter || key == keys::escape);
    }
    return event.type == SDL_MOUSEBUTTONDOWN ||
           (event.type == SDL_CONTROLLERBUTTONDOWN &&
            event.cbutton.button == SDL_CONTROLLER_BUTTON_START);
}

/// The game's own loop must still learn of these, or a button let go meanwhile would stick.
bool outlasts_dialog(const SDL_Event& event) {
    return event.type == SDL_QUIT || event.type == SDL_CONTROLLERDEVICEADDED ||
           event.type == SDL_CONTROLLERDEVICEREMOVED || event.type == SDL_CONTROLLERBUTTONUP ||
           event.type == SDL_CONTROLLERAXISMOTION;
}

void erase_last_character(std::string& text) {
    // Taken apart into characters first, as dropping one byte would cut a letter such as "é", two
    // bytes long, in half.
    std::u32string characters = decode_utf8(text);
    if (!characters.empty()) characters.pop_back();
    text = encode_utf8(characters);
}

}  // namespace

void Dialogs::tell(const Display& behind, std::string_view message) {
    run(behind, [&] { return fmt::format("{}\n\n[ Enter ]", message); }, dismisses);
}

std::string Dialogs::ask(const Display& behind, std::string_view question,
                         const std::string& suggestion) {
    std::string answer = suggestion;
    bool accepted = false;
    const auto edit = [&](const SDL_Event& event) {
        const std::optional<Key> key = key_struck(event);
        if (event.type == SDL_TEXTINPUT) answer += event.text.text;
        if (key == keys::backspace) erase_last_character(answer);
        // Set anew by each event; it stays true only because Enter closes the dialog at once.
        accepted = key == keys::enter;
        return accepted || key == keys::escape;
    };
    SDL_StartTextInput();
    run(behind, [&] { return fmt::format("{}\n\n{}_", question, answer); }, edit);
    SDL_StopTextInput();
    // Escape and quitting both drop what was typed.
    return accepted ? answer : suggestion;
}

void Dialogs::run(const Display& behind, const std::function<std::string()>& text,
                  const EventReader& closes) {
    std::vector<SDL_Event> set_aside;
    for (bool open = true; open;) {
        // Begins from `behind` each round, so that a box that has grown shorter leaves no taller
        // one showing around it.
        Display display = behind;
        draw_box(display.interface_layer, text());
        screen_.show(display);

        // Showing may wait for the display, so all that has come meanwhile is read in one go.
        SDL_Event event;
        // Given null, SDL leaves the event in the queue for the loop below. A failed wait closes
        // the dialog.
        open = SDL_WaitEvent(nullptr) != 0;
        while (open && SDL_PollEvent(&event)) {
            screen_.read_event(event);
            if (outlasts_dialog(event)) set_aside.push_back(event);
            // Events after the closing one stay queued for the game.
            open = event.type != SDL_QUIT && !closes(event);
        }
    }
    // Pushed back only now: within the loop they would be polled again without end.
    for (SDL_Event& event : set_aside) SDL_PushEvent(&event);
}

void Dialogs::draw_box(Image& layer, std::string_view text) const {
    const Sprites no_sprites;
    Graphics graphics(no_sprites, fonts_);
    graphics.font = fonts_.best_for(text);
    // On a layer 320 wide, lines wrap at 320 - 32 = 288, which leaves a margin inside the box as
    // well as outside it.
    const auto lines = fonts_.lines(
        graphics.font, text,
        {.at_hash = false, .wrap_width = layer.width() - 4 * margin, .split_words = true});
    const int line_height = fonts_.line_height(graphics.font);
    const int height = static_cast<int>(lines.size()) * line_height;

    const int centre = layer.width() / 2;
    const int top = (layer.height() - height) / 2;
    Vec2 pen(centre, top);
    const Vec2 corner(margin, pen.y - margin);
    const Vec2 opposite(layer.width() - 1 - margin, pen.y + height + margin);
    const auto target = graphics.draw_to(layer);
    graphics.rectangle(corner, opposite, {.color = colors::black});
    graphics.rectangle(corner, opposite, {.outline = true});
    for (const std::u32string& line : lines) {
        graphics.text(encode_utf8(line), pen,
                      {.horizontal = Align::center, .hash_breaks_line = false});
        pen.y += line_height;
    }
}

}  // namespace platform
