/*
 * Checks the names and icons given to key codes, in menus and in the HUD.
 */
#include <gtest/gtest.h>

#include "frontend/services.h"

namespace {

TEST(KeyNames, ComeFromTheTableTheRangesOrTheCharacter) {
    // The ranges are tried at both ends: 112 and 123 for F1 and F12, 96 and 105 for the numpad
    // digits.
    const std::pair<Key, std::string_view> cases[] = {
        {keys::control, "CTRL"}, {220, "\\"}, {112, "F1"}, {123, "F12"}, {96, "Numpad 0"},
        {105, "Numpad 9"},       {106, "*"},  {'Q', "Q"},  {'7', "7"},   {226, "â"},
    };
    for (const auto& [key, name] : cases) EXPECT_EQ(string_keycheck(key), name);
}

TEST(KeyNames, TabHasACapOfItsOwnOnlyInTheHud) {
    EXPECT_EQ(keybinding_find_key_icon(keys::tab), 0);
    EXPECT_EQ(keybinding_find_key_name(keys::tab), "Tab");
    // Here the icon replaces the word, so the name is blank.
    EXPECT_EQ(keybinding_find_key_icon_hud(keys::tab), 6);
    EXPECT_EQ(keybinding_find_key_name_hud(keys::tab), " ");
}

}  // namespace
