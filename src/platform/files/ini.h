#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// The text of an ini file, in memory. Quotes round a value are not part of it.
class Ini {
public:
    explicit Ini(std::string_view text = {});
    ~Ini();

    std::optional<std::string> text(const std::string& section, const std::string& key) const;
    std::optional<double> number(const std::string& section, const std::string& key) const;
    bool has_section(const std::string& section) const;

    void set(const std::string& section, const std::string& key, const std::string& value);
    void set(const std::string& section, const std::string& key, double value);
    void remove_section(const std::string& section);

    std::string to_text() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace platform
