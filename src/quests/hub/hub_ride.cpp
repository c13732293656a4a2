// The first ride down into the hub. The shaft goes on for as long as the talk does.

#include "core/music.h"
#include "quests/rides.h"

namespace {

/// The landing gives control back, whichever line it comes in.
Talk descending(Talk talk) {
    return talk.meanwhile(take_control);
}

void begin_ride(obj_controller& quest) {
    hold_scene(quest);
    music_duck(quest.game(), 0.6, 1000);
    qu_wait(quest, 1);
}

const Script qu_018{
    {0, wait_step(1)},
    {1, begin_ride},
    {2, in_shaft(opening(63, gary(1)))},
    {3, in_shaft(say(64, gary(1)))},
    {4, in_shaft(say(65, gary(0)))},
    {5, in_shaft(say(511, cat(2)))},
    {6, in_shaft(say(511, gary(0)))},
    {7, in_shaft(say(66, gary(1)))},
    {8, in_shaft(say(67, gary(0)).then(mark_ride_heard))},
    {9, descending(say(68, gary(2)).wavy())},
    {10, descending(say(511, cat(0)))},
    {11, descending(say(511, gary(0)))},
    {12, descending(say(287, cat(2)))},
    {13, descending(say(511, gary(3)))},
    {14, fall_silent},
    {15, await_landing(opening(156, gary(0)))},
    {16, in_turn({take_control, finish().with_music()})},
};

}  // namespace

void add_hub_ride(Catalogue& catalogue) {
    catalogue.quest("qu_018", qu_018);
}
