#include "animation/animation_player.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include <fmt/core.h>

#include "core/numeric.h"
#include "core/screen_effects.h"
#include "platform/data_error.h"

/// The last reading of each file in each layout, and the text that it was read from.
struct AnimationReadings {
    struct Reading {
        std::string text;
        SharedAnimation frames;
        std::uint64_t changes = 0;  ///< The game's files' count of changes when it was read.
    };

    std::map<std::pair<std::string, TrackLayout>, Reading> readings;
};

namespace {

constexpr int animation_sound_priority = 100;

bool holds_frames(const SharedAnimation& frames) {
    return frames && !frames->layers.empty();
}

/// A boss loads an animation at nearly every turn of a fight, and reading one anew costs more than
/// the rest of the frame: only when its text has changed are its frames read again. Its owners
/// share what was read, and one that plays it while it is read again keeps the frames it had.
SharedAnimation read_or_reuse(Game& game, const std::string& path, std::string bytes,
                              TrackLayout tracks) {
    auto& kept = game.run.animation_readings;
    if (!kept) kept = std::make_shared<AnimationReadings>();
    AnimationReadings::Reading& reading = kept->readings[{path, tracks}];
    if (reading.text != bytes || !holds_frames(reading.frames)) {
        reading.frames = std::make_shared<const AnimationFile>(read_animation(bytes, tracks, path));
        reading.text = std::move(bytes);
    }
    reading.changes = game.files.changes();
    return reading.frames;
}

/// The frames last read from the file, when the game has written and removed no file since, so
/// that an edit saved from the animation editor is still seen at once. Opening a file costs a
/// crowded frame more than all the rest of a boss's turn.
SharedAnimation unchanged_reading(const Game& game, const std::string& path, TrackLayout tracks) {
    const auto& kept = game.run.animation_readings;
    if (!kept) return nullptr;
    const auto found = kept->readings.find({path, tracks});
    if (found == kept->readings.end()) return nullptr;
    const AnimationReadings::Reading& reading = found->second;
    if (!holds_frames(reading.frames) || reading.changes != game.files.changes()) return nullptr;
    return reading.frames;
}

/// The file's frames, or null after saying in the log why it cannot be used.
SharedAnimation read_file(Game& game, std::string_view name, TrackLayout tracks) {
    const std::string path = fmt::format("anim/{}", name);
    if (SharedAnimation unchanged = unchanged_reading(game, path, tracks)) return unchanged;
    platform::FileResult file = game.files.read(path);
    if (!file) {
        game.log("Animation {} cannot be read: {}", name, file.error);
        return nullptr;
    }
    try {
        return read_or_reuse(game, path, std::move(file.bytes), tracks);
    } catch (const platform::DataError& refusal) {
        game.log("{}", refusal.what());
        return nullptr;
    }
}

void take_frames(AnimationOwner& owner, SharedAnimation frames) {
    owner.c_anim_length = frames->frame_count();
    owner.c_anim_asset_count = static_cast<int>(frames->layers.size());
    owner.c_anim_frames = std::move(frames);
}

void pose(const AnimationOwner& owner, ACTOR& part, const PartPose& at) {
    const double facing = owner.x_scale;
    part.x = owner.x + facing * at.x;
    part.y = owner.y + at.y;
    part.rotation = facing * at.rotation;
    part.x_scale = facing * at.flip;
    part.iindex = at.iindex;
}

/// Layers beyond the parts that the first animation made pose nothing.
void pose_all(AnimationOwner& owner, int frame) {
    const auto& layers = owner.c_anim_frames->layers;
    for (std::size_t layer = 0; layer < layers.size() && layer < owner.c_anim_inst.size();
         ++layer) {
        if (ACTOR* part = owner.c_anim_inst[layer].get()) {
            pose(owner, *part, layers[layer].frames[static_cast<std::size_t>(frame)]);
        }
    }
}

void sound_and_effect(AnimationOwner& owner) {
    Game& game = owner.game();
    const auto frame = static_cast<std::size_t>(owner.c_anim_cur);
    if (const int sound = owner.c_anim_frames->sound[frame]; sound != no_track_entry) {
        if (const SoundId id = game.audio.numbered(sound))
            game.play_sound(id, animation_sound_priority);
    }
    if (const int effect = owner.c_anim_frames->effect[frame]; effect != no_track_entry) {
        if (const auto* type = game.types().named(fmt::format("obj_fx{}", effect))) {
            game.create(type->kind, owner.position());
        }
    }
}

/// Takes up the animation a stun interrupted, from the frame after the one it was on.
void resume_interrupted(AnimationOwner& owner, const InterruptedAnimation& saved) {
    owner.c_anim_interrupted.reset();
    const double stun_speed = owner.frame_speed;
    owner.frame_speed = saved.c_anim_image_speed_stun;
    if (!c_anim_load_anim(owner, saved.c_anim_index_stun, saved.c_anim_queue_stun,
                          saved.c_anim_queue_repeat_stun)) {
        owner.frame_speed = stun_speed;  // Its file has gone: the stun animation plays on.
        return;
    }
    // The file may have changed in the meantime; stay within it.
    owner.c_anim_cur = std::clamp(saved.c_anim_cur_stun, 0, owner.c_anim_length - 1);
    owner.c_anim_cur_real =
        std::clamp(saved.c_anim_cur_real_stun, 0.0,
                   std::nextafter(static_cast<double>(owner.c_anim_length), 0.0));
    animate_custom(owner);
}

/// False when the queued animation has started, which ends the step.
bool count_down_queue(AnimationOwner& owner) {
    if (!owner.c_anim_queue) return true;
    if (owner.c_anim_queue_repeat > 0) {
        --owner.c_anim_queue_repeat;
        return true;
    }
    const std::string next = *owner.c_anim_queue;
    const double speed = owner.c_anim_queue_speed;
    if (!c_anim_load_anim(owner, next)) return true;
    owner.frame_speed = speed;
    return false;
}

}  // namespace

