#include "platform/host/log.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::string_literals;

// What a map or a slot names reaches the log, and a terminal would obey the escapes in it.
TEST(Log, ControlCharactersAndBrokenBytesAreShownNotObeyed) {
    const std::pair<std::string, std::string> cases[] = {
        {"room \"0808\" é 猫", "room \"0808\" é 猫"},
        {"\x1b]0;owned\x07\x1b[2J", "\\x1b]0;owned\\x07\\x1b[2J"},
        {"a\nb\rc\0d"s, "a\\x0ab\\x0dc\\x00d"},
        {"\x7f \xc2\x9b \xff\xc3", "\\x7f \\x9b \\xff\\xc3"},
    };
    for (const auto& [text, shown] : cases) EXPECT_EQ(printable(text), shown) << shown;

    Log log;
    std::string heard;
    log.sink = [&](std::string_view line) { heard = line; };
    log("\"{}\" is no room id", "\x1b[31m");
    EXPECT_EQ(heard, "\"\\x1b[31m\" is no room id");
}

}  // namespace
}  // namespace platform
