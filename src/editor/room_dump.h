#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/actor.h"
#include "core/room_id.h"

// The room dump: places every room of every map in turn, as play would, and writes what stands in
// it, room methods by name, into an ini file of a dated folder.

/// A room of a map, as the dump names its file.
struct DumpedRoom {
    int map_num;
    RoomId room;

    std::string name() const;
};

struct obj_room_dump : GameObject, Menu {
    static constexpr int line_count = 24;

    std::array<std::string, line_count> text;
    int text_cur = 0;  ///< 1 prompt, 2 dumping, 3 done, 4 the way out.
    std::vector<DumpedRoom> room_id;
    int room_cur = 0;
    bool room_flag = false;  ///< Go to the next room; else write the one just placed.
    std::string write_dir;

    void create() override;
    void timer(int slot) override;
    void key_pressed(Key key) override;
    void step() override;
    void draw() override;

private:
    void start();
    void dump_room(const DumpedRoom& room);
    void write_room(const DumpedRoom& room);
};
