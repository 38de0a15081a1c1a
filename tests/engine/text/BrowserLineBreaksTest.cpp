// The browser build links its own line breaking (engine/backends/web/linebreak) in place of
// libunibreak, whose source cannot be had there. Lines must break alike in both builds, so its
// break opportunities are compared with libunibreak's for every text the game ships, with its
// placeholders filled in, for the characters a typed name or a translation may bring, and for
// random strings of characters of every class. (Regional indicators are left out: libunibreak
// aborts on them, and the engine hands both a letter in their place.)
#include <gtest/gtest.h>
#include <linebreak.h>
#include <linebreakdef.h>

#include <cstdlib>
#include <filesystem>
#include <pugixml.hpp>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "engine/text/Utf8.h"

// The browser's implementation, built for this test with its functions renamed so that both
// live in one program (tests/CMakeLists.txt).
extern "C" void browser_init_linebreak(void);
extern "C" void browser_set_linebreaks_utf32(const utf32_t* s, size_t len, const char* lang,
                                             char* brks);

namespace {

std::string Kinds(const std::vector<char>& breaks) {
    std::string kinds;
    for (char kind : breaks) {
        kinds += "!/-?"[static_cast<int>(kind) & 3];
    }
    return kinds;
}

// Opportunities after each code point of one paragraph: ! must, / may, - may not.
std::string LibunibreakKinds(const std::u32string& paragraph) {
    std::vector<char> breaks(paragraph.size());
    set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(paragraph.data()), paragraph.size(),
                         nullptr, breaks.data());
    return Kinds(breaks);
}

std::string BrowserKinds(const std::u32string& paragraph) {
    std::vector<char> breaks(paragraph.size());
    browser_set_linebreaks_utf32(reinterpret_cast<const utf32_t*>(paragraph.data()),
                                 paragraph.size(), nullptr, breaks.data());
    return Kinds(breaks);
}

// Labels break each paragraph on its own (LineBreaker), so that is what is compared.
void ExpectSameBreaks(const std::string& text, const std::string& where) {
    std::u32string decoded = engine::DecodeUtf8(text);
    size_t begin = 0;
    while (begin <= decoded.size()) {
        size_t end = std::min(decoded.find(U'\n', begin), decoded.size());
        std::u32string paragraph = decoded.substr(begin, end - begin);
        if (!paragraph.empty()) {
            EXPECT_EQ(BrowserKinds(paragraph), LibunibreakKinds(paragraph))
                << where << ": " << engine::EncodeUtf8(paragraph);
        }
        begin = end + 1;
    }
}

std::string ElementText(const pugi::xml_node& element) {
    std::string text;
    for (const pugi::xpath_node& node : element.select_nodes(".//text()")) {
        text += node.node().value();
    }
    return text;
}

class BrowserLineBreaksTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        init_linebreak();
        browser_init_linebreak();
    }
};

TEST_F(BrowserLineBreaksTest, EveryShippedTextBreaksAsOnTheDesktop) {
    const char* assets = std::getenv("HOMEWARD_ASSETS");
    ASSERT_NE(assets, nullptr);
    const std::regex placeholder("\\{[a-z_]+\\}");
    int files = 0;
    int texts = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(assets) / "languages")) {
        if (entry.path().extension() != ".xml") {
            continue;
        }
        pugi::xml_document document;
        ASSERT_TRUE(document.load_file(entry.path().c_str())) << entry.path();
        ++files;
        // Placeholders carry names (a bot's, as this language spells it) or a number.
        std::string name = ElementText(
            document.document_element().find_child_by_attribute("string", "name", "Captain Six"));
        for (pugi::xml_node string : document.document_element().children("string")) {
            std::string text = ElementText(string);
            std::string where =
                entry.path().stem().string() + " " + string.attribute("name").value();
            ExpectSameBreaks(text, where);
            std::string filled = std::regex_replace(text, std::regex("\\{number\\}"), "6");
            ExpectSameBreaks(std::regex_replace(filled, placeholder, name), where + " (filled)");
            ++texts;
        }
    }
    EXPECT_EQ(files, 8);
    EXPECT_GE(texts, 8 * 100);
}

