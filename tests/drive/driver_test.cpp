/*
 * Runs scripts of commands against a toy game and checks pictures, state, errors and exit status.
 * The toy's fountain turns keys and mouse buttons into sparks, so counting sparks and their
 * starting points shows which input reached the game and for how many frames. The host belongs to
 * the driver and outlasts a restart, which makes a new engine on it.
 */
#include "drive/driver.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "drive/command_line.h"

namespace drive {
namespace {

using namespace platform;

constexpr SpriteId spr_spark("spark");

// Direction and rotation come from the engine's random numbers, so the picture depends on the
// seed. The starting point is kept because the motion carries the spark away from it.
struct Spark : Instance {
    Vec2 start;

    void room_start() override { alpha = 0.5; }
    void create() override {
        start = position();
        motion = {.direction = engine().random.real(0, 360), .speed = 1, .gravity = 0.05};
        rotation = engine().random.real(0, 360);
    }
};

/// Throws sparks while the right arrow is held. F1 restarts and Escape quits.
struct Fountain : Instance {
    void key_held(Key key) override {
        if (key == keys::right) engine().create<Spark>(position());
    }
    void key_pressed(Key key) override {
        if (key == keys::function(1)) engine().restart();
        if (key == keys::escape) engine().quit();
    }
    // Left with the host, so it can still be read after this engine has been replaced.
    void game_end() override { engine().host.messages.emplace_back("ended"); }
    /// A spark where the left button is pressed; while the right one is held, a spark each frame.
    void mouse_pressed(MouseButton button) override {
        if (button == MouseButton::left) engine().create<Spark>(engine().host.input.pointer);
    }
    void mouse_held(MouseButton button) override {
        if (button == MouseButton::right) engine().create<Spark>(engine().host.input.pointer);
    }
};

// The names given here are the ones that the spawn command and the state's counts use. The window
// is twice the canvas, which is why a shot measures 128 by 96.
std::unique_ptr<Engine> make_toy(Host& host) {
    host.sprites.cut("spark", Image({5, 3}, colors::white), {0, 0, 5, 3});
    Blueprint blueprint{
        .scenes = {{.name = "yard", .size = {64, 48}, .placements = {{kind<Fountain>, {32, 24}}}}},
        .canvas_size = {64, 48},
        .window_size = {128, 96}};
    blueprint.types.add<Fountain, Instance>("fountain");
    blueprint.types.add<Spark, Instance>("spark", spr_spark);
    return std::make_unique<Engine>(host, std::move(blueprint));
}

std::string play(Driver& driver, const std::string& text) {
    std::istringstream script(text);
    std::ostringstream output;
    driver.run_script(script, output);
    return output.str();
}

TEST(Driver, TheSameSeedAndKeysGiveTheSamePicture) {
    const TemporaryFolder folder;
    const auto picture = [&](const std::string& seed) {
        Driver driver(make_toy, {});
        // The restart follows the seed, so the sparks are thrown by an engine made after the seed
        // was set.
        play(driver, "seed " + seed +
                         "\npress f1\nhold right\nwait 20\nrelease right\nwait 3\nshot " +
                         folder / "shot.png");
        std::ostringstream bytes;
        bytes << std::ifstream(folder / "shot.png").rdbuf();
        return bytes.str();
    };
    EXPECT_EQ(picture("7"), picture("7"));
    EXPECT_NE(picture("7"), picture("8"));
    EXPECT_EQ(Image::load_png(folder / "shot.png").size(), (Size{128, 96}));
}

TEST(Driver, StateTellsWhatTheCommandsDidAndWhatTheGameAdds) {
    Driver driver(make_toy, {});
    driver.add_command("idle",
                       [](Driver& self, Arguments& words) { self.wait(10 * words.count("n")); });
    driver.add_to_state(
        [](Engine& engine, Json& state) { state["alpha"] = engine.first<Spark>()->alpha; });
    // Idling twice 10 frames and a press of two make frame 22. One spark is spawned and one comes
    // from the frame in which the key is down. The comment, the blank line and the carriage return
    // are passed over.
    EXPECT_EQ(play(driver, "# A comment\n\nidle 2\nspawn spark 1 -2.5\r\npress right\nstate"),
              R"({"alpha":0.5,"counts":{"fountain":1,"spark":2},"frame":22,"scene":"yard"})"
              "\n");
}

TEST(Driver, ARestartMakesANewEngineAndQuittingStopsTheFrames) {
    Driver driver(make_toy, {});
    play(driver, "press right\npress f1");
    EXPECT_EQ(driver.engine().frame_number(), 1);
    EXPECT_FALSE(driver.engine().exists<Spark>());
    play(driver, "press escape\nwait 10");
    EXPECT_FALSE(driver.wait_until([] { return false; }, 10));
    // The driver counts on across the restart: two frames for each of the first two presses and
    // one for Escape, which stops the rest. The new engine's own count began again.
    EXPECT_EQ(driver.state()["frame"], 5);
    EXPECT_EQ(driver.state()["quit"], true);
    // One message from the game that was restarted and one from the game that quit.
    EXPECT_EQ(driver.host().messages.size(), 2U);
}

TEST(Driver, TheMouseIsPointedAndClickedInCanvasPixels) {
    Driver driver(make_toy, {});
    play(driver,
         "mouse 12 30\nclick\nmouse 40 5\nhold mouse right\nwait 3\nrelease mouse right\nwait 2");
    std::vector<Vec2> sparks;
    for (const Spark& spark : driver.engine().all<Spark>()) sparks.push_back(spark.start);
    // The click gives one spark and the three held frames one each; the two frames after the
    // release add none.
    EXPECT_EQ(sparks, (std::vector<Vec2>{{12, 30}, {40, 5}, {40, 5}, {40, 5}}));
}

TEST(Driver, ABadLineIsToldByItsNumber) {
    Driver driver(make_toy, {});
    for (const std::string line :
         {"jump", "wait", "wait -1", "wait 1.5", "wait 99999999999", "wait 1 2", "hold thumb",
          "hold mouse thumb", "click 2", "mouse 3", "spawn unicorn 0 0", "spawn spark 0 nan",
          "shot /no/such/folder/shot.png"}) {
        try {
            play(driver, "wait 1\n" + line);
            ADD_FAILURE() << line;
        } catch (const CommandError& error) {
            EXPECT_TRUE(std::string(error.what()).starts_with("line 2: ")) << error.what();
        }
    }
}

TEST(Driver, OnlyAThrowawaySaveAreaGoesWithIt) {
    const TemporaryFolder kept;
    for (const std::string& saves : {kept.path(), std::string()}) {
        std::string file;
        {
            Driver driver(make_toy, {.saves = saves});
            ASSERT_TRUE(driver.host().files.write("note", "purr"));
            // Copied out because the driver is gone when the file is looked for; its destructor is
            // what removes a throwaway folder.
            file = driver.host().options.save_folder + "/note";
        }
        EXPECT_EQ(std::filesystem::exists(file), !saves.empty());
    }
}

TEST(Driver, TheCommandLineGivesAStatus) {
    const TemporaryFolder folder;
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before it is run.
    std::ofstream(folder / "good") << "wait 1\n";
    std::ofstream(folder / "bad") << "wait\n";
    const auto status = [](const std::vector<std::string>& arguments) {
        return run_command_line(arguments, make_toy, [](Driver&) {});
    };
    EXPECT_EQ(status({"--saves", folder.path(), folder / "good"}), 0);
    EXPECT_NE(status({folder / "bad"}), 0);
    EXPECT_NE(status({folder / "missing"}), 0);
    // A folder where a script is expected has to fail too, as does an option without its value
    // below.
    EXPECT_NE(status({folder.path()}), 0);
    EXPECT_NE(status({"--saves"}), 0);
}

}  // namespace
}  // namespace drive
