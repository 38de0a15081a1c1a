#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class InputFieldBase;
}

namespace game {

// Makes every input field that is up at the moment, plain or rich, non-interactable without
// changing its look, and later interactable again.
class EnablingAndDisablingAllInputFields : public engine::Component {
  public:
    std::vector<engine::Ref<engine::InputFieldBase>> AllActiveInputFields;

    void HideAllInputFields();
    void ShowAllInputFields();
};

}  // namespace game
