#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/GameObject.h"

// Random input for fault tests, reproducible from its seed: taps on interactive elements and at
// random points, presses released elsewhere, back keys, typed text (long, right-to-left, tags,
// control characters), focus loss and return, waits that let the game play on, and now and then
// a jump to a random scene of the build list. One event, then one frame, on the fake clock.
class Monkey {
  public:
    struct Figures {
        long events = 0;
        long frames = 0;
        double gameSeconds = 0.0;
        std::set<std::string> scenes;          // scenes seen loaded
        long errors = 0;                       // error lines logged
        std::map<std::string, long> problems;  // distinct error texts (the first few) → count
        bool quit = false;                     // the game quit before the last event
    };

    // Aimed taps leave the objects named in `spared`, and everything below them, alone (a
    // random tap may still hit them).
    Monkey(uint64_t seed, std::set<std::string> spared)
        : state_(seed), spared_(std::move(spared)) {}

    // Plays up to `events` events, or until the game quits.
    Figures Run(engine::HeadlessBackend& backend, long events);

  private:
    void PlayOne(engine::HeadlessBackend& backend, Figures& figures);
    void TapAnInteractiveElement();
    bool IsSpared(const engine::GameObject& object) const;
    void TypeSomething();
    void JumpToAScene();
    void CountLogged(Figures& figures) const;
    float Coordinate(float extent);
    // 0 … bound - 1.
    uint64_t Below(uint64_t bound);
    uint64_t Next();

    uint64_t state_;
    std::set<std::string> spared_;
    bool focused_ = true;
};
