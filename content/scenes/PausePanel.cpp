/*
 * Builds the pause panel on a canvas of its own and, over it, the prompt that asks before the
 * match is left. BuildPausePanel makes the two buttons first, then hands the half-filled
 * PausePanel to BuildLeavePrompt, which wires them to the prompt: Home shows it, No and Continue
 * hide it. Yes gets no listener here; it is handed out through `leave`.
 */
#include "content/scenes/PausePanel.h"

#include <functional>

#include "content/kit/UiKit.h"
#include "game/scenes/SettingPauseAfterEachFrame.h"

namespace content {

namespace {
constexpr int kPauseSortOrder = 20;
// Half the width is 380. The 200-wide buttons at x = ±160 cover 60 to 260 on either side, which
// leaves 120 units free between them.
constexpr engine::Vec2 kPausePanelSize{760.0f, 640.0f};
constexpr engine::Vec2 kPauseButtonSize{200.0f, 200.0f};
constexpr engine::Vec2 kPromptSize{820.0f, 600.0f};
constexpr engine::Vec2 kAnswerSize{320.0f, 130.0f};

// Makes a listener for a later press. The target is held as an engine::Ref and tested at each
// press, so a reference that has become empty makes the press do nothing.
std::function<void()> Showing(engine::GameObject* object, bool shown) {
    return [target = engine::Ref<engine::GameObject>(object), shown] {
        if (target) {
            target->SetActive(shown);
        }
    };
}

// Over the pause panel: leaving the match asks first. No, and Continue, take the question back.
void BuildLeavePrompt(PausePanel& pause) {
    // The dimmer is the prompt's root: hiding it takes the panel, the texts and both answers with
    // it.
    engine::Image* dimmer = MakeBackdrop(*pause.root, "LeavePrompt", "", palette::kDim);
    pause.leavePrompt = &dimmer->gameObject();
    engine::GameObject& panel =
        MakeImage(*pause.leavePrompt, "Panel", "panel", {}, kPromptSize)->gameObject();
    MakeLabel(panel, "LeaveTheMatchText", "Leave the match?", {0.0f, 170.0f}, {720.0f, 110.0f},
              font::kHeading)
        ->fontStyle = engine::FontStyle::Bold;
    MakeLabel(panel, "ContinueLaterText", "You can continue it later from the menu.", {0.0f, 30.0f},
              {720.0f, 140.0f}, font::kBody);
    pause.leave = MakeButton(panel, "LeaveButton", "button", InReadingDirection({-190.0f, -170.0f}),
                             kAnswerSize, "Yes");
    engine::Button* stay = MakeButton(panel, "StayButton", "button_green",
                                      InReadingDirection({190.0f, -170.0f}), kAnswerSize, "No");
    stay->onClick.AddAuthoredListener(Showing(pause.leavePrompt, false));
    pause.home->onClick.AddAuthoredListener(Showing(pause.leavePrompt, true));
    // Without this, a prompt left open when play resumes would still be up the next time the panel
    // is shown.
    pause.resume->onClick.AddAuthoredListener(Showing(pause.leavePrompt, false));
    pause.leavePrompt->SetActive(false);
}
}  // namespace

PausePanel BuildPausePanel(game::SettingTimeScale& timeScale) {
    PausePanel pause;
    pause.root = MakeCanvas("PausePanel", kPauseSortOrder);
    pause.root->AddComponent<game::SettingPauseAfterEachFrame>();
    MakeBackdrop(*pause.root, "Dimmer", "", palette::kDim);
    engine::Image* panel = MakeImage(*pause.root, "Panel", "panel", {}, kPausePanelSize);
    // Narrower than the panel by its rounded corners.
    MakeLabel(panel->gameObject(), "TitleText", "Paused", {0.0f, 200.0f}, {600.0f, 120.0f},
              font::kTitle)
        ->fontStyle = engine::FontStyle::Bold;
    pause.resume = MakeButton(panel->gameObject(), "Continue", "icon_continue",
                              InReadingDirection({-160.0f, -40.0f}), kPauseButtonSize);
    UnfreezeWhenPressed(*pause.resume, timeScale);
    MakeLabel(panel->gameObject(), "ContinueText", "Continue",
              InReadingDirection({-160.0f, -200.0f}), {300.0f, 70.0f}, font::kBody);
    pause.home = MakeButton(panel->gameObject(), "Home", "icon_home",
                            InReadingDirection({160.0f, -40.0f}), kPauseButtonSize);
    MakeLabel(panel->gameObject(), "HomeText", "Home", InReadingDirection({160.0f, -200.0f}),
              {300.0f, 70.0f}, font::kBody);
    // Must follow both buttons: the prompt dereferences `root`, `home` and `resume`, which are
    // null until set above.
    BuildLeavePrompt(pause);
    pause.root->SetActive(false);
    return pause;
}

}  // namespace content
