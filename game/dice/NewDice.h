#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/canvas/Sprite.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
}

namespace game {

class ChangingPositionOfTheDiceWhenThrowing;
class DisablingAllChangingAnchoredPositionAndScale;

// The throwing die: a tumbling picture sequence, a value drawn from 1 to 6, a sequence ending on
// that face, a short real-time freeze so the players can read it, then the value handed on.
class NewDice : public engine::Component {
  public:
    using Pictures = std::vector<engine::Sprite>;

    engine::Ref<engine::Image> Dice;
    Pictures SpritesForEveryThrowing;
    Pictures SpritesForGetting1;
    Pictures SpritesForGetting2;
    Pictures SpritesForGetting3;
    Pictures SpritesForGetting4;
    Pictures SpritesForGetting5;
    Pictures SpritesForGetting6;
    // How long each picture stays, in game time.
    float SpeedOfChangingSprites = 0.0f;
    // Entry n - 1 ends on face n.
    std::vector<Pictures> SpritesForSpecificNumbers;
    engine::Ref<game::ChangingPositionOfTheDiceWhenThrowing> ChangingPositionOfTheDiceWhenThrowing;
    engine::Ref<game::DisablingAllChangingAnchoredPositionAndScale>
        DisablingAllChangingAnchoredPositionAndScale;
    std::function<void(int32_t)> OnFinishedThowing;
    // True while the face sequence of a throw runs.
    bool ShouldPauseAfterThrowing = false;

    static constexpr float kDelayBeforeThrowing = 0.1f;
    static constexpr float kFreezeAfterThrowingInRealSeconds = 1.5f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Starts a throw whose value goes to `callback`; ignored while a throw is under way.
    void ThrowDice(std::function<void(int32_t)> callback);
    // The flight's duration: the tumbling sequence and the first face sequence but its last
    // picture.
    float GetTimeOfThrowing() const;
    // True from the start of a throw until its value has been handed on.
    bool IsThrowedNow() const { return isThrowedNow_; }

    // A face from 1 to `faceCount`, uniformly, from the engine's random source: independent of
    // earlier throws and reproducible under a fixed seed.
    static int32_t DrawValue(int faceCount);

  private:
    void ThrowRandomly();
    void StartShowingThrow();
    engine::Routine ShowThrow(int32_t value);
    // `pictures` is one of this die's own lists, which outlive its routines.
    engine::Routine SequenceForThrowing(const Pictures& pictures);

    bool isThrowedNow_ = false;
    int32_t drawnValue_ = 0;
    bool isFreezing_ = false;
    engine::CoroutineHandle showingThrow_;
};

}  // namespace game
