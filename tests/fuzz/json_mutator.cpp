/*
 * Makes small random changes to a JSON document while keeping it parseable, so that the results
 * get past the parser. It walks down from the top object to a random member and changes it by its
 * kind: containers pass the change inwards, names are swapped for other names, and numbers are
 * nudged or replaced.
 */
#include "fuzz/json_mutator.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace {

using platform::Json;

constexpr double awkward_numbers[] = {0,   1,    -1,    2,    3,    0.5,  1e-9, 16,     31,
                                      90,  99,   255,   304,  -304, 9999, 1e6,  -1e6,   1e9,
                                      3e9, 1e18, 1e300, -0.5, 45,   180,  192,  0x1p31, 19456};

/// The next free key of a numbered run such as "inst0", "inst1".
std::string key_after(const Json& object, const std::string& key) {
    // Cuts the digits off the end, so inst12 gives inst. A key made of digits alone leaves an
    // empty stem, because npos + 1 is 0. The search starts at 0 and so fills a gap first: with
    // inst0 and inst2 present, the result is inst1.
    const std::string stem = key.substr(0, key.find_last_not_of("0123456789") + 1);
    int number = 0;
    while (object.contains(stem + std::to_string(number))) ++number;
    return stem + std::to_string(number);
}

}  // namespace

// Gives nothing unless the text parses to an object, which leaves the caller to change the bytes
// some other way.
std::optional<std::string> JsonMutator::mutate(std::string_view text) {
    Json file = platform::parse_json(text);
    if (!file.is_object()) return std::nullopt;
    for (int changes = random_.whole(1, 6); changes > 0; --changes) change_member(file);
    return file.dump();
}

void JsonMutator::change(Json& value) {
    if (random_.one_in(40)) {
        value = anything();
    } else if (value.is_structured()) {
        change_member(value);
    } else if (value.is_string()) {
        change_text(value);
    } else {
        // Booleans and null land here too and are treated as 0, so they turn into numbers.
        value = number_near(value.is_number() ? value.get<double>() : 0);
    }
}

void JsonMutator::change_member(Json& container) {
    // With no members, the range below would run from 0 to -1.
    if (container.empty()) return;
    auto member = container.begin();
    std::advance(member, random_.whole(0, static_cast<int>(container.size()) - 1));
    if (random_.one_in(40)) {
        container.erase(member);
    } else if (container.is_object() && random_.one_in(12)) {
        // Copied before the new key goes in, so the twin does not depend on a reference into an
        // object that is being changed.
        const Json twin = *member;
        change(container[key_after(container, member.key())] = twin);
    } else {
        change(*member);
    }
}

void JsonMutator::change_text(Json& value) {
    const auto text = value.get<std::string>();
    for (const std::vector<std::string>& names : vocabulary_) {
        // A known name is replaced from the first list that holds it, so a room tends to stay a
        // room and the result still means something to the game.
        if (std::ranges::find(names, text) == names.end()) continue;
        value = one_of(names);
        return;
    }
    // A string may itself hold JSON, such as a number kept as text. It is changed as JSON and
    // written back as a string, so the outer type stays the same.
    if (Json inner = platform::parse_json(text); inner.is_object() || inner.is_number()) {
        change(inner);
        value = inner.dump();
    } else {
        value = one_of(one_of(vocabulary_));
    }
}

Json JsonMutator::number_near(double number) {
    if (random_.one_in(2)) return one_of(awkward_numbers);
    // A value of 5 can become 4 or 6, -11 or 21, -59 or 69; the step of 1 is listed twice to make
    // it likelier.
    return number + random_.sign() * random_.pick({1, 1, 16, 64});
}

// Ignores what stood there before, so a value can change its type altogether.
Json JsonMutator::anything() {
    return random_.pick<Json>({nullptr, true, "", Json::array({1}), Json::object(),
                               one_of(awkward_numbers), one_of(one_of(vocabulary_))});
}
