#pragma once

#include <memory>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/canvas/Button.h"
#include "engine/core/SceneManager.h"
#include "game/core/MatchTrace.h"

namespace game {
class FinalAnimation;
class Player;
class SinglePlayerOfflineController;
}  // namespace game

namespace content {

// Plays one match through the game scene on the headless backend, touching the screen as the
// players would: it taps Play on the colour wheel and, for a human seat on turn, its throw button
// and then, where the seat must choose, one of the pulsing tokens drawn from the engine's random
// source. Every tap goes through the input queue. The match's trace goes to the given sink.
class MatchDriver {
  public:
    // The matches are the same whatever the frame; only their cost moves. Fixed steps keep their
    // length, and a wait ends on the first frame after it runs out, so a longer frame means
    // fewer frames but more game time (and fixed steps run in it). With a frame's own cost now
    // small, frames from 1/15 to 1/7 s cost about the same, some 6% less than 1/20 s; 1/8 s
    // costs least.
    static constexpr double kFrameSeconds = 0.125;

    MatchDriver(engine::HeadlessBackend& backend, game::MatchTrace::Sink sink);

    // Loads the game scene ("Game" must be in the build list) and runs frames until the match is
    // over or `limitSeconds` of fake time have passed; true when it is over. A match is over when
    // the turn controller ends it, or when the final screen is up and a person on turn would have
    // to tap: the final screen covers the board, so the people are done. Frames are
    // `frameSeconds` long.
    bool Play(double limitSeconds, double frameSeconds = kFrameSeconds);
    // The match stopped at the final screen with a person still playing, before the controller's
    // end.
    bool StoppedAtTheFinalScreen() const { return stoppedAtTheFinalScreen_; }

  private:
    void AttachTrace(engine::Scene& scene, engine::LoadSceneMode mode);
    void Record(const game::TraceEvent& event);
    // Queues at most one tap for the next frame; `seat` is the person on turn, if any.
    void Touch(game::Player* seat);
    bool TapPlay();
    // Follows the seat on turn as the controller hands the turn over.
    void TurnShown();
    void TapForHumanSeat(game::Player& seat);
    // The final screen is up and catches the taps the person on turn would have to make.
    bool PeopleAreDone(game::Player& seat) const;
    static engine::GameObject& ThrowButtonOf(game::Player& seat);
    // Its throw button is up or one of its tokens pulses.
    static bool WaitsForATap(game::Player& seat);
    static void TapWhereItShows(const engine::GameObject& object);
    // `hit` is `object` or lies inside it.
    static bool Shows(const engine::GameObject& object, const engine::GameObject* hit);

    engine::HeadlessBackend& backend_;
    game::MatchTrace::Sink sink_;
    // Found when the game scene has loaded.
    engine::Ref<engine::Button> playButton_;
    engine::Ref<game::SinglePlayerOfflineController> controller_;
    engine::Ref<game::FinalAnimation> finalScreen_;
    // The seat on turn when a person plays it; none for a bot seat or before the match begins.
    std::shared_ptr<game::Player> humanSeatOnTurn_;
    bool sceneReady_ = false;
    bool ended_ = false;
    bool playPressed_ = false;
    bool stoppedAtTheFinalScreen_ = false;
};

}  // namespace content
