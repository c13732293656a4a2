/*
 * Checks how Files lays a writable save area over read-only shipped data, on real folders in a
 * temporary root. Reads, writes and removals act at once, while requested loads and saves are
 * collected through take_completions, either in next_frame timing or from a worker thread. Many
 * tests go around Files with replace_file, read_file or std::filesystem, to plant obstacles such
 * as links, pipes and abandoned drafts, or to see what truly is on the disk. The death tests at
 * the end cut a save short in a child process and look at the folder from the parent.
 */
#include "platform/files/files.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <new>
#include <set>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/data_error.h"
#include "platform/files/disk.h"
#include "platform/files/request_queue.h"
#include "platform/host/temporary_folder.h"

namespace platform {
namespace {

using namespace std::string_literals;

struct FilesTest : testing::Test {
    // Comes first because the initializer of files uses it.
    TemporaryFolder root;
    Files files{root / "data", root / "saves", Files::Timing::next_frame};

    // A second Files over the same two folders, so that files can check what the worker left
    // behind. Tests keep it in an inner block, whose end runs its destructor before they look.
    Files threaded() const { return {root / "data", root / "saves", Files::Timing::threaded}; }
};

TEST_F(FilesTest, ASavedFileHidesTheShippedOneUntilItIsRemoved) {
    ASSERT_TRUE(replace_file(root / "data/anim/walk", "shipped"));
    EXPECT_TRUE(files.exists("anim/walk"));
    // A folder does not count as a file.
    EXPECT_FALSE(files.exists("anim"));

    // The s suffix keeps the zero byte: seven bytes must be written and come back.
    ASSERT_TRUE(files.write("anim/walk", "edited\0"s));
    EXPECT_EQ(files.require("anim/walk"), "edited\0"s);

    EXPECT_TRUE(files.remove("anim/walk"));
    // Removal concerns the save area alone, so the name is missing here although the shipped file
    // can still be read under it.
    EXPECT_EQ(files.remove("anim/walk").status, FileStatus::missing);
    EXPECT_EQ(files.require("anim/walk"), "shipped");
}

TEST_F(FilesTest, CountsEachWriteAndRemovalButNoReadOrRequest) {
    ASSERT_TRUE(replace_file(root / "data/anim/walk", "shipped"));
    const std::uint64_t before = files.changes();
    ASSERT_TRUE(files.read("anim/walk"));
    // A requested save does write a file, yet the counter leaves it out.
    files.request_save("slot", "saved");
    files.request_load("slot");
    (void)files.take_completions();
    EXPECT_EQ(files.changes(), before);

    ASSERT_TRUE(files.write("anim/walk", "edited"));
    EXPECT_EQ(files.changes(), before + 1);
    std::filesystem::create_directories(root / "saves/map0");
    EXPECT_FALSE(files.write("map0", "x"));  // One that fails may still have changed something.
    EXPECT_EQ(files.changes(), before + 2);
    EXPECT_TRUE(files.remove("anim/walk"));
    EXPECT_EQ(files.changes(), before + 3);
}

TEST_F(FilesTest, MissingDiffersFromUnreadable) {
    EXPECT_EQ(files.read("map0").status, FileStatus::missing);
    EXPECT_THROW(files.require("map0"), DataError);

    // A folder at the name is neither absent nor readable, so it must not pass for a missing file.
    std::filesystem::create_directories(root / "saves/map0");
    EXPECT_EQ(files.read("map0").status, FileStatus::failed);
    EXPECT_EQ(files.write("map0", "x").status, FileStatus::failed);
}

TEST_F(FilesTest, NoNameLeavesTheArea) {
    ASSERT_TRUE(replace_file(root / "private", "kept"));
    // Makes default and default/a real, so that a name such as default/./a would reach an existing
    // file if it were let through.
    ASSERT_TRUE(files.write("default/a", ""));
    // Covers steps upwards, an absolute path, a zero byte that would cut the name to ".." in a C
    // call, and empty or dot parts.
    for (const std::string& name : {"../private"s, "default/../../private"s, root / "private",
                                    "..\0/x"s, ""s, "default/"s, "default/./a"s, "default/."s}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files.exists(name));
        EXPECT_EQ(files.read(name).status, FileStatus::failed);
        EXPECT_EQ(files.write(name, "lost").status, FileStatus::failed);
        EXPECT_EQ(files.remove(name).status, FileStatus::failed);
    }
    // Slots lie in default, one folder deeper than the save area, so it takes two steps up to
    // reach root/private.
    files.request_save("../../private", "lost");
    EXPECT_FALSE(files.take_completions().at(0).result);
    EXPECT_EQ(read_file(root / "private").bytes, "kept");
}

TEST_F(FilesTest, RequestsCompleteOnceAtTheNextFrame) {
    // Queued before the save, so it must find nothing, while the load queued after the save must
    // see "one".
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
        // All ten go to one slot, so the file's final content shows whether the order held:
        // anything but "10" means a save was lost or overtaken.
        for (int i = 1; i <= saves; ++i) background.request_save("slot", std::to_string(i));
        while (background.take_completions().empty()) std::this_thread::yield();
    }
    // The block may end with saves still waiting, since one completion is enough to leave the
    // loop; the destructor has to carry out the rest.
    EXPECT_EQ(files.read("default/slot").bytes, std::to_string(saves));
}

