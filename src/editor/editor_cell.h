#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "core/progress.h"

// The level editor's picture of one screen: two layers of 19 by 12 cells.

inline constexpr int grid_columns = 19;
inline constexpr int grid_rows = 12;
inline constexpr int no_object = -1;

/// A room method's name in each numbered slot. "scr_none" holds a slot that does nothing.
using MethodSlots = std::map<int, std::string>;

inline constexpr std::string_view no_method = "scr_none";

/// One cell of a layer. Empty while `obj` is `no_object`.
struct EditorCell {
    int obj = no_object;  ///< The object's number; 12 is a tile.
    std::string spr;      ///< A tile's id, or the name of any other object's sprite.
    int xscale = 1;       ///< -1 mirrors across the vertical axis.
    int yscale = 1;
    Uid uid = 0;
    int rotation = 0;  ///< 0, 90, 180 or 270, counterclockwise.
    /// What each row of the property pane stands at; made the first time the pane opens here.
    std::optional<MethodSlots> properties;
    /// What the room save writes.
    MethodSlots methods;

    bool empty() const { return obj == no_object; }
    void clear() { *this = {}; }
};

enum class Layer { player, foreground };

inline constexpr std::array all_layers{Layer::player, Layer::foreground};

/// "player" or "foreground", as room records and the room information name them.
std::string_view layer_name(Layer layer);

/// Indexed [column][row].
using LayerGrid = std::array<std::array<EditorCell, grid_rows>, grid_columns>;

struct CellSpot {
    int i = 0;
    int j = 0;

    constexpr bool on_grid() const { return i >= 0 && i < grid_columns && j >= 0 && j < grid_rows; }
    constexpr bool operator==(const CellSpot&) const = default;
};

/// Both layers of a screen.
struct EditorGrids {
    std::array<LayerGrid, all_layers.size()> layers;

    LayerGrid& operator[](Layer layer) { return layers[static_cast<std::size_t>(layer)]; }
    const LayerGrid& operator[](Layer layer) const {
        return layers[static_cast<std::size_t>(layer)];
    }
    EditorCell& at(Layer layer, CellSpot spot) { return (*this)[layer][spot.i][spot.j]; }
    const EditorCell& at(Layer layer, CellSpot spot) const {
        return (*this)[layer][spot.i][spot.j];
    }

    bool layer_is_empty(Layer layer) const;
    /// A screen is empty only when both layers are.
    bool is_empty() const {
        return layer_is_empty(Layer::player) && layer_is_empty(Layer::foreground);
    }
    void clear();
};
