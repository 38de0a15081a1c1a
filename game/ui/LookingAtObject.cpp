#include "game/ui/LookingAtObject.h"

#include <cmath>
#include <numbers>

namespace game {

namespace {
constexpr float kSamePlaceDistance = 1e-4f;
}

void LookingAtObject::LateUpdate() {
    if (!ObjectToLookAt) {
        return;
    }
    engine::Vec2 direction = ObjectToLookAt->transform().position() - transform().position();
    // Standing on the target there is no direction to face: keep the current one.
    if (direction.Length() < kSamePlaceDistance) {
        return;
    }
    transform().SetRotation(std::atan2(direction.y, direction.x) * 180.0f /
                            std::numbers::pi_v<float>);
}

}  // namespace game
