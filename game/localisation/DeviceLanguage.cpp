/*
 * Converts device languages to names and back through one table indexed by the enum's numeric
 * value.
 */
#include "game/localisation/DeviceLanguage.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace game {

namespace {
// The order must match the enum's values, as both conversions rely on it. An entry too few would
// leave a null pointer at the end.
constexpr std::array<const char*, kDeviceLanguageCount> kNames = {
    "Afrikaans",
    "Arabic",
    "Basque",
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Chinese",
    "Czech",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Faroese",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Hebrew",
    "Hungarian",
    "Icelandic",
    "Indonesian",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Lithuanian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Romanian",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "ChineseSimplified",
    "ChineseTraditional",
    "Unknown",
};

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
    // Comparing both ranges to their ends makes names of different length unequal, so "Chinese"
    // does not match "ChineseSimplified". The casts are needed because tolower is undefined for
    // negative char values.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}
}  // namespace

const char* ToString(DeviceLanguage language) {
    auto index = static_cast<int32_t>(language);
    // The range check covers integers cast to the enum from outside the table.
    return index >= 0 && index < kDeviceLanguageCount ? kNames[index] : "Unknown";
}

std::optional<DeviceLanguage> DeviceLanguageFromName(std::string_view name) {
    for (int32_t index = 0; index < kDeviceLanguageCount; ++index) {
        if (EqualIgnoringCase(name, kNames[index])) {
            return static_cast<DeviceLanguage>(index);
        }
    }
    // The name "Unknown" is in the table and yields its own value; only unlisted names, including
    // an empty one, end here.
    return std::nullopt;
}

}  // namespace game
