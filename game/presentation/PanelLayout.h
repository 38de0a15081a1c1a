#pragma once

#include <cstddef>

#include "game/dice/DiceController.h"
#include "game/dice/InitializingBordersOfPossiblePosition.h"

namespace engine {
class GameObject;
class Image;
class LabelBase;
}  // namespace engine

namespace game {

// Where the seat panels ("Player_HUD (1)" … "(4)") and the places of the final screen keep the
// parts that components reach by position instead of by a field. Scene builders lay the panels
// out with these indices; the code that walks the paths uses the helpers below.
//
//   Player_HUD (n)                 PlayerHUD, HidingDefaultHUD
//     child 0  profile group
//                child 0  avatar image     PlayerHUD.playerImage; compared with the placeholder
//                child 1  name label       PlayerHUD.playerNameLabel
//                child 2  frame (free for the look)
//                child 3  human/bot icon   PlayerHUD.imageWhichShowsIsItRealPlayerOrBot; read by
//                                          the seat copying, the bot marking and the dice panel
//     child 1  turn indicator              PlayerHUD.turnIndicator
//     child 2  throw control               shown for a human seat's turn by the die
//     child 3  dice panel                  PlayerHUD.dicePanel; the die becomes its last child
//     child 4  throw button                shown by the dice panel when a human seat's die arrives
//
//   final screen place             an image on the place itself
//     child 0  name label
struct PanelLayout {
    static constexpr size_t kProfileGroup = InitializingBordersOfPossiblePosition::kHeaderIndex;
    static constexpr size_t kAvatarInProfileGroup = 0;
    static constexpr size_t kNameLabelInProfileGroup = 1;
    static constexpr size_t kHumanOrBotIconInProfileGroup =
        InitializingBordersOfPossiblePosition::kPlayerOrBotImageIndexInHeader;
    static constexpr size_t kTurnIndicator = 1;
    static constexpr size_t kThrowControl = DiceController::kThrowControlIndexInGrandparent;
    static constexpr size_t kDicePanel = 3;
    static constexpr size_t kThrowButton = InitializingBordersOfPossiblePosition::kThrowButtonIndex;

    static constexpr size_t kNameLabelInPlace = 0;

    // The image at child kAvatarInProfileGroup of the profile group, or none when the panel is
    // not laid out so.
    static engine::Image* AvatarImage(const engine::GameObject& panel);
    // The image at child kHumanOrBotIconInProfileGroup of the profile group, or none.
    static engine::Image* HumanOrBotIcon(const engine::GameObject& panel);
    // The label on the place's first child, or none.
    static engine::LabelBase* NameLabelOfPlace(const engine::GameObject& place);
};

}  // namespace game
