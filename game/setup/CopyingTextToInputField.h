#pragma once

#include "engine/canvas/InputFieldBase.h"
#include "engine/canvas/LabelBase.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Puts the text of the label an event names into an input field.
class CopyingTextToInputField : public engine::Component {
  public:
    engine::Ref<engine::InputFieldBase> ThisInputField;

    // Either kind of label, plain or rich.
    void CopyFromText(const engine::LabelBase* label);
};

}  // namespace game
