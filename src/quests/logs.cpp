// The recordings that the terminals play. They change nothing, and play again on every visit.

#include <utility>
#include <vector>

#include "quests/services.h"
#include "quests/steps.h"
#include "sprites/portraits.h"

namespace {

constexpr int empty_line = 0;

// Like the makers below, it takes just a frame, so that speech can be given it by name as a
// function pointer.
Speaker keeper(int frame) {
    return {{portrait_log5, frame}};
}

Speaker technician(int frame) {
    return {{portrait_log2, frame}};
}

Speaker courier(int frame) {
    return {{portrait_log3, frame}};
}

/// Consecutive lines of one speaker, an expression to each.
std::vector<Talk> speech(int first_line, Speaker (*speaker)(int),
                         std::initializer_list<int> frames) {
    std::vector<Talk> lines;
    for (const int frame : frames) lines.push_back(say(first_line++, speaker(frame)));
    return lines;
}

// Joins the speeches of several speakers in order. The left side is taken by value, so its own
// copy can be extended without touching the caller's list.
std::vector<Talk> operator+(std::vector<Talk> lines, const std::vector<Talk>& more) {
    lines.insert(lines.end(), more.begin(), more.end());
    return lines;
}

// The flag is named by a member pointer, without a Progress object, because the scripts that use
// it are constants at namespace scope, built with no quest at hand to ask.
Script::Action notice_log() {
    return either(&Progress::decoder_discovered, opening(20, cat(1)), opening(363, gary(1)));
}

// Opens the recordings and the hand-written qu_log_7 alike; the wait of one tick moves the script
// on to the remark.
void begin_log(obj_controller& quest) {
    hold_scene(quest);
    qu_wait(quest, 1);
}

/// The form they share: a remark, static, the lines, the speaker falling silent, static again.
Script recording(Script::Action remark, SpriteId static_portrait, std::vector<Talk> lines,
                 Speaker falling_silent) {
    // Captures by copy, since the script keeps this action after recording has returned, when a
    // reference to static_portrait would dangle.
    const auto show_static = [=](obj_controller& quest) {
        hud_text_set(quest.game(), empty_line, noise(static_portrait).resolve(quest.game()));
    };
    // Must come before the lines are copied into the steps, or the copy would lack the static. It
    // also needs at least one line, as front on an empty vector is undefined.
    lines.front().meanwhile(show_static);

    // Three steps stand before the lines and two after them, so the ten lines of qu_log_0 make
    // fifteen steps.
    std::vector<Script::Action> steps{begin_log, std::move(remark),
                                      say(empty_line, noise(static_portrait))};
    steps.insert(steps.end(), lines.begin(), lines.end());
    steps.emplace_back(say(empty_line, falling_silent));
    steps.push_back(in_turn({show_static, finish()}));
    return Script(std::move(steps));
}

/// A draft in English only, which no terminal plays.
const Script qu_log_2 =
    recording(opening(336, gary(1)), portrait_static,
              {
                  say(347, keeper(1)),
                  say(348, keeper(3)),
                  say("They are far too heavy for that ceiling.", keeper(2)),
                  say("I said so when they were hung.", keeper(2)),
                  say("The fitter said the chains were rated for a whale.", keeper(0)),
                  say("I asked how he had tested that.", keeper(1)),
                  say("He changed the subject.", keeper(1)),
                  say("So I have wired the release to the console.", keeper(0)),
                  say("One word from the crew, and down they come.", keeper(0)),
                  say("Do look up first.", keeper(2)),
                  say("I once lost a very good hat that way.", keeper(3)),
                  say("What else? Water the ferns. Oil the lift.", keeper(0)),
                  say("Barley has his biscuit at four.", keeper(1)),
                  say("He will tell you he has not had it.", keeper(1)),
                  say("He has had it.", keeper(0)),
              },
              keeper(0));

}  // namespace

/// The cisterns.
const Script qu_log_0 = recording(notice_log(), portrait_static,
                                  speech(364, keeper, {1, 3, 1, 1, 0, 1, 2, 3, 0, 0}), keeper(0));

/// The kilns.
const Script qu_log_1 =
    recording(notice_log(), portrait_static,
              speech(374, keeper, {1, 3, 2, 1, 0, 1, 2, 3, 0, 1, 2, 3, 3, 2, 1}) +
                  speech(389, log1, {1}) + speech(390, keeper, {0}),
              keeper(1));

/// The flues.
const Script qu_log_3 =
    recording(notice_log(), portrait_static,
              speech(391, keeper, {1, 3, 2, 1, 0, 1, 2, 3, 0, 1, 2, 3, 3, 3, 3, 3, 2, 1}) +
                  speech(409, log1, {0}) + speech(410, keeper, {1}) + speech(411, log1, {1}) +
                  speech(412, keeper, {1, 0}),
              keeper(1));

/// The hollow.
const Script qu_log_4 =
    recording(notice_log(), portrait_log4, speech(428, courier, {1, 0, 2, 1, 3, 0, 2, 2, 3, 2, 1}),
              courier(0));

/// The nursery.
const Script qu_log_5 =
    recording(opening(20, cat(0)), portrait_log4,
              speech(414, technician, {1, 3, 2, 1, 0, 1, 2, 3, 0, 0, 1, 2, 3, 3}), technician(1));

/// The wreck.
const Script qu_log_6 = recording(
    opening(20, cat(1)), portrait_glitch,
    speech(439, gary, {0, 1, 0, 3, 0, 1, 0, 3, 0, 0, 1, 0, 2, 1, 0}) + speech(454, cat, {1}),
    gary(0));

/// The hub: no recording, but a stray signal.
const Script qu_log_7{
    {0, begin_log},
    {1, opening(20, cat(1))},
    {2, say(511, glitch2())},
    {3, say(114, glitch2()).meanwhile(flicker(portrait_glitch2))},
    {4, say(511, glitch2()).meanwhile(flicker(portrait_glitch2))},
    {5, in_turn({flicker(portrait_glitch2), finish()})},
};

// Registers qu_log_2 as well, so the names run from 0 to 7 without a gap.
void add_logs(Catalogue& catalogue) {
    catalogue.quest("qu_log_0", qu_log_0);
    catalogue.quest("qu_log_1", qu_log_1);
    catalogue.quest("qu_log_2", qu_log_2);
    catalogue.quest("qu_log_3", qu_log_3);
    catalogue.quest("qu_log_4", qu_log_4);
    catalogue.quest("qu_log_5", qu_log_5);
    catalogue.quest("qu_log_6", qu_log_6);
    catalogue.quest("qu_log_7", qu_log_7);
}
