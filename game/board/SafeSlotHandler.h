#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"
#include "game/board/SafeSquareHandler.h"

namespace game {

// One colour's slot on a safe or start square, shown only while a token rests in it. It hides
// its pictures rather than its object: a hidden object would hide an arriving token with it and
// would not hear the token arrive.
class SafeSlotHandler : public engine::Component {
  public:
    engine::Ref<SafeSquareHandler> safeSquareHandler;
    // Where the slot sits on its square while tokens of other colours rest there too; alone, it
    // sits at the centre.
    engine::Vec2 sharedPlace;

    bool IsShown() const;
    void Arrange(bool shared);

    void Awake() override;
    void OnTransformChildrenChanged() override;

  private:
    bool HoldsToken() const;
    void Show(bool shown);
};

}  // namespace game
