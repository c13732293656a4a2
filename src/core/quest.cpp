/*
 * Runs scripted scenes as numbered steps. The persistent driver holds the running script and a
 * step number, and on each tick it has the script run its preludes and then the step with that
 * number. Steps and outside callers move the scene on by changing the number, through a wait or a
 * jump, or by starting or ending a quest. The dialogue helpers let a step hold the box, wait for a
 * confirm and change the views.
 */
#include "core/quest.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/game_manager.h"
#include "core/music.h"
#include "core/screen_effects.h"
#include "hud/services.h"
#include "player/services.h"
#include "sounds/common.h"

namespace {

// Added once when a wait starts and once when it ends: step 3 waits at 3.5, which matches no
// whole-numbered step, and goes on at 4.
constexpr double half_step = 0.5;

using Label = std::pair<std::string_view, std::string_view>;

constexpr auto labels = std::to_array<Label>({
    {"qu_000", "game begin"},   {"qu_001", "found suit"},   {"qu_002", "about savepoints"},
    {"qu_003", "ending"},       {"qu_004", "water lesson"}, {"qu_005", "WDrain1"},
    {"qu_006", "WDrain2"},      {"qu_007", "WDrain3"},      {"qu_008", "WDrainCol"},
    {"qu_009", "Boss2"},        {"qu_010", "TreadTutor"},   {"qu_011", "Waterbegin"},
    {"qu_012", "Lavabegin"},    {"qu_013", "Hotboy1"},      {"qu_014", "Flowclear1"},
    {"qu_015", "Flowclear2"},   {"qu_016", "Hotboy2"},      {"qu_017", "Rebba1"},
    {"qu_018", "HubBegin"},     {"qu_019", "FlowTutor"},    {"qu_020", "CrabBoss"},
    {"qu_021", "ventclear1"},   {"qu_022", "ventclear2"},   {"qu_023", "ventclear3"},
    {"qu_024", "spikewall"},    {"qu_025", "ventbutton"},   {"qu_026", "ventbegin"},
    {"qu_027", "elefight"},     {"qu_028", "ventboss"},     {"qu_029", "hottubes"},
    {"qu_030", "labintro"},     {"qu_033", "csvdebug"},     {"qu_034", "elev_warn"},
    {"qu_036", "set_spikew_0"}, {"qu_037", "buttonfans"},   {"qu_038", "allow_cat_doors"},
    {"qu_039", "barkley_ship"},
});

// The old countdown has to be cancelled, or its end would push the new script from step 0 to 0.5.
void begin(obj_controller& quest, const Script* script) {
    quest.state = script;
    quest.state_step = 0;
    quest.wait.cancel();
}

bool confirm_pressed(const Game& game) {
    const control_flags flags = read_controls(game);
    const auto* manager = game.first<GAME_MANAGER>();
    return flags.key_shoot2 || flags.key_shoot3 || flags.key_jump || flags.key_dash ||
           (manager && manager->input.j_skip);
}

void do_nothing(obj_controller& /*quest*/) {}

}  // namespace

// No step here moves the number on, so the script stays where it is, and counts as running, until
// something else moves or ends it.
const Script qu_blank{
    {0, do_nothing}, {1, do_nothing}, {2, do_nothing},
    {3, do_nothing}, {4, do_nothing}, {5, do_nothing},
};

Script::Script(std::vector<Action> actions) {
    for (Action& action : actions) {
        // The number is the count of steps already stored, so the first action gets 0.
        steps_.push_back({static_cast<double>(steps_.size()), std::move(action)});
    }
}

void Script::run_step(obj_controller& quest) const {
    // Kept for comparison, since a prelude may change the driver's script while this one is still
    // looping.
    const Script* running = quest.state;
    for (const Prelude& prelude : preludes_) {
        // The window reaches half a step past `last` to take in the wait that follows it: a
        // prelude from 2 to 4 still runs at 4.5, but not at 5.
        const bool within = quest.state_step > prelude.first - platform::tolerance &&
                            quest.state_step < prelude.last + half_step + platform::tolerance;
        if (within) prelude.action(quest);
        if (quest.state != running) return;  // The prelude ended the quest, or began another.
    }
    // Looked up after the preludes, so a step number changed by one of them takes effect in this
    // tick. A number without a step, as during a wait, runs nothing and leaves the quest running.
    const auto step = std::ranges::find_if(
        steps_, [&](const Step& candidate) { return same(candidate.number, quest.state_step); });
    if (step != steps_.end()) step->action(quest);
}

