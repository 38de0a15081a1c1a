/*
 * Turns one language's XML file into a map from alias to text and answers lookups from that map.
 * LoadLanguage takes the text from LoadLanguageFile, which may fall back to English, has Parse
 * build the document, and passes each string element through AliasOf and InnerText. LoadProblem
 * makes the same parsing and alias checks without touching the loaded texts, and remembers the
 * outcome for each language. The state is static and has no lock, so calls from different threads
 * must not overlap.
 */
#include "game/localisation/Localisation.h"

#include <pugixml.hpp>

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/Resources.h"
#include "engine/text/ShapingOptions.h"
#include "game/localisation/DeviceLanguageSource.h"

namespace game {

namespace {
const std::string kLanguageFolder = "languages/";

// Fills "{0}", "{1}", … in one pass, so braces inside the values are left alone.
std::string Format(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string text;
    size_t at = 0;
    while (at < pattern.size()) {
        // A placeholder is exactly three characters with one digit, and its index must be below
        // the number of values. Anything else is copied as it stands: with one value, "{1}"
        // remains "{1}". The length test comes first so that the later ones stay inside the
        // pattern.
        bool placeholder = pattern[at] == '{' && at + 2 < pattern.size() &&
                           pattern[at + 2] == '}' && pattern[at + 1] >= '0' &&
                           static_cast<size_t>(pattern[at + 1] - '0') < values.size();
        if (placeholder) {
            text += values.begin()[pattern[at + 1] - '0'];
            at += 3;
        } else {
            text += pattern[at++];
        }
    }
    return text;
}

bool IsXmlWhiteSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The node after `node` in document order within `top`'s subtree, or none at its end.
pugi::xml_node NextInside(pugi::xml_node node, const pugi::xml_node& top) {
    if (node.type() == pugi::node_element && node.first_child()) {
        return node.first_child();
    }
    // With no child to enter, the walk takes the next sibling, climbing until some ancestor has
    // one. Stopping at `top` keeps it from running on into the siblings of `top`; for a childless
    // `top` the loop does not run at all.
    while (node != top) {
        if (node.next_sibling()) {
            return node.next_sibling();
        }
        node = node.parent();
    }
    return {};
}

// All character data inside the element, nested markup removed and CDATA included, untrimmed;
// content that is only white space reads as empty. A walk, not a recursion: a file may nest
// markup deeper than the stack would allow.
std::string InnerText(const pugi::xml_node& element) {
    std::string text;
    // The walk starts below the element itself. "Tap <b>here</b> now" is visited as three text
    // nodes and gives "Tap here now".
    for (pugi::xml_node node = NextInside(element, element); node;
         node = NextInside(node, element)) {
        if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) {
            text += node.value();
        }
    }
    bool onlyWhiteSpace = std::all_of(text.begin(), text.end(), IsXmlWhiteSpace);
    return onlyWhiteSpace ? std::string() : text;
}

// The text travels with its owner because the fallback can make that differ from the language
// asked for; parse errors and the text direction go by the owner.
struct LanguageFile {
    std::string text;
    DeviceLanguage language;  // whose file it is
};

// The file of `language`, or the English file when it has none.
LanguageFile LoadLanguageFile(DeviceLanguage language) {
    const char* name = ToString(language);
    engine::Log(name);
    if (auto text = engine::Resources::LoadText(Localisation::ResourceName(language))) {
        return {std::move(*text), language};
    }
    engine::LogError(Format("Файл с языком {0} не найден, загружен стандартный: English", {name}));
    auto english = engine::Resources::LoadText(Localisation::ResourceName(DeviceLanguage::English));
    if (!english) {
        throw std::runtime_error("The English language file, the fallback, is missing too");
    }
    return {std::move(*english), DeviceLanguage::English};
}

// load_buffer works on its own copy of the text, so the document does not depend on `file`, which
// LoadProblem passes as a temporary.
pugi::xml_document Parse(const LanguageFile& file) {
    pugi::xml_document document;
    // Keep white-space-only text nodes: they are character data between nested elements.
    unsigned options = pugi::parse_default | pugi::parse_ws_pcdata;
    pugi::xml_parse_result result =
        document.load_buffer(file.text.data(), file.text.size(), options, pugi::encoding_utf8);
    if (!result) {
        throw std::runtime_error(std::string("Language file ") + ToString(file.language) +
                                 " is not well-formed XML: " + result.description() +
                                 " at offset " + std::to_string(result.offset));
    }
    return document;
}

// The entry's alias; throws when it has none.
std::string AliasOf(const pugi::xml_node& entry, DeviceLanguage language) {
    pugi::xml_attribute name = entry.attribute("name");
    // Only a missing attribute throws. An empty name="" passes and yields an empty alias.
    if (!name) {
        throw std::runtime_error(std::string("Language file ") + ToString(language) +
                                 ": a string element has no \"name\" attribute");
    }
    return name.value();
}
}  // namespace

