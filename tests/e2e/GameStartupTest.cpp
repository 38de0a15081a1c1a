/*
 * Checks that GameStartup::Prepare still lets the game start when the settings path or a language
 * file is unusable, and what it falls back to. Each test arranges files in temporary folders,
 * calls Prepare, and then reads the outcome from the log and from state shared by the whole
 * process, such as the settings store and the current language. That state and the environment
 * variable outlive a test, so they have to be put back afterwards.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "EngineFixture.h"
#include "TemporaryPath.h"
#include "app/GameStartup.h"
#include "engine/io/Resources.h"
#include "engine/io/SettingsStore.h"
#include "game/localisation/DeviceLanguageSource.h"
#include "game/localisation/Localisation.h"

namespace {

namespace fs = std::filesystem;

// The user's data folder of a test's own, through XDG_DATA_HOME.
class GameStartupTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* old = std::getenv("XDG_DATA_HOME");
        // Copied into a string because setenv may invalidate the pointer from getenv. An unset
        // variable is kept apart from an empty one, so TearDown can unset it again.
        oldDataHome_ = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
        dataHome_ = testing_support::TemporaryPath("data-home");
        // Clears what an interrupted run may have left; mkfifo, for one, fails on an existing
        // path.
        fs::remove_all(dataHome_);
        fs::create_directories(dataHome_ / "homeward");
        ::setenv("XDG_DATA_HOME", dataHome_.c_str(), 1);
    }
    void TearDown() override {
        // The store is shared by the process and may still use this test's file, so it leaves the
        // folder before the folder is removed.
        engine::SettingsStore::Instance().UseMemoryOnly();
        if (oldDataHome_) {
            ::setenv("XDG_DATA_HOME", oldDataHome_->c_str(), 1);
        } else {
            ::unsetenv("XDG_DATA_HOME");
        }
        fs::remove_all(dataHome_);
        EngineFixture::TearDown();
    }
    fs::path settingsFile() const { return dataHome_ / "homeward" / "settings.json"; }

  private:
    fs::path dataHome_;
    std::optional<std::string> oldDataHome_;
};

TEST_F(GameStartupTest, AUserSettingsPathThatIsNoRegularFileGivesAMemoryStoreAndAWarning) {
    // Opening a FIFO for reading normally blocks until a writer comes, so a startup that simply
    // opened the path could hang here.
    ASSERT_EQ(::mkfifo(settingsFile().c_str(), 0600), 0);
    EXPECT_EQ(GameStartup::Prepare(LaunchOptions{}, GameStartup::Settings::UserFile), std::nullopt)
        << "the game still starts";
    EXPECT_FALSE(engine::SettingsStore::Instance().path()) << "settings live in memory";
    EXPECT_TRUE(Logged("is a FIFO, not a settings file; this game keeps its settings in memory",
                       engine::LogLevel::Warning));
    EXPECT_TRUE(fs::is_fifo(settingsFile())) << "left as it was";
}

TEST_F(GameStartupTest, AUserSettingsFileThatIsRegularIsOpened) {
    // SetUp leaves the folder empty, so the path is taken although no file exists there yet.
    EXPECT_EQ(GameStartup::Prepare(LaunchOptions{}, GameStartup::Settings::UserFile), std::nullopt);
    EXPECT_EQ(engine::SettingsStore::Instance().path(), settingsFile());
}

TEST_F(GameStartupTest, LangWithABrokenFileStartsInEnglishAndSaysSo) {
    auto shipped = engine::Resources::Root();
    auto assets = testing_support::TemporaryPath("broken-language-assets");
    fs::create_directories(assets / "languages");
    // The fallback needs a sound English file under the replaced root too.
    fs::copy_file(shipped / "languages" / "English.xml", assets / "languages" / "English.xml",
                  fs::copy_options::overwrite_existing);
    // Neither element is closed, so the XML is malformed. The temporary stream closes at the end
    // of the statement, before Prepare reads the file.
    std::ofstream(assets / "languages" / "German.xml") << "<strings><string name=\"Play\">";
    engine::Resources::SetRoot(assets);
    LaunchOptions options;
    options.language = "German";

    auto problem = GameStartup::Prepare(options, GameStartup::Settings::MemoryOnly);
    EXPECT_EQ(problem, std::nullopt) << "the game still starts";
    EXPECT_EQ(game::DeviceLanguageSource::Current(), game::DeviceLanguage::English);
    EXPECT_TRUE(
        Logged("--lang German: its language file cannot be loaded; the game starts in "
               "English",
               engine::LogLevel::Warning));
    EXPECT_TRUE(Logged("Language file German cannot be loaded: ", engine::LogLevel::Error));

    // The checks above do not stop the test when they fail, so this cleanup is still reached. The
    // root is set back before its folder is deleted.
    game::DeviceLanguageSource::ClearOverride();
    game::Localisation::ResetForNewProcess();
    engine::Resources::SetRoot(shipped);
    fs::remove_all(assets);
}

}  // namespace
