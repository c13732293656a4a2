// The tile-mask tool: what each 16 by 16 cell of a tileset collides as. Every click is saved at
// once, and the tiles are cut afresh when the tool is left, so the editor and play follow.

#include <nlohmann/json.hpp>

#include "core/actor.h"
#include "core/data_files.h"
#include "core/editor_support.h"
#include "core/scenes.h"
#include "core/text.h"
#include "core/views.h"
#include "editor/editor_text.h"
#include "hud/frames.h"
#include "hud/text_drawing.h"
#include "platform/files/json.h"
#include "sprites/editor/editor.h"
#include "world/map/tiles.h"

namespace {

constexpr int tileset_columns = 16;
constexpr std::size_t tileset_cells = 256;
constexpr int kinds = 7;  ///< 0 no tile, 1 solid, 2 to 5 slopes, 6 no collision.
constexpr Vec2 image_corner{8, 8};
constexpr Vec2 image_size{263, 263};
/// The file holds one string of 256 digits. One far larger is refused unread.
constexpr std::size_t largest_mask_file = std::size_t{64} << 10;
constexpr Vec2 caption_at{284, 12};
constexpr Vec2 keys_at{284, 40};
constexpr Vec2 file_at{8, 284};

std::string mask_file(int tileset) {
    return fmt::format("tileset_info{}", tileset);
}

/// One tileset's file as it stands, with what the tool knows of it.
struct MaskFile {
    SpriteId image;
    platform::OrderedJson members;
    bool writable = true;  ///< False when it is there but cannot be decoded: it is left alone.

    // Whatever the file holds, the result is 256 digits from 0 to 6: a missing or non-text member
    // becomes all zeros, a short text is padded, a long one cut, and a stray character becomes 0.
    // Indexing by cell and using a digit as a frame number both depend on this.
    std::string masks() const {
        const auto found = members.find("masks");
        std::string digits =
            found != members.end() && found->is_string() ? found->get<std::string>() : "";
        digits.resize(tileset_cells, '0');
        for (char& digit : digits) {
            if (digit < '0' || digit >= '0' + kinds) digit = '0';
        }
        return digits;
    }
};

bool write_masks(Game& game, int tileset, const MaskFile& file) {
    // The guard sits here so that every save goes through it, whichever caller asks.
    if (!file.writable) return false;
    // All members are written back, not just the masks, so a title or anything else in the file
    // survives a click.
    return save_file(game, mask_file(tileset),
                     file.members.dump(-1, ' ', false, platform::Json::error_handler_t::replace));
}

// Gives an entry for the tileset in every case. A missing file is created at once with all cells
// 0, and an object without masks gets them added and saved.
MaskFile open_masks(Game& game, int tileset, SpriteId image) {
    MaskFile file{.image = image};
    const platform::FileResult read = game.files.read(mask_file(tileset), largest_mask_file);
    if (read.status == platform::FileStatus::missing) {
        file.members = {{"title", "default"}, {"masks", std::string(tileset_cells, '0')}};
        (void)write_masks(game, tileset, file);
        return file;
    }
    // A read that failed for another reason leaves a null value, which the object test below turns
    // away like damaged text.
    file.members = read ? platform::parse_ordered_json(read.bytes) : platform::OrderedJson();
    if (!file.members.is_object()) {
        game.log("\"{}\" cannot be decoded, so the tool leaves it alone", mask_file(tileset));
        // An empty object lets clicks still work in memory, while the flag keeps them from
        // reaching the file.
        file.members = platform::OrderedJson::object();
        file.writable = false;
        return file;
    }
    if (!file.members.contains("masks")) {
        file.members["masks"] = std::string(tileset_cells, '0');
        (void)write_masks(game, tileset, file);
    }
    return file;
}

}  // namespace

// Shows one tileset at a time with its masks laid over it. The masks string is the working copy
// for the current tileset: show() loads it, step() changes it and stores it back into that
// tileset's members, and draw() reads it, so current_tileset should change only through show().
struct obj_tileset_manager : GameObject, Menu {
    std::vector<MaskFile> tileset_info;
    int current_tileset = 0;
    std::string masks;

