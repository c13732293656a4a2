// The main console's four conversations: the task, a report, the decoder, and the way to the lab.

#include "core/effects.h"
#include "core/music.h"
#include "core/screen_effects.h"
#include "player/services.h"
#include "quests/services.h"
#include "quests/steps.h"
#include "sprites/portraits.h"
#include "world/stations/elevator.h"

namespace {

// ---- The report on the three systems ----

/// Left of the console's speakers, so that the suit leaves its three lamps in view while the
/// console speaks of them.
constexpr double clear_of_lamps_x = 152;

/// The suit backs off the button and turns to face the console.
void step_back_from_lamps(obj_controller& quest) {
    obj_player& player = player_of(quest);
    // Assigned on each tick, so the key lets go by itself: at x = 160 the suit walks left, and at
    // 152 or less the key is false again.
    player.key_left = player.x > clear_of_lamps_x;
    // The turn waits until the suit has stopped walking and stands on the ground. Once it faces
    // right, this return makes the later ticks do nothing.
    if (player.key_left || !player.grounded || player.facing > 0) return;
    player.face(1);
    // The gun's direction is brought up to date after the turn, so that it agrees with the new
    // facing.
    player_updategundir(player);
}

Script::Action report_water() {
    // The condition comes first, then the line for true and the line for false: drained water
    // gives 79, otherwise 80. Both conversations about the systems share these three reports.
    return either([](const Progress& progress) { return progress.water_drained(); },
                  say(79, bigpc(2)), say(80, bigpc(3)));
}

Script::Action report_lava() {
    // A plain flag can be passed as a member pointer; the water and vent reports need a lambda
    // because they call methods of Progress.
    return either(&Progress::lava_cooled, say(81, bigpc(1)), say(82, bigpc(4)));
}

Script::Action report_vents() {
    return either([](const Progress& progress) { return progress.vents_open(); }, say(83, bigpc(0)),
                  say(84, bigpc(5)));
}

// ---- The radio dies ----

Talk shock(Talk talk, int shake_frames = 20) {
    // The flash and the stab are the same for every shock, and only the length of the shake
    // varies: step 9 of the decoder talk asks for 40 frames, the others take 20.
    return talk.flash(0.3, 2).shake(shake_frames).stab();
}

Talk breaking_up(Talk talk) {
    return talk.meanwhile(flicker(portrait_glitch));
}

void tremble(obj_controller& quest) {
    // Runs for as long as its line is the current step, on top of the single shake that shock
    // gives the same line.
    keep_shaking(quest, 5);
}

/// It stays silent after the talk, until a room brings its own song.
void silence_music(obj_controller& quest) {
    // The decoder talk ends in a bare finish(); adding with_music there would undo this.
    music_duck(quest.game(), 0, 500);
}

// ---- The lab opens ----

constexpr int first_garbled_line = 117;
constexpr int last_garbled_line = 120;
constexpr int lid_shake = 12;
// The pause comes once when the box closes and once for each of the five lid cells, so the lid
// takes 6 x 20 = 120 ticks to go.
constexpr int lid_pause = 20;

void garble(obj_controller& quest) {
    // Picks afresh on every call, so running it beside a step makes the text and the noisy
    // portrait jump about until a proper line takes the box.
    const int line = quest.random().whole(first_garbled_line, last_garbled_line);
    hud_text_force(quest.game(), line, noise(portrait_bigpc).resolve(quest.game()));
}

void start_garbling(obj_controller& quest) {
    garble(quest);
    qu_wait(quest, 1);
}

void rumble(obj_controller& quest) {
    shake_screen(quest.game(), lid_shake);
    qu_wait(quest, lid_pause);
}

void close_box_and_rumble(obj_controller& quest) {
    // The box is cleared before the lid breaks, which is why the talk resumes in step 15 with
    // opening and not with say.
    hud_text_reset(quest.game());
    rumble(quest);
}

/// One cell of the lid over the elevator, counted from the left.
Script::Action break_lid(int cell) {
    return [=](obj_controller& quest) {
        Game& game = quest.game();
        if (const auto* elevator = game.first<obj_demo_end_elevator>()) {
            // Cell 0 lies one cell above the elevator's position, and cell 4 is four cells to the
            // right of that.
            const Vec2 point = elevator->position() + Vec2(cell * cell_size, -cell_size);
            if (auto* wall = game.at_point<obj_wall>(point, elevator)) {
                wall->remove();
                wall->spawn<obj_hidecloud>();
            }
        }
        // Stands outside both checks because it also moves the script on: a missing elevator or
        // wall costs the cloud but doesn't stall the scene.
        rumble(quest);
    };
}

}  // namespace

