/*
 * Starts a coroutine that waits and then hands over to NextScene. The wait counts game time, so a
 * time scale of 0 holds it.
 */
#include "game/scenes/Velloc/SplashScreen.h"

#include "game/scenes/NextScene.h"

namespace game::Velloc {

void SplashScreen::Start() {
    StartCoroutine(OpenNextSceneLater());
}

engine::Routine SplashScreen::OpenNextSceneLater() {
    co_await engine::Seconds{kSecondsShown};
    NextScene::Load();
}

}  // namespace game::Velloc
