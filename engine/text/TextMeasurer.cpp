#include "engine/text/TextMeasurer.h"

#include "engine/text/FontMeasurer.h"

namespace engine {

namespace {
TextMeasurer* chosen = nullptr;
}

TextMeasurer& TextMeasurer::Current() {
    return chosen != nullptr ? *chosen : FontMeasurer::Instance();
}

void TextMeasurer::Use(TextMeasurer* measurer) {
    chosen = measurer;
}

}  // namespace engine