// The second table runs step_back_from_lamps beside steps 0 to 15 and leaves out the finish, so
// the quest is no longer pressing keys when the talk ends. A line added to the talk means moving
// the 15 as well.
const Script qu_bigpc_notclear{{
                                   {0, opening(69, gary(0)).first(hold_scene)},
                                   {1, say(70, bigpc(5))},
                                   {2, say(71, bigpc(0))},
                                   {3, say(72, gary(1))},
                                   {4, say(73, bigpc(6))},
                                   {5, say(74, gary(0))},
                                   {6, say(75, bigpc(1))},
                                   {7, say(76, bigpc(0))},
                                   {8, say(77, bigpc(7))},
                                   {9, say(511, gary(0))},
                                   {10, say(78, bigpc(0))},
                                   {11, report_water()},
                                   {12, report_lava()},
                                   {13, report_vents()},
                                   {14, say(85, bigpc(1))},
                                   {15, say(86, gary(0))},
                                   {16, finish().then(set_flag(&Progress::bigpc_discovered))},
                               },
                               {{0, 15, step_back_from_lamps}}};

// The same three reports with a shorter frame around them. No flag is set at the end, and the
// backing-off range stops at 9, just short of the finish.
const Script qu_bigpc_notclear_short{{
                                         {0, opening(87, gary(0)).first(hold_scene)},
                                         {1, say(88, bigpc(1))},
                                         {2, report_water()},
                                         {3, report_lava()},
                                         {4, report_vents()},
                                         {5, say(85, bigpc(2))},
                                         {6, say(89, bigpc(0))},
                                         {7, say(90, bigpc(1))},
                                         {8, say(26, cat(2))},
                                         {9, say(91, gary(0))},
                                         {10, finish()},
                                     },
                                     {{0, 9, step_back_from_lamps}}};

const Script qu_bigpc_decoder_quest{
    {0, either(&Progress::decoder_discovered, opening(111, bigpc(0)).first(hold_scene).go_to(27),
               opening(92, gary(0)).first(hold_scene).go_to(0.5))},
    {0.5, say(93, bigpc(2)).go_to(1)},
    {1, say(94, bigpc(0))},
    {2, say(95, gary(2))},
    {3, say(96, bigpc(0))},
    {4, say(97, bigpc(0))},
    {5, say(98, bigpc(2))},
    {6, say(99, gary(2)).wavy()},
    {7, say(100, bigpc(1))},
    {8, say(511, gary(0)).nervous()},
    {9, shock(say(101, gary(3)), 40)},
    {10, say(51, cat(1)).nervous()},
    {11, say(102, gary(0))},
    {12, say(103, gary(0))},
    {13, say(104, gary(1))},
    {14, say(105, gary(0))},
    {15, say(511, cat(1))},
    {16, say(106, gary(1)).then(silence_music).shake(20).stab()},
    {17, say(107, gary(1)).shake(20).stab()},
    {18, say(20, cat(2))},
    {19, wait_step(1)},
    {20, say(511, gary(0)).shake(20).stab()},
    {21, breaking_up(say(108, gary(1)))},
    {22, breaking_up(shock(say(109, gary(1))))},
    {23, breaking_up(shock(say(110, gary(1)))).meanwhile(tremble)},
    {24, breaking_up(say(511, gary(0)))},
    {25, say(511, cat(0))},
    {26, say(111, bigpc(0))},
    {27, say(511, cat(0))},
    {28, say(511, bigpc(0))},
    {29, say(112, bigpc(4))},
    {30, say(113, bigpc(0))},
    {31, shock(say(511, cat(2))).then(set_flag(&Progress::decoder_discovered))},
    {32, finish()},
};

// The lid is broken in steps 10 to 14, one cell to a step, but lab_unlocked is set only by the
// finish, after the last lines.
const Script qu_bigpc_allclear{
    {0, opening(511, cat(0)).first(hold_scene)},
    {1, say(115, bigpc(6))},
    {2, say(116, cat(0))},
    {3, on_confirm(start_garbling)},
    {4, say(121, bigpc(2)).meanwhile(garble)},
    {5, say(122, bigpc(7))},
    {6, say(123, bigpc(0))},
    {7, say(116, cat(2))},
    {8, say(124, bigpc(2))},
    {9, on_confirm(close_box_and_rumble)},
    {10, break_lid(0)},
    {11, break_lid(1)},
    {12, break_lid(2)},
    {13, break_lid(3)},
    {14, break_lid(4)},
    {15, opening(125, bigpc(2)).wait(10)},
    {16, say(126, bigpc(0))},
    {17, say(512, cat(2))},
    {18, finish().then(set_flag(&Progress::lab_unlocked))},
};

// Changing one of these strings means changing it wherever the talk is started by name.
void add_main_console_talks(Catalogue& catalogue) {
    catalogue.quest("qu_bigpc_allclear", qu_bigpc_allclear);
    catalogue.quest("qu_bigpc_decoder_quest", qu_bigpc_decoder_quest);
    catalogue.quest("qu_bigpc_notclear", qu_bigpc_notclear);
    catalogue.quest("qu_bigpc_notclear_short", qu_bigpc_notclear_short);
}
