/*
 * Runs the listed copies in list order whenever the component is enabled.
 */
#include "game/tutorial/InitializingPlayerHUDOnHelpScreenOnGameScene.h"

namespace game {

void InitializingPlayerHUDOnHelpScreenOnGameScene::OnEnable() {
    for (const Matching& matching : MatchingsForCopyingData) {
        matching.CopyData();
    }
}

}  // namespace game
