#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/setup/PlayerParameters.h"

namespace game {

class RulesButton;

// A seat's remove button: empties the seat (picture and name; the bot flag stays) and hides
// itself. Every frame, outside the help pages, it shows the seat's avatar image exactly while
// that image has a picture.
class ButtonForRemovingPlayer : public engine::Component {
  public:
    PlayerParameters* PlayerToBeRemoved = nullptr;  // this seat's record
    // When unset: the image on the third child of this button's parent.
    engine::Ref<engine::Image> ImageWithAvatarOfThisPlayer;
    engine::Ref<game::RulesButton> RulesButtonOfThisScreen;
    engine::Ref<engine::Image> ThisImage;
    engine::Ref<engine::Button> ThisButton;

    void Awake() override;
    void OnEnable() override;
    void Update() override;

  private:
    void RemovePlayer();
    void RefreshSeatDisplay();
};

}  // namespace game
