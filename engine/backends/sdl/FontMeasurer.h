#pragma once

#include <map>
#include <string_view>
#include <utility>

#include "engine/text/TextMeasurer.h"

namespace engine {

// Measures with the interface fonts through SDL_ttf (see FontCache); SDL_ttf needs no display,
// so the program installs it for headless runs too. When a font cannot be opened, an error is
// logged once and the approximate metric is used instead, so layout stays deterministic.
class FontMeasurer : public TextMeasurer {
  public:
    static FontMeasurer& Instance();

    float Width(std::u32string_view text, int size, bool bold) override;
    float Advance(char32_t codePoint, int size, bool bold) override;
    float LineHeight(int size, bool bold) override;

  private:
    FontMeasurer() = default;

    // By font (one per file and size) and code point.
    std::map<std::pair<const void*, char32_t>, float> advances_;
};

}  // namespace engine
