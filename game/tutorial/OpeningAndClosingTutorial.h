#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/scenes/PauseInGameScene.h"

namespace game {

// Opens the tutorial scene on top of the current one, with every canvas below switched off and
// the back keys of the game and the menu ignored, and closes it again. OpenTutorial and
// CloseTutorial are bound to buttons.
class OpeningAndClosingTutorial : public engine::Component {
  public:
    static constexpr const char* kTutorialScene = "Tutorial";

    // The tutorial's own objects, destroyed when it closes.
    std::vector<engine::Ref<engine::GameObject>> ObjectsWhichWillBeDeletedWhenUnloadingTutorial;
    // The game scene's back key, when the tutorial opens from there.
    engine::Ref<game::PauseInGameScene> PauseInGameScene;

    void OpenTutorial();
    void CloseTutorial();

  private:
    static void SetAllCanvasesEnabled(bool enabled);
    static void RestartParticleEffects();
    static void SetMenuBackButtonWorks(bool works);
};

}  // namespace game
