/*
 * Keeps INI text in a SimpleIni object, where it can be looked up, changed and turned back into
 * text. Values are set in double quotes and lose one such pair when read, so spaces at their ends
 * survive the round trip.
 */
#include "platform/files/ini.h"

#include <algorithm>

#include <SimpleIni.h>
#include <fmt/core.h>

#include "platform/files/json.h"

namespace platform {

struct Ini::State {
    CSimpleIniA file{/*a_bIsUtf8=*/true};
};

Ini::Ini(std::string_view text) : state_(std::make_unique<State>()) {
    // Written out as key=value, with no spaces around the sign.
    state_->file.SetSpaces(false);
    state_->file.LoadData(std::string(text));
}

Ini::~Ini() = default;

std::optional<std::string> Ini::text(const std::string& section, const std::string& key) const {
    const char* found = state_->file.GetValue(section.c_str(), key.c_str());
    if (found == nullptr) return std::nullopt;
    const std::string_view value = found;
    // A lone quote is both front and back of its value; the size check leaves it as it is.
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return std::string(quoted ? value.substr(1, value.size() - 2) : value);
}

std::optional<double> Ini::number(const std::string& section, const std::string& key) const {
    return parse_number(text(section, key).value_or(""));
}

bool Ini::has_section(const std::string& section) const {
    return state_->file.GetSection(section.c_str()) != nullptr;
}

void Ini::set(const std::string& section, const std::string& key, const std::string& value) {
    std::string quoted = '"' + value + '"';
    // What followed a line end would be read back as a key or a section of its own.
    std::ranges::replace_if(
        quoted, [](char c) { return c == '\n' || c == '\r' || c == '\0'; }, ' ');
    state_->file.SetValue(section.c_str(), key.c_str(), quoted.c_str());
}

// The shortest digits that read back as the same double, so 0.1 is stored as "0.1", quoted like
// other text.
void Ini::set(const std::string& section, const std::string& key, double value) {
    set(section, key, fmt::format("{}", value));
}

void Ini::remove_section(const std::string& section) {
    // A null key deletes the whole section with its keys.
    state_->file.Delete(section.c_str(), nullptr);
}

std::string Ini::to_text() const {
    std::string text;
    state_->file.Save(text);
    return text;
}

}  // namespace platform
