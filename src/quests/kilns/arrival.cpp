// The ride down into the kilns. The shaft of steam goes on for as long as the pilot talks.

#include "core/music.h"
#include "core/saves.h"
#include "quests/rides.h"

namespace {

constexpr double ride_duck = 0.6;
constexpr double duck_ms = 1000;

Talk in_steam(Talk talk) {
    return talk.meanwhile(process_loop_heatercore_elevator);
}

void begin_ride(obj_controller& quest) {
    hold_scene(quest);
    qu_wait(quest, 1);
}

void duck_for_ride(obj_controller& quest) {
    music_duck(quest.game(), ride_duck, duck_ms);
}

void music_back(obj_controller& quest) {
    music_duck(quest.game(), 1, duck_ms);
}

const Script qu_012{
    {0, wait_step(1)},
    {1, begin_ride},
    {2, in_steam(opening(171, gary(0)).first(duck_for_ride).then(mark_ride_heard))},
    {3, in_steam(say(172, gary(1)))},
    {4, in_steam(say(173, gary(2)))},
    {5, in_steam(say(174, gary(0)))},
    {6, in_steam(say(511, cat(1)))},
    {7, in_steam(say(175, gary(0)))},
    {8, in_steam(say(512, cat(1)))},
    {9, in_steam(say(176, gary(0)))},
    // The loop stops here, and the elevator goes on down to the floor.
    {10, say(511, cat(0)).meanwhile(take_control)},
    {11, fall_silent},
    {12, await_landing(opening(177, gary(2)).first(music_back))},
    {13, say(156, gary(0))},
    {14, finish().with_story_beat()},
};

void save_and_close(obj_controller& quest) {
    mark_ride_heard(quest);
    save_savefile(quest.game());
}

// An older arrival talk, kept for the editor's test play: nothing in the world starts it.
const Script qu_lavalesson{
    {0, wait_step(1)},
    {1, await_landing(in_turn({hold_scene, [](obj_controller& quest) { qu_wait(quest, 1); }}))},
    {2, opening("Phew. We made it down.", gary(0))},
    {3, say("It's hot down here. Really hot.", gary(2))},
    {4, say("...", cat(1))},
    {5, say("The suit can take the heat. You can't.", gary(0))},
    {6, say("So whatever you do, stay inside it.", gary(1))},
    {7, say("...", cat(0))},
    {8, say("See those glowing falls? Don't touch them.", gary(0))},
    {9, say("Something up top must be feeding them.", gary(0))},
    {10, say("Find it, and maybe we can shut them off.", gary(1))},
    {11, say("Meow.", cat(2))},
    {12, say("Right. Onward.", gary(0))},
    {13, finish().then(save_and_close)},
};

}  // namespace

void add_kilns_arrival(Catalogue& catalogue) {
    catalogue.quest("qu_012", qu_012);
    catalogue.quest("qu_lavalesson", qu_lavalesson);
}
