#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "content/profiles/Seating.h"
#include "content/simulation/MatchRecord.h"
#include "content/simulation/MatchSummary.h"
#include "engine/backends/headless/HeadlessBackend.h"

namespace content {

struct SimulationOptions {
    int matches = 1;
    std::vector<SeatKind> seats;
    bool json = false;
    // Fake time one match may take before it counts as unfinished.
    double limitSecondsPerMatch = 36000.0;
};

// Plays a batch of matches through the game scene on the headless backend and reports them: one
// line per match (winner, ranking, turns, throws, captures) and a summary (win share per colour
// and per start position, mean and spread of the turns). The short freezes that let a person read
// the die and the comments are switched off; nothing else about the match changes. Human seats
// are played by taps on the screen (MatchDriver). The world's
// build list must hold the game scene. With the same random seed the report is the same.
class Simulator {
  public:
    // `trace`, when given, receives every match's events as JSON lines carrying "match" (from 1)
    // and "event"; `progress` a progress line for long batches.
    Simulator(SimulationOptions options, std::ostream& report, std::ostream& progress,
              std::ostream* trace = nullptr);

    // True when every match ended.
    bool Run();

  private:
    void PlayMatch(int match);
    void Trace(int match, const game::TraceEvent& event);
    void ShowProgress(int played) const;
    void WriteSummary() const;
    void WriteJsonSummary() const;

    SimulationOptions options_;
    std::ostream& report_;
    std::ostream& progress_;
    std::ostream* trace_;
    // One fake clock for the whole batch: the world's time only runs forward.
    engine::HeadlessBackend backend_;
    MatchSummary summary_{0};
    std::string traceLine_;
};

}  // namespace content
