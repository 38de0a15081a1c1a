#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace game {

// Runs the actions registered on OnCreation once, when it is created. Added to an inactive
// object, it is created when that object is first activated, so actions registered meanwhile
// run then.
class InvokingActionOnCreation : public engine::Component {
  public:
    engine::Event<> OnCreation;

    void Awake() override { OnCreation.Invoke(); }
};

}  // namespace game
