#pragma once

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

    // Counts a new frame; it comes before the frame's scene load, so what the load starts
    // belongs to this frame.
    void BeginFrame();
    // Advances both clocks to the real time `now` (seconds since the world started).
    void Advance(double now);
    // True while another fixed step is owed to scaled time; consumes it.
    bool TakeFixedStep();
};

}  // namespace engine
