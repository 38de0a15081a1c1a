/*
 * Runs a match frame by frame and stands in for the people playing it. Loading the game scene
 * triggers the hook that attaches the trace and finds the controls; after that, a check made
 * between frames either ends the run or queues a tap. The controller's turn event tells the driver
 * which human seat to act for, and the trace's End event tells it that the match is over. Both
 * arrive through listeners, which are removed again when the run stops.
 */
#include "content/simulation/MatchDriver.h"

#include <algorithm>

#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/board/TokenController.h"
#include "game/core/GameConfig.h"
#include "game/core/MatchSaving.h"
#include "game/core/SinglePlayerOfflineController.h"
#include "game/presentation/FinalAnimation.h"
#include "game/presentation/PanelLayout.h"
#include "game/presentation/PlayerHUD.h"

namespace content {

MatchDriver::MatchDriver(engine::HeadlessBackend& backend, game::MatchTrace::Sink sink)
    : backend_(backend), sink_(std::move(sink)) {}

bool MatchDriver::Play(double limitSeconds, double frameSeconds) {
    // State left by an earlier match is cleared first, so one driver can play several in a row.
    // With sceneReady_ false nothing is tapped until the new scene's objects have been found.
    sceneReady_ = false;
    ended_ = false;
    playPressed_ = false;
    stoppedAtTheFinalScreen_ = false;
    humanSeatOnTurn_ = nullptr;
    engine::SceneManager& scenes = engine::World::Instance().scenes();
    int gameScene = scenes.BuildIndexOf(game::GameConfig::GameScene);
    if (gameScene < 0) {
        engine::LogError("No scene named \"" + game::GameConfig::GameScene +
                         "\" in the build list: no match to play");
        return false;
    }
    // Listening starts before the load is requested, so the scene cannot finish loading unnoticed.
    scenes.sceneLoaded.AddListener(this, &MatchDriver::AttachTrace);
    scenes.RequestLoad(gameScene, engine::LoadSceneMode::Single);
    bool ended = backend_.RunUntil(
        [this] {
            game::Player* seat = humanSeatOnTurn_.get();
            // Tested before touching: once the final screen is up, a tap meant for the board would
            // land on that screen and the match would wait until the time limit.
            if (seat != nullptr && PeopleAreDone(*seat)) {
                stoppedAtTheFinalScreen_ = true;
                return true;
            }
            Touch(seat);
            return ended_;
        },
        limitSeconds, frameSeconds);
    // Without this the next call would register the hook a second time and attach two traces.
    scenes.sceneLoaded.RemoveListener(this, &MatchDriver::AttachTrace);
    if (game::SinglePlayerOfflineController* controller = controller_.get()) {
        controller->TurnShown.RemoveListener(this, &MatchDriver::TurnShown);
    }
    humanSeatOnTurn_ = nullptr;
    // The last check may have queued a tap that no frame consumed; it must not leak into the next
    // match.
    engine::Input::Clear();
    return ended;
}

// Hooks the driver into the freshly loaded game scene and ignores other scenes. The trace's sink
// calls back into this driver, so the driver has to outlive the trace. sceneReady_ is set last,
// when the references are in place.
void MatchDriver::AttachTrace(engine::Scene& scene, engine::LoadSceneMode /*mode*/) {
    if (scene.name() != game::GameConfig::GameScene) {
        return;
    }
    auto* trace = engine::GameObject::Create("MatchTrace")->AddComponent<game::MatchTrace>();
    trace->sink = [this](const game::TraceEvent& event) { Record(event); };
    engine::GameObject* play = engine::Find("PlayButton");
    playButton_ = play != nullptr ? play->GetComponent<engine::Button>() : nullptr;
    controller_ = engine::FindObjectOfType<game::SinglePlayerOfflineController>();
    if (game::SinglePlayerOfflineController* controller = controller_.get()) {
        controller->TurnShown.AddListener(this, &MatchDriver::TurnShown);
    }
    // A batch keeps nothing to carry on.
    if (auto* saving = engine::FindObjectOfType<game::MatchSaving>()) {
        saving->SetEnabled(false);
    }
    finalScreen_ = engine::FindObjectOfType<game::FinalAnimation>(true);
    sceneReady_ = true;
}

// Notes the end for Play, then passes the event on. An empty sink is allowed; the match still ends
// properly.
void MatchDriver::Record(const game::TraceEvent& event) {
    if (event.kind == game::TraceEvent::Kind::End) {
        ended_ = true;
    }
    if (sink_) {
        sink_(event);
    }
}

void MatchDriver::Touch(game::Player* seat) {
    // The frame that taps Play does nothing else. While Play cannot be pressed yet, control falls
    // through to the seat, which is null until a person's turn is shown.
    if (!sceneReady_ || (!playPressed_ && TapPlay())) {
        return;
    }
    if (seat != nullptr) {
        TapForHumanSeat(*seat);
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

// Keeps the seat only if a person plays it and it has a HUD, which ThrowButtonOf relies on. A
// bot's turn clears it, so the driver never taps for a bot.
void MatchDriver::TurnShown() {
    const std::shared_ptr<game::Player>& seat = controller_->TurnOf;
    humanSeatOnTurn_ = seat && !seat->IsBot() && seat->playerHUD ? seat : nullptr;
}

// A visible throw button comes first; otherwise one movable token is picked. With neither, as
// while something is still moving, no tap is made and the next frame asks again.
void MatchDriver::TapForHumanSeat(game::Player& seat) {
    engine::GameObject& throwButton = ThrowButtonOf(seat);
    if (throwButton.activeInHierarchy()) {
        engine::Input::TapObject(throwButton);
        return;
    }
    std::vector<game::TokenController*> movable;
    for (const auto& token : seat.tokens) {
        if (token && token->CanMove) {
            movable.push_back(token.get());
        }
    }
    if (!movable.empty()) {
        // The upper bound is left out of the range: three movable tokens give 0, 1 or 2.
        int choice = engine::Random::Range(0, static_cast<int>(movable.size()));
        TapWhereItShows(movable[static_cast<size_t>(choice)]->gameObject());
    }
}

// Tokens sharing a square overlap; like a person, tap a part of the token that is not covered.
void MatchDriver::TapWhereItShows(const engine::GameObject& object) {
    constexpr int kSteps = 4;
    const engine::RectTransform& rect = object.transform();
    engine::Rect area = rect.rect();
    for (int row = 0; row <= kSteps; ++row) {
        for (int column = 0; column <= kSteps; ++column) {
            engine::Vec2 local{area.xMin + area.width * static_cast<float>(column) / kSteps,
                               area.yMin + area.height * static_cast<float>(row) / kSteps};
            engine::Vec2 point = rect.TransformPoint(local);
            if (Shows(object, engine::CanvasSystem::Get().Raycast(point))) {
                engine::Input::Tap(point);
                return;
            }
        }
    }
    engine::Input::TapObject(object);
}

// Climbs from the hit through its parents, so a hit on a child picture counts as well. A null hit
// gives false.
bool MatchDriver::Shows(const engine::GameObject& object, const engine::GameObject* hit) {
    for (; hit != nullptr; hit = hit->parent()) {
        if (hit == &object) {
            return true;
        }
    }
    return false;
}

bool MatchDriver::PeopleAreDone(game::Player& seat) const {
    return finalScreen_ && finalScreen_->IsFinalCanvasShowed && WaitsForATap(seat);
}

// The seat must have a HUD. The button is found by its child position, so the panel's child order
// has to agree with PanelLayout.
engine::GameObject& MatchDriver::ThrowButtonOf(game::Player& seat) {
    return *seat.playerHUD->gameObject().GetChild(game::PanelLayout::kThrowButton);
}

bool MatchDriver::WaitsForATap(game::Player& seat) {
    return ThrowButtonOf(seat).activeInHierarchy() ||
           std::any_of(seat.tokens.begin(), seat.tokens.end(),
                       [](const auto& token) { return token && token->CanMove; });
}

}  // namespace content
