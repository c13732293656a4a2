/*
 * Holds JsonScanner against nlohmann's parser, which serves as the reference for what a text means
 * and whether it is valid. The scanner hands each member of an object to a callback as a key and a
 * Value, from which a test takes the text, the whole tree or the raw source. It is driven in three
 * ways: scan on ordinary text, scan_in_place on a buffer with readable padding behind the object,
 * and scan_quoted on an object that is itself held as a JSON text. scan_object builds a whole
 * object and must equal parse_json.
 */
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
        // The escapes stand once at the start and once at the end of a long text, and "last" shows
        // that the scanner found its way out of both.
        const std::vector<std::string> texts{part + filler, filler + part, "last"};
        // nlohmann sorts the keys, so the callback meets a, b, c in the order of texts.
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
    // The last piece is one two-byte UTF-8 character, kept whole because dump throws on broken
    // UTF-8.
    constexpr std::string_view pieces[] = {"\\", "\"", "x", "\\\"", "\n", "\xc3\xa9"};
    // A fixed seed, so that a failing round comes up again on the next run.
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
            // Three of the four are JSON texts already and get escaped again by the dump below: a
            // lone quote becomes "\"" here and "\"\\\"\"" in the object.
            texts.push_back(key == 'a' ? text : nlohmann::json(text).dump());
            object[std::string(1, key)] = texts.back();
        }
        std::vector<std::string> found;
        const auto take = [&](std::string_view, JsonScanner::Value& value) {
            found.emplace_back(value.text().value_or("no text"));
        };
        EXPECT_TRUE(JsonScanner().scan(object.dump(), take));
        EXPECT_EQ(found, texts) << "round " << round;

        std::string in_place = object.dump();
        const std::size_t size = in_place.size();
        // The padding consists of quotes, so a scan that took it for content would see texts end
        // or begin there. Appending may move the buffer, hence the view is made afterwards.
        in_place.append(JsonScanner::padding, '"');
        found.clear();
        EXPECT_TRUE(JsonScanner().scan_in_place(std::string_view(in_place).substr(0, size), take));
        EXPECT_EQ(found, texts) << "round " << round << ", in place";
    }
}

TEST(JsonScanner, AnObjectIsReadAsTheSlowParserReadsIt) {
    const std::string long_text =
        nlohmann::json(R"({"0808":-1,"0909":"\\"})" + std::string(80, 'x')).dump();
    const std::string_view objects[] = {
        R"({})",
        R"({"a":1,"b":-2,"c":1.5,"d":"text","e":null,"f":true,"g":[1,"x",[2]],"h":{"i":{}}})",
        R"({"a":1,"a":2})",
        R"({"a":18446744073709551615,"b":-9223372036854775808,"d":-0,"e":2.5e-3})",
        R"({"a":1e400})",
        R"({"a":18446744073709551616})",
        R"( {"a" : [ ] , "b":"\u00e9"} )",
        std::string_view("{\"a\":1}\0trailing", 16),  // A slot ends in a zero byte.
    };
    for (const std::string_view text : objects) {
        EXPECT_EQ(scan_object(text), parse_json(text)) << text;
        // Equality treats 1 and 1.0 as the same; the dumps also tell integers from floating-point
        // numbers, which matters around 18446744073709551615, the largest 64-bit integer.
        EXPECT_EQ(scan_object(text).dump(), parse_json(text).dump()) << text;
    }
    // long_text is already quoted and escaped, so it goes in as it is.
    const std::string holding = R"({"table":)" + long_text + "}";
    EXPECT_EQ(scan_object(holding), parse_json(holding));
    for (const std::string_view broken :
         {"", "[1]", "5", "{", R"({"a":})", R"({"a":[1,}})", R"({"a":tru})", R"({"a":"\x"})"}) {
        EXPECT_TRUE(scan_object(broken).is_null()) << broken;
    }
}

