#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/simulation/MatchRecord.h"

namespace content {

// What a batch's summary tells, gathered match by match: a batch of any length keeps only its
// counts and one number per match (its turns), never the matches themselves.
class MatchSummary {
  public:
    explicit MatchSummary(size_t seats);

    void Add(const MatchRecord& record);

    int matches() const { return matches_; }
    int finished() const { return static_cast<int>(turns_.size()); }
    int stoppedAtTheFinalScreen() const { return stoppedAtTheFinalScreen_; }
    int WinsOf(const std::string& colour) const;
    const std::vector<int>& winsByStartPosition() const { return winsByStartPosition_; }
    double MeanTurns() const;
    // The standard deviation of the turns over the finished matches.
    double SpreadOfTurns() const;
    int FewestTurns() const;
    int MostTurns() const;

  private:
    int matches_ = 0;
    int stoppedAtTheFinalScreen_ = 0;
    std::map<std::string, int> winsByColour_;
    std::vector<int> winsByStartPosition_;
    // Turns of each finished match.
    std::vector<int> turns_;
};

}  // namespace content
