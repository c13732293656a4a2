#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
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
    /// Runs after the placements are created and before any `room_start`.
    void (*set_up)(Engine&) = nullptr;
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
    /// change. It also starts the input's frame and moves sound on.
    void run_frame();
    /// How many frames have been completed.
    std::int64_t frame_number() const { return frame_number_; }
    /// Since the start. With no window it counts frames.
    double milliseconds() const;

    /// The mouse, in the scene, through view 0.
    Vec2 pointer() const;

    const std::vector<Scene>& scenes() const { return scenes_; }
    const Scene& scene() const { return scenes_[scene_]; }
    bool in_scene(std::string_view name) const { return scene().name == name; }
    /// At the end of the frame: every instance's `room_end`; all but the persistent ones are
    /// discarded; the scene's own are created; every instance's `room_start`. The views start
    /// afresh. Both throw std::logic_error when there is no such scene.
    void go_to(std::string_view scene_name);
    void go_to_next_scene();

    /// Asks for the instances' spare memory that a burst of reading or building has left behind
    /// to go back to the heap at the start of the next frame, which is seldom a heavy one, for
    /// whatever is read or built next. A change of scene asks for it by itself.
    void give_back_memory_soon() { give_back_memory_ = true; }

    /// After this frame, whoever runs the engine makes a new one, or stops.
    void restart() { restart_requested_ = true; }
    void quit() { quit_requested_ = true; }
    bool restart_requested() const { return restart_requested_; }
    bool quit_requested() const { return quit_requested_; }
    /// For whoever runs the engine: every instance's `game_end`, and all sound stops.
    void finish();

private:
    void deliver_host_events();
    void deliver_input();
    void draw_view();
    void draw_scene(Image& image);
    void draw_interface();
    void leave_scene();
    void enter_scene(std::size_t index);

    std::vector<Scene> scenes_;
    std::size_t scene_ = 0;
    std::optional<std::size_t> next_scene_;
    Image view_image_;  ///< View 0 before it is stretched onto the canvas.
    std::int64_t frame_number_ = 0;
    double start_time_;        ///< In seconds, on the system's steady clock.
    double counted_time_ = 0;  ///< In seconds: the lengths of the completed frames.
    bool pad_connected_ = false;
    bool restart_requested_ = false;
    bool quit_requested_ = false;
    bool give_back_memory_ = false;
    /// Until the pictures of the scene left behind are let go; none when no scene was left.
    std::optional<int> frames_until_sweep_;
};

using EngineFactory = std::function<std::unique_ptr<Engine>(Host&)>;

}  // namespace platform
