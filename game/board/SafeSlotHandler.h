#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/board/SafeSquareHandler.h"

namespace game {

// One colour's slot on a safe or start square, shown only while a token rests in it. It hides
// its pictures rather than its object: a hidden object would hide an arriving token with it and
// would not hear the token arrive.
class SafeSlotHandler : public engine::Component {
  public:
    engine::Ref<SafeSquareHandler> safeSquareHandler;

    bool IsShown() const;

    void Awake() override;
    void OnTransformChildrenChanged() override;

  private:
    bool HoldsToken() const;
    void Show(bool shown);
};

}  // namespace game
