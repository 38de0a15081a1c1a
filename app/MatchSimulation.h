#pragma once

#include <optional>
#include <string>

#include "app/LaunchOptions.h"

// `homeward --simulate N [--seats bot,human,…] [--seed S] [--trace FILE] [--json]`: matches
// through the game scene on the headless backend, human seats played by taps, reported on
// stdout, progress on stderr.
class MatchSimulation {
  public:
    explicit MatchSimulation(const LaunchOptions& options) : options_(options) {}

    // The exit status: done, failed (a match did not end, the trace cannot be written) or bad
    // arguments.
    int Run();

  private:
    // What about the options a simulation cannot honour, or none.
    std::optional<std::string> Refusal() const;
    void PrepareWorld() const;

    const LaunchOptions& options_;
};