TEST_F(FilesTest, ASaveUnderWayDoesNotBringBackADeletedFile) {
    {
        Files background = threaded();
        background.request_save("slot", "progress");
        // The worker may or may not have written the file by now. Either way the removal must
        // succeed, and no later write may undo it.
        EXPECT_TRUE(background.remove("default/slot"));
    }
    EXPECT_FALSE(files.exists("default/slot"));
}

TEST_F(FilesTest, ASaveThatFailsIsKeptUntilTheDiskTakesIt) {
    // With a regular file where the folder belongs, each save into default fails until that file
    // is gone.
    ASSERT_TRUE(replace_file(root / "saves/default", "a file in the folder's place"));
    files.request_save("slot", "progress");
    files.request_save("deleted", "progress");
    files.request_load("slot");
    const auto done = files.take_completions();
    EXPECT_FALSE(done.at(0).result);
    // The load is answered from the save that is being kept, as the disk has nothing to give.
    EXPECT_EQ(done.at(2).result.bytes, "progress");
    EXPECT_FALSE(files.finish_saves());
    // Also drops the kept save of that name; otherwise finish_saves would create the file below.
    EXPECT_NE(files.remove("default/deleted").status, FileStatus::failed);

    ASSERT_TRUE(remove_file(root / "saves/default"));
    EXPECT_TRUE(files.finish_saves());
    // Read past Files, which could answer from memory as it did above.
    EXPECT_EQ(read_file(root / "saves/default/slot").bytes, "progress");
    EXPECT_FALSE(files.exists("default/deleted"));
}

/// Above the kernel's highest process id, so no process has it.
constexpr pid_t no_process = (1 << 22) + 1;

// For "slot" and no_process this gives "slot.4194305.tmp". It has to match the name Files gives
// its drafts, or the link test below would plant its link where nothing is written and prove
// nothing.
std::string draft_of(const std::string& name, pid_t process) {
    return name + "." + std::to_string(process) + ".tmp";
}

TEST_F(FilesTest, ALinkPlantedAtTheDraftsNameIsNeverWrittenThrough) {
    ASSERT_TRUE(replace_file(root / "private", "kept"));
    ASSERT_TRUE(files.write("default/slot", "old"));
    // Bears this process's own id, as the write below runs in it.
    std::filesystem::create_symlink(root / "private",
                                    draft_of(root / "saves/default/slot", ::getpid()));

    EXPECT_TRUE(files.write("default/slot", "new"));
    EXPECT_EQ(read_file(root / "private").bytes, "kept");
    // Renaming the planted link into place would also leave "private" unharmed, but would make the
    // slot a link to it.
    EXPECT_FALSE(std::filesystem::is_symlink(root / "saves/default/slot"));
    EXPECT_EQ(files.read("default/slot").bytes, "new");
}

