/*
 * Feeds small texts to the CSV, INI and JSON readers and compares what they make of them, mostly
 * at the edges: odd quoting, control characters, wrong kinds and numbers out of range. Unusable
 * input must come back as null, nullopt or an empty cell rather than as an exception. CSV is read
 * in two forms that must agree, and INI is also written and read again.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/files/csv.h"
#include "platform/files/ini.h"
#include "platform/files/json.h"

namespace platform {
namespace {

using namespace std::string_literals;

TEST(Csv, SplitsRowsAndCells) {
    // A final line break adds no row, but a final comma adds an empty cell, and a blank line is a
    // row of one. A quote opens a quoted cell only at the cell's start, so 5" nail keeps its own.
    const std::pair<std::string, CsvTable> cases[] = {
        {"", {}},
        {"a,b\r\nc,\n", {{"a", "b"}, {"c", ""}}},
        {"a\n\nb", {{"a"}, {""}, {"b"}}},
        {"\"a,\nb\",\"\",\"\"\"hi\"\"\"", {{"a,\nb", "", "\"hi\""}}},
        {"\xEF\xBB\xBF\"ねこ\",5\" nail", {{"ねこ", "5\" nail"}}},
        {"a,\"never closed\n", {{"a", "never closed\n"}}},
    };
    for (const auto& [text, table] : cases) {
        EXPECT_EQ(parse_csv(text), table) << text;
        // The grid holds the same cells, and nothing beyond them.
        for (const TextGrid& grid : {parse_text_grid(text), TextGrid(table)}) {
            ASSERT_EQ(grid.rows(), table.size()) << text;
            // Goes one row and one column too far on purpose: beyond the table there are 0 cells,
            // and each reads as empty.
            for (std::size_t row = 0; row <= table.size(); ++row) {
                const std::size_t cells = row < table.size() ? table[row].size() : 0;
                EXPECT_EQ(grid.cells(row), cells) << text;
                for (std::size_t column = 0; column <= cells; ++column) {
                    EXPECT_EQ(grid.cell(row, column), column < cells ? table[row][column] : "")
                        << text << " " << row << "," << column;
                }
            }
        }
    }
}

TEST(Ini, ReadsQuotedAndBareValues) {
    const Ini ini("[editor]\r\nmap=\"3.000000\"\r\nroom = 0712\r\nname=\"cave\"\r\n");
    EXPECT_EQ(ini.number("editor", "map"), 3);
    // As text the leading zero survives.
    EXPECT_EQ(ini.text("editor", "room"), "0712");
    EXPECT_EQ(ini.number("editor", "name"), std::nullopt);
    EXPECT_EQ(ini.text("audio", "map"), std::nullopt);
}

TEST(Ini, ValuesSurviveBeingWrittenAndCannotForgeLines) {
    Ini ini("[old]\nkey=1\n");
    ini.remove_section("old");
    ini.set("a", "level", 1.0);
    ini.set("a", "level", 0.1);
    ini.set("a", "name", " \"кот\" ");
    // Written raw, this value would open a section of its own when read again.
    ini.set("a", "trick", "x\n[forged]\nkey=1");

    const Ini again(ini.to_text());
    EXPECT_EQ(again.number("a", "level"), 0.1);
    EXPECT_EQ(again.text("a", "name"), " \"кот\" ");
    EXPECT_TRUE(again.has_section("a"));
    EXPECT_FALSE(again.has_section("old"));
    EXPECT_FALSE(again.has_section("forged"));
}

TEST(Json, StopsAtAZeroByteAndGivesNullForWhatIsUnusable) {
    EXPECT_EQ(parse_json("[1]\0junk"s), Json::array({1}));
    // Brackets inside a text, even after an escaped quote, do not count as nesting; 500 real
    // levels, below, are refused.
    EXPECT_TRUE(parse_json("[\"\\\"" + std::string(500, '[') + "\"]").is_array());
    for (const std::string& text :
         {""s, "{\"a\":"s, "[1e999]"s, std::string(500, '[') + std::string(500, ']')}) {
        EXPECT_TRUE(parse_json(text).is_null()) << text;
    }
}

TEST(Json, MembersOfTheWrongKindAreAbsent) {
    const Json object = parse_json(R"({"number": 2, "text": " -1.5 ", "list": [1]})");
    EXPECT_EQ(number_in(object, "number"), 2);
    // A text that holds a number serves as one, blanks around it included, but a number does not
    // serve as a text.
    EXPECT_EQ(number_in(object, "text"), -1.5);
    EXPECT_EQ(number_in(object, "list"), std::nullopt);
    EXPECT_EQ(number_in(object["list"], "number"), std::nullopt);
    EXPECT_EQ(text_in(object, "text"), " -1.5 ");
    EXPECT_EQ(text_in(object, "number"), std::nullopt);
}

TEST(Json, OnlyFiniteDecimalsAreNumbers) {
    EXPECT_EQ(parse_number("+12"), 12);
    // The C library's strtod would accept several of these, such as nan, 0x10 and the 12 of "12
    // cats".
    for (const char* text : {"", " ", "12 cats", "0x10", "nan", "inf", "1e999", "+-1"}) {
        EXPECT_EQ(parse_number(text), std::nullopt) << text;
    }
}

}  // namespace
}  // namespace platform
