#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/setup/ForbiddingPlacingEmptyStringToInputField.h"

namespace game {

// The editor's save button: fills empty guarded fields, hands every shown field's final text to
// its end-of-edit handlers (the name writer among them), then returns to the selection screen.
class SaveButtonOnPlayerSettingsScreen : public engine::Component {
  public:
    engine::Ref<engine::GameObject> PlayerSettingsPanel;
    engine::Ref<engine::GameObject> PlayerSelectionPanel;
    std::vector<engine::Ref<ForbiddingPlacingEmptyStringToInputField>>
        CheckingIfValueOfInputFieldsIsEmptyString;
    bool IsItFirstExecuting = true;

    void Awake() override;

  private:
    void Save();
    void FinishShownFields();
};

}  // namespace game
