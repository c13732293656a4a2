// The names of those who made the game, rolling up over a song, and then the title.

#include "music.h"

#include <array>
#include <cmath>
#include <span>

#include "fonts.h"

#include "core/input.h"
#include "core/scenes.h"
#include "core/text.h"
#include "frontend/services.h"
#include "quests/ending/ending.h"

namespace {

// Rolls a header and one long block of names up the screen, then leaves for the title. Creation
// measures the block and sets the height at which the roll ends; each step moves the text toward
// it and derives the song's volume from the distance left. Header and names are drawn from the
// same position, so they move as one.
constexpr int music_priority = 5;
constexpr double speed_step = 0.1;
constexpr double held_speed = 3;
constexpr double resting_speed = 0.5;
constexpr double fade_distance = 120;  ///< The song dies away over the last stretch.

/// The first four lines are left empty, for the header above the names.
constexpr std::array<std::string_view, 83> credit_lines{
    "",
    "",
    "",
    "",
    "MECHTREL WORKS",
    "",
    "Design and programming",
    "Ilse Varga",
    "",
    "Art and levels",
    "Tomas Quill",
    "",
    "Music and sound",
    "Noor Halvorsen",
    "",
    "ANIMATION",
    "Tomas Quill",
    "Pim Oduya",
    "",
    "KEY ARTWORK",
    "Rosa Delacroix-Wynn",
    "Juno Achterberg",
    "",
    "PUBLISHED BY",
    "LANTERN FIELD GAMES",
    "",
    "Producer",
    "Hana Moreau",
    "Associate producer",
    "Teo Brannigan",
    "Marketing",
    "Caleb Strand",
    "Community",
    "Aiko Fenwick",
    "Writing",
    "Ilse Varga",
    "Noor Halvorsen",
    "Quality assurance",
    "Ines Barrow",
    "Okke de Wit",
    "Sami Laine",
    "Rafa Ontiveros",
    "Greta Moss",
    "Idris Bell",
    "",
    "OUTSIDE HELP",
    "Bright Anvil, porting",
    "Yusuf Amari",
    "Lena Kowal",
    "Low Tide Audio, mastering",
    "Marta Ilves",
    "Copper Reel, trailer",
    "Dov Harrow",
    "Fieldnote Studio, captions",
    "Priya Castellane",
    "",
    "LOCALISATION",
    "French  Camille Roux",
    "German  Jonas Albrecht",
    "Spanish  Lucia Ferrer",
    "Portuguese  Beatriz Lobo",
    "Russian  Daria Zimina",
    "Japanese  Kaori Sumida",
    "Korean  Han Ji-woo",
    "Simplified Chinese  Lin Qiao",
    "Traditional Chinese  Chen Wei-ting",
    "",
    "SPECIAL THANKS",
    "Our families",
    "The playtesters of the autumn build",
    "Biscuit, Mochi and Admiral Fluff,",
    "who sat on every keyboard we owned",
    "Everyone who feeds a stray",
    "The late keeper of the Granary,",
    "who left the lights on",
    "",
    "And you, for playing.",
    "",
    "",
    "",
    "PARLO MECHTREL",
    "",
    "",
};

// Puts the separator before every line but the first, so 83 lines get 82 of them and the text ends
// without one. An empty line shows up as two in a row.
std::string join_lines() {
    std::string text{credit_lines.front()};
    for (const std::string_view line : std::span(credit_lines).subspan(1)) {
        text += '#';
        text += line;
    }
    return text;
}

}  // namespace

std::string_view credits_text() {
    // Joined on the first call and kept until the program ends, so the returned view stays valid.
    static const std::string text = join_lines();
    return text;
}

void obj_credits_roll::create() {
    constexpr int header_line = 592;
    x = std::floor(game().scene().size.width / 2.0);
    y = start_y;
    scroll_header = loc_read_line(game(), header_line);
    scroll_text = credits_text();
    // Measured in the font that draw uses for the names; the two must change together. A block
    // 1000 high gives -1000, so the roll covers 1240 units from its start at 240.
    y_min = -game().host.fonts.height(fnt_nesultra, scroll_text);
    music = game().loop_sound(mu_workshop, music_priority);
}

void obj_credits_roll::step() {
    const InputFlags input = get_input(game());
    const bool hurried = input.j_a || input.j_x || input.j_b || input.j_y;
    // The speed changes by a tenth a step: holding a button takes 25 steps to get from 0.5 to 3,
    // and letting go takes as many back.
    scroll_speed = approach(scroll_speed, hurried ? held_speed : resting_speed, speed_step);
    y -= scroll_speed;
    if (y < y_min + fade_distance) {
        // With an end at -1000 the fade starts below -880 and is at half volume at -940. The last
        // step overshoots the end slightly, and the absolute value keeps the volume from turning
        // negative there.
        game().audio.fade(music, std::abs(y_min - y) / fade_distance);
        read_title_ahead(game());
    }
    if (y < y_min) go_to_scene_or_title(game(), r_title);
}

void obj_credits_roll::draw() {
    platform::TextStyle style{.font = language_font(game()), .horizontal = Align::center};
    graphics().text(scroll_header, position(), style);
    style.font = fnt_nesultra;
    graphics().text(scroll_text, position(), style);
}

void add_credits_roll(Catalogue& catalogue) {
    catalogue.object<obj_credits_roll, GameObject>("obj_credits_roll");
}
