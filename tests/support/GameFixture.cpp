/*
 * Puts the game's static state back to its starting values before and after each test, because
 * statics outlive the world that EngineFixture resets.
 */
#include "GameFixture.h"

#include "engine/core/Time.h"
#include "game/core/EventManager.h"
#include "game/core/GameConfig.h"
#include "game/core/SavedMatch.h"
#include "game/localisation/DeviceLanguageSource.h"
#include "game/localisation/Localisation.h"
#include "game/scenes/Pause.h"
#include "game/scenes/PauseState.h"

namespace testing_support {

namespace {
void RestoreProcessState() {
    game::GameConfig::RestoreStartValues();
    game::EventManager::ResetForNewProcess();
    game::Pause::ShouldPauseWorkNow = true;
    // Cleared before the pause is lifted, so no callback from an earlier test is still set when
    // SetIsPaused runs.
    game::PauseState::AfterContinuing = nullptr;
    game::PauseState::SetIsPaused(false);
    game::Localisation::ResetForNewProcess();
    game::DeviceLanguageSource::ClearOverride();
    game::SavedMatch::Resuming().reset();
}
}  // namespace

void GameFixture::SetUp() {
    EngineFixture::SetUp();
    RestoreProcessState();
}

void GameFixture::TearDown() {
    // The world goes first, so whatever its components change in the statics while being destroyed
    // is put back afterwards.
    EngineFixture::TearDown();
    RestoreProcessState();
}

}  // namespace testing_support
