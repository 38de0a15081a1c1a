/*
 * Exercises the string table behind the game's translations: which file gets loaded, how its XML
 * becomes keys and texts, and what a lookup returns when something is missing or broken. Each test
 * runs against a temporary resource root with its own English and Russian files and starts with
 * nothing loaded. A lookup then either triggers loading for the device's language, or the test
 * calls Load to pick one itself. Since the table and the current language are static, they are
 * reset before and after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "TemporaryPath.h"
#include "engine/core/GameObject.h"
#include "engine/io/Resources.h"
#include "game/localisation/DeviceLanguageSource.h"
#include "game/localisation/Localisation.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using game::DeviceLanguage;
using game::DeviceLanguageSource;
using game::Localisation;

// "Only in English" has no counterpart in the Russian file, so finding it without an
// unknown-string message proves that the English file was loaded.
const char* const kEnglish = R"(<?xml version="1.0" encoding="utf-8"?>
<strings language="English">
  <string name="Play">Play</string>
  <string name="Only in English">Only in English</string>
</strings>)";

// Apart from "Play", each entry probes one reading rule, such as blanks, CDATA, nested markup,
// entities or an empty name. The repeats are counted by a test: "Play" appears three times and
// "Brace {1}" twice, which makes two repeats plus one, so three errors per load.
const char* const kRussian = R"(<?xml version="1.0" encoding="utf-8"?>
<strings>
  <!-- <string name="Commented out">no</string> -->
  <string name="Play">Играть</string>
  <string name="Turn goes to player {next_player_color}.">Ход переходит к игроку {next_player_color}.</string>
  <string name="Blank">  &#10;	 </string>
  <string name="Blank CDATA"><![CDATA[   ]]></string>
  <string name="Spaced">  два пробела  </string>
  <string name="With CDATA">Жми <![CDATA[<b>сюда</b>]]>!</string>
  <string name="Nested">Бросьте <em>кубик</em> <strong>сейчас</strong></string>
  <string name="Entities">&lt;&amp;&gt; &#x41;&quot;</string>
  <string name="">пустой ключ</string>
  <group><deeper><string name="Deep">глубоко</string></deeper></group>
  <String name="Capital">не читается</String>
  <string name="Play">Играть ещё раз</string>
  <string name="Play">Третий раз</string>
  <string name="Brace {1}">первый</string>
  <string name="Brace {1}">второй</string>
</strings>)";

class LocalisationTest : public testing_support::EngineFixture {
  protected:
    // The root is switched before the files are written and the state is reset before any lookup.
    // The override to Russian keeps the result independent of the locale of the machine running
    // the tests.
    void SetUp() override {
        EngineFixture::SetUp();
        shippedRoot = engine::Resources::Root();
        root = testing_support::TemporaryPath(
            "localisation-" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(root / "languages");
        engine::Resources::SetRoot(root);
        WriteLanguage("English", kEnglish);
        WriteLanguage("Russian", kRussian);
        Localisation::ResetForNewProcess();
        DeviceLanguageSource::SetOverride(DeviceLanguage::Russian);
    }
    void TearDown() override {
        Localisation::ResetForNewProcess();
        DeviceLanguageSource::ClearOverride();
        // The shared resource root is put back before the temporary folder is deleted, so later
        // tests do not read from a path that is gone.
        engine::Resources::SetRoot(shippedRoot);
        fs::remove_all(root);
        EngineFixture::TearDown();
    }
    void WriteLanguage(const std::string& name, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before a following load reads it. An existing file is replaced.
        std::ofstream(root / "languages" / (name + ".xml")) << text;
    }
    // Sets the language first because LoadLanguage takes it from there. Device detection plays no
    // part on this route.
    static void Load(DeviceLanguage language) {
        Localisation::CurrentLanguage = language;
        Localisation::LoadLanguage();
    }
    static size_t ErrorCount() {
        size_t count = 0;
        for (const auto& entry : LogEntries()) {
            count += entry.level == LogLevel::Error;
        }
        return count;
    }

    fs::path shippedRoot;
    fs::path root;
};

TEST_F(LocalisationTest, TheFirstLookupLoadsTheDevicesLanguage) {
    EXPECT_FALSE(Localisation::IsLanguageLoaded());
    EXPECT_EQ(Localisation::GetString("Play"), "Играть");
    EXPECT_TRUE(Localisation::IsLanguageLoaded());
    EXPECT_EQ(Localisation::CurrentLanguage, DeviceLanguage::Russian);
    EXPECT_TRUE(Logged("Russian"));

    // Changing the override after loading must not change the answer.
    DeviceLanguageSource::SetOverride(DeviceLanguage::English);
    EXPECT_EQ(Localisation::GetString("Play"), "Играть") << "detection runs only while unloaded";
}

TEST_F(LocalisationTest, AnUnknownAliasIsReturnedAsItIsAndLoggedEveryTime) {
    engine::GameObject* label = engine::GameObject::Create("TitleLabel");
    for (int lookup = 0; lookup < 2; ++lookup) {
        EXPECT_EQ(Localisation::GetString("Not a key", label), "Not a key");
    }
    // Two lookups of the same missing key give two messages, so repeats are not suppressed. The
    // context is the name of the object passed along with the key.
    EXPECT_EQ(LogCount("Unknown string: 'Not a key'"), 2u);
    EXPECT_EQ(LogEntries().back().context, "TitleLabel");
    EXPECT_EQ(LogEntries().back().level, LogLevel::Info);
    // The returned key reads just like the English translation, so the text alone could not show
    // whether English was consulted. The logged message shows that it was not.
    EXPECT_EQ(Localisation::GetString("Only in English"), "Only in English");
    EXPECT_EQ(LogCount("Unknown string: 'Only in English'"), 1u)
        << "English is no fallback per key";
}

TEST_F(LocalisationTest, EntriesReadTheirWholeCharacterData) {
    Load(DeviceLanguage::Russian);
    // Text made only of whitespace becomes empty, even when it comes from CDATA or a character
    // reference, yet blanks around real words are kept. Pieces are joined in order: "Жми ", the
    // literal "<b>сюда</b>" from CDATA and "!" form one string, while the tags of real nested
    // elements vanish and their text stays.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Turn goes to player {next_player_color}.", "Ход переходит к игроку {next_player_color}."},
        {"Blank", ""},
        {"Blank CDATA", ""},
        {"Spaced", "  два пробела  "},
        {"With CDATA", "Жми <b>сюда</b>!"},
        {"Nested", "Бросьте кубик сейчас"},
        {"Entities", "<&> A\""},
        {"", "пустой ключ"},
        {"Deep", "глубоко"},
    };
    for (const auto& [alias, translation] : cases) {
        EXPECT_EQ(Localisation::GetString(alias), translation) << alias;
    }
    // Element names are case-sensitive, so <String> is not an entry, and neither is one inside a
    // comment. Both keys come back unchanged.
    for (const char* ignored : {"Capital", "Commented out"}) {
        EXPECT_EQ(Localisation::GetString(ignored), ignored);
    }
}

TEST_F(LocalisationTest, DeeplyNestedMarkupIsReadWithoutExhaustingTheStack) {
    // A reader that called itself once per level would need 70000 nested calls here.
    constexpr int kDepth = 70000;
    // "0<i>1<i>2 … </i>,</i></i>,": a digit before each opening tag, a comma after every other
    // closing one, so the text shows that document order is kept.
    std::string markup, digits, commas;
    for (int i = 0; i < kDepth; ++i) {
        markup += std::to_string(i % 10) + "<i>";
        digits += std::to_string(i % 10);
    }
    // Closing runs from the innermost level outwards, so the first tag closed belongs to i =
    // 69999, which is odd and gets a comma. Half of the levels are odd, so the expected text is
    // 70000 digits followed by 35000 commas.
    for (int i = kDepth - 1; i >= 0; --i) {
        markup += i % 2 == 0 ? "</i>" : "</i>,";
        commas += i % 2 == 0 ? "" : ",";
    }
    WriteLanguage("Russian", "<strings><string name=\"Deep markup\">" + markup +
                                 "</string><string name=\"After\">после</string></strings>");
    Load(DeviceLanguage::Russian);
    EXPECT_EQ(Localisation::GetString("Deep markup"), digits + commas);
    EXPECT_EQ(Localisation::GetString("After"), "после");

    // The second half nests plain groups around an entry instead of markup inside one, so the
    // search for entries is tested at depth as well as the gathering of text.
    std::string opening, closing;
    for (int i = 0; i < kDepth; ++i) {
        opening += "<g>";
        closing += "</g>";
    }
    WriteLanguage("Russian", "<strings>" + opening + "<string name=\"Deepest\">на дне</string>" +
                                 closing + "</strings>");
    Load(DeviceLanguage::Russian);
    EXPECT_EQ(Localisation::GetString("Deepest"), "на дне") << "an entry at any depth is read";
}

TEST_F(LocalisationTest, TheFirstOfRepeatedAliasesCountsAndEachRepeatIsReported) {
    Load(DeviceLanguage::Russian);
    EXPECT_EQ(Localisation::GetString("Play"), "Играть");
    EXPECT_EQ(Localisation::GetString("Brace {1}"), "первый");
    EXPECT_EQ(LogCount("Alias 'Play' уже существует в файле Russian"), 2u);
    EXPECT_EQ(LogCount("Alias 'Brace {1}' уже существует в файле Russian"), 1u);
    EXPECT_EQ(ErrorCount(), 3u);
}

TEST_F(LocalisationTest, ALanguageWithoutAFileGetsEnglishAndKeepsItsName) {
    // Both a language with no file and Unknown itself take the English entries, but
    // CurrentLanguage keeps the requested value. Each load logs one error that names the language
    // asked for.
    for (DeviceLanguage language : {DeviceLanguage::German, DeviceLanguage::Unknown}) {
        Load(language);
        EXPECT_EQ(Localisation::GetString("Only in English"), "Only in English");
        EXPECT_EQ(Localisation::CurrentLanguage, language);
    }
    EXPECT_EQ(LogCount("Файл с языком German не найден, загружен стандартный: English"), 1u);
    EXPECT_EQ(LogCount("Файл с языком Unknown не найден, загружен стандартный: English"), 1u);
    EXPECT_EQ(ErrorCount(), 2u);
    EXPECT_TRUE(Localisation::IsAvailable(DeviceLanguage::Russian));
    EXPECT_FALSE(Localisation::IsAvailable(DeviceLanguage::German));
}

TEST_F(LocalisationTest, AReloadReplacesEveryEntry) {
    Load(DeviceLanguage::Russian);
    Load(DeviceLanguage::English);
    EXPECT_EQ(Localisation::GetString("Play"), "Play");
    // "Deep" exists only in the Russian file. Getting the key back instead of "глубоко" shows that
    // old entries are removed, not merely overwritten.
    EXPECT_EQ(Localisation::GetString("Deep"), "Deep");
}

TEST_F(LocalisationTest, AFileThatIsNotWellFormedRaisesAndIsTriedAgainOnTheNextLookup) {
    WriteLanguage("Russian", "<strings><string name=\"Play\">Играть</strings>");
    // The failed first load leaves the state unloaded, so the next lookup tries the file again and
    // succeeds once it is repaired.
    EXPECT_THROW(Localisation::GetString("Play"), std::runtime_error);
    EXPECT_FALSE(Localisation::IsLanguageLoaded());

    WriteLanguage("Russian", kRussian);
    EXPECT_EQ(Localisation::GetString("Play"), "Играть");
    WriteLanguage("Russian", "");
    EXPECT_THROW(Load(DeviceLanguage::Russian), std::runtime_error);
    EXPECT_TRUE(Localisation::IsLanguageLoaded()) << "a failed reload keeps the loaded state";
}

TEST_F(LocalisationTest, AnEntryWithoutANameStopsTheLoadAfterTheEntriesBeforeIt) {
    // English is loaded first so that the state stays loaded after the failure. Otherwise the
    // lookups below would start another load and throw as well.
    Load(DeviceLanguage::English);
    WriteLanguage("Russian",
                  "<s><string name=\"Play\">Играть</string><string>?</string>"
                  "<string name=\"Later\">позже</string></s>");
    EXPECT_THROW(Load(DeviceLanguage::Russian), std::runtime_error);
    // The table is already changed when the load stops: "Play" was read before the nameless entry
    // and is Russian now, while "Later" comes after it and is unknown.
    EXPECT_EQ(Localisation::GetString("Play"), "Играть");
    EXPECT_EQ(Localisation::GetString("Later"), "Later");
}

TEST_F(LocalisationTest, WithoutAnEnglishFileLoadingStops) {
    // With the fallback gone too, the load logs that German is missing, turns to English, and then
    // throws.
    fs::remove(root / "languages" / "English.xml");
    EXPECT_THROW(Load(DeviceLanguage::German), std::runtime_error);
    EXPECT_FALSE(Localisation::IsLanguageLoaded());
    EXPECT_EQ(LogCount("Файл с языком German не найден, загружен стандартный: English"), 1u);
}

TEST_F(LocalisationTest, TheShippedEnglishAndRussianFilesLoadCleanly) {
    // Only the engine's root changes. The fixture's own root still names the temporary folder, so
    // TearDown deletes that one and not the shipped files.
    engine::Resources::SetRoot(shippedRoot);
    for (DeviceLanguage language : {DeviceLanguage::English, DeviceLanguage::Russian}) {
        if (!Localisation::IsAvailable(language)) {
            GTEST_SKIP() << game::ToString(language) << " is not shipped yet";
        }
        EXPECT_NO_THROW(Load(language)) << game::ToString(language);
    }
    // No errors means that neither file fell back to English or repeats an alias. Russian was
    // loaded last, so the final lookup reads the Russian file.
    EXPECT_EQ(ErrorCount(), 0u);
    EXPECT_EQ(Localisation::GetString("Russian"), "Русский") << "a language is named its own way";
}

}  // namespace
