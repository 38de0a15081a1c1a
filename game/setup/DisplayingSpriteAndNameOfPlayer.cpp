/*
 * Fills the widgets of one player either from the record (ShowRealData) or from values passed in
 * (ShowSpecificData). Both share the helpers for the name, the icon and the picture-only object,
 * but each sets the avatar and the opacities in its own way. Widgets that are not set are skipped.
 */
#include "game/setup/DisplayingSpriteAndNameOfPlayer.h"

#include "game/setup/ImageOpacity.h"

namespace game {

void DisplayingSpriteAndNameOfPlayer::ShowRealData() {
    const PlayerParameters* record = DataAboutPlayerToBeDisplayed;
    if (record == nullptr) {
        return;
    }
    ShowAvatar(record->ProfileImage);
    ShowName(record->ProfileName);
    ShowIcon(record->IsBot);
    // ShowIcon has just set a picture even for an empty record, so the icon can be cleared only
    // after it.
    if (record->IsEmpty()) {
        if (ImageForIcon) {
            ImageForIcon->sprite = {};
        }
        SetAlpha(ImageForIcon.get(), 0.0f);
    } else {
        // An earlier empty record or blank sample may have left the icon transparent.
        MakeOpaqueWhite(ImageForIcon.get());
    }
    ShowPictureOnlyObject(!record->ProfileImage.empty());
}

void DisplayingSpriteAndNameOfPlayer::ShowSpecificData(const engine::Sprite& picture,
                                                       const std::string& name, bool isBot) {
    if (engine::Image* avatar = ImageForProfileImageOfThePlayer.get()) {
        // The placeholder is used only when there is no picture and the transparent look is off.
        // With that look on, the empty picture goes in and the alpha stays as it was.
        avatar->sprite = picture.empty() && !ShouldShowTransparentImageIfNoAvatar
                             ? SpriteToBeDisplayedIfNoAvatar
                             : picture;
        // Samples are shown while the seats' own avatar updates are held back, so a sample on
        // a seat that was empty (and made transparent) has to be made visible here.
        if (!picture.empty()) {
            SetAlpha(avatar, 1.0f);
        }
    }
    ShowName(name);
    ShowIcon(isBot);
    // The name alone decides whether the sample seat counts as blank: a picture without a name
    // still hides the remove button and the icon.
    bool blank = name.empty();
    ShowAsTouchable(_imageOfRemoveButton.get(), !blank);
    SetAlpha(ImageForIcon.get(), blank ? 0.0f : 1.0f);
    ShowPictureOnlyObject(!picture.empty());
}

void DisplayingSpriteAndNameOfPlayer::ShowAvatar(const engine::Sprite& picture) {
    engine::Image* avatar = ImageForProfileImageOfThePlayer.get();
    if (avatar == nullptr) {
        return;
    }
    avatar->sprite = picture;
    if (!avatar->sprite.empty()) {
        return;
    }
    // Only this case touches the avatar's alpha; a real picture or the placeholder appears with
    // whatever alpha the image already has.
    if (ShouldShowTransparentImageIfNoAvatar) {
        SetAlpha(avatar, 0.0f);
    } else {
        avatar->sprite = SpriteToBeDisplayedIfNoAvatar;
    }
}

void DisplayingSpriteAndNameOfPlayer::ShowName(const std::string& name) {
    if (TextForNameOfThePlayer) {
        TextForNameOfThePlayer->SetText(name);
    } else if (InputFieldForNameOfThePlayer) {
        InputFieldForNameOfThePlayer->SetText(name);
    }
}

void DisplayingSpriteAndNameOfPlayer::ShowIcon(bool isBot) {
    if (ImageForIcon) {
        ImageForIcon->sprite = isBot ? BotIcon : PlayerIcon;
    }
}

void DisplayingSpriteAndNameOfPlayer::ShowPictureOnlyObject(bool hasPicture) {
    if (ObjectWhichShouldBeEnabledOnlyIfProfileImageISNotNull) {
        ObjectWhichShouldBeEnabledOnlyIfProfileImageISNotNull->SetActive(hasPicture);
    }
}

}  // namespace game
