#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vec2.h"

namespace game {

// Once switched on, keeps one object at a fixed world offset from another, after every frame's
// updates (also while play is frozen).
class Tracking : public engine::Component {
  public:
    engine::Ref<engine::GameObject> ObjectWhichIsTracked;
    engine::Ref<engine::GameObject> ObjectWhichIsTracking;
    // In the plane of the screen; the engine has no depth axis.
    engine::Vec2 Offset;
    bool ShouldBeTrackingNow = false;

    // Stores the three and switches tracking on; nothing switches it off again.
    void SetTracking(engine::GameObject* objectWhichIsTracked,
                     engine::GameObject* objectWhichIsTracking, engine::Vec2 offset);

    void LateUpdate() override;
};

}  // namespace game
