#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/save_record.h"

inline constexpr Size card_size{72, 164};
inline constexpr int card_text_width = 64;

/// What a slot's card shows.
struct save_slot_summary {
    /// Something the player has found or achieved, and its place in the card's grid.
    struct Badge {
        SpriteId icon;
        int column = 0;
        int row = 0;
    };

    std::string text;
    int hp = 0;
    int carts = 0;
    std::vector<Badge> badges;
};

/// A slot that has not been read yet looks empty.
save_slot_summary summarize_slot(const Game& game, int number, const std::optional<Slot>& slot);
void draw_slot_card(Game& game, const save_slot_summary& summary, Vec2 corner, bool selected);
