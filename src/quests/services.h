#pragma once

// What the quests offer to the folders before them: the scripts that objects start or test for.

#include "core/quest.h"

/// The suit's first scene. The station that seats the cat leaves control with it.
extern const Script qu_001;

// ---- A pickup's scene. The pickup has already granted its item ----

extern const Script qu_bigshot;
extern const Script qu_cooler;
extern const Script qu_dash;
extern const Script qu_decoder;
extern const Script qu_doublejump;
extern const Script qu_health;
extern const Script qu_rocket;
extern const Script qu_vhs0;

// ---- What the main console and the terminals have to say ----

extern const Script qu_bigpc_allclear;
extern const Script qu_bigpc_decoder_quest;
extern const Script qu_bigpc_notclear;
extern const Script qu_bigpc_notclear_short;

extern const Script qu_log_0;
extern const Script qu_log_1;
extern const Script qu_log_3;
extern const Script qu_log_4;
extern const Script qu_log_5;
extern const Script qu_log_6;
extern const Script qu_log_7;

// ---- A boss's scenes, which its damage target starts ----

extern const Script qu_boss1_intro;
extern const Script qu_boss1_outro;
/// Started by the submarine's wreck.
extern const Script qu_boss2_ending;
/// Started by the vent boss's lock doors as they shut.
extern const Script qu_ventboss_intro;
extern const Script qu_ventboss_outro;
/// Started by the pod room's doors once they have shut; the pod's arrival moves it on.
extern const Script qu_finalboss1_intro;
/// Started by the pod's wreck.
extern const Script qu_finalboss1_outro;
/// Started by the duel room's doors once they have shut.
extern const Script qu_finalboss2_intro;
/// Started by the copy's defeat; it waits for his beam to end.
extern const Script qu_finalboss2_outro;

/// The mouse stands ready for the vent boss's intro at the foot of its arena, facing left.
void place_waiting_pilot(Game& game);
/// The mouse who steers the pod, standing at stage right before the pod room's scene; at that
/// depth. Nothing happens if it is there already.
void place_pod_pilot(Game& game, double depth);
