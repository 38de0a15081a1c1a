/*
 * Keeps the clocks of a world. A frame calls BeginFrame, then Advance, then TakeFixedStep until it
 * returns false, and the static accessors read the running world's clocks.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/World.h"

namespace engine {

float Time::timeScale() {
    return World::Instance().time().scale;
}
void Time::SetTimeScale(float scale) {
    World::Instance().time().scale = std::max(0.0f, scale);
}
float Time::deltaTime() {
    const Time& t = World::Instance().time();
    return t.inFixedStep ? static_cast<float>(kFixedDeltaTime) : t.delta;
}
float Time::unscaledDeltaTime() {
    return World::Instance().time().unscaledDelta;
}
double Time::time() {
    return World::Instance().time().scaledNow;
}
float Time::worldPace() {
    return World::Instance().time().pace;
}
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

void Time::BeginFrame() {
    ++frame;
    inFixedStep = false;
}

void Time::Advance(double now) {
    double realDelta = std::max(0.0, now - realNow);
    // Kept as an offset, so that at pace 1 the waits count exactly the clock.
    double pacedOffset = pacedRealNow - realNow;
    if (pace != 1.0f) {
        // At pace 3, a real delta of 0.5 adds 1.0 to the offset, so paced time moves on by 1.5.
        pacedOffset += realDelta * (pace - 1.0);
    }
    realNow = std::max(realNow, now);
    pacedRealNow = realNow + pacedOffset;
    // After a long stall, scaled time gains at most a third of a second times scale and pace,
    // which bounds the fixed steps owed, while realNow takes the whole gap.
    double cappedDelta = std::min(realDelta, kMaximumDeltaTime);
    unscaledDelta = static_cast<float>(cappedDelta);
    delta = static_cast<float>(cappedDelta * scale * pace);
    scaledNow += cappedDelta * scale * pace;
}

bool Time::TakeFixedStep() {
    // A small tolerance keeps float drift from dropping a step that is due.
    if (fixedNow + kFixedDeltaTime <= scaledNow + 1e-9) {
        // Whatever is short of a full step stays owed: 0.05 of scaled time gives two steps and
        // leaves 0.01 for later frames.
        fixedNow += kFixedDeltaTime;
        ++fixedStep;
        return true;
    }
    return false;
}

}  // namespace engine