void obj_controller::create() {
    persistent = true;
    // A duplicate must leave before the lines below, which would make a second HUD and reset the
    // run's shake.
    if (remove_if_duplicate()) return;
    game().create<obj_hud>();
    game().run.shake = 0;
    game().run.dump_tool = false;
}

void obj_controller::tick() {
    if (!state) return;
    // Without a player the scene stands still: neither the step nor the wait advances.
    if (!game().exists<obj_player>()) {
        start_respawn_when_clear(game());
        return;
    }
    state->run_step(*this);
    // Ticked after the step, so a wait armed by that step starts counting in the same tick. The
    // step it leads to runs on the next tick.
    if (wait.tick()) state_step += half_step;
}

// The driver keeps only the script's address, so the script must outlive the quest. Without a
// driver the player is left alone as well.
void qu_set(Game& game, const Script& script) {
    auto* quest = game.first<obj_controller>();
    if (!quest) return;
    player_auto(game);
    begin(*quest, &script);
}

void qu_set(Game& game, std::string_view name) {
    const auto entry = game.named.quests.find(name);
    if (entry == game.named.quests.end()) {
        game.log("There is no quest named \"{}\".", name);
        return;
    }
    qu_set(game, *entry->second);
}

bool qu_go_to(Game& game, const Script& script, double step) {
    auto* quest = game.first<obj_controller>();
    // Scripts are told apart by address, so a late call from another scene's boss changes nothing.
    if (!quest || quest->state != &script) return false;
    quest->state_step = step;
    // A wait left running would later add its half step to the new number, turning 7 into 7.5.
    quest->wait.cancel();
    return true;
}

void qu_reset(Game& game) {
    if (auto* quest = game.first<obj_controller>()) {
        // The exchange clears the flag as it reads it, so the music is brought back once, and only
        // for a quest that asked for it.
        if (std::exchange(quest->restores_music, false)) music_duck(game, 1, music_return_ms);
        quest->show_in_brackets({});
        begin(*quest, nullptr);
    }
    hud_text_reset(game);
}

std::optional<std::string_view> running_quest(const Game& game) {
    const auto* quest = game.first<obj_controller>();
    if (!quest) return std::nullopt;
    // Finds the name by the script's address; a running script that is not registered gives
    // nothing, just as an idle driver does.
    for (const auto& [name, script] : game.named.quests) {
        if (script == quest->state) return name;
    }
    return std::nullopt;
}

void qu_wait(obj_controller& quest, int ticks) {
    quest.wait.arm(ticks);
    // Leaving the whole number also keeps the calling step from running again on the next tick and
    // arming the wait anew.
    quest.state_step += half_step;
}

bool qu_trigger(obj_controller& quest) {
    Game& game = quest.game();
    if (!confirm_pressed(game)) return false;

    auto* box = game.first<obj_hud>();
    const bool typing = box && box->typing();
    // Silent only when the press completes a line in dialogue mode.
    if (!typing || !box->dialog_mode) game.play_sound(UImove, 100, {1.1, 1.2});
    // Giving the shown text the whole line completes it; the false returned below makes the caller
    // wait for another press.
    if (typing) box->dialogtemp = box->dialog;
    return !typing;
}

void qu_face(Game& game, Kind family, double x_scale) {
    for (Instance& member : game.all(family)) member.x_scale = x_scale;
}

void qu_set_dialogmode(Game& game) {
    if (auto* box = game.first<obj_hud>()) box->dialog_mode = box->dialog_off = true;
}

void qu_force_dialogmode(Game& game) {
    // The older dialogue layout: the play view narrowed, and a second view in the strip beside it.
    constexpr Size narrowed{276, 180};
    // The strip's port starts at 276, where the play view ends, so together they span 320 across.
    constexpr int strip_width = 44;
    constexpr int hidden_hud = 46;

    qu_set_dialogmode(game);
    if (auto* box = game.first<obj_hud>()) box->hudhide = hidden_hud;
    auto& [play, strip] = game.display.views;
    play.width = narrowed.width;
    play.height = strip.height = narrowed.height;
    play.port = {0, 0, narrowed.width, narrowed.height};
    strip.width = strip_width;
    strip.port = {narrowed.width, 0, strip_width, narrowed.height};
}

std::string_view qu_descriptions(std::string_view name) {
    const auto* const entry = std::ranges::find(labels, name, &Label::first);
    // The result views a string literal, so callers may keep it. A name without an entry gives an
    // empty view.
    return entry == labels.end() ? std::string_view{} : entry->second;
}

void add_quest_driver(Catalogue& catalogue) {
    catalogue.object<obj_controller, ACTOR>("obj_controller");
    catalogue.quest("qu_blank", qu_blank);
}
