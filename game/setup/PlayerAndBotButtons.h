#pragma once

#include "engine/canvas/Image.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/setup/PlayerParameters.h"

namespace game {

// The editor's human/bot selector. Its choice lives only in the opacity of its two images: the
// chosen one opaque, the other half transparent.
class PlayerAndBotButtons : public engine::Component {
  public:
    static constexpr float kChosenAlpha = 1.0f;
    static constexpr float kNotChosenAlpha = 0.5f;

    engine::Ref<engine::Image> ImageOfPlayerButton;
    engine::Ref<engine::Image> ImageOfBotButton;

    void SelectPlayer();
    void SelectBot();
    void CopyDataFromProfile(const PlayerParameters* record);
    static void SetTransparencyOfImage(engine::Image* image, float alpha);
};

}  // namespace game
