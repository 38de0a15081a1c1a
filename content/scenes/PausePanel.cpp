#include "content/scenes/PausePanel.h"

#include "content/kit/UiKit.h"
#include "game/scenes/SettingPauseAfterEachFrame.h"

namespace content {

namespace {
constexpr int kSortOrder = 20;
constexpr engine::Vec2 kPanelSize{760.0f, 640.0f};
constexpr engine::Vec2 kButtonSize{200.0f, 200.0f};
}  // namespace

PausePanel BuildPausePanel(game::SettingTimeScale& timeScale) {
    PausePanel pause;
    pause.root = MakeCanvas("PausePanel", kSortOrder);
    pause.root->AddComponent<game::SettingPauseAfterEachFrame>();
    MakeBackdrop(*pause.root, "Dimmer", "", palette::kDim);
    engine::Image* panel = MakeImage(*pause.root, "Panel", "panel", {}, kPanelSize);
    MakeLabel(panel->gameObject(), "TitleText", "Paused", {0.0f, 200.0f}, {680.0f, 120.0f},
              font::kTitle)
        ->fontStyle = engine::FontStyle::Bold;
    pause.resume = MakeButton(panel->gameObject(), "Continue", "icon_continue", {-160.0f, -40.0f},
                              kButtonSize);
    UnfreezeWhenPressed(*pause.resume, timeScale);
    MakeLabel(panel->gameObject(), "ContinueText", "Continue", {-160.0f, -200.0f}, {300.0f, 70.0f},
              font::kBody);
    pause.home =
        MakeButton(panel->gameObject(), "Home", "icon_home", {160.0f, -40.0f}, kButtonSize);
    MakeLabel(panel->gameObject(), "HomeText", "Home", {160.0f, -200.0f}, {300.0f, 70.0f},
              font::kBody);
    pause.root->SetActive(false);
    return pause;
}

}  // namespace content
