/*
 * Checks UTF-8 conversion, text measuring and line breaking. Most breaking cases go through
 * CheckedLines, which tests the rules that hold for any breaking and returns the pieces for
 * comparison with the exact ones expected. Maximum widths are mostly taken from MeasureWidth
 * itself, so the expected breaks do not hang on the font's exact metrics. The last test points the
 * resource root at a font that cannot be read, to reach the approximate measuring, and then
 * restores the root.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "TemporaryPath.h"
#include "engine/backends/sdl/FontCache.h"
#include "engine/io/Resources.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace {

using engine::BreakLines;
using engine::LineHeight;
using engine::MeasureWidth;
using engine::TextLine;

struct Utf8Case {
    const char* name;
    std::string utf8;
    std::u32string decoded;
};

// The number of replacements follows how far a sequence was valid. E2 82 is a good beginning, so
// it yields one, and the A after it survives. C0 can start nothing, A0 may not follow ED, and 90
// may not follow F4, so in those rows every byte is replaced on its own.
TEST(Utf8Test, DecodesWellFormedTextAndReplacesEachMalformedSequence) {
    const std::vector<Utf8Case> cases = {
        {"one to four bytes", "Pя€😀", U"Pя€😀"},
        {"stray continuation byte", "a\x80z", U"a\uFFFDz"},
        {"truncated sequence before ASCII",
         "\xE2\x82"
         "A",
         U"\uFFFDA"},
        {"truncated sequence at the end", "ab\xF0\x9F\x98", U"ab\uFFFD"},
        {"overlong form", "\xC0\xAF", U"\uFFFD\uFFFD"},
        {"encoded surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
        {"above U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::DecodeUtf8(c.utf8), c.decoded) << c.name;
        // Counting must agree with decoding on malformed input too, since line indices are counted
        // in code points.
        EXPECT_EQ(engine::CodePointCount(c.utf8), c.decoded.size()) << c.name;
    }
    // Only the well-formed row can make the round trip; a replaced byte is lost.
    EXPECT_EQ(engine::EncodeUtf8(cases[0].decoded), cases[0].utf8);
}

TEST(Utf8Test, EncodingWritesTheReplacementForValuesThatAreNotCharacters) {
    // Built from values because a string literal cannot hold a surrogate; 0x110000 is the first
    // value past the last code point.
    std::u32string invalid = {char32_t{0xD800}, char32_t{0x110000}, U'a'};
    EXPECT_EQ(engine::EncodeUtf8(invalid), "\uFFFD\uFFFDa");
}

class TextLayoutTest : public testing_support::EngineFixture {
  protected:
    static constexpr int kSize = 36;

    // Checks what holds for every breaking and returns the text of each line.
    static std::vector<std::string> CheckedLines(const std::string& text, float maxWidth,
                                                 bool wrap) {
        // This function returns a value, so it uses EXPECT throughout: gtest's ASSERT macros
        // return without one.
        std::vector<TextLine> lines = BreakLines(text, kSize, maxWidth, wrap);
        std::u32string codePoints = engine::DecodeUtf8(text);
        std::vector<std::string> pieces;
        EXPECT_FALSE(lines.empty());
        for (size_t i = 0; i < lines.size(); ++i) {
            size_t start = lines[i].startIndex;
            // A line reaches to the start of the next, so the pieces together cover the text with
            // no gap or overlap.
            size_t end = i + 1 < lines.size() ? lines[i + 1].startIndex : codePoints.size();
            // Starts rise strictly, so only the last line can be empty: "Sound\nMusic\n" starts
            // lines at 0, 6 and 12, the last at the end of the text.
            EXPECT_TRUE(i == 0 ? start == 0 : start > lines[i - 1].startIndex) << text;
            std::u32string piece = codePoints.substr(start, end - start);
            size_t lineFeed = piece.find(U'\n');
            // A line feed may stand only at the end of its line.
            EXPECT_TRUE(lineFeed == std::u32string::npos || lineFeed + 1 == piece.size()) << text;
            // For a line of nothing but spaces or a line feed the search gives npos, and npos + 1
            // wraps to 0, leaving an empty string. Spaces at the end are not part of the width.
            std::u32string shown = piece.substr(0, piece.find_last_not_of(U" \n") + 1);
            EXPECT_EQ(lines[i].width, MeasureWidth(engine::EncodeUtf8(shown), kSize)) << text;
            // A single character may be wider than maxWidth, because a line has to take at least
            // one.
            if (wrap && maxWidth > 0.0f && shown.size() > 1) {
                EXPECT_LE(lines[i].width, maxWidth) << engine::EncodeUtf8(shown);
            }
            pieces.push_back(engine::EncodeUtf8(piece));
        }
        return pieces;
    }
};

TEST_F(TextLayoutTest, MeasuresWithTheRealInterfaceFonts) {
    EXPECT_NE(engine::FontCache::Instance().InterfaceFont(false, kSize), nullptr);
    EXPECT_NE(engine::FontCache::Instance().InterfaceFont(true, kSize), nullptr);
    EXPECT_GT(MeasureWidth("Homeward", kSize, true), MeasureWidth("Homeward", kSize));
    EXPECT_GT(MeasureWidth("WWW", kSize), MeasureWidth("iii", kSize));
    // The approximate measuring logs an error, so an empty log confirms that real fonts were used.
    EXPECT_EQ(LogEntries().size(), 0u);
}

TEST_F(TextLayoutTest, WidthsAndLineHeightsGrowWithTextAndSize) {
    std::u32string sentence = U"Бросьте кубик, player 1!";
    float previous = 0.0f;
    for (size_t length = 1; length <= sentence.size(); ++length) {
        float width = MeasureWidth(engine::EncodeUtf8(sentence.substr(0, length)), kSize);
        // Not strictly greater: a further character may add no width. The check after the loop
        // rules out widths that are zero throughout.
        EXPECT_GE(width, previous) << length;
        previous = width;
    }
    EXPECT_GT(previous, 0.0f);
    float small = MeasureWidth("Homeward", kSize);
    // Glyph widths need not scale exactly with size, hence the tolerance of a tenth.
    EXPECT_NEAR(MeasureWidth("Homeward", 2 * kSize), 2 * small, 0.1f * small);
    EXPECT_EQ(MeasureWidth("", kSize), 0.0f);
    EXPECT_EQ(MeasureWidth("Homeward", 0), 0.0f);
    EXPECT_GT(LineHeight(kSize), static_cast<float>(kSize));
    EXPECT_LT(LineHeight(kSize), 1.4f * kSize);
    EXPECT_GT(LineHeight(2 * kSize), LineHeight(kSize));
}

// expected holds the pieces with their trailing spaces and line feeds, so joined they give text
// again.
struct BreakCase {
    const char* name;
    std::string text;
    std::string widthOf;  // maxWidth is the width of this text; empty: 0
    bool wrap;
    std::vector<std::string> expected;
};

// Spaces that overflow stay on the line they follow, so "cd" starts its line without them. The
// Cyrillic row tells code points from bytes: "Бросьте " is 8 code points but 15 bytes. In the last
// row a maxWidth of 0 means no limit, even with wrap on.
TEST_F(TextLayoutTest, BreaksAtLineFeedsAndSpacesAndSplitsWordsThatCannotFit) {
    const std::vector<BreakCase> cases = {
        {"empty text", "", "Play", true, {""}},
        {"no wrap keeps a long line",
         "Sound effects and music",
         "Sound",
         false,
         {"Sound effects and music"}},
        {"line feeds, also at the end", "Sound\nMusic\n", "", false, {"Sound\n", "Music\n", ""}},
        {"wrap fills each line",
         "The quick brown fox",
         "The quick brown",
         true,
         {"The quick brown ", "fox"}},
        {"spaces stay at the end of the line", "ab   cd", "ab", true, {"ab   ", "cd"}},
        {"line feed inside a wrapped text",
         "one two\nthree",
         "one two",
         true,
         {"one two\n", "three"}},
        {"code point indices", "Бросьте кубик", "Бросьте", true, {"Бросьте ", "кубик"}},
        {"no room to wrap into", "Sound effects", "", true, {"Sound effects"}},
    };
    for (const auto& c : cases) {
        float maxWidth = c.widthOf.empty() ? 0.0f : MeasureWidth(c.widthOf, kSize);
        EXPECT_EQ(CheckedLines(c.text, maxWidth, c.wrap), c.expected) << c.name;
    }
}

TEST_F(TextLayoutTest, AWordWiderThanTheLineIsBrokenBetweenCharacters) {
    std::string word = "Supercalifragilistic";
    std::vector<std::string> pieces =
        CheckedLines("go " + word, MeasureWidth("Super", kSize), true);
    ASSERT_GE(pieces.size(), 4u);
    // The long word starts on a line of its own and does not fill up the rest of this one.
    EXPECT_EQ(pieces[0], "go ");
    std::string rejoined;
    for (size_t i = 1; i < pieces.size(); ++i) {
        EXPECT_FALSE(pieces[i].empty());
        rejoined += pieces[i];
    }
    // Splitting adds no hyphen and drops no letter.
    EXPECT_EQ(rejoined, word);
    // Narrower than one character: still one character per line, never an endless loop.
    EXPECT_EQ(CheckedLines("abc", 1.0f, true), (std::vector<std::string>{"a", "b", "c"}));
    // The space stays with b and takes no line of its own, however narrow the width.
    EXPECT_EQ(CheckedLines("ab c", 1.0f, true), (std::vector<std::string>{"a", "b ", "c"}));
}

TEST_F(TextLayoutTest, WithoutAReadableFontTextIsMeasuredApproximatelyAndThatIsLoggedOnce) {
    namespace fs = std::filesystem;
    fs::path root = testing_support::TemporaryPath("text-without-font");
    fs::create_directories(root / "fonts");
    // The file exists but holds no font, so it is loading that fails and not the lookup.
    std::ofstream(root / "fonts" / "ui.ttf") << "not a font";
    // Kept so that the shipped fonts can be restored at the end.
    fs::path shippedRoot = engine::Resources::Root();
    engine::Resources::SetRoot(root);

    float width = MeasureWidth("Play", 40);
    EXPECT_GT(width, 0.0f);
    EXPECT_EQ(MeasureWidth("Play", 40), width);
    // Approximate widths are exactly proportional to size, unlike those of a real font.
    EXPECT_EQ(MeasureWidth("Play", 80), 2 * width);
    EXPECT_GT(LineHeight(40), 40.0f);
    std::vector<TextLine> lines =
        BreakLines("one two three", 40, MeasureWidth("one two", 40), true);
    ASSERT_EQ(lines.size(), 2u);
    // "one " and "two " take indices 0 to 7, so breaking works as usual on approximate widths.
    EXPECT_EQ(lines[1].startIndex, 8u);
    size_t reports = 0;
    for (const auto& entry : LogEntries()) {
        // Adds 1 for an error that names this font file; other entries are ignored. The many
        // measurements above, at two sizes, must share one report.
        reports += entry.level == engine::LogLevel::Error &&
                   entry.text.find((root / "fonts" / "ui.ttf").string()) != std::string::npos;
    }
    EXPECT_EQ(reports, 1u);

    // The root is restored before the directory goes, so it does not point at a deleted path.
    engine::Resources::SetRoot(shippedRoot);
    fs::remove_all(root);
}

}  // namespace
