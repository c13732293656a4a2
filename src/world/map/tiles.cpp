/*
 * Cuts the tileset pictures into tiles at start-up and gives each tile its sprite and collision
 * mask. The loader's draw fills the tables in game.tiles, keyed by ids such as "tileset0_35";
 * obj_tile::become then looks an id up there. When the room starts, a tile whose mask does not
 * collide is replaced by an obj_foreground.
 */
#include "world/map/tiles.h"

#include <array>
#include <optional>
#include <utility>

#include "core/sound_levels.h"
#include "platform/files/json_scanner.h"
#include "sprites/world/ground.h"
#include "tilesets.h"

namespace {

constexpr int tileset_columns = 16;
constexpr std::size_t tileset_cells = 256;
constexpr Vec2 tile_origin{8, 8};
constexpr double foreground_depth = -10;
/// The file holds one string of 256 digits. One far larger is refused unread.
constexpr std::size_t largest_mask_file = std::size_t{64} << 10;

/// By a cell's digit in the tile-mask file, from "1" on. Any other cell is no tile.
constexpr std::array tile_masks{tileset_mask_normal, tileset_mask_angle,  tileset_mask_angle2,
                                tileset_mask_angle3, tileset_mask_angle4, tileset_mask_none};

// Empty only when the bytes are malformed. Sound JSON without a "masks" text gives an empty
// string, which counts as a usable file with no tiles and does not bring in the shipped one.
// Digits past the 256th are cut off.
std::optional<std::string> decode_mask_digits(std::string_view bytes) {
    std::string digits;
    const auto take = [&](std::string_view key, platform::JsonScanner::Value& value) {
        if (key == "masks") digits = value.text().value_or("").substr(0, tileset_cells);
    };
    if (!platform::JsonScanner().scan(bytes, take)) return std::nullopt;
    return digits;
}

/// Empty when the tileset has no usable tile-mask file. A saved one that cannot be used gives way
/// to the shipped one.
std::string read_mask_digits(const Game& game, int tileset) {
    const std::string name = fmt::format("tileset_info{}", tileset);
    const platform::FileResult file = game.files.read(name, largest_mask_file);
    // A missing file is an ordinary case and is not logged; the tileset simply has no tiles.
    if (file.status == platform::FileStatus::missing) return "";
    if (file) {
        if (auto digits = decode_mask_digits(file.bytes)) return *std::move(digits);
    }

    game.log("{}: the file {}", name, file ? "is malformed" : "cannot be read: " + file.error);
    const platform::FileResult shipped = game.files.read_shipped(name, largest_mask_file);
    // If the shipped file is the same as the one that just failed, it is not decoded a second
    // time.
    if (!shipped || shipped.bytes == file.bytes) return "";
    return decode_mask_digits(shipped.bytes).value_or("");
}

void cut_tileset(Game& game, int tileset, const Image& picture) {
    // Added before any digit is read, so a tileset without tiles still has its entry and the index
    // stays equal to the tileset's number.
    std::vector<std::string>& ids = game.tiles.tileset_sprites.emplace_back();
    const std::string digits = read_mask_digits(game, tileset);
    for (int cell = 0; cell < std::ssize(digits); ++cell) {
        // Digit "1" gives shape 0 and "6" gives shape 5, tileset_mask_none. "0" gives -1 and "7"
        // gives 6, and both are skipped, as is any other character.
        const int shape = digits[cell] - '1';
        if (shape < 0 || shape >= std::ssize(tile_masks)) continue;

        // The id carries the cell's place in the picture, not a running count, so skipped cells do
        // not shift the ids of those after them.
        const std::string& id = ids.emplace_back(fmt::format("tileset{}_{}", tileset, cell));
        // Cells are counted row by row, 16 to a row: cell 35 lies in column 3, row 2.
        const Rect area{cell % tileset_columns * cell_size, cell / tileset_columns * cell_size,
                        cell_size, cell_size};
        game.tiles.tile_conversion_table[id] = {game.sprites.cut(id, picture, area, tile_origin),
                                                tile_masks[shape]};
    }
}

// The pointer leads into the table, so it must not be kept across cut_tilesets, which empties it.
const TileTables::Tile* find_tile(const Game& game, std::string_view tile_id) {
    const auto found = game.tiles.tile_conversion_table.find(tile_id);
    return found == game.tiles.tile_conversion_table.end() ? nullptr : &found->second;
}

}  // namespace

void cut_tilesets(Game& game) {
    game.tiles = {};
    // Tilesets are numbered from 0 without gaps; the first number that has no picture ends the
    // search, and any after it are not cut.
    for (int tileset = 0;; ++tileset) {
        const SpriteId picture = game.sprites.named(fmt::format("tileset{}", tileset));
        if (!picture) return;
        cut_tileset(game, tileset, game.sprites.picture(picture));
    }
}

void obj_tile::create() {
    // The base comes first, so that the mask and frame speed set here are the ones that last.
    obj_wall::create();
    mask = tileset_mask_normal;
    frame_speed = 0;
}

// Sprite and mask are both set in either case, so nothing of an earlier tile remains after an
// unknown id.
bool obj_tile::become(std::string_view tile_id) {
    const TileTables::Tile* tile = find_tile(game(), tile_id);
    sprite = tile ? tile->sprite : spr_none;
    mask = tile ? tile->mask : tileset_mask_normal;
    return tile != nullptr;
}

// Acts on the mask that become has set, so the tile must have been given its id before the room
// starts. The look is copied to the scenery before the tile removes itself.
void obj_tile::room_start() {
    if (mask.get() != tileset_mask_none) return;
    auto& scenery = spawn<obj_foreground>();
    scenery.sprite = sprite;
    scenery.x_scale = x_scale;
    scenery.y_scale = y_scale;
    scenery.rotation = rotation;
    remove_quietly();
}

void obj_foreground::create() {
    depth = foreground_depth;
    frame_speed = 0;
}

void obj_tileset_sprite_loader::draw() {
    process_generate_tile_sprites(*this);
}

// Runs on each draw of the loader. The flag lets the cutting happen once, while the check for the
// music group is repeated until it has loaded; only then are the volumes set and the scene left.
void process_generate_tile_sprites(obj_tileset_sprite_loader& loader) {
    Game& game = loader.game();
    if (!std::exchange(loader.sprites_loaded, true)) cut_tilesets(game);
    if (!game.audio.group_loaded(music_group)) return;

    process_generate_audio_default_volumes(game);
    process_set_audio_relative_gain(game);
    game.go_to_next_scene();
}

// Gives a tile's picture without needing an obj_tile, from the same table that become uses.
SpriteId process_convert_tile_sprite(const Game& game, std::string_view tile_id) {
    const TileTables::Tile* tile = find_tile(game, tile_id);
    return tile ? tile->sprite : spr_none;
}

void add_tiles(Catalogue& catalogue) {
    catalogue.object<obj_tile, obj_wall>("obj_tile").culled = true;
    catalogue.object<obj_foreground, GameObject>("obj_foreground");
    catalogue.object<obj_tileset_sprite_loader, GameObject>("obj_tileset_sprite_loader");
}
