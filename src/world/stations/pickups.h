#pragma once

#include "core/quest.h"
#include "world/area/area_sound.h"

/// The family of things that are collected once in a game. Its scene does the saving.
struct obj_orb : SongCarrier {
    bool gettable = true;

    void create() override;
    void room_start() override;
    void collision(Instance& player) override;
    void draw() override { Instance::draw(); }
    SoundId room_song() const override;

protected:
    virtual void grant() {}
    virtual const Script& getquest() const;
    void enter_in_getlist();
};

/// Marks a pump that has yet to run. No touch collects it.
struct obj_temp_waterdrainer : obj_orb {
    void step() override;
    void collision(Instance& /*player*/) override {}
    SoundId room_song() const override;

    /// Its room's treadmill has locked: it goes for good, and the water falls.
    void drain();
};
