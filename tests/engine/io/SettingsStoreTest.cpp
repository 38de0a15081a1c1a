#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "EngineFixture.h"
#include "TemporaryPath.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/SettingsStore.h"

namespace fs = std::filesystem;
using engine::SettingsStore;

namespace {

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
        folder = testing_support::TemporaryPath(
            std::string("settings-") +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        file = folder / "settings.json";
        store().AttachToWorld();
    }
    void TearDown() override {
        store().UseMemoryOnly();
        fs::remove_all(folder);
        EngineFixture::TearDown();
    }
    static SettingsStore& store() { return SettingsStore::Instance(); }
    fs::path folder;
    fs::path file;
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
    store().SetString("Player_ProfileName", "Ada \"the\" Great");
    EXPECT_FALSE(fs::exists(file)) << "nothing written before the frame ends";
    Frame();
    EXPECT_TRUE(fs::exists(file));
    EXPECT_FALSE(store().dirty());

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
    engine::World::Instance().Quit();
    store().Open(file);
    EXPECT_EQ(store().GetInt("k"), 4);
}

TEST_F(SettingsStoreTest, AWriteInterruptedBeforeTheRenameLeavesTheOldFileIntact) {
    engine::WriteFileAtomically(file, "{\"k\": 1}\n");
    EXPECT_THROW(engine::WriteFileAtomically(file, "{\"k\": 2}\n",
                                             [] { throw std::runtime_error("power cut"); }),
                 std::runtime_error);
    EXPECT_EQ(ReadFile(file), "{\"k\": 1}\n");
    store().Open(file);
    EXPECT_EQ(store().GetInt("k"), 1);
}

TEST_F(SettingsStoreTest, AMalformedFileIsLoggedMovedAsideAndTheStoreStartsEmpty) {
    {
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
    EXPECT_TRUE(store().firstRun());
}

TEST_F(SettingsStoreTest, ValuesOfTheWrongTypeOrOutOfRangeAreIgnoredWithAWarning) {
    struct Case {
        const char* json;  // the value as written in the file
        bool kept;
        int reads;  // GetInt, or 0 for an ignored value
    };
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
        engine::Logger::Instance().ClearCapture();
        std::ofstream(file) << "{\"Seat1_IsBot\": " << c.json << ", \"Other\": 3}\n";
        store().Open(file);
        EXPECT_EQ(store().HasKey("Seat1_IsBot"), c.kept);
        EXPECT_EQ(store().GetInt("Seat1_IsBot"), c.reads);
        EXPECT_EQ(store().GetInt("Other"), 3) << "the other keys still load";
        EXPECT_EQ(Logged("Settings key 'Seat1_IsBot'", engine::LogLevel::Warning), !c.kept);
    }
}

TEST_F(SettingsStoreTest, AFailedWriteIsReportedOnceAndRetried) {
    fs::path blocked = folder / "blocked";
    fs::create_directories(blocked / "settings.json.tmp");  // a folder where the temp file goes
    store().Open(blocked / "settings.json");
    store().SetInt("k", 1);
    Frame();
    Frame();
    EXPECT_TRUE(store().dirty());
    size_t errors = 0;
    for (const auto& entry : LogEntries()) {
        errors += entry.level == engine::LogLevel::Error;
    }
    EXPECT_EQ(errors, 1u);
    fs::remove_all(blocked / "settings.json.tmp");
    Frame();
    EXPECT_FALSE(store().dirty());
}

}  // namespace
