#pragma once

#include <set>
#include <string>

#include <gtest/gtest.h>

#include "animation/animation_player.h"

/// Plays the owner's loaded file at `speed` until it hands on to the next in its queue, checking
/// on every frame that each part stands and shows what the file says. Gives the frames seen.
inline std::set<int> play_checking_poses(AnimationOwner& owner, const std::string& name,
                                         double speed) {
    constexpr int most_steps = 100;
    const AnimationFile file = *owner.c_anim_frames;
    owner.frame_speed = speed;
    std::set<int> seen;
    for (int step = 0; step < most_steps && owner.plays(name); ++step) {
        seen.insert(owner.c_anim_cur);
        for (std::size_t layer = 0; layer < file.layers.size(); ++layer) {
            const PartPose& pose = file.layers[layer].frames[owner.c_anim_cur];
            const ACTOR& part = *owner.c_anim_inst[layer];
            EXPECT_EQ(part.x, owner.x + pose.x);
            EXPECT_EQ(part.y, owner.y + pose.y);
            EXPECT_EQ(part.iindex, pose.iindex);
        }
        animate_custom(owner);
    }
    return seen;
}

/// Takes the owner away with its parts.
inline void remove_with_parts(AnimationOwner& owner) {
    for (const Ref<ACTOR>& part : owner.c_anim_inst) part->remove();
    owner.remove();
}
