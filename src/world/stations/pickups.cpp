// The pickups, and the altar that they stand on.

#include "world/stations/pickups.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/screen_effects.h"
#include "core/text.h"
#include "hud/services.h"
#include "music.h"
#include "player/services.h"
#include "quests/services.h"
#include "sounds/computer_hum.h"
#include "sounds/world/pickups.h"
#include "sprites/world/pickups.h"
#include "world/platforms/treadmill.h"
#include "world/services.h"

namespace {

constexpr double pickup_depth = 1;
constexpr double glint_speed = 0.15;
constexpr double flash_speed = 0.5;
constexpr int flash_repeats = 4;
constexpr int sound_priority = 100;

constexpr int first_cartridge = 2;  // The palettes before it are unlocked from the start.
constexpr int cartridges_in_editor = 7;
constexpr int palette_names_line = 495;

constexpr double altar_depth = -12;  // Its pod hides the item.
constexpr double altar_middle = 24;
constexpr Vec2 altar_reach{116, 80};
constexpr double altar_opening_speed = 2;
constexpr double altar_pitch = 1.2;

// ---- What the items grant ----

template <int Ability>
void grant_ability(Game& game) {
    // The bit joins those already held, so granting an ability twice changes nothing.
    game.progress.abilities |= Ability;
}

void grant_cooler(Game& game) {
    game.progress.rocket_cost = rocket_cost_cooled;
    UI_rearrange(game);
}

void grant_larger_gun(Game& game) {
    game.progress.gunEquip |= gun_mod::larger_gun;
}

void grant_health(Game& game) {
    // The maximum rises first and health is then filled up to it: a maximum of 5 becomes 6, and
    // current health is 6 however low it was.
    game.run.cur_hp = ++game.progress.max_hp;
}

/// A pickup that is no more than a grant and a scene.
template <void (*Grant)(Game&), const Script& Scene>
struct Item : obj_orb {
    void grant() override { Grant(game()); }
    const Script& getquest() const override { return Scene; }
};

using obj_bigshot_orb = Item<grant_larger_gun, qu_bigshot>;
using obj_dash_orb = Item<grant_ability<ability::dash>, qu_dash>;
using obj_djump_orb = Item<grant_ability<ability::spin_jump>, qu_doublejump>;
using obj_health_upgrade = Item<grant_health, qu_health>;
using obj_orb_cooler = Item<grant_cooler, qu_cooler>;
using obj_orb_rocket = Item<grant_ability<ability::rockets>, qu_rocket>;

struct obj_decoder_orb : obj_orb {
    void grant() override { game().progress.decoder_complete = true; }
    const Script& getquest() const override { return qu_decoder; }
    SoundId room_song() const override { return snd_log_computer_loop; }
};

/// A colour cartridge.
struct obj_vhs_orb : obj_orb {
    int palette_id = first_cartridge;

    /// It is named only now, as its area may hold other cartridges.
    void grant() override {
        game().run.palette_to_unlock = palette_id;
        if (auto* quest = game().first<obj_controller>()) {
            quest->palette_desc = loc_read_line(game(), palette_names_line + palette_id);
        }
    }
    const Script& getquest() const override { return qu_vhs0; }
};

/// The level editor lists half of the palettes, and reaches the rest by mirroring the cartridge.
template <int Palette>
void choose_palette(obj_vhs_orb& cartridge) {
    cartridge.palette_id = Palette;
    // A mirrored cartridge stands for the palette seven further on: 2 becomes 9, and 8 becomes 15.
    // From 9 upward the mirroring is ignored. The scale goes back to 1 so that the cartridge is
    // not left reversed.
    if (Palette < first_cartridge + cartridges_in_editor && cartridge.x_scale < 0) {
        cartridge.palette_id += cartridges_in_editor;
        cartridge.x_scale = 1;
    }
}

// The fold registers one method for each number in the sequence. Nth starts at 0, so the first
// name is choose_palette_2.
template <int... Nth>
void add_palette_methods(Catalogue& catalogue, std::integer_sequence<int, Nth...> /*cartridges*/) {
    (catalogue.method("choose_palette_" + std::to_string(first_cartridge + Nth),
                      choose_palette<first_cartridge + Nth>),
     ...);
}

// ---- The altar ----

/// A pedestal whose pod opens as the player comes near.
struct obj_item_altar : ACTOR {
    enum class State { closed, opening, open };

    State state = State::closed;
    Ref<obj_wall> topper;

    void create() override {
        depth = altar_depth;
        topper = create_hidden_wall(game(), position());
        // The hidden wall gets the shape of the altar's top from this mask in place of its own.
        topper->mask = spr_item_altar_topmask;
    }

