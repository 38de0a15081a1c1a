#pragma once

#include "engine/canvas/LabelBase.h"
#include "engine/core/Component.h"

namespace game {

// Copies the text of its own rich-text label into the label an event names.
class CopyingRichUIText : public engine::Component {
  public:
    void CopyText(engine::LabelBase* label) const;
};

}  // namespace game
