#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace game {
class DisplayingSpriteAndNameOfPlayer;
class PlayerParameters;
class PlayingSound;
}  // namespace game

// The menu's own building blocks on top of the UI kit: its buttons with their click sound and
// pressed look, its titles and its pop-ups. Every screen of the menu is put together from these.
namespace content {

inline constexpr int kPopUpSortOrder = 10;
inline constexpr int kHelpSortOrder = 20;
inline constexpr int kQuitPromptSortOrder = 30;
// A screen's top bar: its title between a button on each side, each kTopBarButtonSize, centred
// kTopBarButtonX from the middle; the title's words keep clear of them.
inline constexpr engine::Vec2 kTopBarButtonSize{120.0f, 120.0f};
inline constexpr float kTopBarButtonX = 450.0f;
inline constexpr engine::Vec2 kTopBarTitleSize{720.0f, 110.0f};

struct ButtonLook {
    const char* picture;
    const char* pressedPicture;
};
inline constexpr ButtonLook kOrange{"button", "button_pressed"};
inline constexpr ButtonLook kGreen{"button_green", "button_green_pressed"};

// The bot profiles' pictures and the name keys they stand for, in profile order.
inline constexpr std::array<const char*, 4> kBotPictures = {"avatar_robot_01", "avatar_robot_02",
                                                            "avatar_robot_03", "avatar_robot_04"};
inline constexpr std::array<const char*, 4> kBotNameKeys = {"Bot Bolt", "Lucky Dice", "Captain Six",
                                                            "Professor Pawn"};

// Wiring helper: an authored listener that shows or hides an object while it exists.
std::function<void()> Showing(engine::GameObject* object, bool shown);

// What every menu button shares: the click sound.
struct Look {
    game::PlayingSound* click = nullptr;
};

// The object "ClickSound" that plays the menu's click.
Look BuildClickSound();

engine::Button* MakeIconButton(const Look& look, engine::GameObject& parent,
                               const std::string& name, const std::string& picture,
                               engine::Vec2 position, engine::Vec2 size);

// A pressed-look button with a key label "<name>Text" and an optional icon before it in the
// reading direction (on its left, on its right in a right-to-left language).
engine::Button* MakeTextButton(const Look& look, engine::GameObject& parent,
                               const std::string& name, ButtonLook picture, engine::Vec2 position,
                               engine::Vec2 size, const std::string& key,
                               const std::string& icon = {});

engine::Label* MakeTitle(engine::GameObject& parent, const std::string& name,
                         const std::string& key, engine::Vec2 position,
                         engine::Vec2 size = {760.0f, 110.0f});

// A pop-up on its own canvas: a dimmer that takes the touches behind it and a panel.
struct PopUp {
    engine::GameObject* root = nullptr;
    engine::GameObject* panel = nullptr;
};

PopUp MakePopUp(const std::string& name, int sortOrder, engine::Vec2 panelSize);

// A close button at the panel's upper corner at the end of the reading direction (the right, or
// the left in a right-to-left language) that hides the pop-up.
engine::Button* MakeCloseButton(const Look& look, const PopUp& popUp, engine::Vec2 panelSize);

// A pop-up with a title at the top of its panel and a close button; built hidden.
PopUp MakeTitledPopUp(const Look& look, const std::string& name, engine::Vec2 panelSize,
                      const std::string& titleName, const std::string& titleKey);

// One record's avatar, name and human/bot icon.
game::DisplayingSpriteAndNameOfPlayer* AddDisplay(engine::GameObject& object,
                                                  game::PlayerParameters* record,
                                                  engine::Image* avatar, engine::LabelBase* name,
                                                  engine::Image* icon);

}  // namespace content
