#pragma once

#include <string>
#include <vector>

namespace engine {

// How right-to-left text is prepared for a left-to-right renderer. The defaults are those of
// the plain interface label; the right-to-left rich-text label sets its four switches here.
struct RightToLeftOptions {
    bool preserveNumbers = true;  // keep Western digits; off: Arabic-Indic (or Persian) digits
    bool fixTags = false;         // rich-text tags stay markup, written back well nested per line
    bool farsi = false;     // with preserveNumbers off, Persian digits instead of Arabic-Indic
    bool forceFix = false;  // lay out every paragraph right-to-left, even without such letters
};

// Whether the text holds a right-to-left letter (Arabic, Hebrew, their presentation forms…).
bool ContainsRightToLeft(const std::string& utf8);

// Logical text → visual order with Arabic presentation forms, so a renderer that draws code
// points left to right shows it correctly. Each paragraph (line feeds separate them) that holds a
// right-to-left letter is laid out as a right-to-left paragraph; others stay left-to-right.
// Diacritic marks (tashkeel) are left out; spaces at the end of a paragraph are dropped.
std::string ShapeArabic(const std::string& logicalUtf8, const RightToLeftOptions& options = {});

// The text broken into lines for the width first — on the logical text, as BreakLines breaks —
// and then each line shaped and reordered on its own, so the top line holds the beginning of the
// text. The spaces at the breaks are dropped. Every line fits maxWidth (unless one character
// does not), so a label given the lines joined by line feeds breaks them exactly so again.
std::vector<std::string> ShapeArabicLines(const std::string& logicalUtf8, int fontSize,
                                          float maxWidth, bool wrap = true, bool bold = false,
                                          const RightToLeftOptions& options = {});
// ShapeArabicLines joined by line feeds: the text a label shows.
std::string ShapeArabicMultiline(const std::string& logicalUtf8, int fontSize, float maxWidth,
                                 bool wrap = true, bool bold = false,
                                 const RightToLeftOptions& options = {});

}  // namespace engine
