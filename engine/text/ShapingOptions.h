#pragma once

namespace engine {

// Which way a paragraph of a label reads, and so how its runs are ordered on a line.
enum class BaseDirection {
    // Right to left when the interface reads right to left and the paragraph holds a
    // right-to-left letter; otherwise left to right (an Arabic word inside an English sentence
    // is still drawn right to left within the line).
    OfInterface,
    // Right to left whenever the paragraph holds a right-to-left letter.
    OfLetters,
    RightToLeft,
};

// How a label's text is shaped where it is drawn. Arabic letters always take their joined
// presentation forms and diacritic marks (tashkeel) are left out: a renderer placing glyphs side
// by side cannot put them above or below their letter.
struct ShapingOptions {
    BaseDirection direction = BaseDirection::OfInterface;
    bool westernDigits = true;  // off: Arabic-Indic digits, or Persian ones with persianDigits
    bool persianDigits = false;
    bool operator==(const ShapingOptions&) const = default;
};

// The reading direction of the interface's language, set when the language changes.
void SetInterfaceRightToLeft(bool rightToLeft);
bool InterfaceRightToLeft();

}  // namespace engine