void Localisation::DetectLanguage() {
    CurrentLanguage = DeviceLanguageSource::Current();
}

void Localisation::LoadLanguage() {
    // The old texts go before the new file is read, so aliases found only in the previous language
    // cannot linger.
    stringsDict = {};
    LanguageFile file = LoadLanguageFile(CurrentLanguage);
    pugi::xml_document document = Parse(file);
    // The query finds string elements at any depth, whatever elements enclose them.
    for (const pugi::xpath_node& entry : document.select_nodes("//string")) {
        std::string alias = AliasOf(entry.node(), file.language);
        // For a repeated alias the entry read first is kept, and the later one is logged and
        // skipped.
        if (stringsDict.count(alias) != 0) {
            engine::LogError(Format("Alias '{0}' уже существует в файле {1}",
                                    {alias, ToString(CurrentLanguage)}));
            continue;
        }
        stringsDict.emplace(std::move(alias), InnerText(entry.node()));
    }
    // Reached only when every entry has been read; an exception above skips both this and the
    // change of direction.
    isLanguageLoaded = true;
    // The texts shown are those of the file loaded, which may be the English fallback.
    engine::SetInterfaceRightToLeft(file.language == DeviceLanguage::Arabic);
}

std::string Localisation::GetString(const std::string& alias, const engine::Object* context) {
    // DetectLanguage overwrites CurrentLanguage here, so a language chosen by hand must be
    // followed by LoadLanguage before the first lookup. Exceptions from the load reach the caller
    // of GetString.
    if (!isLanguageLoaded) {
        DetectLanguage();
        LoadLanguage();
    }
    auto found = stringsDict.find(alias);
    // An entry that is present but empty returns an empty text; only a missing alias is returned
    // as itself.
    if (found != stringsDict.end()) {
        return found->second;
    }
    engine::Log("Unknown string: '" + alias + "'", context);
    return alias;
}

std::string Localisation::ResourceName(DeviceLanguage language) {
    return kLanguageFolder + ToString(language);
}

bool Localisation::IsAvailable(DeviceLanguage language) {
    // The whole text is read just to learn whether it exists, and the answer is not kept.
    return engine::Resources::LoadText(ResourceName(language)).has_value();
}

std::optional<std::string> Localisation::LoadProblem(DeviceLanguage language) {
    // An entry holding none is a hit as well: it means the language was tried and no problem was
    // found.
    if (auto known = loadProblems.find(language); known != loadProblems.end()) {
        return known->second;
    }
    std::optional<std::string> problem;
    if (auto text = engine::Resources::LoadText(ResourceName(language))) {
        try {
            pugi::xml_document document = Parse({std::move(*text), language});
            for (const pugi::xpath_node& entry : document.select_nodes("//string")) {
                // Called only for its exception; the alias is not used.
                AliasOf(entry.node(), language);
            }
        } catch (const std::runtime_error& error) {
            problem = error.what();
            engine::LogError(std::string("Language file ") + ToString(language) +
                             " cannot be loaded: " + *problem);
        }
    }
    // Stored for each outcome, also when there is no file, so the next call returns from the
    // lookup at the top.
    loadProblems[language] = problem;
    return problem;
}

void Localisation::ResetForNewProcess() {
    CurrentLanguage = DeviceLanguage::English;
    stringsDict = {};
    isLanguageLoaded = false;
    // Forgetting the outcomes makes LoadProblem try the files again. An override set in
    // DeviceLanguageSource is not touched here.
    loadProblems = {};
    // The direction is held by the engine, not by this class, so it would stay right to left after
    // Arabic if it were not reset too.
    engine::SetInterfaceRightToLeft(false);
}

}  // namespace game
