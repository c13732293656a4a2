/*
 * Condenses a save slot into a save_slot_summary and draws such a summary as a framed card.
 * summarize_slot decides by the slot's status what there is to show; draw_slot_card works from the
 * summary alone and adds place and frame. Nothing is kept between calls, so a fresh summary shows
 * a change in the slot at once.
 */
#include "frontend/title/slot_card.h"

#include "core/text.h"
#include "frontend/menu.h"
#include "hud/frames.h"
#include "platform/files/json.h"
#include "sprites/frontend/title.h"
#include "sprites/world/pickups.h"

namespace {

constexpr int damaged_line = 541;
constexpr int file_line = 555;
constexpr double all_but_complete = 99;  ///< Per cent. Only the last item takes a game past it.

// From the card's corner. Icons are placed by their middles.
constexpr Vec2 text_place{card_size.width / 2.0, 9};
// The middle of the badge in column 0, row 0. Column 2 of row 3 lands at 16 + 40 = 56 and 62 + 60
// = 122, still above the cart count at 137.
constexpr Vec2 first_badge{16, 62};
constexpr double badge_spacing = 20;
constexpr Vec2 carts_place{16, 137};
constexpr Vec2 hp_place{16, 152};

// An achievement has a fixed cell, so one not yet earned leaves a gap and the others keep their
// places.
std::vector<save_slot_summary::Badge> process_tally_orbs(const Slot& slot) {
    const Progress& progress = slot.record.progress;
    std::vector<save_slot_summary::Badge> badges;
    const auto add = [&](bool earned, SpriteId icon, int column, int row) {
        if (earned) badges.push_back({icon, column, row});
    };
    add(progress.can(ability::rockets), spr_rocket_orb, 0, 0);
    add(progress.can(ability::spin_jump), spr_orb, 1, 0);
    add(progress.can(ability::dash), spr_dash_orb, 2, 0);
    add(progress.has_cooler(), spr_cooler_orb, 0, 1);
    add(progress.has_mod(gun_mod::larger_gun), spr_bigshot_orb, 1, 1);
    add(progress.decoder_complete, spr_decoder_orb, 2, 1);
    add(progress.has_mod(gun_mod::repeater), spr_repeater_orb, 0, 2);
    add(progress.can(ability::hopper), spr_hopper_orb, 1, 2);
    add(progress.endgame, spr_success_orb, 0, 3);
    // The completion is text, and text that is no number counts as 0. The comparison is strict: 99
    // earns nothing, 99.5 does.
    add(platform::parse_number(slot.completion).value_or(0) > all_but_complete, spr_completion_orb,
        1, 3);
    return badges;
}

/// Whatever the sprite's origin.
void draw_icon(Game& game, SpriteId icon, Vec2 middle) {
    // A 16 by 16 sprite wanted with its middle at (16, 62) is drawn at (8, 54) if its origin is
    // (0, 0), and at (16, 62) if its origin is (8, 8).
    const platform::Sprite& info = game.sprites[icon];
    game.graphics.sprite(icon, 0, middle + info.origin - Vec2(info.width, info.height) * 0.5);
}

void draw_counter(Game& game, SpriteId icon, int count, Vec2 at) {
    draw_icon(game, icon, at);
    draw_menu_text(game, std::to_string(count), at + Vec2{14, 0});
}

}  // namespace

save_slot_summary summarize_slot(const Game& game, int number, const std::optional<Slot>& slot) {
    const std::string name = fmt::format("{} {}", loc_read_line(game, file_line), number + 1);
    // Only the name is filled in, so the card shows both counts as 0 and no badges.
    if (!slot || slot->status == Slot::Status::empty) return {name};
    if (slot->status == Slot::Status::damaged) {
        return {fmt::format("{}: {}", name, loc_read_line(game, damaged_line))};
    }
    // Health counts from what a new game starts with, so an untouched game shows 0.
    return {.text = fmt::format("{}: {}%", name, slot->completion),
            .hp = slot->record.progress.max_hp - starting_hp,
            .carts = process_tally_palettes(slot->record.progress),
            .badges = process_tally_orbs(*slot)};
}

void draw_slot_card(Game& game, const save_slot_summary& summary, Vec2 corner, bool selected) {
    const auto frame = selected ? draw_frame : draw_frame2;
    frame(game.graphics, corner, corner + Vec2(card_size.width, card_size.height));
    game.graphics.text(summary.text, corner + text_place + Vec2(0, game.text.text_offset),
                       {.font = language_font(game),
                        .horizontal = Align::center,
                        .wrap_width = card_text_width,
                        .line_height = 12});
    for (const auto& [icon, column, row] : summary.badges) {
        draw_icon(game, icon, corner + first_badge + Vec2(column, row) * badge_spacing);
    }
    draw_counter(game, spr_vhs_orb, summary.carts, corner + carts_place);
    draw_counter(game, spr_health_orb, summary.hp, corner + hp_place);
}
