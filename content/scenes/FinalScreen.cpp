#include "content/scenes/FinalScreen.h"

#include <string>

#include "content/kit/UiKit.h"
#include "game/presentation/PanelLayout.h"

namespace content {

namespace {
constexpr int kSortOrder = 30;
constexpr engine::Vec2 kPodiumCentre{0.0f, -300.0f};
constexpr engine::Vec2 kPodiumSize{1000.0f, 620.0f};
constexpr engine::Vec2 kAvatarSize{180.0f, 180.0f};
constexpr engine::Vec2 kNameSize{260.0f, 56.0f};
constexpr float kNameAboveAvatar = 122.0f;

// Where each place's avatar stands on the podium picture (its top centres, picture units from
// the top-left corner), first place first.
constexpr std::array<engine::Vec2, 4> kStandingPoints = {
    {{385.0f, 210.0f}, {145.0f, 300.0f}, {625.0f, 360.0f}, {860.0f, 420.0f}}};

engine::Vec2 OnPodium(engine::Vec2 standingPoint) {
    return {kPodiumCentre.x - kPodiumSize.x / 2.0f + standingPoint.x,
            kPodiumCentre.y + kPodiumSize.y / 2.0f - standingPoint.y + kAvatarSize.y / 2.0f};
}

engine::GameObject* AddPlace(engine::GameObject& screen, size_t index) {
    engine::Image* avatar = MakeImage(screen, "Place " + std::to_string(index + 1), "",
                                      OnPodium(kStandingPoints[index]), kAvatarSize);
    avatar->preserveAspect = true;
    avatar->raycastTarget = false;
    MakeLabel(avatar->gameObject(), "Name", "", {0.0f, kNameAboveAvatar}, kNameSize, font::kSmall);
    return &avatar->gameObject();
}
}  // namespace

FinalScreen BuildFinalScreen() {
    static_assert(game::PanelLayout::kNameLabelInPlace == 0,
                  "each place's name label is its first child");
    FinalScreen screen;
    screen.root = MakeCanvas("FinalScreen", kSortOrder);
    MakeBackdrop(*screen.root, "Backdrop", "background");
    MakeLabel(*screen.root, "TitleText", "Winner!", {0.0f, 760.0f}, {1000.0f, 140.0f}, font::kTitle)
        ->fontStyle = engine::FontStyle::Bold;
    MakeImage(*screen.root, "Podium", "podium", kPodiumCentre, kPodiumSize)->raycastTarget = false;
    for (size_t i = 0; i < screen.places.size(); ++i) {
        screen.places[i] = AddPlace(*screen.root, i);
    }
    MakeImage(*screen.root, "Crown", "crown",
              OnPodium(kStandingPoints[0]) + engine::Vec2{0.0f, 250.0f}, {200.0f, 160.0f})
        ->raycastTarget = false;
    MakeBackdrop(*screen.root, "Confetti", "confetti")->raycastTarget = false;
    screen.backToMenu = MakeButton(*screen.root, "BackToMenu", "button", {-265.0f, -780.0f},
                                   {500.0f, 140.0f}, "Back to menu", font::kBody);
    screen.playAgain = MakeButton(*screen.root, "PlayAgain", "button_green", {265.0f, -780.0f},
                                  {500.0f, 140.0f}, "Play again", font::kBody);
    screen.root->SetActive(false);
    return screen;
}

}  // namespace content
