#include "platform/files/files.h"

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <thread>

#include <gtest/gtest.h>

#include "platform/data_error.h"
#include "platform/files/disk.h"
#include "platform/host/temporary_folder.h"

namespace platform {
namespace {

using namespace std::string_literals;

struct FilesTest : testing::Test {
    TemporaryFolder root;
    Files files{root / "data", root / "saves", Files::Timing::next_frame};

    Files threaded() const { return {root / "data", root / "saves", Files::Timing::threaded}; }
};

TEST_F(FilesTest, ASavedFileHidesTheShippedOneUntilItIsRemoved) {
    ASSERT_TRUE(replace_file(root / "data/anim/walk", "shipped"));
    EXPECT_TRUE(files.exists("anim/walk"));
    EXPECT_FALSE(files.exists("anim"));

    ASSERT_TRUE(files.write("anim/walk", "edited\0"s));
    EXPECT_EQ(files.require("anim/walk"), "edited\0"s);

    EXPECT_TRUE(files.remove("anim/walk"));
    EXPECT_EQ(files.remove("anim/walk").status, FileStatus::missing);
    EXPECT_EQ(files.require("anim/walk"), "shipped");
}

TEST_F(FilesTest, MissingDiffersFromUnreadable) {
    EXPECT_EQ(files.read("map0").status, FileStatus::missing);
    EXPECT_THROW(files.require("map0"), DataError);

    std::filesystem::create_directories(root / "saves/map0");
    EXPECT_EQ(files.read("map0").status, FileStatus::failed);
    EXPECT_EQ(files.write("map0", "x").status, FileStatus::failed);
}

TEST_F(FilesTest, NoNameLeavesTheArea) {
    ASSERT_TRUE(replace_file(root / "private", "kept"));
    ASSERT_TRUE(files.write("default/a", ""));
    for (const std::string& name :
         {"../private"s, "default/../../private"s, root / "private", "..\0/x"s, ""s}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files.exists(name));
        EXPECT_EQ(files.read(name).status, FileStatus::failed);
        EXPECT_EQ(files.write(name, "lost").status, FileStatus::failed);
        EXPECT_EQ(files.remove(name).status, FileStatus::failed);
    }
    files.request_save("../../private", "lost");
    EXPECT_FALSE(files.take_completions().at(0).result);
    EXPECT_EQ(read_file(root / "private").bytes, "kept");
}

TEST_F(FilesTest, RequestsCompleteOnceAtTheNextFrame) {
    const RequestId early = files.request_load("slot");
    const RequestId save = files.request_save("slot", "one");
    const RequestId load = files.request_load("slot");

    const auto done = files.take_completions();
    ASSERT_EQ(done.size(), 3U);
    EXPECT_EQ((std::vector{done[0].id, done[1].id, done[2].id}), (std::vector{early, save, load}));
    EXPECT_EQ(done[0].result.status, FileStatus::missing);
    EXPECT_EQ(done[2].result.bytes, "one");
    EXPECT_TRUE(files.take_completions().empty());
}

TEST_F(FilesTest, TheWorkerKeepsOrderAndFinishesBeforeExit) {
    constexpr int saves = 10;
    {
        Files background = threaded();
        for (int i = 1; i <= saves; ++i) background.request_save("slot", std::to_string(i));
        while (background.take_completions().empty()) std::this_thread::yield();
    }
    EXPECT_EQ(files.read("default/slot").bytes, std::to_string(saves));
}

TEST_F(FilesTest, ASaveUnderWayDoesNotBringBackADeletedFile) {
    {
        Files background = threaded();
        background.request_save("slot", "progress");
        EXPECT_TRUE(background.remove("default/slot"));
    }
    EXPECT_FALSE(files.exists("default/slot"));
}

TEST_F(FilesTest, ASaveThatFailsIsKeptUntilTheDiskTakesIt) {
    ASSERT_TRUE(replace_file(root / "saves/default", "a file in the folder's place"));
    files.request_save("slot", "progress");
    files.request_save("deleted", "progress");
    files.request_load("slot");
    const auto done = files.take_completions();
    EXPECT_FALSE(done.at(0).result);
    EXPECT_EQ(done.at(2).result.bytes, "progress");
    EXPECT_FALSE(files.finish_saves());
    EXPECT_NE(files.remove("default/deleted").status, FileStatus::failed);

    ASSERT_TRUE(remove_file(root / "saves/default"));
    EXPECT_TRUE(files.finish_saves());
    EXPECT_EQ(read_file(root / "saves/default/slot").bytes, "progress");
    EXPECT_FALSE(files.exists("default/deleted"));
}

/// Saves a file of which only the first half fits, and exits with the request's status.
[[noreturn]] void save_onto_full_disk(Files& files, void (*when_full)(int)) {
    constexpr rlim_t room = 4096;
    const rlimit limit{room, room};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, when_full);
    files.request_save("slot", std::string(2 * room, 'n'));
    std::_Exit(static_cast<int>(files.take_completions().at(0).result.status));
}

using FilesDeathTest = FilesTest;

TEST_F(FilesDeathTest, BeingKilledHalfwayThroughASaveLeavesTheOldFile) {
    ASSERT_TRUE(files.write("default/slot", "old"));
    EXPECT_EXIT(save_onto_full_disk(files, [](int) { std::raise(SIGKILL); }),
                testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(files.read("default/slot").bytes, "old");

    // The next save clears the draft away, but not that of a game which is still running.
    const std::string living_draft = "default/slot." + std::to_string(::getppid()) + ".tmp";
    ASSERT_TRUE(files.write(living_draft, ""));
    EXPECT_TRUE(files.write("default/slot", "new"));
    EXPECT_EQ(files.read("default/slot").bytes, "new");
    EXPECT_TRUE(files.exists(living_draft));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root / "saves/default"), {}), 2);
}

TEST_F(FilesDeathTest, AFullDiskIsReportedAndLeavesOnlyTheOldFile) {
    ASSERT_TRUE(files.write("default/slot", "old"));
    EXPECT_EXIT(save_onto_full_disk(files, SIG_IGN),
                testing::ExitedWithCode(static_cast<int>(FileStatus::failed)), "");
    EXPECT_EQ(files.read("default/slot").bytes, "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root / "saves/default"), {}), 1);
}

}  // namespace
}  // namespace platform