    void create() override {
        Game& here = game();
        scr_views_editor(here);
        here.display.draws_canvas = true;
        // Tilesets are numbered from 0 and the first missing sprite ends the list, so a tileset's
        // place in the vector is also its number in the file name.
        for (int tileset = 0;; ++tileset) {
            const SpriteId image = here.sprites.named(fmt::format("tileset{}", tileset));
            if (!image) break;
            tileset_info.push_back(open_masks(here, tileset, image));
        }
        show(0);
    }

    void step() override {
        if (tileset_info.empty() || !game().input.mouse.pressed(platform::MouseButton::left))
            return;
        if (!mouse_inside_region(game(), image_corner, image_size)) return;
        const Vec2 offset = game().pointer() - image_corner;
        // The region is a little wider than the cells need, so a click on its far edge could come
        // out as column 16; the clamp keeps it at 15.
        const int column =
            std::clamp(static_cast<int>(offset.x) / cell_size, 0, tileset_columns - 1);
        const int row = std::clamp(static_cast<int>(offset.y) / cell_size, 0, tileset_columns - 1);
        // Cells run row by row: column 3 of row 2 is digit 3 + 16 * 2 = 35.
        char& digit = masks[static_cast<std::size_t>(column) +
                            std::size_t{tileset_columns} * static_cast<std::size_t>(row)];
        // Each click moves on to the next kind, and 6 wraps round to 0.
        digit = static_cast<char>('0' + (digit - '0' + 1) % kinds);
        MaskFile& file = tileset_info[static_cast<std::size_t>(current_tileset)];
        file.members["masks"] = masks;
        (void)write_masks(game(), current_tileset, file);
    }

    void key_pressed(Key key) override {
        if (key != keys::function(12)) return;
        cut_tilesets(game());
        game().go_to(r_editor);
    }

    void key_released(Key key) override {
        const int count = static_cast<int>(tileset_info.size());
        if (count == 0) return;
        if (key == keys::keypad_plus) show((current_tileset + 1) % count);
        // Adding the count first keeps the remainder from going negative: from tileset 0 of 3, (0
        // + 3 - 1) % 3 gives 2.
        if (key == keys::keypad_minus) show((current_tileset + count - 1) % count);
    }

    void draw() override {
        Game& here = game();
        Graphics& graphics = here.graphics;
        const Size scene = here.scene().size;
        process_define_font_settings(here);
        draw_frame(graphics, {0, 0}, {272, 272});
        draw_frame(graphics, {0, 272}, {272, double(scene.height)});
        draw_frame(graphics, {272, 0}, {double(scene.width), double(scene.height)});
        if (tileset_info.empty()) return;
        const MaskFile& file = tileset_info[static_cast<std::size_t>(current_tileset)];
        graphics.sprite(file.image, 0, image_corner);
        for (int cell = 0; cell < std::ssize(masks); ++cell) {
            const int column = cell % tileset_columns;
            const int row = cell / tileset_columns;
            const Vec2 at = image_corner + Vec2{double(column), double(row)} * cell_size;
            // The digit itself is the overlay's frame number.
            graphics.sprite(tileset_manager_overlays, masks[static_cast<std::size_t>(cell)] - '0',
                            at);
        }
        scr_draw_text_pos(here, loc_read_line(here, editor_line::masks_title), caption_at);
        scr_draw_text_pos(here, loc_read_line(here, editor_line::masks_keys), keys_at);
        // The mark tells the user that clicks on this tileset change the picture but are not
        // saved.
        const std::string name = mask_file(current_tileset) + (file.writable ? "" : " !");
        scr_draw_text_pos(here, name, file_at);
    }

private:
    void show(int tileset) {
        current_tileset = tileset;
        // With no tilesets there is nothing to index, so the masks are left empty.
        masks = tileset_info.empty() ? std::string()
                                     : tileset_info[static_cast<std::size_t>(tileset)].masks();
    }
};

void add_tile_mask_tool(Catalogue& catalogue) {
    catalogue.object<obj_tileset_manager, GameObject>("obj_tileset_manager");
}