// A map holds its rooms as texts, which are read where they lie in the file and scanned later.
TEST(JsonScanner, ATextIsScannedInPlaceAsTheObjectItHolds) {
    const nlohmann::json inner{
        {"a", "x\\\"y"}, {"b", 2}, {"c", "\n\u00e9"}, {"d", std::string(80, 'z')}};
    std::vector<std::string> holders;
    for (const int indent : {-1, 2}) {
        // The inner object is stored as a text; with indent 2 its line breaks turn into \n escapes
        // that the scan has to undo.
        const nlohmann::json holder{{"short", R"({"a":1})"}, {"long", inner.dump(indent)}};
        holders.push_back(holder.dump(indent));
    }
    for (std::string& text : holders) {
        const std::size_t size = text.size();
        text.append(JsonScanner::padding, '\xff');  // Whatever lies past the text is not read.
        std::vector<std::string> sources;
        const auto take = [&](std::string_view, JsonScanner::Value& value) {
            const std::string_view source = value.source();
            // The source must be a view into the buffer itself, quotes and escapes included, and
            // not a copy.
            EXPECT_TRUE(source.data() >= text.data() && source.end() <= text.data() + size);
            sources.emplace_back(source);
        };
        ASSERT_TRUE(JsonScanner().scan_in_place(std::string_view(text).substr(0, size), take));
        ASSERT_EQ(sources.size(), 2);

        for (const std::string& source : sources) {
            nlohmann::json found = nlohmann::json::object();
            const auto gather = [&](std::string_view key, JsonScanner::Value& value) {
                found[std::string(key)] = value.tree().value_or(nullptr);
            };
            EXPECT_TRUE(JsonScanner().scan_quoted(source, gather));
            // The expected value takes two parses: the first turns "{\"a\":1}" into the text
            // {"a":1}, the second reads that as an object.
            EXPECT_EQ(found,
                      nlohmann::json::parse(nlohmann::json::parse(source).get<std::string>()));
        }
    }
    const auto ignore = [](std::string_view, JsonScanner::Value&) {};
    // In turn: no quotes, no quotes around an object, an array inside, an object cut short, an
    // unknown escape, a text never closed.
    for (const std::string_view refused :
         {"5", "{}", R"("[1]")", R"("{\"a\":")", R"("\x")", "\""}) {
        EXPECT_FALSE(JsonScanner().scan_quoted(refused, ignore)) << refused;
    }
}

// In place, the members are found one after the other rather than through an index of the whole:
// what it takes and refuses must still be what a parser takes and refuses.
TEST(JsonScanner, InPlaceAnObjectIsTakenOrRefusedAsTheParserWould) {
    const std::string_view objects[] = {
        R"({})",
        R"( { "a" : "x" , "b":"y\"z" } )",
        R"({"a":1,"b":-2.5e3,"c":true,"d":null,"e":[1,"]",{"f":"}"}],"g":{"h":[]}})",
        R"({"\u0030808":"{\"upopen\":\"1\"}","default_room":"0808"})",
        "{\"a\":\"\xc3\xa9\"}",
    };
    for (const std::string_view text : objects) {
        Json found = Json::object();
        std::string padded(text);
        padded.append(JsonScanner::padding, ' ');
        const auto take = [&](std::string_view key, JsonScanner::Value& value) {
            // A value the scanner cannot read shows up as a difference from the parser's tree.
            found[std::string(key)] = value.tree().value_or("not read");
        };
        EXPECT_TRUE(
            JsonScanner().scan_in_place(std::string_view(padded).substr(0, text.size()), take))
            << text;
        EXPECT_EQ(found, parse_json(text)) << text;
    }
    const std::string_view refused[] = {
        "",
        "[1]",
        R"("{}")",
        "{",
        R"({"a":"x")",
        R"({"a" "x"})",
        R"({"a":"x",})",
        R"({"a":})",
        R"({"a":"x"}})",
        R"({"a":"x"} 5)",
        R"({"a":tru})",
        R"({"a":1.})",
        R"({"a":[1,}]})",
        R"({"a":{"b"}})",
        R"({a:"x"})",
        R"({"a":"x""b":"y"})",
        "{\"a\":\"x\ny\"}",
        "{\"a\":\"\xc3\"}",
        "{\"a\xff\":1}",
        R"({"a":"x\"})",
        R"({"a":"\\\"})",
    };
    const auto ignore = [](std::string_view, JsonScanner::Value&) {};
    for (const std::string_view text : refused) {
        // Confirms that the parser refuses the text as well, or at least finds no object in it, as
        // with [1].
        ASSERT_TRUE(parse_json(text).is_null() || !parse_json(text).is_object()) << text;
        std::string padded(text);
        // Closing braces as padding would complete texts such as { if the scanner read past the
        // given end.
        padded.append(JsonScanner::padding, '}');
        EXPECT_FALSE(
            JsonScanner().scan_in_place(std::string_view(padded).substr(0, text.size()), ignore))
            << text;
    }
}

}  // namespace
}  // namespace platform
