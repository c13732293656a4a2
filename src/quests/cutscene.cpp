/*
 * Plays a cutscene from a table of steps, each with a picture, a sound entry and perhaps a
 * caption. CutscenePlayer::begin takes the table and shows the first picture; next_step then moves
 * on, shows the picture, gives any caption to the dialog box and acts on the sound entry. The box
 * types its caption as it is drawn, and speak sounds the voice that start_sound chose.
 */
#include "quests/cutscene.h"

#include <utility>

#include "core/text.h"
#include "hud/text_drawing.h"

namespace {

constexpr Vec2 caption_place{135, 124};
constexpr int sound_priority = 100;
constexpr double warble = 0.02;  ///< How far each character bends a blip that still sounds.

/// A blip starts on every third character, or sooner when the last one has ended.
void speak(obj_cutscene_dialog& box) {
    platform::Audio& audio = box.game().audio;
    // While a blip still sounds, each call moves its pitch by 0.02 up or down at random, and the
    // shifts add up until the next blip starts.
    if (box.dialogchatcounter > 0 && audio.playing(box.dialogsound)) {
        audio.set_pitch(box.dialogsound,
                        audio.pitch(box.dialogsound) + warble * box.random().sign());
        --box.dialogchatcounter;
        return;
    }
    audio.stop(box.dialogsound);
    box.dialogsound = box.voice ? play_voice_blip(box.game(), *box.voice) : Voice{};
    box.dialogchatcounter = TypedLine::characters_between_blips;
}

void stop_sound_of(Game& game, const cutscene_step& step) {
    if (const auto* once = std::get_if<SoundId>(&step.sound)) game.audio.stop(*once);
    if (const auto* loop = std::get_if<cutscene_step::Looped>(&step.sound)) {
        game.audio.stop(loop->sound);
    }
}

void start_sound(CutscenePlayer& player) {
    using enum cutscene_step::Cue;
    Game& game = player.game();
    const auto& sound = player.steps[player.current_step].sound;
    const auto set_voice = [&](std::optional<VoiceSet> voice) {
        if (player.dialog_controller) player.dialog_controller->voice = voice;
    };

    player.keyboard_on = false;
    if (const auto* once = std::get_if<SoundId>(&sound)) {
        game.play_sound(*once, sound_priority);
    } else if (const auto* loop = std::get_if<cutscene_step::Looped>(&sound)) {
        game.loop_sound(loop->sound, sound_priority);
    } else if (const auto* voice = std::get_if<VoiceSet>(&sound)) {
        set_voice(*voice);
    } else if (const auto cue = std::get<cutscene_step::Cue>(sound); cue == stop_previous) {
        // There is a step before this one, since start_sound runs only from next_step, after
        // current_step has gone up.
        stop_sound_of(game, player.steps[player.current_step - 1]);
    } else if (cue != nothing) {
        // The cues nothing and stop_previous do not come here, so they leave the box with the
        // voice it had.
        set_voice(std::nullopt);
        player.keyboard_on = cue == keyboard;
    }
}

void show_picture(CutscenePlayer& player) {
    const cutscene_step& step = player.steps[player.current_step];
    player.timer_frames = step.hold;
    // A step that keeps the picture goes on from the current frame, without a jump back to the
    // start.
    if (player.sprite.get() != step.picture) player.frame = 0;
    player.sprite = step.picture;
    player.frame_speed = step.speed;
}

}  // namespace

void obj_cutscene_dialog::create() {
    graphics().font = language_font(game());
    plain_brackets = true;  // No quest runs here to say what they would stand for.
}

void obj_cutscene_dialog::draw() {
    if (type_on()) speak(*this);
    scr_draw_dialog_pos(game(), *this, dialogtemp, {dpos, caption_place.y + letter_drop(game())});
}

void process_cutscene_set_text(Game& game, const std::u32string& text, DialogStyle style) {
    for (auto& box : game.all<obj_cutscene_dialog>()) {
        box.start_typing(text, style);
        box.dpos = caption_place.x;
    }
}

void process_cutscene_text_to_timer(cutscene_step& step) {
    constexpr int frames_per_character = 4;
    constexpr int reading_frames = 60;
    const auto length = static_cast<int>(step.caption ? step.caption->size() : 0);
    // A caption of 20 characters is held for 4 * 20 + 60 = 140 frames, and a step without one for
    // 60.
    step.hold = frames_per_character * length + reading_frames;
}

// The table must have at least one step, because show_picture reads from it at once. The first
// step's caption and sound are not started here.
void CutscenePlayer::begin(std::vector<cutscene_step> table) {
    game().frames_per_second = full_speed;
    dialog_controller = game().create<obj_cutscene_dialog>();
    steps = std::move(table);
    show_picture(*this);
}

bool CutscenePlayer::next_step() {
    // On the last step nothing changes, so asking again gives false again.
    if (current_step + 1 == std::ssize(steps)) return false;
    const cutscene_step& step = steps[++current_step];
    show_picture(*this);
    if (step.caption) process_cutscene_set_text(game(), *step.caption, DialogStyle::normal);
    start_sound(*this);
    return true;
}

void CutscenePlayer::animation_end() {
    // A loop of 0 or more is the frame to go back to. A negative one holds the last frame: with -1
    // and 8 frames, the picture stops on frame 7.
    frame = steps[current_step].loop;
    if (frame >= 0) return;
    frame = frame_count() - 1;
    frame_speed = 0;
}

void add_cutscene(Catalogue& catalogue) {
    catalogue.object<obj_cutscene_dialog, GameObject>("obj_cutscene_dialog");
    catalogue.object<CutscenePlayer, GameObject>("CutscenePlayer");
}
