#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "animation/animation_file.h"
#include "core/actor.h"

/// Frames as read from a file, shared by every owner that plays them and never changed.
using SharedAnimation = std::shared_ptr<const AnimationFile>;

/// The frames of no animation: no layer, no frame.
const SharedAnimation& no_animation();

/// The animation that a stun interrupted, to be taken up again when the stun animation has played.
struct InterruptedAnimation {
    std::string c_anim_index_stun;
    int c_anim_cur_stun = 0;
    double c_anim_cur_real_stun = 0;  ///< Lands the first step after the resume on the next frame.
    double c_anim_image_speed_stun = 0;
    std::optional<std::string> c_anim_queue_stun;
    int c_anim_queue_repeat_stun = 0;
};

/// A figure of separate part objects, posed together from animation files (anim/NAME). The owner's
/// position is the figure's origin, its horizontal scale its facing, and `frame_speed` the frames
/// it moves on each step. Each step happens when the owner calls `animate_custom`, once a logic
/// tick, so the figure freezes with the world.
struct AnimationOwner : ACTOR {
    std::string c_anim_index;  ///< The animation playing.
    int c_anim_cur = 0;
    double c_anim_cur_real = 0;
    int c_anim_length = 0;
    int c_anim_asset_count = 0;
    SharedAnimation c_anim_frames = no_animation();  ///< The poses of every layer, and the tracks.
    std::vector<Ref<ACTOR>> c_anim_inst;  ///< The part of each layer, made by the first animation.
    std::optional<std::string> c_anim_queue;
    double c_anim_queue_speed = -1;
    int c_anim_queue_repeat = 0;   ///< Further whole loops before the queued animation starts.
    bool c_anim_loopflag = false;  ///< The last step wrapped to a lower frame.
    std::string c_anim_stun;       ///< Set by the owner.
    std::optional<InterruptedAnimation> c_anim_interrupted;

    bool plays(std::string_view name) const { return c_anim_index == name; }
};

/// What the animation player poses. The player sets its position, angle, horizontal scale and
/// `iindex`, and `master`; all else about it is its owner's business.
struct AnimationPart {
    Ref<AnimationOwner> master;

    virtual ~AnimationPart() = default;
};

/// The part of layers that drive `obj_custom` N. A part that can be hit derives from an enemy type
/// instead of ACTOR.
template <int N, class Base = ACTOR>
struct obj_custom : Base, AnimationPart {};

/// Made by an animation frame that carries effect number N, at the owner's position. Each acts in
/// its creation: each N has its own `create`.
template <int N>
struct obj_fx : GameObject {
    void create() override;
};

/// The owner's first animation: makes a part for each layer, posed at frame 0, silently. Runs once,
/// after the owner's position and facing are final. A file that cannot be read makes nothing.
void c_anim_initialize(AnimationOwner& owner, std::string_view name);
/// Switches to another animation, from its frame 0. With `next` (none clears the queue) it is
/// queued to follow at the present frame speed, after `repeat` further loops when given. A file
/// that cannot be read keeps the animation that plays, and gives false.
bool c_anim_load_anim(AnimationOwner& owner, std::string_view name);
bool c_anim_load_anim(AnimationOwner& owner, std::string_view name,
                      const std::optional<std::string>& next, std::optional<int> repeat = {});
/// One step: moves the frame on; on a new frame plays its sound, makes its effect and poses the
/// parts; on a wrap resumes what a stun interrupted or starts the queued animation.
void animate_custom(AnimationOwner& owner);
/// Reads a file that `c_anim_load_anim` will load later, so that loading it then costs little.
void c_anim_read_ahead(Game& game, std::string_view name);
void c_anim_reposition_all(AnimationOwner& owner);
void c_anim_reset_all(AnimationOwner& owner);

/// A part's stun has ended: the owner plays its stun animation at 0.8, first keeping what it played
/// unless that already was the stun animation.
void c_anim_stun_owner(AnimationOwner& owner);

inline constexpr double stun_animation_speed = 0.8;
