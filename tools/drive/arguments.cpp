/*
 * Splits a command line into words and hands them out in order, each converted to the form the
 * caller asks for. The typed readers fetch their text through word, which moves one shared
 * position forward, so they must be called in the order of the command.
 */
#include "drive/arguments.h"

#include <charconv>
#include <sstream>

#include <fmt/core.h>

#include "platform/files/json.h"

namespace drive {

Arguments::Arguments(std::string_view line) {
    // Splitting at white space means that repeated blanks give no empty words, and that quotes do
    // not hold a phrase together.
    std::istringstream stream{std::string(line)};
    for (std::string word; stream >> word;) words_.push_back(word);
}

std::string Arguments::word(std::string_view what) {
    if (empty()) throw CommandError(fmt::format("{} is missing", what));
    return words_[next_++];
}

double Arguments::number(std::string_view what) {
    // The word is used up even if it then proves to be no number.
    const std::string text = word(what);
    if (const auto value = platform::parse_number(text)) return *value;
    throw CommandError(fmt::format("{} must be a number, not \"{}\"", what, text));
}

int Arguments::count(std::string_view what) {
    const std::string text = word(what);
    const char* const end = text.data() + text.size();
    int value = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character that does not fit: "12px" gives 12 but leaves stop
    // short of end and is refused. "-3" fails the sign check, and a value too large for int sets
    // error.
    if (error == std::errc() && stop == end && value >= 0) return value;
    throw CommandError(fmt::format("{} must be a whole number from 0 up, not \"{}\"", what, text));
}

platform::Key Arguments::key() {
    const std::string name = word("the key");
    if (const auto key = platform::keys::named(name)) return *key;
    throw CommandError(fmt::format("there is no key \"{}\"", name));
}

platform::MouseButton Arguments::mouse_button() {
    // Checked before reading, because word would throw here.
    if (empty()) return platform::MouseButton::left;
    const std::string name = word("the mouse button");
    if (name == "left") return platform::MouseButton::left;
    if (name == "right") return platform::MouseButton::right;
    if (name == "middle") return platform::MouseButton::middle;
    throw CommandError(fmt::format("there is no mouse button \"{}\"", name));
}

}  // namespace drive
