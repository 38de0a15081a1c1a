#pragma once

#include "engine/core/Component.h"
#include "engine/core/Template.h"
#include "game/localisation/DeviceLanguage.h"

namespace game {

// The language screen's list: on its first frame, one button from `buttonTemplate` (which
// carries a LanguageSelectionButton) for every language whose text file ships and loads, in
// the enumeration's order, as the last children of its own object. A file that does not load
// gets no button, which would otherwise do nothing when tapped.
class LanguagesPanel : public engine::Component {
  public:
    engine::Template buttonTemplate;

    void Start() override;

  private:
    void AddButton(DeviceLanguage language);
};

}  // namespace game
