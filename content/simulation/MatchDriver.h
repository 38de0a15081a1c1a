#pragma once

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/canvas/Button.h"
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
    // Fixed steps keep their length whatever the frame; a wait ends on the first frame after it
    // runs out, so frames much longer than the die's picture time only stretch the game time
    // (and the fixed steps run in it) without saving work.
    static constexpr double kFrameSeconds = 0.05;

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
    void TapForHumanSeat();

    engine::HeadlessBackend& backend_;
    game::MatchTrace::Sink sink_;
    // Found when the game scene has loaded.
    engine::Ref<engine::Button> playButton_;
    engine::Ref<game::SinglePlayerOfflineController> controller_;
    bool sceneReady_ = false;
    bool ended_ = false;
    bool playPressed_ = false;
};

}  // namespace content
