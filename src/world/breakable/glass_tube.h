#pragma once

#include <array>

#include "world/breakable/rock.h"
#include "world/liquid.h"

/// A tank of liquid two cells wide and four tall, placed by its top left cell. Its solids and its
/// liquid are instances of their own, which whoever moves it must move too.
struct GlassTube : ACTOR {
    static constexpr int broken_frame = 2;

    Ref<obj_wall2> sidewall_a;
    Ref<obj_wall2> sidewall_b;
    Ref<obj_wall> top;
    Ref<obj_wall> bottom;
    std::array<Ref<obj_lavatop>, 6> water;  ///< Row by row.
    int bubble_timer = 0;                   ///< Times the drips too, once it is broken.

    void create() override;
    void tick() override;

    bool intact() const { return same(iindex, 0); }
    bool broken() const { return same(iindex, broken_frame); }
    void shatter();

protected:
    void build_sides();
    void fill(Kind surface, Kind deep);
    /// Takes away its sides and its liquid without a sound.
    void empty();
    /// One tick of `bubble_timer`. True when a bubble or a drip is due.
    bool trickle_due();
    virtual bool drips() const { return true; }

private:
    void feel_hits();

    std::array<int, 2> open_hp_old_{};
};

/// Holds water, and sometimes a specimen. Once broken it stays so for good.
struct obj_lab_tube : GlassTube {
    bool inactive = false;  ///< Freezes it.

    void create() override;
    void room_start() override;
    void tick() override;
    void on_remove() override;

protected:
    bool drips() const override { return !touches_water(); }
};

/// Holds lava. It is whole again on every visit until the kilns have been cooled.
struct obj_hot_tube : GlassTube {
    void create() override;
    void room_start() override;
};

/// Whether it was broken on an earlier visit. If not, its breaking will be recorded.
bool check_tube_state(obj_lab_tube& tube);
void process_break_lab_tube(obj_lab_tube& tube);

bool hot_tubes_are_broken(const Game& game);
/// A door trigger: yes once every hot tube is broken.
bool scr_door_trigger_lavatubes(Game& game, bool override_enemy_destroy);