const SharedAnimation& no_animation() {
    static const SharedAnimation none = std::make_shared<const AnimationFile>();
    return none;
}

void c_anim_reset_all(AnimationOwner& owner) {
    owner.c_anim_cur = 0;
    owner.c_anim_cur_real = 0;
    owner.c_anim_asset_count = 0;
    owner.c_anim_length = 0;
    owner.c_anim_frames = no_animation();
}

void c_anim_initialize(AnimationOwner& owner, std::string_view name) {
    c_anim_reset_all(owner);
    owner.c_anim_interrupted.reset();
    owner.c_anim_loopflag = false;
    owner.c_anim_queue.reset();
    owner.c_anim_queue_speed = -1;
    owner.c_anim_queue_repeat = 0;
    owner.c_anim_inst.clear();
    owner.c_anim_index = name;

    auto frames = read_file(owner.game(), name, TrackLayout::flat);
    if (!frames) return;
    take_frames(owner, std::move(frames));
    for (const AnimationLayer& layer : owner.c_anim_frames->layers) {
        const auto* type = owner.game().types().named(fmt::format("obj_custom{}", layer.asset));
        ACTOR* part = nullptr;
        if (type && owner.game().types().belongs_to(type->kind, kind<ACTOR>)) {
            const PartPose& first = layer.frames.front();
            part = &static_cast<ACTOR&>(owner.game().create(
                type->kind, {owner.x + owner.x_scale * first.x, owner.y + first.y}));
            pose(owner, *part, first);
            if (auto* posed = dynamic_cast<AnimationPart*>(part)) posed->master = owner;
        }
        owner.c_anim_inst.emplace_back(part);
    }
}

bool c_anim_load_anim(AnimationOwner& owner, std::string_view name) {
    auto frames = read_file(owner.game(), name, TrackLayout::events);
    if (!frames) return false;
    c_anim_reset_all(owner);
    owner.c_anim_index = name;
    owner.c_anim_queue.reset();
    take_frames(owner, std::move(frames));
    c_anim_reposition_all(owner);
    return true;
}

bool c_anim_load_anim(AnimationOwner& owner, std::string_view name,
                      const std::optional<std::string>& next, std::optional<int> repeat) {
    auto frames = read_file(owner.game(), name, TrackLayout::events);
    if (!frames) return false;
    c_anim_reset_all(owner);
    owner.c_anim_index = name;
    if (next != name) {
        owner.c_anim_queue = next;
        owner.c_anim_queue_speed = owner.frame_speed;
        if (repeat) owner.c_anim_queue_repeat = *repeat;
    }
    take_frames(owner, std::move(frames));
    c_anim_reposition_all(owner);
    return true;
}

void c_anim_read_ahead(Game& game, std::string_view name) {
    read_file(game, name, TrackLayout::events);
}

void animate_custom(AnimationOwner& owner) {
    owner.c_anim_loopflag = false;
    if (owner.c_anim_length == 0) return;  // Nothing was ever read.
    const int was = owner.c_anim_cur;
    owner.c_anim_cur_real = wrap(owner.c_anim_cur_real + owner.frame_speed, 0, owner.c_anim_length);
    // A position a hair under the end, after steps of a tenth, is the wrap.
    if (whole_part(owner.c_anim_cur_real) >= owner.c_anim_length) owner.c_anim_cur_real = 0;
    owner.c_anim_cur = whole_part(owner.c_anim_cur_real);
    if (owner.c_anim_cur == was) return;

    if (owner.c_anim_cur < was) {
        owner.c_anim_loopflag = true;
        // The nested step of a resume sounds, spawns and poses the frame it lands on; doing so
        // again here would fire that frame twice (two shots for one).
        if (const auto saved = owner.c_anim_interrupted) return resume_interrupted(owner, *saved);
        if (!count_down_queue(owner)) return;
    }
    sound_and_effect(owner);
    c_anim_reposition_all(owner);
}

void c_anim_reposition_all(AnimationOwner& owner) {
    if (owner.c_anim_length > 0) pose_all(owner, owner.c_anim_cur);
}

void c_anim_stun_owner(AnimationOwner& owner) {
    if (!owner.plays(owner.c_anim_stun)) {
        owner.c_anim_interrupted = InterruptedAnimation{
            .c_anim_index_stun = owner.c_anim_index,
            .c_anim_cur_stun = owner.c_anim_cur,
            .c_anim_cur_real_stun = owner.c_anim_cur + 1 - owner.frame_speed,
            .c_anim_image_speed_stun = owner.frame_speed,
            .c_anim_queue_stun = owner.c_anim_queue,
            .c_anim_queue_repeat_stun = owner.c_anim_queue_repeat,
        };
    }
    c_anim_load_anim(owner, owner.c_anim_stun);
    owner.frame_speed = stun_animation_speed;
}

template <>
void obj_fx<0>::create() {
    shake_screen(game(), 10);
    remove();
}

template <>
void obj_fx<1>::create() {
    shake_screen(game(), 20);
    remove();
}
