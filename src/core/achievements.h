#pragma once

#include <string_view>

#include "core/game.h"

inline constexpr std::string_view ACH_REPEATER = "ACH_REPEATER";
inline constexpr std::string_view ACH_HOPPER = "ACH_HOPPER";
inline constexpr std::string_view ACH_RATS = "ACH_RATS";
inline constexpr std::string_view ACH_WATER = "ACH_WATER";
inline constexpr std::string_view ACH_MOUSTACHE = "ACH_MOUSTACHE";
inline constexpr std::string_view ACH_LAVA = "ACH_LAVA";
inline constexpr std::string_view ACH_SEQUENCE = "ACH_SEQUENCE";
inline constexpr std::string_view ACH_VENTS = "ACH_VENTS";
inline constexpr std::string_view ACH_COMPLETE = "ACH_COMPLETE";
inline constexpr std::string_view ACH_100PCT = "ACH_100PCT";
inline constexpr std::string_view ACH_DANGER = "ACH_DANGER";
inline constexpr std::string_view ACH_SPEEDRUN = "ACH_SPEEDRUN";

/// Unlocks an achievement at the store. While the store cannot take it, it is lost.
void achievement_set(Game& game, std::string_view id);

/// Says in the debug output how far the store has come, if its user is logged on.
void log_store_status(const Game& game);
