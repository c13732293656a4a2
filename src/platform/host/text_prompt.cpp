/*
 * Runs a small loop of its own that draws a question and an editable answer over the game's
 * picture until the player accepts or cancels. Each turn draws the box, shows it, waits for one
 * event and passes that to edit, whose outcome decides whether the loop goes on. Some events are
 * also kept and queued again at the end for the game's loop.
 */
#include "platform/host/text_prompt.h"

#include <vector>

#include "platform/input/sdl_events.h"
#include "platform/utf8.h"

namespace platform {
namespace {

enum class Outcome { typing, accepted, cancelled };

void draw_prompt(Graphics& graphics, Image& layer, std::string_view question,
                 const std::string& answer) {
    // Measures in text rows. With a layer 200 high and rows of 20, the box runs from 60 to 140,
    // the question is at 80 and the answer at 100.
    const double row = graphics.text_height("_");
    const Vec2 middle{layer.width() / 2.0, layer.height() / 2.0};
    const Vec2 corner{-1, middle.y - 2 * row};
    const Vec2 opposite{static_cast<double>(layer.width()), middle.y + 2 * row};
    const TextStyle centered{.horizontal = Align::center, .hash_breaks_line = false};

    const auto target = graphics.draw_to(layer);
    graphics.rectangle(corner, opposite, {.color = colors::black});
    graphics.rectangle(corner, opposite, {.outline = true});
    graphics.text(question, middle - Vec2{0, row}, centered);
    graphics.text(answer + "_", middle, centered);
}

Outcome edit(std::string& answer, const SDL_Event& event) {
    if (event.type == SDL_QUIT) return Outcome::cancelled;
    if (event.type == SDL_TEXTINPUT) answer += event.text.text;
    if (event.type != SDL_KEYDOWN) return Outcome::typing;

    const std::optional<Key> key = key_code(event.key.keysym);
    if (key == keys::enter) return Outcome::accepted;
    if (key == keys::escape) return Outcome::cancelled;
    // Whole characters are removed, not bytes: an é takes two bytes in UTF-8, and dropping one
    // would leave broken text.
    if (key == keys::backspace && !answer.empty()) {
        std::u32string characters = decode_utf8(answer);
        characters.pop_back();
        answer = encode_utf8(characters);
    }
    return Outcome::typing;
}

/// The game's own loop must still learn of these.
bool outlasts_prompt(const SDL_Event& event) {
    return event.type == SDL_QUIT || event.type == SDL_CONTROLLERDEVICEADDED ||
           event.type == SDL_CONTROLLERDEVICEREMOVED || event.type == SDL_CONTROLLERBUTTONUP;
}

}  // namespace

std::string prompt_for_text(Screen& screen, const Display& behind, Graphics& graphics,
                            std::string_view question, const std::string& suggestion) {
    Display display = behind;
    std::string answer = suggestion;
    std::vector<SDL_Event> set_aside;
    Outcome outcome = Outcome::typing;

    SDL_StartTextInput();
    while (outcome == Outcome::typing) {
        draw_prompt(graphics, display.interface_layer, question, answer);
        screen.show(display);
        SDL_Event event;
        // If waiting fails, the outcome is still typing, so the suggestion is returned.
        if (!SDL_WaitEvent(&event)) break;
        screen.read_event(event);
        if (outlasts_prompt(event)) set_aside.push_back(event);
        outcome = edit(answer, event);
    }
    SDL_StopTextInput();

    // Only now, because an event queued again inside the loop would come straight back to
    // SDL_WaitEvent and keep it spinning.
    for (SDL_Event& event : set_aside) SDL_PushEvent(&event);
    return outcome == Outcome::accepted ? answer : suggestion;
}

}  // namespace platform
