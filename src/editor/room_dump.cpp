/*
 * Writes each room of the maps to an ini file of its own by placing the room's instances for real
 * and noting down their state. The tool gathers the rooms when it is created, waits for Enter,
 * then spends two steps on a room: dump_room places it, and write_room saves its instances and
 * removes them. The variable text_cur is both the newest line shown and the state of the tool, so
 * the key, step and timer handlers all test or move it. Escape quits once the last line is shown.
 */
#include "editor/room_dump.h"

#include <chrono>

#include "core/actor.h"
#include "core/data_files.h"
#include "core/object_table.h"
#include "core/scenes.h"
#include "core/text.h"
#include "editor/editor_text.h"
#include "hud/text_drawing.h"
#include "platform/files/ini.h"
#include "world/area/placement.h"
#include "world/area/switch_strip.h"
#include "world/map/map_manager.h"

namespace {

constexpr int reveal_frames = 12;
constexpr int leave_reveal_frames = 30;
constexpr int reveal_timer = 0;
constexpr Vec2 newest_line{48, 48};
constexpr double line_spacing = 12;
/// Folders of one day are numbered on from the first; this bounds the search.
constexpr int most_folders = 1000;

std::string decimal(double number) {
    // Whole numbers lose their decimals and others keep two places: 64.0 is written as "64" and
    // 0.5 as "0.50".
    if (number == std::floor(number)) return fmt::format("{}", static_cast<long long>(number));
    return fmt::format("{:.2f}", number);
}

std::string dated_folder(const Game& game, const std::string& first_file) {
    const auto today = std::chrono::year_month_day(
        std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
    std::string base =
        fmt::format("PARLO {}{}{} Dump", static_cast<unsigned>(today.month()),
                    static_cast<unsigned>(today.day()), static_cast<int>(today.year()));
    // A folder counts as taken when it already holds the first room's file, which is why the
    // caller passes that name. The plain name is tried first, then the same name ending in 0, 1
    // and so on.
    if (!game.files.exists(fmt::format("{}/{}", base, first_file))) return base;
    for (int number = 0; number < most_folders; ++number) {
        std::string numbered = fmt::format("{}{}", base, number);
        if (!game.files.exists(fmt::format("{}/{}", numbered, first_file))) return numbered;
    }
    return base;
}

void write_instance(platform::Ini& file, const std::string& section, const GameObject& instance) {
    const ObjectRow* row = object_row(instance.type().name);
    // The object number is looked up by type name, and a type without a row in the object table is
    // written as 0.
    file.set(section, "obj", fmt::format("{}", row ? row->number : 0));
    // An instance without a uid of its own falls back to its serial number, so the id is always
    // filled in.
    file.set(section, "id", fmt::format("{}", instance.uid.value_or(instance.serial())));
    file.set(section, "x", decimal(instance.x));
    file.set(section, "y", decimal(instance.y));
    file.set(section, "image_xscale", decimal(instance.x_scale));
    file.set(section, "image_yscale", decimal(instance.y_scale));
    file.set(section, "direction", decimal(instance.motion.direction));
    file.set(section, "image_angle", decimal(instance.rotation));
    if (!instance.method) return;
    for (std::size_t slot = 0; slot < instance.method->size(); ++slot) {
        file.set(section, fmt::format("method{}", slot), std::string((*instance.method)[slot]));
    }
}

}  // namespace

// Gives both the file's name and the room shown while dumping. The folder search in start() builds
// the same name, so the two must stay alike.
std::string DumpedRoom::name() const {
    return fmt::format("map{}_{}", map_num, room.text());
}

void obj_room_dump::create() {
    // Being persistent also keeps the tool out of the dump, since write_room passes over
    // persistent instances.
    persistent = true;
    Game& here = game();
    here.run.dump_tool = true;
    here.run.editor = false;
    text[0] = loc_read_line(here, editor_line::dump_title);
    text[1] = loc_read_line(here, editor_line::dump_prompt);
    set_timer(reveal_timer, reveal_frames);
    for (int map_num = 0; map_num < here.run.map_count; ++map_num) {
        // A map that cannot be read adds no rooms, and the tool carries on with the next one.
        if (const auto map = MapFile::read(here, map_num)) {
            for (const RoomRecord& room : map->rooms()) room_id.push_back({map_num, room.id});
        }
    }
}

void obj_room_dump::timer(int /*slot*/) {
    const auto next = static_cast<std::size_t>(text_cur) + 1;
    if (next < text.size() && !text[next].empty()) ++text_cur;
    set_timer(reveal_timer, reveal_frames);
}

void obj_room_dump::key_pressed(Key key) {
    // Enter counts only while the prompt is the newest line, so a second press cannot start the
    // dump again.
    if (key == keys::enter && text_cur == 1) start();
    if (key == keys::escape && text_cur == 4) game().quit();
}

// Runs while the dumping line is the newest. The flag tells the two halves of a room apart: set,
// the room is placed and the step ends; clear, the room is written and the next is lined up. Three
// rooms thus take six steps.
void obj_room_dump::step() {
    if (text_cur != 2 || room_id.empty()) return;
    DumpedRoom& room = room_id[static_cast<std::size_t>(room_cur)];
    if (room_flag) {
        dump_room(room);
        return;
    }
    write_room(room);
    if (room_cur + 1 < std::ssize(room_id)) {
        ++room_cur;
        room_flag = true;
        return;
    }
    text_cur = 3;
    text[3] = loc_read_line(game(), editor_line::all_dumped);
    text[4] = loc_read_line(game(), editor_line::press_escape);
    // This replaces the shorter wait, so the line about Escape, and with it the way out, comes 30
    // frames later.
    set_timer(reveal_timer, leave_reveal_frames);
}

void obj_room_dump::draw() {
    Game& here = game();
    process_define_font_settings(here);
    for (int line = 0; line <= text_cur; ++line) {
        const double y = newest_line.y + (text_cur - line) * line_spacing;
        scr_draw_text_pos(here, text[static_cast<std::size_t>(line)], {newest_line.x, y});
    }
}

void obj_room_dump::start() {
    text_cur = 2;
    text[2] = loc_read_line(game(), editor_line::dumping);
    room_flag = true;
    // With no rooms the tool goes straight to the end, which also keeps front() below from being
    // called on an empty list.
    if (room_id.empty()) {
        text_cur = 3;
        text[3] = loc_read_line(game(), editor_line::all_dumped);
        text[4] = loc_read_line(game(), editor_line::press_escape);
        return;
    }
    write_dir = dated_folder(game(), room_id.front().name() + ".ini");
}

/// Places the room as play would, its room methods only noting their names.
void obj_room_dump::dump_room(const DumpedRoom& room) {
    Game& here = game();
    // Cleared before the map is read, so a map or room that is not found still moves on to
    // write_room and does not hold up the tool.
    room_flag = false;
    text[2] = loc_read_line(here, editor_line::dumping) + room.name();
    here.progress.current_room = room.room;
    auto map = MapFile::read(here, room.map_num);
    if (!map) return;
    if (const RoomRecord* record = map->room(room.room)) place_instances(here, *map, *record, {});
}

void obj_room_dump::write_room(const DumpedRoom& room) {
    Game& here = game();
    platform::Ini file;
    file.set("Room Data", "map_id", fmt::format("{}", room.map_num));
    file.set("Room Data", "room_x", fmt::format("{:02}", room.room.column));
    file.set("Room Data", "room_y", fmt::format("{:02}", room.room.row));
    int number = 0;
    for (GameObject& instance : here.all<GameObject>()) {
        // The tool, the managers and whatever else outlives a scene are no part of a room.
        if (&instance == this || instance.persistent || instance.is<obj_switch_room>()) continue;
        // Numbers are given after the skipped instances are left out, so the sections run from
        // inst0 without gaps.
        write_instance(file, fmt::format("inst{}", number++), instance);
        // Removing each instance once it is written keeps it out of the next room's file.
        instance.remove();
    }
    (void)save_file(here, write_dir + "/" + room.name() + ".ini", file.to_text());
}

void add_room_dump(Catalogue& catalogue) {
    catalogue.object<obj_room_dump, GameObject>("obj_room_dump");
}
