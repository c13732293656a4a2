// usage: fuzzer --target=NAME [LIBFUZZER_OPTION...] CORPUS...   (scripts/fuzz fills these in)

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <string_view>

#include "app/game_factory.h"
#include "drive/game_commands.h"
#include "fuzz/json_mutator.h"
#include "fuzz/targets.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t most);

namespace {

// libFuzzer's callbacks carry no state of ours.
const FuzzTarget* target = nullptr;

/// Chosen by the bytes, so that an input that does harm does it again. Playing a share keeps the
/// fuzzer at a hundred inputs a second and more, and plays as many as when it played them all.
bool is_played(std::string_view bytes) {
    const auto share = static_cast<std::size_t>(target->plays_one_in);
    return std::hash<std::string_view>{}(bytes) % share == 0;
}

JsonMutator::Vocabulary names_in_game() {
    drive::Driver driver(make_game, {.data = platform::find_data_folder()});
    const Game& game = drive::game_of(driver);
    std::vector<std::string> types, methods, quests, map_names, rooms;
    for (const auto* type : game.types().all()) types.push_back(type->name);
    for (const auto& [name, method] : game.named.methods) methods.push_back(name);
    for (const auto& [name, quest] : game.named.quests) quests.push_back(name);
    for (int map = 0; map < max_maps; ++map) map_names.push_back(map_name(map));
    for (int column = 6; column < 16; ++column) {
        for (int row = 6; row < 14; ++row) rooms.push_back(RoomId{column, row}.text());
    }
    rooms.insert(rooms.end(), {"0000", "3131", "3232"});
    return {types, methods, quests, map_names, rooms, {"yes", "no"}};
}

std::string_view as_text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(const int* count, char*** arguments) {
    for (const FuzzTarget& known : fuzz_targets()) {
        if (*count > 1 && (*arguments)[1] == "--target=" + std::string(known.name)) target = &known;
    }
    if (target) return 0;
    std::cerr << "The first argument must be --target= and a folder of tests/fuzz/corpus.\n";
    std::exit(EXIT_FAILURE);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = as_text(data, size);
    if (target->decode(bytes) && is_played(bytes)) target->play(bytes);
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t most, unsigned seed) {
    static const JsonMutator::Vocabulary vocabulary = names_in_game();
    const bool bytewise = seed % 4 == 0;
    const auto changed =
        bytewise ? std::nullopt : JsonMutator(vocabulary, seed).mutate(as_text(data, size));
    if (!changed || changed->size() > most) return LLVMFuzzerMutate(data, size, most);
    std::ranges::copy(*changed, data);
    return changed->size();
}
