#include "content/simulation/MatchDriver.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/board/TokenController.h"
#include "game/core/GameConfig.h"
#include "game/core/MatchSaving.h"
#include "game/core/SinglePlayerOfflineController.h"
#include "game/presentation/PanelLayout.h"
#include "game/presentation/PlayerHUD.h"

namespace content {

MatchDriver::MatchDriver(engine::HeadlessBackend& backend, game::MatchTrace::Sink sink)
    : backend_(backend), sink_(std::move(sink)) {}

bool MatchDriver::Play(double limitSeconds) {
    sceneReady_ = false;
    ended_ = false;
    playPressed_ = false;
    engine::SceneManager& scenes = engine::World::Instance().scenes();
    int gameScene = scenes.BuildIndexOf(game::GameConfig::GameScene);
    if (gameScene < 0) {
        engine::LogError("No scene named \"" + game::GameConfig::GameScene +
                         "\" in the build list: no match to play");
        return false;
    }
    scenes.sceneLoaded.AddListener(this, &MatchDriver::AttachTrace);
    scenes.RequestLoad(gameScene, engine::LoadSceneMode::Single);
    bool ended = backend_.RunUntil(
        [this] {
            Touch();
            return ended_;
        },
        limitSeconds, kFrameSeconds);
    scenes.sceneLoaded.RemoveListener(this, &MatchDriver::AttachTrace);
    engine::Input::Clear();
    return ended;
}

void MatchDriver::AttachTrace(engine::Scene& scene, engine::LoadSceneMode /*mode*/) {
    if (scene.name() != game::GameConfig::GameScene) {
        return;
    }
    auto* trace = engine::GameObject::Create("MatchTrace")->AddComponent<game::MatchTrace>();
    trace->sink = [this](const nlohmann::ordered_json& event) { Record(event); };
    engine::GameObject* play = engine::Find("PlayButton");
    playButton_ = play != nullptr ? play->GetComponent<engine::Button>() : nullptr;
    controller_ = engine::FindObjectOfType<game::SinglePlayerOfflineController>();
    // A batch keeps nothing to carry on.
    if (auto* saving = engine::FindObjectOfType<game::MatchSaving>()) {
        saving->SetEnabled(false);
    }
    sceneReady_ = true;
}

void MatchDriver::Record(const nlohmann::ordered_json& event) {
    if (event.value("event", "") == "end") {
        ended_ = true;
    }
    if (sink_) {
        sink_(event);
    }
}

void MatchDriver::Touch() {
    if (sceneReady_ && !TapPlay()) {
        TapForHumanSeat();
    }
}

bool MatchDriver::TapPlay() {
    if (playPressed_ || !playButton_ || !playButton_->IsInteractable()) {
        return false;
    }
    engine::Input::TapObject(playButton_->gameObject());
    playPressed_ = true;
    return true;
}

void MatchDriver::TapForHumanSeat() {
    const auto& seat = controller_ ? controller_->TurnOf : nullptr;
    if (!seat || seat->IsBot() || !seat->playerHUD) {
        return;
    }
    engine::GameObject& panel = seat->playerHUD->gameObject();
    engine::GameObject* throwButton = panel.GetChild(game::PanelLayout::kThrowButton);
    if (throwButton->activeInHierarchy()) {
        engine::Input::TapObject(*throwButton);
        return;
    }
    for (const auto& token : seat->tokens) {
        if (token && token->CanMove) {
            engine::Input::TapObject(token->gameObject());
            return;
        }
    }
}

}  // namespace content
