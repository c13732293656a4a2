#include "platform/files/json_scanner.h"

#include <random>
#include <string>
#include <string_view>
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

// Runs of backslashes and quotes of every length, at every place in a block, many texts to a scan:
// JSON held as text, and text with escapes of other kinds.
TEST(JsonScanner, TextsOfManyEscapesComeOutAsTheyWentIn) {
    constexpr std::string_view pieces[] = {"\\", "\"", "x", "\\\"", "\n", "\xc3\xa9"};
    std::mt19937 chance(7);
    const auto random_text = [&] {
        std::string text;
        const int length = std::uniform_int_distribution(0, 300)(chance);
        while (std::ssize(text) < length) {
            text += pieces[std::uniform_int_distribution<std::size_t>(
                0, std::size(pieces) - 1)(chance)];
        }
        return text;
    };
    for (int round = 0; round < 300; ++round) {
        nlohmann::json object = nlohmann::json::object();
        std::vector<std::string> texts;
        for (const char key : {'a', 'b', 'c', 'd'}) {
            const std::string text = random_text();
            texts.push_back(key == 'a' ? text : nlohmann::json(text).dump());
            object[std::string(1, key)] = texts.back();
        }
        std::vector<std::string> found;
        const auto take = [&](std::string_view, JsonScanner::Value& value) {
            found.emplace_back(value.text().value_or("no text"));
        };
        EXPECT_TRUE(JsonScanner().scan(object.dump(), take));
        EXPECT_EQ(found, texts) << "round " << round;
    }
}

}  // namespace
}  // namespace platform
