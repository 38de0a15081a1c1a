#pragma once

#include <string>
#include <string_view>

#include "engine/text/ShapingOptions.h"

namespace engine {

// The four switches of the right-to-left rich-text label.
struct RightToLeftOptions {
    bool preserveNumbers = true;  // keep Western digits; off: Arabic-Indic (or Persian) digits
    bool fixTags = false;         // rich-text tags stay markup; off: they are shown as text
    bool farsi = false;     // with preserveNumbers off, Persian digits instead of Arabic-Indic
    bool forceFix = false;  // lay out every paragraph right-to-left, even without such letters

    // How text is shaped under these switches: right to left with force-fix or wherever a
    // paragraph holds a right-to-left letter.
    ShapingOptions shaping() const;
};

// Whether the text holds a right-to-left letter (Arabic, Hebrew, their presentation forms…).
bool ContainsRightToLeft(const std::string& utf8);
bool ContainsRightToLeft(std::u32string_view text);

// Logical text → visual order with Arabic presentation forms, as a label draws it on lines
// that are not wrapped: each paragraph (line feeds separate them) that holds a right-to-left
// letter reads right to left, others left to right. Diacritic marks (tashkeel) are left out;
// spaces at the end of a paragraph are dropped; markup is text.
std::string ShapeArabic(const std::string& logicalUtf8, const RightToLeftOptions& options = {});

}  // namespace engine
