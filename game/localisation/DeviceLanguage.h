#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

// The languages a device can report. A value's name is also the name of the language's text
// file and the label of its button on the language screen.
enum class DeviceLanguage : int32_t {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,  // a language outside this list
};

inline constexpr int32_t kDeviceLanguageCount = 43;

// "English", "SerboCroatian", …; a value outside the enumeration reads "Unknown".
const char* ToString(DeviceLanguage language);
// The language of that name, in any letter case ("russian" → Russian); none for other texts.
std::optional<DeviceLanguage> DeviceLanguageFromName(std::string_view name);

}  // namespace game