// A folder of many files must not be searched at every save, and what the game could not have made
// is not the game's to remove.
TEST_F(FilesTest, TheFirstSaveOfARunClearsOnlyRegularDraftsOfEndedGames) {
    // Ends in a slash, because draft_of and the lines below join names to it as plain text.
    const std::string folder = root / "saves/default/";
    ASSERT_TRUE(replace_file(root / "private", "kept"));
    ASSERT_TRUE(replace_file(draft_of(folder + "slot", no_process), "abandoned"));
    std::filesystem::create_symlink(root / "private", draft_of(folder + "link", no_process));
    std::filesystem::create_directory(draft_of(folder + "folder", no_process));

    ASSERT_TRUE(files.write("default/slot", "saved"));
    // Planted after the first save, so the second one by the same Files must leave it alone.
    ASSERT_TRUE(replace_file(draft_of(folder + "later", no_process), "abandoned after"));
    ASSERT_TRUE(files.write("default/slot", "saved again"));
    const auto names = [&] {
        std::set<std::string> found;
        // Directory order is unspecified, hence the set; links are listed by their own names, not
        // followed.
        for (const auto& file : std::filesystem::directory_iterator(folder)) {
            found.insert(file.path().filename());
        }
        return found;
    };
    const std::string kept_link = draft_of("link", no_process);
    const std::string kept_folder = draft_of("folder", no_process);
    const std::string later = draft_of("later", no_process);
    EXPECT_EQ(names(), (std::set<std::string>{"slot", kept_link, kept_folder, later}));
    EXPECT_EQ(read_file(root / "private").bytes, "kept");

    // A new Files object counts as a new run even within one process, so its first save clears
    // "later" but still spares the link and the folder.
    Files next_run{root / "data", root / "saves", Files::Timing::next_frame};
    ASSERT_TRUE(next_run.write("default/slot", "saved in the next run"));
    EXPECT_EQ(names(), (std::set<std::string>{"slot", kept_link, kept_folder}));
}

TEST_F(FilesTest, WhatTheSaveAreaLacksIsReadFromTheShippedData) {
    ASSERT_TRUE(replace_file(root / "data/anim/walk", "shipped"));
    EXPECT_EQ(files.read("anim/walk").bytes, "shipped");
    // A doubled slash is accepted, unlike the dot parts refused in NoNameLeavesTheArea.
    EXPECT_EQ(files.read("anim//walk").bytes, "shipped");
    EXPECT_EQ(files.read("anim/run").status, FileStatus::missing);
    // A file where the saved folder would be hides nothing.
    ASSERT_TRUE(files.write("anim", "a file"));
    EXPECT_EQ(files.read("anim/walk").bytes, "shipped");
    EXPECT_EQ(files.read("anim/run").status, FileStatus::missing);
}

TEST_F(FilesTest, ASaveFolderThatIsALinkKeepsItsFilesInsideIt) {
    ASSERT_TRUE(replace_file(root / "elsewhere/slot", "kept"));
    ASSERT_TRUE(replace_file(root / "real/inside/slot", "inside"));
    // The save area itself may be reached through a link. Within it, alias leads to a folder
    // inside and is followed, while default leads out and is refused by name.
    std::filesystem::create_directory_symlink(root / "real", root / "linked");
    std::filesystem::create_directory_symlink("inside", root / "real/alias");
    std::filesystem::create_directory_symlink(root / "elsewhere", root / "real/default");
    Files linked{root / "data", root / "linked", Files::Timing::next_frame};

    EXPECT_EQ(linked.read("alias/slot").bytes, "inside");
    EXPECT_THAT(linked.read("default/slot").error, testing::HasSubstr("\"default\""));
    EXPECT_FALSE(linked.write("default/slot", "lost"));
    EXPECT_EQ(read_file(root / "elsewhere/slot").bytes, "kept");
}

