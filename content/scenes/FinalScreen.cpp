/*
 * Builds the hidden final canvas and later spreads its podium horizontally. BuildFinalScreen
 * leaves each place at x = 0 with only its height settled, so CentreTheShownPlaces has to run once
 * it is known which places stay active. Both steps read the same pedestal sizes, indexed by place
 * with 0 as the winner, so heights and widths stay in agreement.
 */
#include "content/scenes/FinalScreen.h"

#include <string>
#include <vector>

#include "content/kit/UiKit.h"
#include "game/presentation/PanelLayout.h"

namespace content {

namespace {
constexpr int kFinalSortOrder = 30;
// The floor the pedestals stand on, and the room between two of them.
constexpr float kFloorY = -610.0f;
constexpr float kPedestalGap = 10.0f;
constexpr engine::Vec2 kPodiumAvatarSize{180.0f, 180.0f};
constexpr engine::Vec2 kPodiumNameSize{260.0f, 56.0f};
// Half the avatar (90) plus half the label (28) is 118, so the name clears the picture by 4 units.
constexpr float kNameAboveAvatar = 122.0f;
// The pedestal pictures' sizes, first place first; their bottom 20 units hold the shadow.
constexpr std::array<engine::Vec2, 4> kPedestalSizes = {
    {{230.0f, 410.0f}, {230.0f, 320.0f}, {230.0f, 260.0f}, {220.0f, 200.0f}}};
constexpr float kShadowDepth = 20.0f;
// Left to right on the podium, by place: second, first, third, fourth.
constexpr std::array<size_t, 4> kPodiumOrder = {1, 0, 2, 3};

// A place: the player's picture standing on its pedestal, the name above it.
engine::GameObject* AddPlace(engine::GameObject& screen, size_t index) {
    const engine::Vec2 pedestal = kPedestalSizes[index];
    // First place: -610 + 410 - 20 = -220, so the avatar's centre is at -130. The pedestal picture
    // then reaches down to -630, its shadow lying below the floor line.
    const float pedestalTop = kFloorY + pedestal.y - kShadowDepth;
    engine::Image* avatar =
        MakeImage(screen, "Place " + std::to_string(index + 1), "",
                  {0.0f, pedestalTop + kPodiumAvatarSize.y / 2.0f}, kPodiumAvatarSize);
    avatar->preserveAspect = true;
    avatar->raycastTarget = false;
    // Made before the pedestal and the crown so that it stays child 0, the index the static_assert
    // below pins.
    MakeLabel(avatar->gameObject(), "Name", "", {0.0f, kNameAboveAvatar}, kPodiumNameSize,
              font::kSmall);
    // A child of the avatar, so moving or hiding the place takes the pedestal along.
    MakeImage(avatar->gameObject(), "Pedestal", "podium_place_" + std::to_string(index + 1),
              {0.0f, -kPodiumAvatarSize.y / 2.0f - pedestal.y / 2.0f}, pedestal)
        ->raycastTarget = false;
    return &avatar->gameObject();
}
}  // namespace

void CentreTheShownPlaces(const std::array<engine::Ref<engine::GameObject>, 4>& places) {
    std::vector<size_t> shown;
    // Starts one gap short because the loop adds a gap for every place, including the last.
    float width = -kPedestalGap;
    for (size_t place : kPodiumOrder) {
        if (places[place] && places[place]->activeSelf()) {
            shown.push_back(place);
            width += kPedestalSizes[place].x + kPedestalGap;
        }
    }
    // With all four shown the width is 940, so the centres fall at -355, -115, 125 and 360; with
    // only the first two, at -120 and 120.
    float left = -width / 2.0f;
    for (size_t place : shown) {
        places[place]->transform().SetAnchoredPosition(
            {left + kPedestalSizes[place].x / 2.0f,
             places[place]->transform().anchoredPosition().y});
        left += kPedestalSizes[place].x + kPedestalGap;
    }
}

FinalScreen BuildFinalScreen() {
    static_assert(game::PanelLayout::kNameLabelInPlace == 0,
                  "each place's name label is its first child");
    FinalScreen screen;
    screen.root = MakeCanvas("FinalScreen", kFinalSortOrder);
    MakeBackdrop(*screen.root, "Backdrop", "background");
    MakeLabel(*screen.root, "TitleText", "Winner!", {0.0f, 760.0f}, {1000.0f, 140.0f}, font::kTitle)
        ->fontStyle = engine::FontStyle::Bold;
    for (size_t i = 0; i < screen.places.size(); ++i) {
        screen.places[i] = AddPlace(*screen.root, i);
    }
    MakeImage(*screen.places[0], "Crown", "crown", {0.0f, 250.0f}, {200.0f, 160.0f})
        ->raycastTarget = false;
    // Covers the screen, so it must let taps through to the buttons.
    MakeBackdrop(*screen.root, "Confetti", "confetti")->raycastTarget = false;
    screen.backToMenu =
        MakeButton(*screen.root, "BackToMenu", "button", InReadingDirection({-265.0f, -780.0f}),
                   {500.0f, 140.0f}, "Back to menu", font::kBody);
    screen.playAgain =
        MakeButton(*screen.root, "PlayAgain", "button_green", InReadingDirection({265.0f, -780.0f}),
                   {500.0f, 140.0f}, "Play again", font::kBody);
    screen.root->SetActive(false);
    return screen;
}

}  // namespace content
