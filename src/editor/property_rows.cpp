/*
 * Decides which choices the property pane offers for an object and how they are worded.
 * property_rows turns an object number into rows, each with a kind and the room methods it can
 * stand for. The pane then asks entry_label for the text of an entry and starting_value for what a
 * row holds before a choice is made. Method names are built here as plain strings, so their
 * spelling is part of the room data.
 */
#include "editor/property_rows.h"

#include "core/text.h"
#include "editor/editor_cell.h"
#include "editor/editor_text.h"

namespace {

namespace line = editor_line;

PropertyRow check_box(std::string method, int label) {
    return {RowKind::check_box, {{std::move(method), label}}};
}

PropertyRow remember_when_destroyed() {
    return check_box("cut_this", line::remember_destroyed);
}

/// Entries of one line with a number each, the first adding nothing.
PropertyRow numbered_list(int label, const std::vector<int>& numbers, std::string_view prefix) {
    PropertyRow row{RowKind::list, {}};
    for (std::size_t n = 0; n < numbers.size(); ++n) {
        // The first number is the default and is shown but stores no method. For the angles 90, 75
        // and so on, the entry labelled 90 holds no_method and the next one holds
        // "make_spikeball_angle_75".
        std::string method =
            n == 0 ? std::string(no_method) : fmt::format("{}{}", prefix, numbers[n]);
        row.entries.push_back({std::move(method), label, numbers[n]});
    }
    return row;
}

}  // namespace

// The position of a row in the result is its slot, so inserting or swapping rows changes which
// slot an object's saved methods belong to.
std::vector<PropertyRow> property_rows(int obj) {
    switch (obj) {
        case 266:  // obj_froggo
            return {{RowKind::list,
                     {{std::string(no_method), line::start_right},
                      {"froggo_left", line::start_left},
                      {"froggo_up", line::start_up},
                      {"froggo_down", line::start_down}}},
                    remember_when_destroyed()};
        case 267:  // obj_sqoid
        case 248:  // obj_grenadier
        case 249:  // obj_driller
        case 174:  // obj_wall2
            return {remember_when_destroyed()};
        case 109:  // obj_orb
        case 108:  // obj_dash_orb
        case 114:  // obj_orb_rocket
            // Slot 0 remembers the destruction and slot 1 ties creation to the room being cleared.
            return {remember_when_destroyed(),
                    check_box("create_upon_room_clear", line::create_on_clear)};
        case 165: {  // obj_moving
            // Here the first entry is a method of its own, without a number, and not no_method.
            // The others add their limit to the same name, from "movingplat_setminy1" to
            // "movingplat_setminy5".
            PropertyRow limits{RowKind::list, {{"movingplat_setminy", line::no_limit}}};
            for (int tiles = 1; tiles <= 5; ++tiles) {
                limits.entries.push_back(
                    {fmt::format("movingplat_setminy{}", tiles), line::tile_limit, tiles});
            }
            return {limits};
        }
        case 150:  // obj_treadmill_locker
            return {check_box("make_treadmill_nonlockable", line::treadmill_unlockable)};
        case 113: {  // obj_vhs_orb
            // This list has no entry that adds nothing, so its starting value is
            // "choose_palette_2". The pane notes that in the cell's properties but not in its
            // methods.
            PropertyRow palettes{RowKind::list, {}};
            for (int palette = 2; palette <= 8; ++palette) {
                palettes.entries.push_back(
                    {fmt::format("choose_palette_{}", palette), line::palette_number, palette});
            }
            return {palettes};
        }
        case 103:  // obj_demo_end_elevator
        case 104:  // obj_demo_end_elevator_big
            // The check box takes slot 0, and the column, row and map choosers take slots 1 to 3.
            // Choosers carry no entries, so their starting value is no_method.
            return {check_box("make_elevator_enter_only", line::direction_up),
                    {RowKind::elevator_column, {}},
                    {RowKind::elevator_row, {}},
                    {RowKind::elevator_map, {}}};
        case 75:  // obj_steam_cloud_generator
            return {{RowKind::list,
                     {{std::string(no_method), line::start_right},
                      {"make_steam_start_center", line::start_center},
                      {"make_steam_start_left", line::start_left},
                      {"make_steam_start_up", line::start_up},
                      {"make_steam_start_down", line::start_down}}}};
        case 420:  // obj_spikeball
            return {
                numbered_list(line::angle_value, {90, 75, 60, 45, 30, 15}, "make_spikeball_angle_"),
                numbered_list(line::length_value, {32, 48, 64, 80, 96, 112, 128},
                              "make_spikeball_length_")};
        case 184:  // obj_wall12, the box fan
            return {{RowKind::list,
                     {{std::string(no_method), line::fan_off},
                      {"set_boxfan_default_on", line::fan_on}}},
                    check_box("set_boxfan_blow_true", line::fan_blows),
                    check_box("set_boxfan_no_wall", line::no_collision)};
        case 24:  // obj_vacant_sub
            return {check_box("hide_duplicate_subs", line::hide_duplicates)};
        // An object without a case of its own still gets one row, so the result is never empty.
        default: return {remember_when_destroyed()};
    }
}

std::string entry_label(const Game& game, const RowEntry& entry) {
    std::string text = loc_read_line(game, entry.line);
    // A negative number means that the line is complete as it stands.
    if (entry.number < 0) return text;
    const std::size_t hole = text.find("{}");
    const std::string number = fmt::format("{}", entry.number);
    // With number 3, the line "{} tiles" would become "3 tiles", while a line without the braces
    // gets the number at its end.
    return hole == std::string::npos ? text + number : text.replace(hole, 2, number);
}

// The reference returned points either into the row or at the static string, so it must not be
// kept longer than the row. A list without entries also counts as nothing.
const std::string& starting_value(const PropertyRow& row) {
    static const std::string nothing(no_method);
    return row.kind == RowKind::list && !row.entries.empty() ? row.entries.front().method : nothing;
}
