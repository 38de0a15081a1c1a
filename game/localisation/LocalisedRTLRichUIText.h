#pragma once

#include <string>

#include "engine/canvas/Alignment.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/localisation/RightToLeftRichLabel.h"

namespace game {

// Readies the right-to-left rich-text label on its own object for the current language: numbers
// and tags kept, Arabic rather than Persian digits, and in Arabic every paragraph laid out right
// to left with the Arabic alignment. Translate is wired in the scene.
class LocalisedRTLRichUIText : public engine::Component {
  public:
    engine::Ref<RightToLeftRichLabel> _text;
    // When set, the label shows its translation; when empty, the label keeps its own text.
    std::string _key;
    engine::Alignment _arabicAligment = engine::Alignment::UpperRight;

    void Translate();
};

}  // namespace game
