/*
 * Connects the tests to a real game run by a driver: rooms are written out as maps, play starts in
 * the first, and the helpers then press keys or read state. A type or instance that is not there
 * throws, which ends the test with a message.
 */
#include "support/play.h"

#include <stdexcept>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/game_factory.h"
#include "core/data_files.h"
#include "core/quest.h"

Play::Play() : driver(make_game, {.data = platform::find_data_folder()}) {
    driver.host().log.sink = [this](std::string_view line) { log.emplace_back(line); };
    drive::add_game_commands(driver);
}

void Play::start_as_cat(const std::vector<TestRoom>& rooms, const Adjust& adjust) {
    // The maps must be written before play starts in them. The list needs at least one room, as
    // front() is read next.
    write_maps(driver.host().files, rooms);
    drive::start_play(driver, start_of(rooms.front()), adjust);
}

void Play::start_in_suit(const std::vector<TestRoom>& rooms, const Adjust& adjust) {
    start_as_cat(rooms, [&](Progress& progress) {
        progress.hassuit = true;
        progress.vehicle = vehicle_kind::suit;
        // Runs last, so a test can override the suit set above.
        if (adjust) adjust(progress);
    });
}

int Play::count(std::string_view type_name) {
    const auto* type = game().types().named(type_name);
    // A misspelt name would otherwise pass for a count of zero.
    if (!type) throw std::invalid_argument(fmt::format("no object type {}", type_name));
    return game().count(type->kind);
}

void Play::hold_for(Key key, int frames) {
    hold(key);
    wait(frames);
    release(key);
}

std::string Play::saved(std::string_view key) {
    const std::string slot = std::string(platform::Files::request_folder) + game().saving.save_cur;
    const platform::Json record = data_manager_load_json(game(), slot);
    const auto value = record.find(key);
    if (value == record.end()) return {};
    // Strings come back without quotes, other values as their JSON text: a number 3 gives "3".
    return value->is_string() ? value->get<std::string>() : value->dump();
}

bool Play::talk_through() {
    constexpr int most_presses = 3000;
    for (int presses = 0; presses < most_presses && the<obj_controller>().state; ++presses) {
        press(shoot_key);
    }
    return the<obj_controller>().state == nullptr;
}

Instance& Play::require(Kind family) {
    if (auto* member = game().first(family)) return *member;
    throw std::runtime_error("there is no " + game().types()[family].name);
}
