/*
 * Switches the screens below off and on around an additively loaded tutorial scene. Opening
 * disables the canvases and both back keys before it requests the load; closing reverses this,
 * destroys the tutorial's objects and asks for the scene to be unloaded. The helpers search the
 * whole world, so they work from whichever scene holds the component.
 */
#include "game/tutorial/OpeningAndClosingTutorial.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/ParticleEffect.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/scenes/BackButtonInMenuScene.h"

namespace game {

void OpeningAndClosingTutorial::OpenTutorial() {
    // Must come before LoadScene, or the tutorial's own canvases could be found and disabled as
    // well.
    SetAllCanvasesEnabled(false);
    RestartParticleEffects();
    if (PauseInGameScene) {
        PauseInGameScene->ShouldBackButtonWork = false;
    }
    SetMenuBackButtonWorks(false);
    engine::SceneManager::LoadScene(kTutorialScene, engine::LoadSceneMode::Additive);
}

void OpeningAndClosingTutorial::CloseTutorial() {
    // Searched for in the world rather than taken from the member, so closing also works on an
    // instance whose PauseInGameScene reference is empty. The member hides the class of the same
    // name, hence the game:: prefix.
    if (auto* gameBackKey = engine::FindObjectOfType<game::PauseInGameScene>()) {
        gameBackKey->ShouldBackButtonWork = true;
    }
    SetMenuBackButtonWorks(true);
    SetAllCanvasesEnabled(true);
    for (const engine::Ref<engine::GameObject>& object :
         ObjectsWhichWillBeDeletedWhenUnloadingTutorial) {
        engine::Destroy(object.get());
    }
    // The emptied scene goes too, so that a later opening does not stack a second one.
    engine::SceneManager::Get().RequestUnload(kTutorialScene);
}

void OpeningAndClosingTutorial::SetAllCanvasesEnabled(bool enabled) {
    for (engine::Canvas* canvas : engine::World::Instance().FindObjectsOfType<engine::Canvas>()) {
        canvas->SetEnabled(enabled);
    }
}

void OpeningAndClosingTutorial::RestartParticleEffects() {
    for (engine::ParticleEffect* effect :
         engine::World::Instance().FindObjectsOfType<engine::ParticleEffect>()) {
        effect->gameObject().SetActive(false);
        effect->gameObject().SetActive(true);
    }
}

void OpeningAndClosingTutorial::SetMenuBackButtonWorks(bool works) {
    // Without a menu back key in the world there is nothing to switch, as when the tutorial opens
    // from another scene.
    if (auto* menuBackKey = engine::FindObjectOfType<BackButtonInMenuScene>()) {
        menuBackKey->ShouldBackButtonWork = works;
    }
}

}  // namespace game
