#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/quest.h"
#include "core/text.h"
#include "hud/dialog_box.h"
#include "platform/utf8.h"
#include "support/play.h"

/// Plays a quest by confirming through it, and keeps what was said.
struct ScenePlay : Play {
    std::vector<std::string> said;

    void play_scene(std::string_view name) {
        qu_set(game(), name);
        play_to_end();
    }

    void play_to_end() {
        said.clear();
        for (int presses = 0; running_quest(game()); ++presses) {
            ASSERT_LT(presses, 3000) << "stuck at step " << the<obj_controller>().state_step;
            press(dash_key);
            std::string shown = platform::encode_utf8(the<obj_hud>().dialog);
            std::ranges::replace(shown, '#', ' ');
            if (!shown.empty() && (said.empty() || said.back() != shown)) said.push_back(shown);
        }
        EXPECT_TRUE(player().under_manual_control());
        EXPECT_FALSE(the<obj_hud>().dialog_mode);
    }

    bool heard(const std::string& text) { return std::ranges::find(said, text) != said.end(); }

    /// A line that names a move in brackets shows a button there instead, so only the words
    /// around the brackets are matched.
    bool heard(int line) {
        const std::string text = loc_read_line(game(), line);
        const std::size_t open = text.find('[');
        const std::size_t close = text.rfind(']');
        if (open == std::string::npos || close == std::string::npos || close < open) {
            return heard(text);
        }
        const std::string before = text.substr(0, open);
        const std::string after = text.substr(close + 1);
        return std::ranges::any_of(said, [&](const std::string& shown) {
            return shown.size() >= before.size() + after.size() && shown.starts_with(before) &&
                   shown.ends_with(after);
        });
    }
};
