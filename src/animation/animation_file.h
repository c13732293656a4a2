#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Where a part stands on one frame, for an owner facing right.
struct PartPose {
    double x = 0;
    double y = 0;
    double rotation = 0;  ///< Degrees, counterclockwise.
    double flip = 1;      ///< The part's own horizontal scale.
    double iindex = 0;    ///< Which picture of the part's sprite.

    bool operator==(const PartPose&) const = default;
};

/// One layer drives one part object, `obj_custom` followed by `asset`.
struct AnimationLayer {
    int asset = 0;
    std::string name;  ///< Shown in the animation editor.
    std::vector<PartPose> frames;

    bool operator==(const AnimationLayer&) const = default;
};

/// A multi-part animation: every layer has one pose a frame, and each frame may play a sound
/// ("snd" number) and make an effect (`obj_fx` number); -1 is none.
struct AnimationFile {
    std::vector<AnimationLayer> layers;
    std::vector<int> sound;
    std::vector<int> effect;

    int frame_count() const {
        return layers.empty() ? 0 : static_cast<int>(layers.back().frames.size());
    }
    bool operator==(const AnimationFile&) const = default;
};

/// Files keep the sound and effect tracks in one of two places. The first animation an owner plays
/// is read with the flat tracks, every later one with the events; each reader ignores the other.
enum class TrackLayout {
    flat,    ///< Top-level "sound" and "effect" arrays.
    events,  ///< "events": the text of an object that holds the two arrays.
};

inline constexpr int no_track_entry = -1;
/// Bounds on what a file may hold, far beyond what the fights need, so that a broken or hostile
/// file cannot make the game build huge tables.
inline constexpr int most_layers = 64;
inline constexpr int most_frames = 2000;

/// The file's text, up to its zero byte. Throws platform::DataError, saying why, for text that is
/// not an object of layers, a file without a layer or a frame, and one beyond the bounds. Short
/// arrays of a layer are padded with the neutral pose, and missing track entries read as -1.
AnimationFile read_animation(std::string_view text, TrackLayout tracks, const std::string& name);

/// The text to save, with the tracks in each layout asked for, followed by a zero byte.
std::string write_animation(const AnimationFile& file, bool flat_tracks, bool event_tracks);

/// A sound and an effect track, as one layout of a file holds them.
struct TrackPair {
    std::vector<int> sound;
    std::vector<int> effect;

    bool operator==(const TrackPair&) const = default;
};

/// The flat tracks, when the file's text has them as arrays; nothing when it has none.
std::optional<TrackPair> read_flat_tracks(std::string_view text);

/// The tracks of `file` in the events layout, and the given ones, when there are, as the flat.
std::string write_animation(const AnimationFile& file, const std::optional<TrackPair>& flat);
