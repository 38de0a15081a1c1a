#pragma once

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/SceneManager.h"
#include "game/core/MatchTrace.h"

namespace game {
class SinglePlayerOfflineController;
}

namespace content {

// Plays one match through the game scene on the headless backend, touching the screen as the
// players would: it taps Play on the colour wheel and, for a human seat, the throw button and
// then the first token that pulses. The match's trace goes to the given sink.
class MatchDriver {
  public:
    // Large frames: every wait still resumes on a later frame and fixed steps keep their length.
    static constexpr double kFrameSeconds = 0.1;

    MatchDriver(engine::HeadlessBackend& backend, game::MatchTrace::Sink sink);

    // Loads the game scene ("Game" must be in the build list) and runs frames until the turn
    // controller ends the match or `limitSeconds` of fake time have passed; true when it ended.
    bool Play(double limitSeconds);

  private:
    void AttachTrace(engine::Scene& scene, engine::LoadSceneMode mode);
    void Record(const nlohmann::ordered_json& event);
    // Queues at most one tap for the next frame.
    void Touch();
    bool TapPlay();
    bool TapForHumanSeat(const game::SinglePlayerOfflineController& controller);

    engine::HeadlessBackend& backend_;
    game::MatchTrace::Sink sink_;
    bool sceneReady_ = false;
    bool ended_ = false;
    bool playPressed_ = false;
};

}  // namespace content
