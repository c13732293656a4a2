#pragma once

#include <string>
#include <vector>

#include "core/game.h"

// The rows that the property pane offers for each object: one room-method slot a row.

enum class RowKind { check_box, list, elevator_column, elevator_row, elevator_map };

/// One choice of a row: the room method it stands for and its label.
struct RowEntry {
    std::string method;  ///< "scr_none" for a choice that adds nothing.
    int line = 0;        ///< Of the text table.
    int number = -1;     ///< Put in for the "{}" of the line, when not -1.
};

struct PropertyRow {
    RowKind kind = RowKind::check_box;
    std::vector<RowEntry> entries;  ///< A check box has one; a chooser none.
};

/// In slot order.
std::vector<PropertyRow> property_rows(int obj);

/// The label in the current language.
std::string entry_label(const Game& game, const RowEntry& entry);

/// What a row stands at before anything is chosen: a list at its first entry, the rest at nothing.
const std::string& starting_value(const PropertyRow& row);
