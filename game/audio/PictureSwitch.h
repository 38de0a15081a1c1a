#pragma once

#include <string>

#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// An image button that shows an on or an off picture and keeps its state under
// `KeyForStoredSettings`, 1 for on and 0 for off.
class PictureSwitch : public engine::Component {
  public:
    engine::Ref<engine::Image> TumblerImage;
    engine::Sprite TurnedOnSprite;
    engine::Sprite TurnedOffSprite;
    std::string KeyForStoredSettings;

  protected:
    explicit PictureSwitch(std::string defaultKey) : KeyForStoredSettings(std::move(defaultKey)) {}

    // The stored state; on while nothing is stored yet.
    bool StoredStateOrOn() const;
    void ShowAndStore(bool on);
};

}  // namespace game
