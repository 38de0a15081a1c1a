#pragma once

#include "engine/canvas/Button.h"
#include "engine/canvas/Input.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The game scene's back key: closes the help screen, leaves the wheel screen for the menu, and
// opens or closes the pause panel on the board. Losing focus on Android opens the pause panel.
// It takes part in a frame's Update only when the back key went down in that frame.
class PauseInGameScene : public engine::Component {
  public:
    engine::Ref<engine::GameObject> WheelCanvas;
    engine::Ref<engine::GameObject> BoardCanvas;
    engine::Ref<engine::GameObject> HelpCanvas;
    engine::Ref<engine::GameObject> PausePanel;
    engine::Ref<engine::Button> PauseButton;
    engine::Ref<engine::Button> ContinueButton;
    engine::Ref<engine::Button> ButtonForClosingHelp;
    // Off while the tutorial is open.
    bool ShouldBackButtonWork = true;

    // The engine does not report the platform; only an Android build pauses on focus loss.
#if defined(__ANDROID__)
    static inline bool RunsOnAndroid = true;
#else
    static inline bool RunsOnAndroid = false;
#endif

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;

    // Without `shouldResumeIfAlreadyPaused` it never closes the help screen or the pause panel.
    void Pause(bool shouldResumeIfAlreadyPaused);

  private:
    void KeyPressed(engine::KeyCode key);
};

}  // namespace game
