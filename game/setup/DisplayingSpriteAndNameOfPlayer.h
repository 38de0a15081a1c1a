#pragma once

#include <string>

#include "engine/canvas/Image.h"
#include "engine/canvas/InputFieldBase.h"
#include "engine/canvas/LabelBase.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/setup/PlayerParameters.h"

namespace game {

// Shows one record: its avatar, its name and a human or bot icon. It shows the record again
// each time it is enabled, so disabling and re-enabling it (or its panel) refreshes it.
class DisplayingSpriteAndNameOfPlayer : public engine::Component {
  public:
    PlayerParameters* DataAboutPlayerToBeDisplayed = nullptr;  // authored record
    engine::Ref<engine::Image> ImageForProfileImageOfThePlayer;
    engine::Ref<engine::LabelBase> TextForNameOfThePlayer;  // optional
    // Shows the name when no label is set.
    engine::Ref<engine::InputFieldBase> InputFieldForNameOfThePlayer;
    engine::Sprite PlayerIcon;
    engine::Sprite BotIcon;
    engine::Ref<engine::Image> ImageForIcon;
    engine::Sprite SpriteToBeDisplayedIfNoAvatar;
    // Without an avatar: transparent avatar image, or else the placeholder picture.
    bool ShouldShowTransparentImageIfNoAvatar = true;
    engine::Ref<engine::GameObject> ObjectWhichShouldBeEnabledOnlyIfProfileImageISNotNull;

    engine::Image* ImageOfRemoveButton() const { return _imageOfRemoveButton.get(); }
    void SetImageOfRemoveButton(engine::Image* image) { _imageOfRemoveButton = image; }
    engine::Image* GetImageForIcon() const { return ImageForIcon.get(); }

    void OnEnable() override { ShowRealData(); }

    void ShowRealData();
    // Shows the given values instead of the record (the sample seats of the help pages).
    void ShowSpecificData(const engine::Sprite& picture, const std::string& name, bool isBot);

  private:
    void ShowAvatar(const engine::Sprite& picture);
    void ShowName(const std::string& name);
    void ShowIcon(bool isBot);
    void ShowPictureOnlyObject(bool hasPicture);

    engine::Ref<engine::Image> _imageOfRemoveButton;
};

}  // namespace game
