/*
 * Builds the screen where seats are filled and human profiles are picked for editing. Seats and
 * profiles are views on shared records: each gets a record by its index, and the components on it
 * receive that same pointer, so a change made through one concerns the others. The screen then
 * ties the parts together by giving each seat's remove button the rules button and the start
 * button all seat records. Seats and profile buttons aren't mirrored as a whole; their children
 * are placed one by one in the reading direction.
 */
#include "content/scenes/SelectionScreen.h"

#include <string>
#include "content/kit/UiKit.h"
#include "content/scenes/SeatPanel.h"
#include "game/setup/ShowingOrHidingCloseButton.h"

namespace content {

using engine::GameObject;
using engine::Vec2;

namespace {
// Seat order RED, GREEN, YELLOW, BLUE, as the game scene seats them.
constexpr std::array<const char*, kSeatCount> kSeatPanelPictures = {
    "seat_panel_red", "seat_panel_green", "seat_panel_yellow", "seat_panel_blue"};

// A seat in its colour's panel, read in the reading direction: avatar, then name, icon and
// remove button. Children in this order: the panel's picture, the placeholder under the avatar,
// the name, the avatar, the icon, the remove button.
SelectionSeat BuildSeat(const Look& look, GameObject& screen, size_t index, Vec2 position) {
    // This one pointer goes to the display, the choosing button, the remove button and the
    // close-button component. They must all refer to the same record, or a seat would show one
    // player and remove another.
    game::PlayerParameters* record = SeatRecords()[index];
    std::string name = "Seat" + std::to_string(index + 1);
    constexpr Vec2 kSeatSize{520.0f, 240.0f};
    engine::Button* button = MakeIconButton(look, screen, name, "", position, kSeatSize);
    GameObject& object = button->gameObject();
    // Enlarges the seat with all its children: 520 × 240 becomes 624 × 288, while the sizes below
    // stay in unscaled units.
    object.transform().SetLocalScale({1.2f, 1.2f});
    // The button takes the presses over the whole panel; the picture below it follows the
    // reading direction.
    object.GetComponent<engine::Image>()->color = engine::Color::Clear();
    engine::Image* panel = MakeImage(object, "Panel", kSeatPanelPictures[index], {}, kSeatSize);
    panel->raycastTarget = false;
    FaceTheReadingDirection(panel->gameObject());
    // The button's own image is clear, so the visible panel picture serves as its target graphic
    // instead.
    button->targetGraphic = panel;
    // Only the panel picture is flipped, so each child's place is mirrored separately and names
    // and icons aren't turned over. The avatar and name use the same places as on the match's seat
    // panel.
    const Vec2 avatarCentre = InReadingDirection({-140.0f, 0.0f});
    constexpr Vec2 kAvatarSize{176.0f, 176.0f};
    MakeImage(object, "Placeholder", kPlaceholderAvatar, avatarCentre, kAvatarSize)->raycastTarget =
        false;
    engine::Label* label = MakeLabel(object, name + "Name", "", InReadingDirection({106.0f, 50.0f}),
                                     {268.0f, 80.0f}, font::kBody);
    label->wrap = false;
    engine::Image* avatar = MakeImage(object, "Avatar", "", avatarCentre, kAvatarSize);
    avatar->raycastTarget = false;
    engine::Image* icon =
        MakeImage(object, "Icon", "", InReadingDirection({60.0f, -50.0f}), {72.0f, 72.0f});
    icon->raycastTarget = false;
    engine::Button* removeButton =
        MakeIconButton(look, object, "RemoveButton", "icon_remove",
                       InReadingDirection({200.0f, -50.0f}), {80.0f, 80.0f});
    // The display and the choosing button both get this image, so both handle the same remove
    // button.
    auto* removeImage = removeButton->gameObject().GetComponent<engine::Image>();

    SelectionSeat seat;
    seat.display = AddDisplay(object, record, avatar, label, icon);
    seat.display->SetImageOfRemoveButton(removeImage);
    seat.button = object.AddComponent<game::ButtonWhichChoosesOneOfPlayersFromExistingProfiles>();
    seat.button->PlayerSprite = engine::Sprite::Load(kHumanIcon);
    seat.button->BotSprite = engine::Sprite::Load(kBotIcon);
    seat.button->FileForSavingChosenProfile = record;
    seat.button->ImageWithAvatarOfChosenPlayer = avatar;
    seat.button->TextWithNameOfChosenPlayer = label;
    seat.button->ShowingIfChosenPlayerIsBot = icon;
    seat.button->ButtonForRemovingThisPlayer = removeImage;
    // `RulesButtonOfThisScreen` is still unset when the seat is returned; `BuildSelectionScreen`
    // fills it in.
    seat.remove = removeButton->gameObject().AddComponent<game::ButtonForRemovingPlayer>();
    seat.remove->PlayerToBeRemoved = record;
    seat.remove->ImageWithAvatarOfThisPlayer = avatar;
    removeButton->gameObject()
        .AddComponent<game::ShowingOrHidingCloseButton>()
        ->ParametersOfThisPlayer = record;
    return seat;
}

// A human profile to edit: its avatar (the placeholder while it has none), its name below.
engine::Button* BuildProfileButton(const Look& look, GameObject& screen, size_t index,
                                   Vec2 position) {
    // `index` picks the human profile and must stay below `kHumanProfileCount`, as the caller's
    // loop ensures.
    game::PlayerParameters* record = HumanProfiles()[index];
    std::string name = "Profile" + std::to_string(index + 1);
    engine::Button* button = MakeIconButton(look, screen, name, "", position, {150.0f, 150.0f});
    GameObject& object = button->gameObject();
    engine::Label* label =
        MakeLabel(object, name + "Name", "", {0.0f, -100.0f}, {230.0f, 50.0f}, font::kSmall);
    label->wrap = false;
    engine::Image* icon =
        MakeImage(object, "Icon", "", InReadingDirection({-55.0f, -55.0f}), {56.0f, 56.0f});
    icon->raycastTarget = false;
    MakeImage(object, "EditIcon", "icon_edit", InReadingDirection({55.0f, 55.0f}), {56.0f, 56.0f})
        ->raycastTarget = false;
    // The avatar is drawn on the button's own image. Unlike a seat, there is no separate
    // placeholder beneath it, which is why the transparent picture is turned off on the next line.
    auto* display = AddDisplay(object, record, object.GetComponent<engine::Image>(), label, icon);
    display->ShouldShowTransparentImageIfNoAvatar = false;
    return button;
}
}  // namespace

SelectionScreen BuildSelectionScreen(const Look& look, GameObject& canvas) {
    SelectionScreen screen;
    screen.root = MakeFill(canvas, "PlayerSelectionPanel");
    GameObject& root = *screen.root;
    MakeTitle(root, "ChoosePlayersText", "Choose players", {0.0f, 840.0f}, kTopBarTitleSize);
    screen.back = MakeIconButton(look, root, "BackButton", "icon_back",
                                 InReadingDirection({-kTopBarButtonX, 840.0f}), kTopBarButtonSize);
    // The place was mirrored above; this turns the arrow picture too, so that it points towards
    // the side it stands on.
    FaceTheReadingDirection(screen.back->gameObject());
    screen.help = MakeIconButton(look, root, "HelpButton", "icon_help",
                                 InReadingDirection({kTopBarButtonX, 840.0f}), kTopBarButtonSize);
    // Must exist before the loop below, which hands it to every seat's remove button.
    screen.rules = screen.help->gameObject().AddComponent<game::RulesButton>();
    for (size_t i = 0; i < kSeatCount; ++i) {
        // Centres run 590, 300, 10, -280 from the first seat to the last. The step of 290 leaves 2
        // between seats that are 288 high once scaled, so a larger scale needs a larger step.
        screen.seats[i] = BuildSeat(look, root, i, {0.0f, 590.0f - 290.0f * static_cast<float>(i)});
        screen.seats[i].remove->RulesButtonOfThisScreen = screen.rules;
    }
    MakeLabel(root, "ProfilesText", "Profiles", {0.0f, -457.0f}, {600.0f, 56.0f}, font::kBody)
        ->fontStyle = engine::FontStyle::Bold;
    for (size_t i = 0; i < kHumanProfileCount; ++i) {
        // Index 0 stands at x = -360 and index 1 at -120. The step of 240 leaves 10 between names
        // that are 230 wide.
        screen.profiles[i] = BuildProfileButton(
            look, root, i, InReadingDirection({-360.0f + 240.0f * static_cast<float>(i), -565.0f}));
    }
    engine::Button* start = MakeTextButton(look, root, "StartButton", kGreen, {0.0f, -810.0f},
                                           {480.0f, 190.0f}, "Start", "icon_dice");
    screen.start = start->gameObject().AddComponent<game::StartGameButton>();
    // The records are passed in seat order, the order in which the seats above were built.
    screen.start->FourPlayers.assign(SeatRecords().begin(), SeatRecords().end());
    // Last on the panel, so that the seats are shown before the first opening leaves the panel
    // for the editor.
    screen.firstOpening =
        GameObject::Create("FirstOpening", &root)->AddComponent<game::LoadingFirstPlayer>();
    return screen;
}

}  // namespace content
