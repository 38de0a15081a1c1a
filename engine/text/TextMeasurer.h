#pragma once

#include <string_view>

namespace engine {

// How wide text is drawn and how far apart its lines stand: the one place text is measured.
// Sizes are canvas units, equal to the font's pixel size; bold picks the bold face. Text handed
// in is in the order it is drawn (shaped right-to-left text in visual order).
class TextMeasurer {
  public:
    virtual ~TextMeasurer() = default;

    // The width of the code points drawn together as one piece.
    virtual float Width(std::u32string_view text, int size, bool bold) = 0;
    // The advance of one code point drawn on its own.
    virtual float Advance(char32_t codePoint, int size, bool bold) = 0;
    // The distance between the baselines of two lines.
    virtual float LineHeight(int size, bool bold) = 0;

    // The measurer in use: the one a backend installed (the SDL backend's measures with the
    // interface fonts), else a fixed approximate metric.
    static TextMeasurer& Current();
    // Uses `measurer` from now on (none: back to the approximate metric). The caller keeps it
    // alive.
    static void Use(TextMeasurer* measurer);
};

}  // namespace engine
