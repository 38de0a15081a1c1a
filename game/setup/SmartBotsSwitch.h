#pragma once

#include <vector>

#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class PlayerParameters;

// The settings panel's switch between the two kinds of bot: off (the default), bots choose
// uniformly among their movable tokens; on, they play the stronger kind. Kept in the settings
// store ("SmartBots": 1 on, anything else off); a match started from the menu seats its bots
// of the chosen kind.
class SmartBotsSwitch : public engine::Component {
  public:
    static constexpr const char* kKey = "SmartBots";

    engine::Ref<engine::Image> Picture;
    engine::Sprite SpriteWhenOn;
    engine::Sprite SpriteWhenOff;

    static bool IsOn();
    // Every bot among `seats` becomes the chosen kind.
    static void SeatBotsOfTheChosenKind(const std::vector<PlayerParameters*>& seats);

    void OnEnable() override;
    // Bound to the switch's button.
    void Switch();

  private:
    void ShowStored();
};

}  // namespace game
