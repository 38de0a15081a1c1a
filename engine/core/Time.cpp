/*
 * Forwards static clock calls to the current world's Time, so World::Reset also resets scale and
 * pace.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

float Time::timeScale() {
    return World::Instance().time().scale;
}
// Takes effect at the next Advance; a negative scale becomes 0, which halts scaled time.
void Time::SetTimeScale(float scale) {
    World::Instance().time().scale = std::max(0.0f, scale);
}
// Inside a fixed step this is 0.02 whatever the scale or pace.
float Time::deltaTime() {
    const Time& t = World::Instance().time();
    return t.inFixedStep ? static_cast<float>(kFixedDeltaTime) : t.delta;
}
// Capped by Advance: a 2-second stall reads as a third of a second.
float Time::unscaledDeltaTime() {
    return World::Instance().time().unscaledDelta;
}
double Time::time() {
    return World::Instance().time().scaledNow;
}
float Time::worldPace() {
    return World::Instance().time().pace;
}
// Zero, negative or NaN leaves the previous pace in force.
void Time::SetWorldPace(float pace) {
    if (pace > 0.0f) {
        World::Instance().time().pace = pace;
    }
}
double Time::realtimeSinceStartup() {
    return World::Instance().time().realNow;
}
uint64_t Time::frameCount() {
    return World::Instance().time().frame;
}

}  // namespace engine
