/*
 * Retunes the default sound levels from the keyboard while the game runs. Edits go straight into
 * the run's own table, while a copy taken on creation lets write_changes() tell which entries
 * differ. select() and change_level() carry the chosen place and its level between the table and
 * the display.
 */
#include <string>

#include "core/actor.h"
#include "core/data_files.h"
#include "platform/files/ini.h"

namespace {

/// A developer's tool for tuning the default levels by ear. A and D choose a sound, W and S change
/// its level, T writes the changes down and Q silences everything.
class obj_audio_reference_tool : public GameObject {
public:
    void create() override {
        if (remove_if_duplicate()) return;
        depth = over_the_finished_picture;
        reference_ = levels();
        // The other methods index the table at selected_ without a check, so the tool does not
        // stay when there is no sound.
        if (reference_.empty()) remove();
    }

    void key_pressed(Key key) override {
        const int stride = game().input.keyboard.held(keys::shift) ? long_stride : 1;
        switch (key) {
            case 'W': change_level(level_step); break;
            case 'S': change_level(-level_step); break;
            case 'A': select(-stride); break;
            case 'D': select(stride); break;
            case 'T': write_changes(); break;
            case 'Q': game().audio.stop_all(); break;
            default: break;
        }
    }

    void interface_end() override {
        const platform::TextStyle green{.color = colors::green};
        graphics().text(game().audio.name(levels()[selected_].first), {20, 8}, green);
        graphics().text(fmt::format("{:.2f}", level_), {20, 18}, green);
        graphics().text(std::to_string(selected_), {20, 28}, green);
    }

private:
    using Levels = decltype(RunState::audio_default_volumes);

    static constexpr double over_the_finished_picture = -2e9;
    static constexpr double level_step = 0.01;
    static constexpr int long_stride = 10;

    Levels& levels() const { return game().run.audio_default_volumes; }

    void change_level(double change) {
        auto& [sound, default_level] = levels()[selected_];
        // Rounding to the step keeps repeated additions from drifting: W at 0.37 gives 0.38, and
        // at 1 the clamp leaves it at 1.
        default_level = level_ = clamp(mround(level_ + change, level_step), 0, 1);
        game().audio.set_sound_gain(sound, level_);
        if (!game().audio.playing(sound)) game().play_sound(sound, 100);
    }

    void select(int offset) {
        const auto count = static_cast<double>(levels().size());
        // Wraps round the ends: with 40 sounds, shift and A at place 0 lead to place 30.
        selected_ = static_cast<int>(wrap(selected_ + offset, 0, count));
        level_ = levels()[selected_].second;
    }

    void write_changes() const {
        constexpr std::string_view name = "audio_file_levels.ini";
        // Starting from the file's present text keeps its other sections. The audio section is
        // rebuilt from nothing, so an entry back at its reference level leaves no old line behind.
        platform::Ini file(game().files.read(name).bytes);
        file.remove_section("audio");
        // The two tables are matched by place, so the run's table must keep its order and length
        // while the tool exists.
        for (std::size_t i = 0; i < reference_.size(); ++i) {
            const auto [sound, level] = levels()[i];
            if (same(level, reference_[i].second)) continue;
            file.set("audio", std::string(game().audio.name(sound)), fmt::format("{:.2f}", level));
        }
        check_write(game(), name, game().files.write(name, file.to_text()));
    }

    Levels reference_;
    int selected_ = 0;  ///< A place in the table of levels.
    double level_ = 0;
};

}  // namespace

void add_sound_level_tool(Catalogue& catalogue) {
    catalogue.object<obj_audio_reference_tool, GameObject>("obj_audio_reference_tool");
}
