#pragma once

#include <string>

#include "engine/canvas/InputFieldBase.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/setup/PlayerParameters.h"

namespace game {

// The editor's name input: the end of an edit writes the text into the edited record's name.
class InputFieldForEditingNameOfThePlayer : public engine::Component {
  public:
    PlayerParameters* PlayerWhichIsEditedWIthThisInputField = nullptr;  // the edited record
    engine::Ref<engine::InputFieldBase> ThisInputField;
    bool IsItFirstExecuting = true;

    void Awake() override;

  private:
    void WriteName(const std::string& editedText);
};

}  // namespace game
