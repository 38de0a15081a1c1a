#pragma once

#include <string_view>

#include "engine/text/TextMeasurer.h"

namespace engine {

// A fixed metric roughly that of the interface font, for text measured where no font is at hand
// (no backend installed its measurer, or the font cannot be opened): layout stays deterministic.
class ApproximateMeasurer : public TextMeasurer {
  public:
    static ApproximateMeasurer& Instance();

    float Width(std::u32string_view text, int size, bool bold) override;
    float Advance(char32_t codePoint, int size, bool bold) override;
    float LineHeight(int size, bool bold) override;
};

}  // namespace engine