    void tick() override {
        if (state == State::opening) {
            animate_actor();
        } else if (state == State::closed && player_is_near()) {
            start_opening();
        }
    }

    void animation_end() override {
        // Only the end of the opening animation counts, so the pod opens once and stays open.
        if (state != State::opening) return;
        state = State::open;
        show(spr_item_altar_open, 0);
    }

    bool player_is_near() const {
        const auto* player = game().first<obj_player>();
        // The middle lies 24 pixels from x, on the side that the altar faces. A mirrored altar at
        // x 200 has it at 176, so a player between 60 and 292 is near, if also less than 80 pixels
        // away in height.
        return player && std::abs(player->x - (x + altar_middle * x_scale)) < altar_reach.x &&
               std::abs(player->y - y) < altar_reach.y;
    }

    void start_opening() {
        if (topper) topper->x_scale = x_scale;
        state = State::opening;
        show(spr_item_altar_opening, altar_opening_speed);
        frame = 0;
        game().play_sound(ItemDoorOpen, sound_priority, altar_pitch);
    }
};

}  // namespace

void obj_orb::create() {
    depth = pickup_depth;
    frame_speed = glint_speed;
    // The item stays hidden until room_start() has looked through the list, so one that was
    // already taken never shows.
    visible = false;
}

void obj_orb::room_start() {
    // With dump_tool set the item is neither shown nor removed, whatever the list says.
    if (game().run.dump_tool) return;
    const std::vector<std::string>& taken = game().progress.getlist;
    // An item without a uid cannot be looked up, so it appears again on every visit.
    if (uid && std::find(taken.begin(), taken.end(), std::to_string(*uid)) != taken.end()) {
        remove();
    } else {
        visible = true;
    }
}

void obj_orb::collision(Instance& /*player*/) {
    // A taken item is hidden but not removed here, so the player may go on touching it. This check
    // keeps the grant, the list entry and the count to one each.
    if (!gettable) return;
    // The grant comes before the scene is set, because a cartridge fills in the palette's name
    // here.
    grant();
    ability_update(game());
    scr_flash(game(), flash_speed, flash_repeats);
    enter_in_getlist();
    qu_set(game(), getquest());
    game().play_sound(ItemFanfare, sound_priority);
    gettable = false;
    visible = false;
    ++game().progress.items_collected;
}

SoundId obj_orb::room_song() const {
    return mu_item_room;
}

const Script& obj_orb::getquest() const {
    // This is the scene of a plain obj_orb; the items above replace it with their own.
    return qu_doublejump;
}

void obj_orb::enter_in_getlist() {
    // The number is stored as text, the form in which room_start() compares it.
    if (uid) game().progress.getlist.push_back(std::to_string(*uid));
}

SoundId obj_temp_waterdrainer::room_song() const {
    return mu_pump_room;
}

void obj_temp_waterdrainer::step() {
    const auto* treadmill = game().first<obj_treadmill_locker>();
    // Locking the treadmill sets this off, without any contact with the player.
    if (treadmill && treadmill->locked) drain();
}

void obj_temp_waterdrainer::drain() {
    remove();
    // This way round collision() grants nothing and leaves items_collected alone, but the entry
    // lets obj_orb::room_start() remove the object on a later visit.
    enter_in_getlist();
    qu_set(game(), "qu_waterdrain");
}

bool is_item_room(const Game& game) {
    return game.exists<obj_item_altar>();
}

void add_pickups(Catalogue& catalogue) {
    catalogue.object<obj_orb, SongCarrier>("obj_orb").collides_with = {kind<obj_player>};
    catalogue.object<obj_bigshot_orb, obj_orb>("obj_bigshot_orb");
    catalogue.object<obj_dash_orb, obj_orb>("obj_dash_orb");
    catalogue.object<obj_decoder_orb, obj_orb>("obj_decoder_orb");
    catalogue.object<obj_djump_orb, obj_orb>("obj_djump_orb");
    catalogue.object<obj_health_upgrade, obj_orb>("obj_health_upgrade");
    catalogue.object<obj_orb_cooler, obj_orb>("obj_orb_cooler");
    catalogue.object<obj_orb_rocket, obj_orb>("obj_orb_rocket");
    catalogue.object<obj_temp_waterdrainer, obj_orb>("obj_temp_waterdrainer");
    catalogue.object<obj_vhs_orb, obj_orb>("obj_vhs_orb");
    catalogue.object<obj_item_altar, ACTOR>("obj_item_altar");
    // The sequence is as long as the number of palettes from first_cartridge on, so the last
    // method chooses palette_count - 1.
    add_palette_methods(catalogue,
                        std::make_integer_sequence<int, palette_count - first_cartridge>());
}
