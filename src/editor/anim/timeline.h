#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "animation/animation_file.h"
#include "core/game.h"

// The animation editor's timeline: layers by frames, each cell one part's pose, and a sound and an
// effect a frame. It works on the numbered files "anim0", "anim1" and so on of the save area.

struct AnimTimeline {
    AnimationFile file;
    int timeline_cur = 0;  ///< The current frame.
    double timeline_cur_real = 0;
    int timeline_layer_cur = 0;
    int anim_cur = 0;  ///< N of the working file "animN".
    /// One of the game's own animations ("anim/NAME") when that is open; empty for a working file.
    std::string shipped_name;

    /// Where F12 saves: the open animation of the game's own, or the working file.
    std::string file_name() const;

    int timeline_length() const { return file.frame_count(); }
    int timeline_layer_count() const { return static_cast<int>(file.layers.size()); }
    PartPose& pose(int layer, int frame) {
        return file.layers[static_cast<std::size_t>(layer)].frames[static_cast<std::size_t>(frame)];
    }
    PartPose& current_pose() { return pose(timeline_layer_cur, timeline_cur); }
};

std::string working_file(int number);
/// The lowest N from 0 for which no working file "animN" exists.
int anim_editor_lowest_free_number(const Game& game);
/// The game's own animations, as the data lists them.
std::vector<std::string> shipped_animations(const Game& game);

void anim_editor_reset_all(AnimTimeline& timeline);
/// A layer after the last, neutral on every frame.
void anim_editor_add_layer(AnimTimeline& timeline, int asset);
/// Frame `from` onto frame `to`: every layer with the frame's sound and effect, or the current
/// layer's pose alone.
void anim_editor_copy_frame(AnimTimeline& timeline, int from, int to, bool whole_frame);
/// Every layer and the tracks of a frame onto the next.
void anim_editor_copy_layer_forward(AnimTimeline& timeline, int frame);
/// Appends a copy of the last frame.
void anim_editor_append_frame(AnimTimeline& timeline);
/// Drops the last frame, down to one.
void anim_editor_truncate_timeline(AnimTimeline& timeline);

/// Takes a file's layers and its event tracks. A file that is missing, does not decode or has no
/// layer or frame leaves the timeline as it was, and answers false.
bool anim_editor_load_animation(const Game& game, AnimTimeline& timeline, std::string_view name);
/// Writes the events layout, and keeps whatever flat tracks the file it replaces had.
bool anim_editor_save_animation(Game& game, const AnimTimeline& timeline, std::string_view name);
/// The flat layout, to the lowest free number, which becomes the file on show.
bool anim_editor_save_animation_to_new(Game& game, AnimTimeline& timeline);
/// Loads a file, adds a layer of asset 10 and saves that to the lowest free number.
bool anim_editor_create_anim_from_copy(Game& game, AnimTimeline& timeline, std::string_view name);
/// The crab's nineteen parts, neutral on sixteen frames, and nothing saved.
void anim_editor_make_template(AnimTimeline& timeline);
/// The same, saved at once.
bool anim_editor_create_animation(Game& game, AnimTimeline& timeline, std::string_view name);
/// The hot boy's five parts, likewise.
bool anim_editor_create_animation_guardian2(Game& game, AnimTimeline& timeline,
                                            std::string_view name);
