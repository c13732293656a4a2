#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/display.h"
#include "platform/graphics/graphics.h"
#include "platform/host/host.h"
#include "platform/objects/stage.h"
#include "platform/random.h"

namespace platform {

struct Scene {
    struct Placement {
        Kind kind;
        Vec2 at;
    };

    std::string name;
    Size size;
    Size view_size;  ///< Of view 0, which starts at (0, 0). Empty: the scene's size.
    std::vector<Placement> placements;
};

/// What a game is made of.
struct Blueprint {
    ObjectTypes types;
    std::vector<Scene> scenes;  ///< In order; the game starts in the first.
    Size canvas_size;           ///< Also the interface layer's, until the game changes them.
    Size window_size;
};

/// One run of a game: its instances, its scene, its picture and its clock.
class Engine : public Stage {
public:
    /// The first scene is entered at the start of the first frame.
    Engine(Host& machine, Blueprint blueprint);
    virtual ~Engine();

    Host& host;
    Files& files = host.files;
    Sprites& sprites = host.sprites;
    Audio& audio = host.audio;
    Input& input = host.input;
    const Log& log = host.log;
    Graphics graphics{host.sprites, host.fonts};
    Display display;
    Random random;
    int frames_per_second = 60;  ///< 30 or 60.

    /// One update and its one drawing: host events and file completions; previous positions;
    /// begin-step; timers; key and mouse events; step; motion; collision events; end-step; the
    /// three drawing passes; the three interface passes; frames and animation-end; freeing; a scene
    /// change.
    void run_frame();
    std::int64_t frame_number() const;
    /// Since the start. With no window it counts frames.
    double milliseconds() const;

    const ObjectTypes& types() const;
    /// The mouse, in the scene, through view 0.
    Vec2 pointer() const;

    const Scene& scene() const;
    bool in_scene(std::string_view name) const { return scene().name == name; }
    /// At the end of the frame: every instance's `room_end`; all but the persistent ones are
    /// discarded; the scene's own are created; every instance's `room_start`.
    void go_to(std::string_view scene_name);
    void go_to_next_scene();

    /// After this frame, whoever runs the engine makes a new one, or stops.
    void restart();
    void quit();
    bool restart_requested() const;
    bool quit_requested() const;
    /// For whoever runs the engine: every instance's `game_end`, and all sound stops.
    void finish();
};

using EngineFactory = std::function<std::unique_ptr<Engine>(Host&)>;

}  // namespace platform
