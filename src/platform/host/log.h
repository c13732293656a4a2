#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <fmt/core.h>

namespace platform {

/// Control characters and bytes that are not UTF-8 as "\x1b" and the like. Logged text comes from
/// files too, and a terminal would obey the escapes in it.
std::string printable(std::string_view text);

/// The debug output.
class Log {
public:
    /// Takes each line. By default they go to standard error.
    std::function<void(std::string_view)> sink = to_standard_error;

    template <class... Arguments>
    void operator()(fmt::format_string<Arguments...> format, Arguments&&... arguments) const {
        sink(printable(fmt::format(format, std::forward<Arguments>(arguments)...)));
    }

private:
    static void to_standard_error(std::string_view line);
};

}  // namespace platform
