#include "content/scenes/HelpScreen.h"

#include <string>

#include "content/kit/UiKit.h"
#include "game/presentation/PlayerHUD.h"
#include "game/scenes/SettingPauseAfterEachFrame.h"
#include "game/tutorial/InitializingPlayerHUDOnHelpScreenOnGameScene.h"

namespace content {

namespace {
constexpr int kHelpScreenSortOrder = 40;
// A card over the board, between the upper and the lower seat panels, with the title at its top.
constexpr engine::Vec2 kTextPanelSize{1000.0f, 1080.0f};
constexpr engine::Vec2 kTitleCentre{0.0f, 430.0f};
constexpr engine::Vec2 kTitleSize{800.0f, 100.0f};
constexpr engine::Vec2 kParagraphSize{860.0f, 150.0f};
constexpr float kFirstParagraphY = 290.0f;
constexpr float kParagraphSpacing = 160.0f;
constexpr const char* kLines[] = {"help.game.panel", "help.game.die", "help.game.tokens",
                                  "help.game.commentary", "help.game.pause"};

// A copy of `source`'s rectangle: the same place, size and scale under `parent`.
engine::Image* CopyOfPlace(engine::GameObject& parent, const std::string& name,
                           const engine::GameObject& source, const std::string& picture) {
    const engine::RectTransform& place = source.transform();
    engine::Image* image =
        MakeImage(parent, name, picture, place.anchoredPosition(), place.sizeDelta());
    image->transform().SetLocalScale(place.localScale());
    image->raycastTarget = false;
    return image;
}

// One seat panel's copy exactly over the real panel: the avatar, the name and the human-or-bot
// icon at their places on it, on a clear frame, so that the real panel's colour and its throw
// control show through.
game::Matching BuildSeatCopy(engine::GameObject& parent, const SeatPanel& seat, int index) {
    engine::Image* copy =
        CopyOfPlace(parent, "HelpSeat " + std::to_string(index + 1), *seat.panel, "");
    copy->color = engine::Color::Clear();
    engine::GameObject* profile = MakeFill(copy->gameObject(), "Profile");
    game::Matching matching;
    matching.DataWhichWillBeCopied = seat.hud;
    matching.ImageForPlayerAvatar =
        CopyOfPlace(*profile, "Avatar", seat.hud->playerImage->gameObject(), "");
    matching.ImageForPlayerAvatar->preserveAspect = true;
    const engine::LabelBase& realName = *seat.hud->playerNameLabel;
    engine::Label* name =
        MakeLabel(*profile, "Name", "", realName.rectTransform().anchoredPosition(),
                  realName.rectTransform().sizeDelta(), realName.fontSize);
    name->transform().SetLocalScale(realName.rectTransform().localScale());
    matching.TextForPlayerName = name;
    matching.ImageForShowingIsItRealPlayerOrBot = CopyOfPlace(
        *profile, "HumanOrBot", seat.hud->imageWhichShowsIsItRealPlayerOrBot->gameObject(), "");
    matching.ImageForShowingIsItRealPlayerOrBot->preserveAspect = true;
    matching.ObjectsWhichShouldBeDisabledIfNoData = {&copy->gameObject()};
    return matching;
}

void BuildExplanations(engine::GameObject& parent) {
    engine::Image* panel = MakeImage(parent, "HelpTextPanel", "panel", {}, kTextPanelSize);
    MakeLabel(panel->gameObject(), "HelpTitleText", "Help", kTitleCentre, kTitleSize, font::kTitle)
        ->fontStyle = engine::FontStyle::Bold;
    float y = kFirstParagraphY;
    for (const char* key : kLines) {
        MakeLabel(panel->gameObject(), std::string(key) + " Text", key, {0.0f, y}, kParagraphSize,
                  font::kSmall);
        y -= kParagraphSpacing;
    }
}
}  // namespace

HelpScreen BuildHelpScreen(const std::array<SeatPanel, 4>& seats,
                           const engine::RectTransform& closePlace,
                           game::SettingTimeScale& timeScale) {
    HelpScreen help;
    help.root = MakeCanvas("HelpScreen", kHelpScreenSortOrder);
    help.root->AddComponent<game::SettingPauseAfterEachFrame>();
    // Takes every tap while play is frozen, and leaves the panels and buttons it explains in
    // view.
    MakeBackdrop(*help.root, "TapCatcher", "", engine::Color::Clear());
    auto* copies = help.root->AddComponent<game::InitializingPlayerHUDOnHelpScreenOnGameScene>();
    for (size_t i = 0; i < seats.size(); ++i) {
        copies->MatchingsForCopyingData.push_back(
            BuildSeatCopy(*help.root, seats[i], static_cast<int>(i)));
    }
    BuildExplanations(*help.root);
    // Where the help button that opened it stands.
    help.close = MakeButton(*help.root, "ButtonForClosingHelp", "icon_close",
                            closePlace.anchoredPosition(), closePlace.sizeDelta());
    engine::Ref<engine::GameObject> screen = help.root;
    help.close->onClick.AddAuthoredListener([screen] {
        if (screen) {
            screen->SetActive(false);
        }
    });
    UnfreezeWhenPressed(*help.close, timeScale);
    LocaliseKeyLabels(*help.root);
    help.root->SetActive(false);
    return help;
}

}  // namespace content
