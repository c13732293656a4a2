/*
 * Converts the JSON text of a multi-part animation to an AnimationFile and back. Reading parses
 * the outer object, parses each layer's string as a document of its own, evens the layers out to
 * one length, and only then reads the tracks, which are sized by that length. A bad single value
 * falls back to a default, while a structure that cannot be used throws DataError. Writing builds
 * the layers first, then adds the tracks in the flat layout, the events layout or both.
 */
#include "animation/animation_file.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/data_error.h"
#include "platform/files/json.h"

namespace {

using platform::Json;

/// A nested document: the layers and the events are JSON text inside the file's JSON.
Json nested(const Json& file, const std::string& key) {
    // A missing or non-string key gives a null Json: read_animation refuses that for a layer, but
    // for "events" it just leaves every track entry at -1.
    const auto found = file.find(key);
    return found != file.end() && found->is_string()
               ? platform::parse_json(found->get<std::string>())
               : Json();
}

std::optional<double> entry(const Json& array, std::size_t index) {
    if (!array.is_array() || index >= array.size() || !array[index].is_number()) return {};
    const double value = array[index].get<double>();
    return std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// The reference points into `object`, which must outlive it, or to the static null when there is
// nothing to find.
const Json& column_of(const Json& object, const char* key) {
    static const Json none;
    if (!object.is_object()) return none;
    const auto found = object.find(key);
    return found != object.end() ? *found : none;
}

/// Whole numbers are written as such, as the editor writes them.
Json number(double value) {
    const double whole = std::round(value);
    // The bound keeps the cast within long long: 3.0 is written as 3, while 2.5 stays as it is.
    return whole == value && std::abs(whole) < 1e15 ? Json(static_cast<long long>(whole))
                                                    : Json(value);
}

int whole_entry(const Json& array, std::size_t index) {
    const auto value = entry(array, index);
    // The bound keeps the cast within int. Flooring takes 2.7 to 2 and -0.5 to -1, which then
    // reads as no entry.
    return value && std::abs(*value) < 1e9 ? static_cast<int>(std::floor(*value)) : no_track_entry;
}

AnimationLayer read_layer(const Json& layer, const std::string& name, int index) {
    // The length of "x" sets the layer's frame count; entries of the other columns beyond it are
    // ignored.
    const Json& xs = column_of(layer, "x");
    if (!xs.is_array())
        throw platform::DataError(name, fmt::format("layer {} has no \"x\"", index));
    if (xs.size() > most_frames) {
        throw platform::DataError(name,
                                  fmt::format("layer {} has over {} frames", index, most_frames));
    }
    // The single value is wrapped in an array to pass the same checks as a track entry, so a
    // missing asset becomes -1.
    AnimationLayer read{.asset = whole_entry(Json::array({column_of(layer, "asset")}), 0)};
    read.name = layer.contains("name") && layer["name"].is_string()
                    ? layer["name"].get<std::string>()
                    : fmt::format("obj_custom{}", read.asset);
    const Json &ys = column_of(layer, "y"), &turns = column_of(layer, "rotation"),
               &flips = column_of(layer, "flip"), &pictures = column_of(layer, "iindex");
    const PartPose neutral;
    for (std::size_t frame = 0; frame < xs.size(); ++frame) {
        // With x of [4, 5] and y of [7], the second pose is x 5, y 0. A negative picture number is
        // raised to 0.
        read.frames.push_back({
            .x = entry(xs, frame).value_or(neutral.x),
            .y = entry(ys, frame).value_or(neutral.y),
            .rotation = entry(turns, frame).value_or(neutral.rotation),
            .flip = entry(flips, frame).value_or(neutral.flip),
            .iindex = std::max(0.0, entry(pictures, frame).value_or(neutral.iindex)),
        });
    }
    return read;
}

/// A frame has a sound and an effect only where the sound track reaches it.
void read_tracks(AnimationFile& file, const Json& tracks) {
    const int frames = file.frame_count();
    const Json& sounds = column_of(tracks, "sound");
    const Json& effects = column_of(tracks, "effect");
    for (int frame = 0; frame < frames; ++frame) {
        const auto at = static_cast<std::size_t>(frame);
        // The sound track's length governs both: with 3 sounds and 5 effects over 10 frames, the
        // last two effects are dropped. Both vectors still get one entry a frame, as the player
        // indexes them by frame unchecked.
        const bool reached = sounds.is_array() && at < sounds.size();
        file.sound.push_back(reached ? whole_entry(sounds, at) : no_track_entry);
        file.effect.push_back(reached ? whole_entry(effects, at) : no_track_entry);
    }
}

}  // namespace

AnimationFile read_animation(std::string_view text, TrackLayout tracks, const std::string& name) {
    const Json file = platform::parse_json(text);
    if (!file.is_object()) throw platform::DataError(name, "it is not a JSON object");

    AnimationFile read;
    // Layers are counted from 0 to the first gap, so a file with layer0, layer1 and layer3 yields
    // two.
    for (int index = 0; file.contains(fmt::format("layer{}", index)); ++index) {
        // Reached only when a further layer exists, so exactly most_layers are accepted.
        if (index == most_layers) {
            throw platform::DataError(name, fmt::format("it has over {} layers", most_layers));
        }
        const Json layer = nested(file, fmt::format("layer{}", index));
        if (!layer.is_object()) {
            throw platform::DataError(name, fmt::format("layer {} is not a JSON object", index));
        }
        read.layers.push_back(read_layer(layer, name, index));
    }
    if (read.layers.empty()) throw platform::DataError(name, "it has no layer");
    // Only the last layer is looked at: if it is empty the file is refused, even when earlier
    // layers have frames. With lengths 3, 5 and 4, the resize below pads the first to 4 and cuts
    // the second.
    if (read.frame_count() == 0) throw platform::DataError(name, "it has no frame");
    // Every layer has the frames of the last one.
    for (AnimationLayer& layer : read.layers) layer.frames.resize(read.layers.back().frames.size());

    // The chosen tracks are a temporary that lives until the call returns, so references into it
    // hold throughout read_tracks.
    read_tracks(read, tracks == TrackLayout::flat ? file : nested(file, "events"));
    return read;
}

namespace {

Json layers_of(const AnimationFile& file) {
    Json out = Json::object();
    for (std::size_t index = 0; index < file.layers.size(); ++index) {
        const AnimationLayer& layer = file.layers[index];
        Json columns{{"asset", layer.asset}, {"name", layer.name}};
        for (const char* key : {"x", "y", "rotation", "flip", "iindex"})
            columns[key] = Json::array();
        for (const PartPose& pose : layer.frames) {
            columns["x"].push_back(number(pose.x));
            columns["y"].push_back(number(pose.y));
            columns["rotation"].push_back(number(pose.rotation));
            columns["flip"].push_back(number(pose.flip));
            columns["iindex"].push_back(number(pose.iindex));
        }
        // Stored as a string, not as an object, because nested() accepts nothing else.
        out[fmt::format("layer{}", index)] = columns.dump();
    }
    return out;
}

std::string with_zero_byte(const Json& out) {
    std::string text = out.dump();
    text.push_back('\0');
    return text;
}

std::vector<int> whole_entries(const Json& array) {
    std::vector<int> entries;
    // A null Json has size 0, so an absent track gives an empty vector. The array's own length is
    // kept, up to most_frames, and not fitted to the layers.
    for (std::size_t index = 0; index < array.size() && index < most_frames; ++index) {
        entries.push_back(whole_entry(array, index));
    }
    return entries;
}

}  // namespace

std::string write_animation(const AnimationFile& file, bool flat_tracks, bool event_tracks) {
    Json out = layers_of(file);
    // With neither flag set no track is written, and the file reads back with -1 on every frame.
    if (event_tracks) out["events"] = Json{{"sound", file.sound}, {"effect", file.effect}}.dump();
    if (flat_tracks) {
        out["sound"] = file.sound;
        out["effect"] = file.effect;
    }
    return with_zero_byte(out);
}

std::optional<TrackPair> read_flat_tracks(std::string_view text) {
    const Json file = platform::parse_json(text);
    const Json& sounds = column_of(file, "sound");
    const Json& effects = column_of(file, "effect");
    // One array is enough; the other track then comes back empty.
    if (!sounds.is_array() && !effects.is_array()) return std::nullopt;
    return TrackPair{whole_entries(sounds), whole_entries(effects)};
}

std::string write_animation(const AnimationFile& file, const std::optional<TrackPair>& flat) {
    Json out = layers_of(file);
    out["events"] = Json{{"sound", file.sound}, {"effect", file.effect}}.dump();
    // The flat pair may differ from the file's own tracks in content and length, so one read by
    // read_flat_tracks can be carried through a save.
    if (flat) {
        out["sound"] = flat->sound;
        out["effect"] = flat->effect;
    }
    return with_zero_byte(out);
}
