#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

// Sets the opacity of its own image, keeping its colour.
class SettingAlphaToImage : public engine::Component {
  public:
    engine::Ref<engine::Image> ThisImage;

    void SetAlpha(float alphaToBeSet);

    void Awake() override;
};

}  // namespace game
