/*
 * Keeps an unowned pointer to the installed measurer; while it is null, Current returns the shared
 * approximate one.
 */
#include "engine/text/TextMeasurer.h"

#include "engine/text/ApproximateMeasurer.h"

namespace engine {

namespace {
TextMeasurer* chosen = nullptr;
}

TextMeasurer& TextMeasurer::Current() {
    return chosen != nullptr ? *chosen : ApproximateMeasurer::Instance();
}

void TextMeasurer::Use(TextMeasurer* measurer) {
    chosen = measurer;
}

}  // namespace engine
