#pragma once

// The platform's vocabulary, which all of the game speaks.

#include "platform/engine.h"
#include "platform/objects/ref.h"
#include "platform/objects/routine.h"

namespace colors = platform::colors;
namespace keys = platform::keys;

using platform::Align;
using platform::along;
using platform::Box;
using platform::Color;
using platform::direction;
using platform::distance;
using platform::FontId;
using platform::Graphics;
using platform::Image;
using platform::Instance;
using platform::Key;
using platform::Kind;
using platform::kind;
using platform::Look;
using platform::radians;
using platform::Rect;
using platform::Ref;
using platform::Routine;
using platform::same;
using platform::Size;
using platform::SoundId;
using platform::SpriteId;
using platform::Vec2;
using platform::Voice;

/// The routine that does nothing.
inline constexpr Routine scr_none;

inline constexpr int cell_size = 16;
inline constexpr int screen_width = 304;
inline constexpr int screen_height = 192;
/// The play view shows this much beyond a screen on every side, under the border.
inline constexpr int view_margin = 2;
inline constexpr Size play_view_size{screen_width + 2 * view_margin,
                                     screen_height + 2 * view_margin};
/// The play view with the HUD's margins round it.
inline constexpr Size canvas_size{426, 240};
inline constexpr int window_scale = 3;
inline constexpr Size play_window{canvas_size.width * window_scale,
                                  canvas_size.height* window_scale};
/// For the logos, the ending and the editors.
inline constexpr Size plain_window{1280, 720};

inline constexpr int full_speed = 60;  ///< Frames a second.
inline constexpr int slow_motion = 30;
