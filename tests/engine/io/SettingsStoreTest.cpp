/*
 * Runs the settings store against real files in a folder of each test's own: when it writes, what
 * it refuses to read, and what it does beside another running game. Changes stay in memory until a
 * frame ends, the focus is lost or the game quits, so the tests drive the engine's world to cause
 * a write and call Open() again to see what reached the disk. The store is a single shared
 * instance, which SetUp() attaches to the world and TearDown() returns to memory before the folder
 * goes.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "EngineFixture.h"
#include "TemporaryPath.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/SettingsPathError.h"
#include "engine/io/SettingsStore.h"

namespace fs = std::filesystem;
using engine::SettingsStore;

namespace {

// A missing file gives an empty string, just as an empty one does, so tests that care about the
// difference ask fs::exists().
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class SettingsStoreTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Named after the running test, so tests do not meet in one folder; whatever an earlier
        // run left there is removed first.
        folder = testing_support::TemporaryPath(
            std::string("settings-") +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "settings.json";
        // Lets the world's frames, focus changes and quit reach the store; the tests rely on
        // Frame() to make it write.
        store().AttachToWorld();
    }
    void TearDown() override {
        // First of all, so that the store lets go of the file before its folder is removed and
        // cannot write there again during the teardown.
        store().UseMemoryOnly();
        fs::remove_all(folder);
        EngineFixture::TearDown();
    }
    static SettingsStore& store() { return SettingsStore::Instance(); }
    // Names of the folder's entries that start with `prefix`.
    std::vector<std::string> EntriesStartingWith(const std::string& prefix) const {
        std::vector<std::string> names;
        // The order of entries is not defined, so callers count them, expect a single one or
        // gather them into a set.
        for (const auto& entry : fs::directory_iterator(folder)) {
            std::string name = entry.path().filename().string();
            // Searching backwards from position 0 can match only at the very start, so this is a
            // plain test for a prefix.
            if (name.rfind(prefix, 0) == 0) {
                names.push_back(name);
            }
        }
        return names;
    }
    fs::path folder;
    fs::path file;
};

// What another running game does to the file's lock: an exclusive lock on its own descriptor.
class OtherGameHoldingTheLock {
  public:
    // The lock is taken on a file beside the settings, such as settings.json.lock. flock() locks
    // belong to each separate open of a file, so this one shuts out the store even though both are
    // in one process. LOCK_NB makes the call fail at once if the lock is taken, where it would
    // otherwise wait forever.
    explicit OtherGameHoldingTheLock(const fs::path& settings) {
        fs::path lock = settings;
        lock += ".lock";
        descriptor_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        held_ = descriptor_ >= 0 && ::flock(descriptor_, LOCK_EX | LOCK_NB) == 0;
    }
    ~OtherGameHoldingTheLock() { Quit(); }
    bool held() const { return held_; }
    // Closing the descriptor releases the lock. It is then set to -1, so that the destructor after
    // an explicit Quit() does not close a number that may by then belong to another file.
    void Quit() {
        if (descriptor_ >= 0) {
            ::close(descriptor_);
            descriptor_ = -1;
        }
    }

  private:
    int descriptor_ = -1;
    // Whether the constructor got the lock; Quit() does not reset it.
    bool held_ = false;
};

TEST_F(SettingsStoreTest, AbsentKeysReadAsZeroAndEmpty) {
    store().Open(file);
    EXPECT_TRUE(store().firstRun());
    EXPECT_EQ(store().GetInt("IsSoundEnabled"), 0);
    EXPECT_EQ(store().GetString("Red_ProfileName"), "");
    store().SetString("Mixed", "text");
    EXPECT_EQ(store().GetInt("Mixed"), 0) << "a text read as an integer is absent";
}

TEST_F(SettingsStoreTest, ChangesAreWrittenAtTheEndOfTheFrameAndSurviveARestart) {
    store().Open(file);
    store().SetInt("IsSoundEnabled", 1);
    // The quotation marks must be escaped in the file and come back unchanged.
    store().SetString("Player_ProfileName", "Ada \"the\" Great");
    EXPECT_FALSE(fs::exists(file)) << "nothing written before the frame ends";
    Frame();
    EXPECT_TRUE(fs::exists(file));
    EXPECT_FALSE(store().dirty());

    // Stands for the restart: the values below have to come from the file.
    store().Open(file);
    EXPECT_FALSE(store().firstRun());
    EXPECT_EQ(store().GetInt("IsSoundEnabled"), 1);
    EXPECT_EQ(store().GetString("Player_ProfileName"), "Ada \"the\" Great");
}

TEST_F(SettingsStoreTest, AFrameWritesOnlyWhenSomethingChanged) {
    store().Open(file);
    store().SetInt("a", 1);
    store().SetString("b", "text");
    store().SetInt("a", 2);
    Frame();
    store().Open(file);
    EXPECT_EQ(store().GetInt("a"), 2) << "the frame's last value is written";
    EXPECT_EQ(store().GetString("b"), "text");

    // A marker the store would overwrite if it wrote again.
    const std::string marker = "{\"marker\": 1}\n";
    // Written behind the store's back: its memory still holds a = 2, so setting 2 again is no
    // change, while setting 3 is one and replaces the marker.
    std::ofstream(file) << marker;
    Frame();
    store().SetInt("a", 2);
    EXPECT_FALSE(store().dirty()) << "writing the same value changes nothing";
    Frame();
    EXPECT_EQ(ReadFile(file), marker) << "an unchanged store is not rewritten";

    store().SetInt("a", 3);
    Frame();
    EXPECT_NE(ReadFile(file), marker);
}

TEST_F(SettingsStoreTest, FocusLossAndQuitWriteAtOnce) {
    store().Open(file);
    store().SetInt("k", 3);
    engine::World::Instance().QueueFocusChange(false);
    Frame();
    store().SetInt("k", 4);
    // No frame runs after the 4 is set, so only the quit can have written it.
    engine::World::Instance().Quit();
    store().Open(file);
    EXPECT_EQ(store().GetInt("k"), 4);
}

TEST_F(SettingsStoreTest, AWriteInterruptedBeforeTheRenameLeavesTheOldFileIntact) {
    engine::WriteFileAtomically(file, "{\"k\": 1}\n");
    // The third argument is called once the temporary file is written but before it is renamed
    // over the target. Throwing there stops the write at its last moment, and the old content must
    // still be whole.
    EXPECT_THROW(engine::WriteFileAtomically(file, "{\"k\": 2}\n",
                                             [] { throw std::runtime_error("power cut"); }),
                 std::runtime_error);
    EXPECT_EQ(ReadFile(file), "{\"k\": 1}\n");
    store().Open(file);
    EXPECT_EQ(store().GetInt("k"), 1);
}

TEST_F(SettingsStoreTest, TwoWritesOfOneFileAtTheSameTimeUseTheirOwnTemporaryFiles) {
    // The inner write runs while the outer one's temporary file waits for its rename.
    EXPECT_NO_THROW(engine::WriteFileAtomically(
        file, "{\"k\": 1}\n", [this] { engine::WriteFileAtomically(file, "{\"k\": 2}\n"); }));
    // The outer write prepares 1, the inner one prepares 2 and renames it into place, then the
    // outer rename puts 1 over it. With one shared temporary name, the inner rename would have
    // taken the outer write's file away.
    EXPECT_EQ(ReadFile(file), "{\"k\": 1}\n") << "the last rename wins, whole";
    EXPECT_EQ(EntriesStartingWith("settings.json"), std::vector<std::string>{"settings.json"})
        << "no temporary file is left behind";
}

TEST_F(SettingsStoreTest, ASecondGameOnTheSameFileReadsItButNeverWritesIt) {
    const std::string saved = "{\"Red_ProfileName\": \"Ada\"}\n";
    std::ofstream(file) << saved;
    OtherGameHoldingTheLock other(file);
    ASSERT_TRUE(other.held());

    store().Open(file);
    EXPECT_TRUE(Logged("is in use by another running game", engine::LogLevel::Warning));
    EXPECT_EQ(store().GetString("Red_ProfileName"), "Ada") << "the second game still sees it";
    store().SetString("Red_ProfileName", "Bob");
    Frame();
    // Losing the focus is another moment at which the store writes at once, so it too must respect
    // the other game's lock.
    engine::World::Instance().QueueFocusChange(false);
    Frame();
    EXPECT_EQ(ReadFile(file), saved) << "the first game's data is never overwritten";

    other.Quit();
    // Opened again now that the lock is free; from here on the store may write.
    store().Open(file);
    store().SetString("Red_ProfileName", "Bob");
    Frame();
    store().Open(file);
    EXPECT_EQ(store().GetString("Red_ProfileName"), "Bob") << "once alone it writes again";
}

TEST_F(SettingsStoreTest, TemporaryFilesLeftByAKilledGameAreRemovedByTheNextOne) {
    std::ofstream(folder / "settings.json.tmp-4242-0") << "{\"half";
    std::ofstream(folder / "unrelated.tmp-1") << "kept";
    {
        // The block ends the other game's lock before the second Open(). During the first one the
        // store is without the lock and cannot know whether the temporary file is still in use.
        OtherGameHoldingTheLock other(file);
        store().Open(file);
        EXPECT_EQ(EntriesStartingWith("settings.json.tmp-").size(), 1u)
            << "while another game runs, the file may be its write in progress";
    }
    store().Open(file);
    EXPECT_TRUE(EntriesStartingWith("settings.json.tmp-").empty());
    // Only temporary files named after the settings file are cleared, not everything that looks
    // temporary.
    EXPECT_TRUE(fs::exists(folder / "unrelated.tmp-1"));
}

TEST_F(SettingsStoreTest, WhatIsNotARegularFileIsRefusedAndLeftAlone) {
    struct Case {
        const char* name;
        std::function<bool(const fs::path&)> make;  // false: cannot be made here
        fs::file_type type;
    };
    const std::vector<Case> cases{
        {"a folder", [](const fs::path& p) { return fs::create_directory(p); },
         fs::file_type::directory},
        {"a FIFO", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0600) == 0; },
         fs::file_type::fifo},
        // A null device of the test's own (needs the right to make device nodes).
        {"a device",
         [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0; },
         fs::file_type::character},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The index in the table gives odd-0, odd-1 and so on. No name is the start of another, so
        // the prefix search below finds only what belongs to this case.
        fs::path odd = folder / (std::string("odd-") + std::to_string(&c - cases.data()));
        if (!c.make(odd)) {
            std::cout << "skipped " << c.name << ": cannot make one here\n";
            continue;
        }
        // The type has to be found out before any ordinary open: opening a FIFO for reading would
        // wait for a writer and hang the test.
        EXPECT_THROW(store().Open(odd), engine::SettingsPathError);
        // Looks at the entry itself without opening it or following a link.
        EXPECT_EQ(fs::symlink_status(odd).type(), c.type) << "neither moved nor replaced";
        EXPECT_EQ(EntriesStartingWith(odd.filename().string()),
                  std::vector<std::string>{odd.filename().string()})
            << "no lock, temporary or aside file beside it";
        EXPECT_FALSE(store().path()) << "the store is left in memory";
    }
    // Caught by hand because the message is checked as well; ADD_FAILURE() reports the case where
    // nothing is thrown.
    try {
        store().Open(folder);
        ADD_FAILURE() << "a folder was opened";
    } catch (const engine::SettingsPathError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "'" + folder.string() + "' is a folder, not a settings file");
    }
}

TEST_F(SettingsStoreTest, AFileLargerThanTheBoundIsMovedAsideWithoutBeingRead) {
    // The value alone has the largest allowed size, and the key, quotes and braces around it put
    // the file 9 bytes over the bound.
    std::string big = "{\"k\": \"" + std::string(SettingsStore::kLargestFile, 'x') + "\"}";
    std::ofstream(file) << big;
    store().Open(file);
    EXPECT_TRUE(Logged("is larger than 1 MB", engine::LogLevel::Error));
    EXPECT_FALSE(store().HasKey("k")) << "a well-formed document, but too large to be settings";
    EXPECT_FALSE(fs::exists(file));
    // An assertion, since the next line uses the first entry. The equal size shows that the file
    // was moved whole.
    ASSERT_EQ(EntriesStartingWith("settings.json.unreadable-").size(), 1u);
    EXPECT_EQ(fs::file_size(folder / EntriesStartingWith("settings.json.unreadable-")[0]),
              big.size());
}

TEST_F(SettingsStoreTest, BadFilesMovedAsideInTheSameSecondKeepTheirOwnCopies) {
    std::set<std::string> contents;
    for (int i = 0; i < 3; ++i) {
        // Each round leaves its closing brace out and carries its own number, so a copy
        // overwritten by a later one would be missing from the set.
        std::string bad = "{\"broken\": " + std::to_string(i);
        std::ofstream(file) << bad;
        store().Open(file);
        contents.insert(bad);
    }
    std::set<std::string> kept;
    for (const std::string& name : EntriesStartingWith("settings.json.unreadable-")) {
        kept.insert(ReadFile(folder / name));
    }
    EXPECT_EQ(kept, contents);
}

// The name below has 250 + 5 = 255 characters, the most that common Linux file systems allow. The
// file itself can be made, but no name with something added to it can.
TEST_F(SettingsStoreTest, ABadFileThatCannotBeMovedIsSaidSoAndNeverOverwritten) {
    // A name so long that any aside name is too long for the file system.
    fs::path longName = folder / (std::string(250, 'n') + ".json");
    const std::string bad = "{\"Red_ProfileName\": ";
    std::ofstream(longName) << bad;
    store().Open(longName);
    EXPECT_TRUE(Logged("could not be moved aside", engine::LogLevel::Error));
    EXPECT_FALSE(Logged("was moved to", engine::LogLevel::Error));
    store().SetString("Red_ProfileName", "Ada");
    Frame();
    // The frame and the quit are both moments when a changed store would write, and neither may
    // touch the file.
    engine::World::Instance().Quit();
    EXPECT_EQ(ReadFile(longName), bad) << "the only copy of the bad file is kept";
    EXPECT_FALSE(Logged("Settings were not saved", engine::LogLevel::Error))
        << "the store does not even try to write over it";
}

TEST_F(SettingsStoreTest, AMalformedFileIsLoggedMovedAsideAndTheStoreStartsEmpty) {
    {
        // The inner block closes the stream, so the text is on disk before the store opens the
        // file.
        std::ofstream out(file);
        out << "{\"Red_ProfileName\": \"half-writ";
    }
    store().Open(file);
    EXPECT_TRUE(Logged("was ignored", engine::LogLevel::Error));
    EXPECT_EQ(store().GetString("Red_ProfileName"), "");
    EXPECT_FALSE(fs::exists(file));
    int asideCount = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        asideCount += entry.path().filename().string().rfind("settings.json.unreadable-", 0) == 0;
    }
    EXPECT_EQ(asideCount, 1);
    // A file that was moved aside counts as none at all, so this is a first run again.
    EXPECT_TRUE(store().firstRun());
}

TEST_F(SettingsStoreTest, ValuesOfTheWrongTypeOrOutOfRangeAreIgnoredWithAWarning) {
    struct Case {
        const char* json;  // the value as written in the file
        bool kept;
        int reads;  // GetInt, or 0 for an ignored value
    };
    // Both ends of the 32-bit range load and their nearest neighbours outside do not. Numbers far
    // outside are there because cutting them to 32 bits would give a believable value: 2^64 - 1
    // would read as -1.
    const Case cases[] = {
        {"1", true, 1},
        {"-7", true, -7},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483648},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"1099511627777", false, 0},  // 2^40 + 1: truncated it would read 1
        {"18446744073709551615", false, 0},
        {"1.5", false, 0},
        {"true", false, 0},
        {"null", false, 0},
        {"[1]", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // Otherwise a warning from an earlier case would count for this one.
        engine::Logger::Instance().ClearCapture();
        // The unnamed stream is closed at the end of the statement, so Open() sees the complete
        // text; each case replaces the whole file.
        std::ofstream(file) << "{\"Seat1_IsBot\": " << c.json << ", \"Other\": 3}\n";
        store().Open(file);
        EXPECT_EQ(store().HasKey("Seat1_IsBot"), c.kept);
        EXPECT_EQ(store().GetInt("Seat1_IsBot"), c.reads);
        EXPECT_EQ(store().GetInt("Other"), 3) << "the other keys still load";
        // A warning must appear exactly when the value is ignored, so a kept value that warns
        // fails too.
        EXPECT_EQ(Logged("Settings key 'Seat1_IsBot'", engine::LogLevel::Warning), !c.kept);
    }
}

TEST_F(SettingsStoreTest, AFailedWriteIsReportedOnceAndRetried) {
    // A plain file where a folder is needed makes every write below it fail, whatever rights the
    // user running the tests has.
    fs::path blocked = folder / "blocked";
    std::ofstream(blocked) << "a file where the settings folder goes";
    store().Open(blocked / "settings.json");
    store().SetInt("k", 1);
    Frame();
    // The second frame tries again and fails again, yet the log must hold a single error.
    Frame();
    EXPECT_TRUE(store().dirty());
    size_t errors = 0;
    for (const auto& entry : LogEntries()) {
        errors += entry.level == engine::LogLevel::Error;
    }
    EXPECT_EQ(errors, 1u);
    fs::remove(blocked);
    // With the obstacle gone, the waiting change is written without being set again; the store has
    // to make the missing folder itself.
    Frame();
    EXPECT_FALSE(store().dirty());
}

}  // namespace
