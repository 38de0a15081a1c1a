#include "content/scenes/HelpScreen.h"

#include <string>

#include "content/kit/UiKit.h"
#include "game/presentation/PlayerHUD.h"
#include "game/scenes/SettingPauseAfterEachFrame.h"
#include "game/tutorial/InitializingPlayerHUDOnHelpScreenOnGameScene.h"

namespace content {

namespace {
constexpr int kSortOrder = 40;
constexpr engine::Vec2 kSeatCopySize{480.0f, 150.0f};
constexpr engine::Vec2 kTextPanelSize{960.0f, 900.0f};
constexpr const char* kLines[] = {"help.game.panel", "help.game.die", "help.game.tokens",
                                  "help.game.commentary", "help.game.pause"};

// One seat panel's copy: the avatar, the name and the human-or-bot icon.
game::Matching BuildSeatCopy(engine::GameObject& parent, const SeatPanel& seat, int index) {
    float x = index % 2 == 0 ? -250.0f : 250.0f;
    float y = index < 2 ? 720.0f : 540.0f;
    std::string number = std::to_string(index + 1);
    engine::Image* frame = MakeImage(parent, "HelpSeat " + number, "panel", {x, y}, kSeatCopySize);
    game::Matching matching;
    matching.DataWhichWillBeCopied = seat.hud;
    matching.ImageForPlayerAvatar =
        MakeImage(frame->gameObject(), "Avatar", "", {-160.0f, 0.0f}, {120.0f, 120.0f});
    matching.TextForPlayerName =
        MakeLabel(frame->gameObject(), "Name", "", {50.0f, 0.0f}, {280.0f, 100.0f}, font::kSmall);
    matching.ImageForShowingIsItRealPlayerOrBot =
        MakeImage(frame->gameObject(), "HumanOrBot", "", {-100.0f, -45.0f}, {48.0f, 48.0f});
    matching.ObjectsWhichShouldBeDisabledIfNoData = {&frame->gameObject()};
    return matching;
}

void BuildExplanations(engine::GameObject& parent) {
    engine::Image* panel =
        MakeImage(parent, "HelpTextPanel", "panel", {0.0f, -80.0f}, kTextPanelSize);
    float y = 340.0f;
    for (const char* key : kLines) {
        engine::Label* line = MakeLabel(panel->gameObject(), std::string(key) + " Text", key,
                                        {0.0f, y}, {860.0f, 150.0f}, font::kSmall);
        line->wrap = true;
        y -= 170.0f;
    }
}
}  // namespace

HelpScreen BuildHelpScreen(const std::array<SeatPanel, 4>& seats,
                           game::SettingTimeScale& timeScale) {
    HelpScreen help;
    help.root = MakeCanvas("HelpScreen", kSortOrder);
    help.root->AddComponent<game::SettingPauseAfterEachFrame>();
    MakeBackdrop(*help.root, "Dimmer", "", palette::kDim);
    MakeLabel(*help.root, "HelpTitleText", "Help", {0.0f, 860.0f}, {800.0f, 110.0f}, font::kTitle,
              engine::Alignment::MiddleCenter, palette::kOnButton)
        ->fontStyle = engine::FontStyle::Bold;
    auto* copies = help.root->AddComponent<game::InitializingPlayerHUDOnHelpScreenOnGameScene>();
    for (size_t i = 0; i < seats.size(); ++i) {
        copies->MatchingsForCopyingData.push_back(
            BuildSeatCopy(*help.root, seats[i], static_cast<int>(i)));
    }
    BuildExplanations(*help.root);
    help.close = MakeButton(*help.root, "ButtonForClosingHelp", "icon_close", {0.0f, -700.0f},
                            {150.0f, 150.0f});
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
