/*
 * Builds one seat's panel and fills in the PlayerHUD that drives it. BuildSeatPanel creates the
 * picture, adds the HUD to it, then lets the helpers add the children, storing most of them in the
 * HUD's fields on the way. The order of those calls is a contract, because other components find
 * the children by index. The turn ring, throw control, dice panel and throw button all start
 * hidden.
 */
#include "content/scenes/SeatPanel.h"

#include "content/kit/UiKit.h"
#include "engine/canvas/Image.h"
#include "game/dice/ButtonForThrowingDice.h"
#include "game/dice/InitializingBordersOfPossiblePosition.h"
#include "game/presentation/HidingDefaultHUD.h"
#include "game/presentation/PanelLayout.h"
#include "game/presentation/PlayerHUD.h"

namespace content {

namespace {
using game::PanelLayout;

// The panel's children are created in this order; the components find them by these indices.
static_assert(PanelLayout::kProfileGroup == 0 && PanelLayout::kTurnIndicator == 1 &&
                  PanelLayout::kThrowControl == 2 && PanelLayout::kDicePanel == 3 &&
                  PanelLayout::kThrowButton == 4,
              "BuildSeatPanel creates the panel's children in the order of the panel layout");
// The checks compare constants only. Reordering the calls in AddProfileGroup still compiles, so
// the calls and the layout must be changed together.
static_assert(PanelLayout::kAvatarInProfileGroup == 0 &&
                  PanelLayout::kNameLabelInProfileGroup == 1 &&
                  PanelLayout::kHumanOrBotIconInProfileGroup == 3,
              "AddProfileGroup creates the group's children in the order of the panel layout");

// Places on the seat panel picture (520 × 240), from the panel's centre, y up.
constexpr engine::Vec2 kSeatPanelSize{520.0f, 240.0f};
// The avatar covers x from -228 to -52 and the name starts at 106 - 134 = -28, so 24 units
// separate them.
constexpr engine::Vec2 kAvatarCentre{-140.0f, 0.0f};
constexpr engine::Vec2 kSeatAvatarSize{176.0f, 176.0f};
constexpr engine::Vec2 kNameCentre{106.0f, 50.0f};
constexpr engine::Vec2 kSeatNameSize{268.0f, 80.0f};
// Over the icon socket of the panel picture, at (196, 194).
constexpr engine::Vec2 kIconCentre{-64.0f, -74.0f};
// The centre above is the socket's place in the picture, counted from the top left, moved to the
// panel's centre: 196 - 260 = -64 and 120 - 194 = -74.
constexpr engine::Vec2 kIconSize{60.0f, 60.0f};
// Wider than the 176-unit avatar by 22 units on each side, so the ring shows around it.
constexpr engine::Vec2 kTurnRingSize{220.0f, 220.0f};
constexpr engine::Vec2 kDieAreaCentre{106.0f, -49.0f};
constexpr engine::Vec2 kDieAreaSize{268.0f, 90.0f};
constexpr engine::Vec2 kThrowControlSize{120.0f, 120.0f};
// Just fits the 90-unit height of the die area, and leaves 16 units of the 120-unit throw control
// ring visible on each side.
constexpr engine::Vec2 kThrowButtonSize{88.0f, 88.0f};
// Inside the dice panel: the die starts at the left end and lands on the right half.
constexpr engine::Vec2 kDieStart{-90.0f, 0.0f};
// The landing rectangle runs from x = 0 to 90 and y = -12 to 12. The dice panel reaches 134 by 45
// from its centre, so a landing point stays at least 44 units from the right edge and 33 from the
// top and bottom.
constexpr float kLandingLeft = 0.0f;
constexpr float kLandingRight = 90.0f;
constexpr float kLandingHalfHeight = 12.0f;

const char* PanelPicture(game::TokenColors color) {
    switch (color) {
        case game::TokenColors::RED:
            return "seat_panel_red";
        case game::TokenColors::GREEN:
            return "seat_panel_green";
        case game::TokenColors::BLUE:
            return "seat_panel_blue";
        case game::TokenColors::YELLOW:
            return "seat_panel_yellow";
    }
    // Reached only by a value outside the four colours; red then stands in.
    return "seat_panel_red";
}

engine::Image* Decoration(engine::GameObject& parent, const std::string& name,
                          const std::string& picture, engine::Vec2 position, engine::Vec2 size) {
    engine::Image* image = MakeImage(parent, name, picture, position, size);
    // Decorations let taps through, so a ring lying over the same place as the throw button cannot
    // take its taps.
    image->raycastTarget = false;
    image->preserveAspect = true;
    return image;
}

void AddProfileGroup(engine::GameObject& panel, game::PlayerHUD& hud) {
    engine::GameObject* group = MakeFill(panel, "Profile");
    hud.playerImage =
        Decoration(*group, "Avatar", kPlaceholderAvatar, kAvatarCentre, kSeatAvatarSize);
    hud.playerNameLabel = MakeLabel(*group, "Name", "", kNameCentre, kSeatNameSize, font::kBody);
    // The panel is mirrored as a whole in a right-to-left language; the name is mirrored back
    // there, so that it reads.
    FaceTheReadingDirection(hud.playerNameLabel->gameObject());
    // Has no picture but holds child index 2. Without it the human-or-bot icon would slip from
    // index 3 to 2, and lookups by the layout would miss it.
    MakeRect(*group, "Frame", kAvatarCentre, kSeatAvatarSize);
    hud.imageWhichShowsIsItRealPlayerOrBot =
        Decoration(*group, "HumanOrBot", kHumanIcon, kIconCentre, kIconSize);
}

// Carries no picture: only its position matters, measured from the dice panel's centre.
engine::GameObject* Marker(engine::GameObject& dicePanel, const std::string& name,
                           engine::Vec2 position) {
    return MakeRect(dicePanel, name, position, {});
}

engine::GameObject* AddDicePanel(engine::GameObject& panel) {
    engine::GameObject* dicePanel = MakeRect(panel, "DicePanel", kDieAreaCentre, kDieAreaSize);
    // Hidden before the component is added, so the markers are all assigned while the object is
    // still inactive.
    dicePanel->SetActive(false);
    auto* borders = dicePanel->AddComponent<game::InitializingBordersOfPossiblePosition>();
    borders->StartingPosition = Marker(*dicePanel, "DieStart", kDieStart);
    // Three corners settle the rectangle: (0, -12), (0, 12) and (90, -12). The fourth, (90, 12),
    // follows from them.
    borders->LeftBottomCorner =
        Marker(*dicePanel, "LandingLeftBottom", {kLandingLeft, -kLandingHalfHeight});
    borders->LeftTopCorner =
        Marker(*dicePanel, "LandingLeftTop", {kLandingLeft, kLandingHalfHeight});
    borders->RightBottomCorner =
        Marker(*dicePanel, "LandingRightBottom", {kLandingRight, -kLandingHalfHeight});
    borders->BotSprite = engine::Sprite::Load(kBotIcon);
    return dicePanel;
}

engine::GameObject* AddThrowButton(engine::GameObject& panel) {
    engine::Button* button =
        MakeButton(panel, "ThrowButton", "icon_dice", kDieAreaCentre, kThrowButtonSize);
    button->gameObject().AddComponent<game::ButtonForThrowingDice>();
    button->gameObject().SetActive(false);
    return &button->gameObject();
}
}  // namespace

SeatPanel BuildSeatPanel(engine::GameObject& parent, game::TokenColors color, int number,
                         engine::Vec2 position) {
    SeatPanel seat;
    engine::Image* picture = MakeImage(parent, "Player_HUD (" + std::to_string(number) + ")",
                                       PanelPicture(color), position, kSeatPanelSize);
    picture->raycastTarget = false;
    seat.panel = &picture->gameObject();
    // Added before any child, since AddProfileGroup and the lines after it write into its fields.
    seat.hud = seat.panel->AddComponent<game::PlayerHUD>();
    seat.panel->AddComponent<game::HidingDefaultHUD>()->DefaultProfileImage =
        engine::Sprite::Load(kPlaceholderAvatar);

    // From here on each step adds one direct child, taking indices 0 to 4 in turn: profile, turn
    // indicator, throw control, dice panel, throw button. A new child belongs after the last of
    // them, or the layout must change too.
    AddProfileGroup(*seat.panel, *seat.hud);
    seat.hud->turnIndicator =
        &Decoration(*seat.panel, "TurnIndicator", "highlight_ring", kAvatarCentre, kTurnRingSize)
             ->gameObject();
    seat.hud->turnIndicator->SetActive(false);
    engine::GameObject& throwControl =
        Decoration(*seat.panel, "ThrowControl", "highlight_ring", kDieAreaCentre, kThrowControlSize)
            ->gameObject();
    // No field keeps this object; it can be found only as child 2 of the panel,
    // PanelLayout::kThrowControl.
    throwControl.SetActive(false);
    seat.hud->dicePanel = AddDicePanel(*seat.panel);
    seat.throwButton = AddThrowButton(*seat.panel);
    // Avatar first, then the name and the die, in the reading direction.
    FaceTheReadingDirection(*seat.panel);
    return seat;
}

}  // namespace content
