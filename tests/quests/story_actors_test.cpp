#include "quests/story_actors.h"

#include "sprites/story.h"
#include "support/play.h"
#include "world/platforms/bridge.h"

namespace {

using Hound = Play;

TEST_F(Hound, RunsAheadWaitsAndDropsThroughABridgeWhenTheCatComes) {
    start_as_cat({{{"#@.H..............#", "#############bbb###", "#############...###"},
                   {{'H', {"obj_barkley_ai"}}, {'b', {"obj_bridgenode"}}}}});
    auto& hound = the<obj_barkley_ai>();
    wait(150);
    EXPECT_EQ(hound.hspd, 0);
    EXPECT_GT(hound.x - player().x, 100);
    EXPECT_EQ(hound.x_scale.get(), -1);

    hold(keys::right);
    EXPECT_TRUE(wait_until([&] { return hound.y > screen_height; }, 200));
}

}  // namespace
