#pragma once

#include <functional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Toggle.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/audio/SoundHandler.h"

namespace game {

// The settings panel: an effects toggle and a music toggle kept in GameConfig::IsSFX and
// GameConfig::IsBG_Music and stored under "IsSFX" and "IsBG_Music", where 0 means on.
// Effects themselves follow "IsSoundEnabled"; the effects toggle only shows its own key.
class SettingsHandler : public engine::Component {
  public:
    engine::Ref<engine::Toggle> SFX_toggle;
    engine::Ref<engine::Toggle> Music_toggle;
    engine::Ref<engine::Button> backButton;  // may be none
    engine::Ref<engine::GameObject> SettingsPanel;
    engine::Ref<game::SoundHandler> SoundHandler;  // the service that restarts the menu music
    engine::AudioClipPtr MenuMusic;

    void Awake() override;

  private:
    using ToggleHandler = std::function<void(bool)>;

    void StartUp();
    // Shows the state on the toggle, then attaches the handlers, so that showing it writes
    // nothing. Waits for the toggle's object to be first active when it is not yet.
    static void SetUpToggle(engine::Toggle* toggle, bool state,
                            std::vector<ToggleHandler> handlers);
    void SetSFX(bool isPlay);
    void SetMusic(bool isPlay);
    void PlayMenuMusic(bool isPlay);
    void CloseSettingsPanel();
};

}  // namespace game
