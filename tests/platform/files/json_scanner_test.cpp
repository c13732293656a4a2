#include "platform/files/json_scanner.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

TEST(JsonScanner, LongTextsComeOutAsTheyWentInWhateverTheirEscapes) {
    const std::string filler(80, 'x');
    for (const char* part : {R"({"a":"{\"b\":\"\\\\\"}"})", "\\", "\"", "\\n", "\n", "\x01", ""}) {
        const std::vector<std::string> texts{part + filler, filler + part, "last"};
        const nlohmann::json object{{"a", texts[0]}, {"b", texts[1]}, {"c", texts[2]}};
        for (const int indent : {-1, 2}) {
            std::vector<std::string> found;
            const auto take = [&](std::string_view, JsonScanner::Value& value) {
                found.emplace_back(value.text().value_or("no text"));
            };
            EXPECT_TRUE(JsonScanner().scan(object.dump(indent), take));
            EXPECT_EQ(found, texts);
        }
    }
}

}  // namespace
}  // namespace platform