TEST_F(BrowserLineBreaksTest, EdgeCasesBreakAsOnTheDesktop) {
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"spaces", "one  two   three"},
        {"leading and trailing spaces", "  one two  "},
        {"space before closing punctuation", "wait , what ? ( yes ) [ no ] done !"},
        {"no-break spaces", "Prêt\u00A0? «\u00A0oui\u00A0» 10\u00A0000"},
        {"narrow no-break space", "Prêt\u202F!"},
        {"tab", "one\ttwo"},
        {"carriage returns", "one\rtwo\r\nthree"},
        {"hyphens between letters", "well-known e-mail Rot-Grün"},
        {"hyphens by numbers", "-5 5-6 a-5 5-a 2-3-4"},
        {"hyphens alone", "a - b -- c --d e-- f"},
        {"hyphen after spaces", "x -y"},
        {"unicode hyphen and dashes", "a\u2010b a\u2013b a \u2013 b a\u2014b"},
        {"soft hyphen and zero width space", "Spiel\u00ADbrett one\u200Btwo"},
        {"numbers with punctuation", "1,000.50 3.5% $5 12:30 1/2 (6) #3 +1 4×4 6!"},
        {"number then letters", "6th 2nd 100km"},
        {"slashes", "and/or http://example.org/a/b"},
        {"quotes", "\"quoted\" 'single' \u201Ccurly\u201D \u2018curly\u2019 \u201Elow\u201C"},
        {"apostrophes", "Player's it's l'équipe d\u2019abord"},
        {"ellipsis", "Wait... now\u2026 yes"},
        {"brackets", "(a)(b) [c]{d} a(b)c"},
        {"punctuation runs", "What?! No!! Yes?? a.b.c"},
        {"Arabic", "اللاعب يتقدم بمقدار 6."},
        {"Arabic punctuation", "ما اسمك؟ نعم، لا؛ حسنًا"},
        {"Arabic-Indic digits", "اللاعب ٣ يتقدم ٦ خانات"},
        {"Arabic with Latin", "مرحبا Homeward!"},
        {"Arabic tatweel and marks", "يتقدّم حاجزًا ـــ"},
        {"Cyrillic", "Игрок-бот ходит, ура!"},
        {"Turkish dotted letters", "İstanbul'da ılık"},
        {"CJK", "你好世界。日本語のテスト、です！"},
        {"CJK with Latin", "Bot机器人Six"},
        {"Korean", "안녕하세요 세계"},
        {"emoji", "🎲 Throw 👍🏽 ok"},
        {"emoji sequences", "👨‍👩‍👧 ❤️ ☝🏻"},
        {"emoji between letters", "a🎲b"},
        {"braces of placeholders", "{player_color}'s {number}."},
        {"mixed scripts", "Bolt-بوت Игрок 6-٦"},
        {"line starts", "\f  one\v two\u0085 three\u2028\u0300x"},
        {"object replacement", "a\uFFFCb \uFFFC"},
        {"Thai", "ภาษาไทย ง่าย"},
    };
    for (const auto& [name, text] : cases) {
        ExpectSameBreaks(text, name);
    }
}

// Strings of the first and the last character of each of libunibreak's class ranges, spaces and
// line ends: every pair of classes meets, with and without spaces between.
TEST_F(BrowserLineBreaksTest, RandomStringsOfEveryClassBreakAsOnTheDesktop) {
    std::vector<char32_t> characters = {U' ', U' ', U' ', U'\n', U'\r', 0x0378};
    for (const LineBreakProperties* range = lb_prop_default; range->prop != LBP_Undefined;
         ++range) {
        if (range->prop != LBP_RI) {
            characters.push_back(range->start);
            characters.push_back(range->end);
        }
    }
    std::mt19937 random(15);
    int differences = 0;
    for (int i = 0; i < 100000 && differences < 10; ++i) {
        std::u32string text(1 + random() % 10, U' ');
        for (char32_t& c : text) {
            c = random() % 3 == 0 ? U' ' : characters[random() % characters.size()];
        }
        if (BrowserKinds(text) != LibunibreakKinds(text)) {
            ADD_FAILURE() << "libunibreak " << LibunibreakKinds(text) << ", browser "
                          << BrowserKinds(text) << ": " << engine::EncodeUtf8(text)
                          << " (another libunibreak? make-tables.c writes the browser's tables)";
            ++differences;
        }
    }
}

}  // namespace
