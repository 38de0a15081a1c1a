#pragma once

#include <string>

#include "engine/canvas/InputFieldBase.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// Puts an authored text into its input field whenever the field is left empty: at creation, at
// the end of an edit and when the application loses focus.
class ForbiddingPlacingEmptyStringToInputField : public engine::Component {
  public:
    std::string TextInsteadOfEmptyField;
    engine::Ref<engine::InputFieldBase> ThisInputField;

    void Awake() override;
    void OnApplicationFocus(bool hasFocus) override;

    void CheckIfValueIsEmpty();
    // Setting the text is no end of an edit: the field's other end-of-edit handlers do not hear it.
    void CheckIfValueIsEmpty(const std::string& text);
};

}  // namespace game
