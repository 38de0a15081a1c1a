/*
 * Assembles the menu's shared widgets from plain UI kit parts and attaches the game components
 * that give them sound, a pressed look and player data. BuildClickSound comes first, because the
 * Look it returns is handed to the button builders and carries the one click player they share.
 * The builders are layered: a text button is an icon button with more on it, and a titled pop-up
 * is a plain pop-up with a title, a close button and its root switched off.
 */
#include "content/scenes/MenuKit.h"

#include "content/kit/UiKit.h"
#include "content/scenes/SeatPanel.h"
#include "engine/audio/AudioSource.h"
#include "engine/canvas/PointerEventTable.h"
#include "game/audio/ButtonWhichPlaysSoundOnClick.h"
#include "game/audio/PlayingSound.h"
#include "game/setup/DisplayingSpriteAndNameOfPlayer.h"
#include "game/ui/ChangingSpriteOnClick.h"

namespace content {

using engine::GameObject;
using engine::Vec2;

// The listener does one fixed thing, so switching between two screens takes two of them: one that
// hides the old screen and one that shows the new.
std::function<void()> Showing(GameObject* object, bool shown) {
    return [target = engine::Ref<GameObject>(object), shown] {
        if (target) {
            target->SetActive(shown);
        }
    };
}

engine::Button* MakeIconButton(const Look& look, GameObject& parent, const std::string& name,
                               const std::string& picture, Vec2 position, Vec2 size) {
    engine::Button* button = MakeButton(parent, name, picture, position, size);
    // The player comes from the Look, whose default is null, so pass the Look made by
    // BuildClickSound rather than an empty one.
    button->gameObject().AddComponent<game::ButtonWhichPlaysSoundOnClick>()->SoundForThisButton =
        look.click;
    return button;
}

engine::Button* MakeTextButton(const Look& look, GameObject& parent, const std::string& name,
                               ButtonLook picture, Vec2 position, Vec2 size, const std::string& key,
                               const std::string& icon) {
    engine::Button* button = MakeIconButton(look, parent, name, picture.picture, position, size);
    GameObject& object = button->gameObject();
    // The pressed picture's face sits 10 of its 128 units lower; the label rests that far above
    // its authored place, which puts it in the middle of the face.
    int pressDepth = static_cast<int>(size.y * 10.0f / 128.0f);
    // Without an icon the width is 0 and the label is centred. For a 400 by 128 button with an
    // icon, the icon is 70.4 wide, spanning x -170 to -99.6, and the label is 269.6 wide, spanning
    // -99.6 to 170, so the two meet and leave 30 free at each end.
    float iconWidth = icon.empty() ? 0.0f : size.y * 0.55f;
    engine::Label* label = MakeLabel(
        object, name + "Text", key,
        InReadingDirection(Vec2{iconWidth * 0.5f, -static_cast<float>(pressDepth) * 0.5f}),
        {size.x - iconWidth - 60.0f, size.y * 0.6f}, font::kButton, engine::Alignment::MiddleCenter,
        palette::kOnButton);
    label->fontStyle = engine::FontStyle::Bold;
    if (!icon.empty()) {
        MakeImage(object, "Icon", icon,
                  InReadingDirection(Vec2{-size.x * 0.5f + iconWidth * 0.5f + 30.0f,
                                          -static_cast<float>(pressDepth) * 0.5f}),
                  {iconWidth, iconWidth})
            ->raycastTarget = false;
    }
    object.AddComponent<engine::PointerEventTable>();
    auto* pressedLook = object.AddComponent<game::ChangingSpriteOnClick>();
    pressedLook->SpriteWhenIsNotClicked = engine::Sprite::Load(picture.picture);
    pressedLook->SpriteWhenIsClicked = engine::Sprite::Load(picture.pressedPicture);
    pressedLook->ShouldAllChildObjectsBeDisplaced = true;
    // The same depth that placed the label and the icon, so change them together. It is cut to a
    // whole number: a height of 128 gives 10, a height of 120 gives 9.
    pressedLook->DiffeerenceBetweenPositionsOfText = pressDepth;
    return button;
}

engine::Label* MakeTitle(GameObject& parent, const std::string& name, const std::string& key,
                         Vec2 position, Vec2 size) {
    engine::Label* title = MakeLabel(parent, name, key, position, size, font::kTitle);
    title->fontStyle = engine::FontStyle::Bold;
    return title;
}

// The pop-up is returned still showing; a caller that wants it closed at first must hide the root,
// as MakeTitledPopUp does.
PopUp MakePopUp(const std::string& name, int sortOrder, Vec2 panelSize) {
    PopUp popUp;
    popUp.root = MakeCanvas(name, sortOrder);
    MakeBackdrop(*popUp.root, "Dimmer", "", palette::kDim);
    // The panel sits at the canvas centre, so half its size gives the edges from which the title
    // and close button are placed.
    popUp.panel = &MakeImage(*popUp.root, "Panel", "panel", {}, panelSize)->gameObject();
    return popUp;
}

engine::Button* MakeCloseButton(const Look& look, const PopUp& popUp, Vec2 panelSize) {
    engine::Button* close =
        MakeIconButton(look, *popUp.panel, "CloseButton", "icon_close",
                       InReadingDirection({panelSize.x * 0.5f - 70.0f, panelSize.y * 0.5f - 70.0f}),
                       {110.0f, 110.0f});
    // Hides the root and not just the panel, or the dimmer would stay up and go on taking touches.
    close->onClick.AddAuthoredListener(Showing(popUp.root, false));
    return close;
}

PopUp MakeTitledPopUp(const Look& look, const std::string& name, Vec2 panelSize,
                      const std::string& titleName, const std::string& titleKey) {
    PopUp popUp = MakePopUp(name, kPopUpSortOrder, panelSize);
    MakeTitle(*popUp.panel, titleName, titleKey, {0.0f, panelSize.y * 0.5f - 130.0f},
              {640.0f, 100.0f});
    MakeCloseButton(look, popUp, panelSize);
    // Hidden only once its parts are in place; showing the root brings back title, panel and close
    // button together.
    popUp.root->SetActive(false);
    return popUp;
}

// Look holds just a pointer to the player on this object, so the object has to live as long as the
// buttons that use it.
Look BuildClickSound() {
    GameObject* object = GameObject::Create("ClickSound");
    auto* source = object->AddComponent<engine::AudioSource>();
    source->clip = engine::AudioClip::Load("button_click");
    auto* player = object->AddComponent<game::PlayingSound>();
    player->SoundToBePlayed = source;
    return Look{player};
}

// Only fills in the component's fields: the record to show, the widgets to show it in, and the
// human, bot and placeholder pictures, which are the same for each display.
game::DisplayingSpriteAndNameOfPlayer* AddDisplay(GameObject& object,
                                                  game::PlayerParameters* record,
                                                  engine::Image* avatar, engine::LabelBase* name,
                                                  engine::Image* icon) {
    auto* display = object.AddComponent<game::DisplayingSpriteAndNameOfPlayer>();
    display->DataAboutPlayerToBeDisplayed = record;
    display->ImageForProfileImageOfThePlayer = avatar;
    display->TextForNameOfThePlayer = name;
    display->PlayerIcon = engine::Sprite::Load(kHumanIcon);
    display->BotIcon = engine::Sprite::Load(kBotIcon);
    display->ImageForIcon = icon;
    display->SpriteToBeDisplayedIfNoAvatar = engine::Sprite::Load(kPlaceholderAvatar);
    return display;
}

}  // namespace content
