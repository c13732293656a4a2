#include "platform/engine.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <stdexcept>
#include <utility>

#include "platform/objects/mask.h"

namespace platform {
namespace {

/// How long a scene runs before the pictures that only the scene before it drew are let go.
constexpr int scene_settling_frames = 120;
/// How often the pictures held are weighed against their budget.
constexpr std::int64_t frames_between_picture_sweeps = 120;
/// What the pictures read from files may hold together before those that have not been drawn
/// since the last look are let go. A scene of the story shows one picture after another, and
/// without a bound it would hold them all to its end. About what the first areas draw, so that
/// the later ones, which draw more, do not hold more as the game goes on.
constexpr std::size_t picture_budget_bytes = std::size_t{2} << 20;

double steady_seconds() {
    const auto now = std::chrono::steady_clock::now();
    return std::chrono::duration<double>(now.time_since_epoch()).count();
}

Rect port_of(const View& view, const Image& canvas) {
    return view.port.width > 0 && view.port.height > 0 ? view.port : canvas.bounds();
}

double ratio(int length, int to_length) {
    return to_length > 0 ? static_cast<double>(length) / to_length : 0;
}

void draw_stretched(Graphics& graphics, const Image& source, Image& onto, Rect area) {
    const auto target = graphics.draw_to(onto);
    graphics.image(source, Vec2(area.x, area.y),
                   Look{.x_scale = ratio(area.width, source.width()),
                        .y_scale = ratio(area.height, source.height())});
}

/// Tells the listeners of each button that is in some state: held, pressed or released.
template <class Button>
void announce(const Buttons<Button>& buttons, int count,
              bool (Buttons<Button>::*in_state)(Button) const, Members<Instance> listeners,
              void (Instance::*handler)(Button)) {
    // Taken once, so that an instance made on one button's account hears nothing of the next.
    const auto first = listeners.begin();
    if (first == listeners.end()) return;
    for (int index = 0; index < count; ++index) {
        const auto button = static_cast<Button>(index);
        if (!(buttons.*in_state)(button)) continue;
        for (auto each = first; each != listeners.end(); ++each) {
            if ((*each).active()) ((*each).*handler)(button);
        }
    }
}

}  // namespace

Engine::Engine(Host& machine, Blueprint blueprint)
    : Stage(*this, machine.sprites, std::move(blueprint.types)),
      host(machine),
      scenes_(std::move(blueprint.scenes)),
      start_time_(steady_seconds()) {
    if (scenes_.empty()) throw std::logic_error("A game needs a scene to start in");
    display.canvas = Image(blueprint.canvas_size, colors::black);
    display.interface_layer = display.canvas;
    display.window_size = blueprint.window_size;
}

// The instances go first, so that their destructors still find the engine whole. What a derived
// class adds to it has gone by then.
Engine::~Engine() {
    for (Instance* instance : everything()) discard(*instance);
    free_removed();
}

void Engine::run_frame() {
    if (frame_number_ % frames_between_picture_sweeps == frames_between_picture_sweeps - 1) {
        sprites.release_unasked_beyond(picture_budget_bytes);
    }
    if (std::exchange(give_back_memory_, false)) Instance::free_spare_memory();
    input.begin_frame();
    if (frame_number_ == 0) enter_scene(0);
    deliver_host_events();

    remember_positions();
    for (Instance& instance : listeners(Event::begin_step)) instance.begin_step();
    run_timers();
    deliver_input();
    for (Instance& instance : listeners(Event::step)) instance.step();
    apply_motion();
    raise_collisions();
    for (Instance& instance : listeners(Event::end_step)) instance.end_step();

    draw_view();
    draw_interface();
    // So that the window need look only at what the frame drew.
    graphics.tell_recolored(display.interface_layer, display.layer_changes);
    animate();
    free_removed();

    if (const auto next = std::exchange(next_scene_, std::nullopt)) {
        leave_scene();
        enter_scene(*next);
        give_back_memory_soon();
        frames_until_sweep_ = scene_settling_frames;
    } else if (frames_until_sweep_ && --*frames_until_sweep_ == 0) {
        // By now the new scene has drawn what it shows, and what the old one drew and this one
        // has not, such as the story's pictures once play has begun, can go.
        frames_until_sweep_.reset();
        sprites.release_unasked();
        give_back_memory_soon();
    }

    const double frame_length = 1.0 / frames_per_second;
    audio.advance(frame_length);
    counted_time_ += frame_length;
    ++frame_number_;
}

void Engine::finish() {
    for (Instance& instance : listeners(Event::game_end)) instance.game_end();
    audio.stop_all();
    input.pad.rumble = 0;
}

// ---- Time and events ----

double Engine::milliseconds() const {
    return 1000 * (host.options.realtime ? steady_seconds() - start_time_ : counted_time_);
}

void Engine::deliver_host_events() {
    if (std::exchange(pad_connected_, input.pad.connected) != input.pad.connected) {
        for (Instance& instance : listeners(Event::gamepad_changed)) {
            instance.gamepad_changed(pad_connected_);
        }
    }
    for (const FileCompletion& completion : files.take_completions()) {
        for (Instance& instance : listeners(Event::file_completed)) {
            instance.file_completed(completion);
        }
    }
}

void Engine::deliver_input() {
    using Keyboard = Buttons<Key>;
    const auto keyboard = [&](auto in_state, Event event, auto handler) {
        announce(input.keyboard, keys::count, in_state, listeners(event), handler);
    };
    keyboard(&Keyboard::held, Event::key_held, &Instance::key_held);
    keyboard(&Keyboard::pressed, Event::key_pressed, &Instance::key_pressed);
    keyboard(&Keyboard::released, Event::key_released, &Instance::key_released);

    using Mouse = Buttons<MouseButton>;
    const auto mouse = [&](auto in_state, Event event, auto handler) {
        constexpr int buttons = static_cast<int>(MouseButton::middle) + 1;
        announce(input.mouse, buttons, in_state, listeners(event), handler);
    };
    mouse(&Mouse::held, Event::mouse_held, &Instance::mouse_held);
    mouse(&Mouse::pressed, Event::mouse_pressed, &Instance::mouse_pressed);
    mouse(&Mouse::released, Event::mouse_released, &Instance::mouse_released);
}

// ---- The picture ----

void Engine::draw_view() {
    display.canvas.fill_around(colors::black, std::exchange(display.covered, {}));
    // Otherwise the game paints every pixel of the layer, and clearing it would only cost time.
    if (display.draws_canvas) display.interface_layer.fill(colors::black);

    const View& view = display.views[0];
    const Size size{view.width, view.height};
    const Rect port = port_of(view, display.canvas);
    if (!view.visible) {
        Image nowhere;  // Drawing changes state, so its passes run all the same.
        draw_scene(nowhere);
    } else if (const std::shared_ptr<Image> target = view.target.lock()) {
        target->fill(colors::black);
        draw_scene(*target);
    } else if (size == display.canvas.size() && port == display.canvas.bounds()) {
        draw_scene(display.canvas);
    } else {
        if (view_image_.size() != size) view_image_ = Image(size);
        view_image_.fill(colors::black);
        draw_scene(view_image_);
        draw_stretched(graphics, view_image_, display.canvas, port);
    }
}

void Engine::draw_scene(Image& image) {
    // Read anew for each pass, because the one before may have moved the view.
    const auto corner = [&] { return Vec2{display.views[0].x, display.views[0].y}; };
    {
        const auto target = graphics.draw_to(image, corner());
        run_by_depth(Event::draw_begin, &Instance::draw_begin);
    }
    {
        const auto target = graphics.draw_to(image, corner());
        const Vec2 slack{2, 2};  // For a picture and a view that round in opposite directions.
        const Vec2 size(image.width(), image.height());
        draw_instances(pixels_between(corner() - slack, corner() + size + slack));
    }
    const auto target = graphics.draw_to(image, corner());
    run_by_depth(Event::draw_end, &Instance::draw_end);
}

void Engine::draw_interface() {
    Image& layer = display.interface_layer;
    if (display.draws_canvas) draw_stretched(graphics, display.canvas, layer, layer.bounds());
    const auto target = graphics.draw_to(layer);
    run_by_depth(Event::interface_begin, &Instance::interface_begin);
    run_by_depth(Event::interface, &Instance::interface);
    run_by_depth(Event::interface_end, &Instance::interface_end);
}

Vec2 Engine::pointer() const {
    const View& view = display.views[0];
    const Image& canvas = display.canvas;
    const Image& layer = display.interface_layer;
    const Rect port = port_of(view, canvas);
    const Vec2 on_canvas{input.pointer.x * ratio(canvas.width(), layer.width()),
                         input.pointer.y * ratio(canvas.height(), layer.height())};
    return {view.x + (on_canvas.x - port.x) * ratio(view.width, port.width),
            view.y + (on_canvas.y - port.y) * ratio(view.height, port.height)};
}

// ---- Scenes ----

void Engine::go_to(std::string_view scene_name) {
    const auto found = std::ranges::find(scenes_, scene_name, &Scene::name);
    if (found == scenes_.end()) {
        throw std::logic_error(fmt::format("There is no scene \"{}\"", scene_name));
    }
    next_scene_ = static_cast<std::size_t>(found - scenes_.begin());
}

void Engine::go_to_next_scene() {
    if (scene_ + 1 == scenes_.size()) {
        throw std::logic_error(fmt::format("There is no scene after \"{}\"", scene().name));
    }
    next_scene_ = scene_ + 1;
}

void Engine::leave_scene() {
    for (Instance& instance : listeners(Event::room_end)) instance.room_end();
    for (Instance* instance : everything()) {
        if (!instance->persistent) discard(*instance);
    }
    free_removed();
}

void Engine::enter_scene(std::size_t index) {
    // The title's and the story's pictures are large, and are not needed again for a long time.
    sprites.release_unasked();
    scene_ = index;
    display.covered = {};
    const Scene& entered = scene();
    const Size view_size = entered.view_size == Size{} ? entered.size : entered.view_size;
    display.views = {};
    View& view = display.views[0];
    view.width = view_size.width;
    view.height = view_size.height;
    view.visible = true;

    for (const Scene::Placement& placement : entered.placements)
        create(placement.kind, placement.at);
    if (entered.set_up) entered.set_up(*this);
    for (Instance& instance : listeners(Event::room_start)) instance.room_start();
}

}  // namespace platform
