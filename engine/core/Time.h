#pragma once

#include <algorithm>
#include <cstdint>

namespace engine {

// The clocks of one world. Scaled time drives fixed steps, frame delta, plain waits, delayed calls
// and tweens; real time drives real-time waits. The pace runs the world faster than its clock
// (a fast-forward): scaled time and the real time that waits count both advance `pace` times as
// fast, while `realNow` and the unscaled delta stay the clock's.
class Time {
  public:
    static constexpr double kFixedDeltaTime = 0.02;
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

    // Process-wide accessors for the running world.
    static float timeScale();
    static void SetTimeScale(float scale);
    static float deltaTime();
    static float unscaledDeltaTime();
    static double time();
    static double realtimeSinceStartup();
    static uint64_t frameCount();
    static float fixedDeltaTime() { return static_cast<float>(kFixedDeltaTime); }
    static float worldPace();
    // Above 0; 1 is the clock's own pace.
    static void SetWorldPace(float pace);

    float scale = 1.0f;
    float pace = 1.0f;
    double scaledNow = 0.0;
    double realNow = 0.0;
    // What real-time waits count: `realNow` plus what the pace has added to it.
    double pacedRealNow = 0.0;
    double fixedNow = 0.0;
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    uint64_t frame = 0;
    uint64_t fixedStep = 0;
    bool inFixedStep = false;

    // The loop's own calls, made every frame and every fixed step, are inline.
    // Counts a new frame; it comes before the frame's scene load, so what the load starts
    // belongs to this frame.
    void BeginFrame() {
        ++frame;
        inFixedStep = false;
    }
    // Advances both clocks to the real time `now` (seconds since the world started).
    void Advance(double now) {
        const double realDelta = std::max(0.0, now - realNow);
        // Kept as an offset, so that at pace 1 the waits count exactly the clock.
        double pacedOffset = pacedRealNow - realNow;
        if (pace != 1.0f) {
            pacedOffset += realDelta * (pace - 1.0);
        }
        realNow = std::max(realNow, now);
        pacedRealNow = realNow + pacedOffset;
        const double cappedDelta = std::min(realDelta, kMaximumDeltaTime);
        const double scaledDelta = cappedDelta * scale * pace;
        unscaledDelta = static_cast<float>(cappedDelta);
        delta = static_cast<float>(scaledDelta);
        scaledNow += scaledDelta;
    }
    // The fixed steps owed to scaled time are those that end by this limit. Nothing a step runs
    // moves scaled time, so the loop works it out once a frame.
    double FixedStepLimit() const { return scaledNow + kFixedStepTolerance; }
    // True while another fixed step ends by the limit; consumes it.
    bool TakeFixedStep(double limit) {
        if (fixedNow + kFixedDeltaTime <= limit) {
            fixedNow += kFixedDeltaTime;
            ++fixedStep;
            return true;
        }
        return false;
    }
    // Takes, as TakeFixedStep would one by one, the steps that end by the limit and come
    // before step `end`, for a loop that has nothing to run in them.
    void PassFixedStepsBefore(double limit, uint64_t end) {
        while (fixedStep + 1 < end && fixedNow + kFixedDeltaTime <= limit) {
            fixedNow += kFixedDeltaTime;
            ++fixedStep;
        }
    }

  private:
    // Keeps float drift from dropping a step that is due.
    static constexpr double kFixedStepTolerance = 1e-9;
};

}  // namespace engine