TEST_F(FilesTest, NothingIsFollowedOutOfTheSaveArea) {
    ASSERT_TRUE(replace_file(root / "elsewhere/slot", "kept"));
    ASSERT_TRUE(replace_file(root / "saves/inside/slot", "inside"));
    std::filesystem::create_directory_symlink(root / "elsewhere", root / "saves/default");
    std::filesystem::create_symlink(root / "elsewhere/slot", root / "saves/map0");
    // Leads to nothing. A write through it could create the target outside the area, and a read
    // could mistake it for a missing file.
    std::filesystem::create_symlink(root / "nowhere/slot", root / "saves/lost");
    std::filesystem::create_directory_symlink("inside", root / "saves/alias");

    for (const auto& [name, link] : {std::pair{"default/slot", "\"default\""},
                                     {"map0", "\"map0\""},
                                     {"lost/slot", "\"lost\""}}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(files.exists(name));
        EXPECT_THAT(files.read(name).error, testing::HasSubstr(link));
        EXPECT_THAT(files.write(name, "lost").error, testing::HasSubstr(link));
        EXPECT_THAT(files.remove(name).error, testing::HasSubstr(link));
    }
    files.request_save("slot", "lost");
    EXPECT_THAT(files.take_completions().at(0).result.error, testing::HasSubstr("\"default\""));
    EXPECT_EQ(read_file(root / "elsewhere/slot").bytes, "kept");
    EXPECT_FALSE(std::filesystem::exists(root / "nowhere"));
    EXPECT_EQ(files.read("alias/slot").bytes, "inside");
}

TEST_F(FilesTest, OnlyRegularFilesAreReadAndAStuckOneBlocksNothing) {
    ASSERT_TRUE(files.write("default/slot", "progress"));
    // Opening a pipe that has no writer normally waits for one, and /dev/zero never ends, so a
    // careless read of either would hang the test.
    ASSERT_EQ(::mkfifo((root / "saves/default/pipe").c_str(), 0600), 0);
    std::filesystem::create_directories(root / "data");
    std::filesystem::create_symlink("/dev/zero", root / "data/map0");

    EXPECT_EQ(files.read("map0").error, "it is not a regular file");
    EXPECT_FALSE(files.exists("map0"));
    EXPECT_EQ(files.read("default/pipe").error, "it is not a regular file");
    {
        Files background = threaded();
        const RequestId stuck = background.request_load("pipe");
        const RequestId next = background.request_load("slot");
        std::vector<FileCompletion> done;
        // The worker may deliver the two completions in separate calls.
        while (done.size() < 2) {
            for (FileCompletion& one : background.take_completions()) done.push_back(one);
        }
        EXPECT_EQ(done[0].id, stuck);
        EXPECT_FALSE(done[0].result);
        EXPECT_EQ(done[1].id, next);
        EXPECT_EQ(done[1].result.bytes, "progress");
    }
}

TEST_F(FilesTest, AFileIsReadWholeWhateverItsSize) {
    // Sizes on both sides of 65536 catch errors at the edge of a block; 200001 is three times that
    // and a rest.
    for (const std::size_t size : {0, 1, 65535, 65536, 65537, 200001}) {
        SCOPED_TRACE(size);
        std::string bytes(size, 'x');
        // Marks at an uneven spacing, 0 at byte 0, 244 at 997, 237 at 1994, so that a block lost,
        // repeated or swapped changes the content and not just the length.
        for (std::size_t i = 0; i < size; i += 997) bytes[i] = static_cast<char>(i % 251);
        ASSERT_TRUE(files.write("default/slot", bytes));
        EXPECT_EQ(files.read("default/slot").bytes, bytes);
    }
}

