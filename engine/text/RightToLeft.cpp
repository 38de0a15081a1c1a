/*
 * Turns the label's switches into shaping options, detects right-to-left letters with FriBidi's
 * character types, and flattens shaped lines back into one UTF-8 string. ShapeArabic decodes its
 * input, hands it to ShapeIntoLines and encodes each line's visual text; the shaper in turn calls
 * ContainsRightToLeft to choose paragraph directions.
 */
#include "engine/text/RightToLeft.h"

#include <fribidi.h>

#include <algorithm>

#include "engine/text/ShapedLines.h"
#include "engine/text/Utf8.h"

namespace engine {

namespace {
bool IsRightToLeftLetter(char32_t c) {
    FriBidiCharType type = fribidi_get_bidi_type(c);
    // The letter test keeps out directional controls such as RLE, which FriBidi also marks
    // right-to-left.
    return FRIBIDI_IS_LETTER(type) && FRIBIDI_IS_RTL(type);
}
}  // namespace

ShapingOptions RightToLeftOptions::shaping() const {
    ShapingOptions options;
    options.direction = forceFix ? BaseDirection::RightToLeft : BaseDirection::OfLetters;
    options.westernDigits = preserveNumbers;
    options.persianDigits = farsi;
    return options;
}

bool ContainsRightToLeft(const std::string& utf8) {
    return ContainsRightToLeft(DecodeUtf8(utf8));
}

bool ContainsRightToLeft(std::u32string_view text) {
    return std::any_of(text.begin(), text.end(), IsRightToLeftLetter);
}

std::string ShapeArabic(const std::string& logicalUtf8, const RightToLeftOptions& options) {
    std::u32string text = DecodeUtf8(logicalUtf8);
    // Unmeasured: without wrapping no width decides anything.
    std::vector<FaceRun> faces{{0, text.size(), 0, false}};
    std::vector<ShapedLine> lines = ShapeIntoLines(text, faces, 0.0f, false, options.shaping());
    std::string shaped;
    for (size_t i = 0; i < lines.size(); ++i) {
        shaped += (i == 0 ? "" : "\n") + EncodeUtf8(lines[i].visual);
    }
    return shaped;
}

}  // namespace engine
