#pragma once

#include <string_view>

#include "world/wall.h"

/// One cell of a tileset. If it does not collide, it turns into foreground when its room starts.
struct obj_tile : obj_wall {
    void create() override;
    void room_start() override;

    /// Takes a tile's picture and shape. For an unknown id it stays a blank, solid square and
    /// answers false.
    bool become(std::string_view tile_id);
};

/// Scenery in front of play.
struct obj_foreground : GameObject {
    void create() override;
};

/// Cuts the tilesets at start-up, then holds its scene until the music is ready.
struct obj_tileset_sprite_loader : GameObject {
    bool sprites_loaded = false;

    void draw() override;
};

void process_generate_tile_sprites(obj_tileset_sprite_loader& loader);
/// Cuts every tileset into the tiles that its tile-mask file gives, in place of those cut before.
void cut_tilesets(Game& game);
/// `spr_none` for an id that no tile has.
SpriteId process_convert_tile_sprite(const Game& game, std::string_view tile_id);
