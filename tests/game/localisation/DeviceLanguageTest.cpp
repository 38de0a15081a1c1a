/*
 * Checks how the device's language is worked out from text: enumeration names, locale names, and
 * the process's locale variables with an optional override on top. The first two tests are plain
 * tables of input and expected language. The later ones change real environment variables and a
 * process-wide override, so their fixture saves the variables first and restores them, clearing
 * the override too, after each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "game/localisation/DeviceLanguage.h"
#include "game/localisation/DeviceLanguageSource.h"

namespace {

using game::DeviceLanguage;
using game::DeviceLanguageSource;

TEST(DeviceLanguageTest, NamesAreTheEnumerationsAndReadBackInAnyCase) {
    // The numbers are pinned beside the names, so inserting or reordering enumerators breaks this
    // test even if every name still reads back.
    const std::vector<std::pair<int, std::string>> names = {
        {0, "Afrikaans"},
        {1, "Arabic"},
        {10, "English"},
        {17, "Hebrew"},
        {18, "Hungarian"},
        {30, "Russian"},
        {31, "SerboCroatian"},
        {40, "ChineseSimplified"},
        {41, "ChineseTraditional"},
        {42, "Unknown"},
    };
    for (const auto& [value, name] : names) {
        auto language = static_cast<DeviceLanguage>(value);
        EXPECT_EQ(game::ToString(language), name);
        EXPECT_EQ(game::DeviceLanguageFromName(name), language);
    }
    EXPECT_EQ(game::DeviceLanguageFromName("russian"), DeviceLanguage::Russian);
    // A name that matches nothing gives no value, which differs from the Unknown language:
    // "Unknown" itself reads back as a real enumerator. Trailing blanks are not trimmed. In the
    // other direction a number without a name, here 57, is written as "Unknown".
    EXPECT_EQ(game::DeviceLanguageFromName("Klingon"), std::nullopt);
    EXPECT_EQ(game::DeviceLanguageFromName("Russian "), std::nullopt);
    EXPECT_EQ(game::ToString(static_cast<DeviceLanguage>(57)), std::string("Unknown"));
}

TEST(DeviceLanguageTest, LocaleNamesGiveTheirLanguage) {
    // The table covers both separators, either letter case, and suffixes for encoding or variant.
    // Chinese needs more than its first part: zh_CN is simplified, zh_TW and the Hant script are
    // traditional, and bare zh stays plain Chinese. "iw" is the older code for Hebrew.
    const std::vector<std::pair<std::string, DeviceLanguage>> locales = {
        {"ru_RU.UTF-8", DeviceLanguage::Russian},
        {"ar_EG", DeviceLanguage::Arabic},
        {"en_US.UTF-8", DeviceLanguage::English},
        {"fr", DeviceLanguage::French},
        {"pt-BR", DeviceLanguage::Portuguese},
        {"DE_de", DeviceLanguage::German},
        {"sr_RS@latin", DeviceLanguage::SerboCroatian},
        {"nb_NO.UTF-8", DeviceLanguage::Norwegian},
        {"iw_IL", DeviceLanguage::Hebrew},
        {"zh_CN.UTF-8", DeviceLanguage::ChineseSimplified},
        {"zh_TW", DeviceLanguage::ChineseTraditional},
        {"zh-Hant-HK", DeviceLanguage::ChineseTraditional},
        {"zh", DeviceLanguage::Chinese},
        {"C", DeviceLanguage::Unknown},
        {"C.UTF-8", DeviceLanguage::Unknown},
        {"POSIX", DeviceLanguage::Unknown},
        {"", DeviceLanguage::Unknown},
        {"eo_XX", DeviceLanguage::Unknown},
    };
    for (const auto& [locale, language] : locales) {
        EXPECT_EQ(DeviceLanguageSource::FromLocaleName(locale), language) << locale;
    }
}

// Sets the locale variables for one test and puts the old values back.
class DeviceLanguageSourceTest : public ::testing::Test {
  protected:
    static constexpr const char* kVariables[] = {"LC_ALL", "LC_MESSAGES", "LANG"};

    void SetUp() override {
        for (const char* variable : kVariables) {
            const char* value = std::getenv(variable);
            // An unset variable is stored as no value and an empty one as an empty string, so each
            // comes back exactly as it was. Entries line up with kVariables by index.
            saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
        }
    }
    void TearDown() override {
        for (size_t i = 0; i < saved.size(); ++i) {
            Set(kVariables[i], saved[i]);
        }
        DeviceLanguageSource::ClearOverride();
    }
    static void Set(const char* variable, const std::optional<std::string>& value) {
        if (value) {
            setenv(variable, value->c_str(), 1);
        } else {
            unsetenv(variable);
        }
    }
    // All three variables are written on every call, so nothing from the machine running the tests
    // or from the previous call can decide the result.
    static DeviceLanguage With(std::optional<std::string> all, std::optional<std::string> messages,
                               std::optional<std::string> lang) {
        Set("LC_ALL", all);
        Set("LC_MESSAGES", messages);
        Set("LANG", lang);
        return DeviceLanguageSource::Current();
    }

    std::vector<std::optional<std::string>> saved;
};

TEST_F(DeviceLanguageSourceTest, TheFirstSetLocaleVariableNamesTheLanguage) {
    EXPECT_EQ(With("ar_EG.UTF-8", "de_DE", "ru_RU.UTF-8"), DeviceLanguage::Arabic);
    EXPECT_EQ(With(std::nullopt, "de_DE", "ru_RU.UTF-8"), DeviceLanguage::German);
    EXPECT_EQ(With("", "", "ru_RU.UTF-8"), DeviceLanguage::Russian) << "empty counts as unset";
    // "C" names no language but still counts as set, so the search stops there and the Russian in
    // LANG is not reached.
    EXPECT_EQ(With("C", std::nullopt, "ru_RU.UTF-8"), DeviceLanguage::Unknown);
    EXPECT_EQ(With(std::nullopt, std::nullopt, std::nullopt), DeviceLanguage::Unknown);
}

TEST_F(DeviceLanguageSourceTest, TheCommandLinesLanguageOverridesTheEnvironment) {
    With("ru_RU.UTF-8", std::nullopt, std::nullopt);
    DeviceLanguageSource::SetOverride(DeviceLanguage::French);
    EXPECT_EQ(DeviceLanguageSource::Current(), DeviceLanguage::French);
    // The override affects only Current. Reading the environment directly still gives Russian, and
    // that is also what Current returns to once the override is cleared.
    EXPECT_EQ(DeviceLanguageSource::FromEnvironment(), DeviceLanguage::Russian);
    DeviceLanguageSource::ClearOverride();
    EXPECT_EQ(DeviceLanguageSource::Current(), DeviceLanguage::Russian);
}

}  // namespace
