#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

float Time::timeScale() { return World::Instance().time().scale; }
void Time::SetTimeScale(float scale) { World::Instance().time().scale = std::max(0.0f, scale); }
float Time::deltaTime() {
    const Time& t = World::Instance().time();
    return t.inFixedStep ? static_cast<float>(kFixedDeltaTime) : t.delta;
}
float Time::unscaledDeltaTime() { return World::Instance().time().unscaledDelta; }
double Time::time() { return World::Instance().time().scaledNow; }
double Time::realtimeSinceStartup() { return World::Instance().time().realNow; }
uint64_t Time::frameCount() { return World::Instance().time().frame; }

void Time::Advance(double now) {
    double realDelta = started_ ? std::max(0.0, now - realNow) : 0.0;
    started_ = true;
    realNow = now;
    ++frame;
    unscaledDelta = static_cast<float>(std::min(realDelta, kMaximumDeltaTime));
    delta = unscaledDelta * scale;
    scaledNow += delta;
}

bool Time::TakeFixedStep() {
    // A small tolerance keeps float drift from dropping a step that is due.
    if (fixedNow + kFixedDeltaTime <= scaledNow + 1e-9) {
        fixedNow += kFixedDeltaTime;
        return true;
    }
    return false;
}

}  // namespace engine