TEST_F(FilesTest, AFileLargerThanItsKindMayBeIsRefusedUnread) {
    ASSERT_TRUE(files.write("default/slot", std::string(101, 'x')));
    // The limit is inclusive: 101 bytes pass at 101 and are refused at 100.
    EXPECT_EQ(files.read("default/slot", 101).bytes.size(), 101);
    EXPECT_THAT(files.read("default/slot", 100).error, testing::HasSubstr("larger than the 100"));
    files.request_load("slot", 100);
    EXPECT_FALSE(files.take_completions().at(0).result);
}

TEST(RequestQueue, ARequestThatThrowsFailsAloneAndTheGameGoesOn) {
    RequestQueue queue;
    // The exception must become a failed result of this request, and the queue must go on to the
    // next.
    queue.add([]() -> FileResult { throw std::bad_alloc(); });
    queue.add([] { return FileResult{.bytes = "next"}; });
    queue.wait_until_idle();
    const auto done = queue.take_completions();
    ASSERT_EQ(done.size(), 2);
    EXPECT_EQ(done[0].result.status, FileStatus::failed);
    EXPECT_EQ(done[1].result.bytes, "next");
}

/// Saves a file of which only the first half fits, and exits with the request's status.
[[noreturn]] void save_onto_full_disk(Files& files, void (*when_full)(int)) {
    // Run this only in the child of a death test: the limit holds for the whole process, and
    // lowering the hard limit too keeps an ordinary process from raising it again.
    constexpr rlim_t room = 4096;
    const rlimit limit{room, room};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // A write beyond the limit raises SIGXFSZ, which by default ends the process. The handler
    // picks the scene: killed halfway, or, if the signal is ignored, a write that returns an
    // error.
    std::signal(SIGXFSZ, when_full);
    files.request_save("slot", std::string(2 * room, 'n'));
    // Leaves without exit handlers or static destructors; the status becomes the exit code that
    // the parent compares.
    std::_Exit(static_cast<int>(files.take_completions().at(0).result.status));
}

using FilesDeathTest = FilesTest;

TEST_F(FilesDeathTest, BeingKilledHalfwayThroughASaveLeavesTheOldFile) {
    ASSERT_TRUE(files.write("default/slot", "old"));
    // 8192 bytes are saved with room for 4096, so the kill strikes when the draft is half written.
    EXPECT_EXIT(save_onto_full_disk(files, [](int) { std::raise(SIGKILL); }),
                testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(files.read("default/slot").bytes, "old");

    // The next run clears the draft away at its first save, but not that of a game still running.
    const std::string living_draft = "default/slot." + std::to_string(::getppid()) + ".tmp";
    // The parent of this process is still running, so a draft with its id must be spared.
    ASSERT_TRUE(files.write(living_draft, ""));
    Files next_run{root / "data", root / "saves", Files::Timing::next_frame};
    EXPECT_TRUE(next_run.write("default/slot", "new"));
    EXPECT_EQ(files.read("default/slot").bytes, "new");
    EXPECT_TRUE(files.exists(living_draft));
    // The slot and the living draft; a third entry would be the draft of the killed child. The
    // empty braces make the end iterator.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root / "saves/default"), {}), 2);
}

TEST_F(FilesDeathTest, AFullDiskIsReportedAndLeavesOnlyTheOldFile) {
    ASSERT_TRUE(files.write("default/slot", "old"));
    EXPECT_EXIT(save_onto_full_disk(files, SIG_IGN),
                testing::ExitedWithCode(static_cast<int>(FileStatus::failed)), "");
    EXPECT_EQ(files.read("default/slot").bytes, "old");
    // Here the process survived its failed save, so the draft must be gone without waiting for a
    // next run.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(root / "saves/default"), {}), 1);
}

}  // namespace
}  // namespace platform
