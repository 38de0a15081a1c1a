#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/LabelBase.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// A seat's panel. Passive: the seat copying fills it, the seat switches its turn display, the
// die moves into its dice panel, and the final and help screens copy from it. A seat's
// displayed name is the text of its name label.
class PlayerHUD : public engine::Component {
  public:
    engine::Ref<engine::GameObject> turnIndicator;
    engine::Ref<engine::GameObject> dicePanel;
    engine::Ref<engine::LabelBase> playerNameLabel;
    engine::Ref<engine::Image> playerImage;
    engine::Ref<engine::Image> imageWhichShowsIsItRealPlayerOrBot;
};

}  // namespace game
