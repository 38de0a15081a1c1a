/*
 * The language comes from the override when one is set, and otherwise from a locale name cut down
 * to a language code and looked up in a table. Current decides this anew on each call and keeps
 * nothing from the environment, so SetOverride and ClearOverride take effect at the next call.
 * Parsing drops the codeset and modifier, splits at the first separator and lower-cases the code.
 * Only Chinese looks at what follows the code.
 */
#include "game/localisation/DeviceLanguageSource.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string>
#include <unordered_map>

namespace game {

namespace {
// ISO 639 codes, with the older codes some systems still report (iw, in, sh).
const std::unordered_map<std::string, DeviceLanguage>& LanguageCodes() {
    // Built on the first call and shared afterwards. Keys must be lower case, because
    // FromLocaleName lower-cases the code before the lookup. Several codes may lead to one
    // language, as "no", "nb" and "nn" do.
    static const std::unordered_map<std::string, DeviceLanguage> codes = {
        {"af", DeviceLanguage::Afrikaans},     {"ar", DeviceLanguage::Arabic},
        {"eu", DeviceLanguage::Basque},        {"be", DeviceLanguage::Belarusian},
        {"bg", DeviceLanguage::Bulgarian},     {"ca", DeviceLanguage::Catalan},
        {"zh", DeviceLanguage::Chinese},       {"cs", DeviceLanguage::Czech},
        {"da", DeviceLanguage::Danish},        {"nl", DeviceLanguage::Dutch},
        {"en", DeviceLanguage::English},       {"et", DeviceLanguage::Estonian},
        {"fo", DeviceLanguage::Faroese},       {"fi", DeviceLanguage::Finnish},
        {"fr", DeviceLanguage::French},        {"de", DeviceLanguage::German},
        {"el", DeviceLanguage::Greek},         {"he", DeviceLanguage::Hebrew},
        {"iw", DeviceLanguage::Hebrew},        {"hu", DeviceLanguage::Hungarian},
        {"is", DeviceLanguage::Icelandic},     {"id", DeviceLanguage::Indonesian},
        {"in", DeviceLanguage::Indonesian},    {"it", DeviceLanguage::Italian},
        {"ja", DeviceLanguage::Japanese},      {"ko", DeviceLanguage::Korean},
        {"lv", DeviceLanguage::Latvian},       {"lt", DeviceLanguage::Lithuanian},
        {"no", DeviceLanguage::Norwegian},     {"nb", DeviceLanguage::Norwegian},
        {"nn", DeviceLanguage::Norwegian},     {"pl", DeviceLanguage::Polish},
        {"pt", DeviceLanguage::Portuguese},    {"ro", DeviceLanguage::Romanian},
        {"ru", DeviceLanguage::Russian},       {"sr", DeviceLanguage::SerboCroatian},
        {"hr", DeviceLanguage::SerboCroatian}, {"bs", DeviceLanguage::SerboCroatian},
        {"sh", DeviceLanguage::SerboCroatian}, {"sk", DeviceLanguage::Slovak},
        {"sl", DeviceLanguage::Slovenian},     {"es", DeviceLanguage::Spanish},
        {"sv", DeviceLanguage::Swedish},       {"th", DeviceLanguage::Thai},
        {"tr", DeviceLanguage::Turkish},       {"uk", DeviceLanguage::Ukrainian},
        {"vi", DeviceLanguage::Vietnamese},
    };
    return codes;
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    // The lambda takes unsigned char because std::tolower is undefined for negative values, which
    // a plain char may hold for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

// Chinese is told apart by its script ("zh-Hans", "zh_Hant_TW") or else its territory.
DeviceLanguage ChineseVariant(std::string_view qualifiers) {
    std::string lower = ToLower(qualifiers);
    auto has = [&](std::string_view part) { return lower.find(part) != std::string::npos; };
    // The script is tested before the territory and decides alone: "Hans_HK" is Simplified,
    // although "hk" by itself means Traditional.
    if (has("hans")) {
        return DeviceLanguage::ChineseSimplified;
    }
    if (has("hant")) {
        return DeviceLanguage::ChineseTraditional;
    }
    // Without a script the qualifiers begin with the territory, so "TW" gives "tw". A shorter or
    // empty remainder, as from "zh_", is allowed by substr and matches no territory. The view
    // points into `lower`, which must outlive it.
    std::string_view territory = std::string_view(lower).substr(0, 2);
    if (territory == "cn" || territory == "sg") {
        return DeviceLanguage::ChineseSimplified;
    }
    if (territory == "tw" || territory == "hk" || territory == "mo") {
        return DeviceLanguage::ChineseTraditional;
    }
    return DeviceLanguage::Chinese;
}

const char* FirstSetLocaleVariable() {
    // The order is the precedence, and an empty value counts as unset, so the search goes on to
    // the next variable.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') {
            return value;
        }
    }
    // An empty name is not in the code table, so FromLocaleName turns it into Unknown.
    return "";
}
}  // namespace

DeviceLanguage DeviceLanguageSource::Current() {
    return override_ ? *override_ : FromEnvironment();
}

void DeviceLanguageSource::SetOverride(DeviceLanguage language) {
    override_ = language;
}

void DeviceLanguageSource::ClearOverride() {
    override_.reset();
}

DeviceLanguage DeviceLanguageSource::FromEnvironment() {
    return FromLocaleName(FirstSetLocaleVariable());
}

DeviceLanguage DeviceLanguageSource::FromLocaleName(std::string_view locale) {
    // This cut must come before the search for a separator: in "ru.UTF-8" the hyphen of the
    // codeset would otherwise be found first and give the code "ru.utf". Without a '.' or '@' the
    // position is npos and the whole name is kept.
    locale = locale.substr(0, locale.find_first_of(".@"));
    size_t separator = locale.find_first_of("_-");
    std::string code = ToLower(locale.substr(0, separator));
    auto found = LanguageCodes().find(code);
    if (found == LanguageCodes().end()) {
        return DeviceLanguage::Unknown;
    }
    // A bare "zh" has no separator and stays plain Chinese. The npos test also keeps `separator +
    // 1` from wrapping to 0, which would pass the code itself as qualifiers.
    if (found->second == DeviceLanguage::Chinese && separator != std::string_view::npos) {
        return ChineseVariant(locale.substr(separator + 1));
    }
    return found->second;
}

}  // namespace game
