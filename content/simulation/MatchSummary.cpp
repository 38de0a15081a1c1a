/*
 * Accumulates match records and answers questions about them. Every record counts as a match, but
 * wins and turn counts come from ended ones alone, so the averages are not pulled down by matches
 * cut short. Turn counts are kept one by one because the spread and the extremes need them.
 */
#include "content/simulation/MatchSummary.h"

#include <algorithm>
#include <cmath>

namespace content {

MatchSummary::MatchSummary(size_t seats) : winsByStartPosition_(seats, 0) {}

void MatchSummary::Add(const MatchRecord& record) {
    ++matches_;
    if (!record.ended) {
        return;
    }
    stoppedAtTheFinalScreen_ += record.stoppedAtTheFinalScreen ? 1 : 0;
    ++winsByColour_[record.winner];
    int position = record.WinnerStartPosition();
    // Skips a winner missing from the order (-1) or placed beyond the seats given at construction.
    if (position >= 0 && static_cast<size_t>(position) < winsByStartPosition_.size()) {
        ++winsByStartPosition_[position];
    }
    turns_.push_back(record.turns);
}

int MatchSummary::WinsOf(const std::string& colour) const {
    auto found = winsByColour_.find(colour);
    return found == winsByColour_.end() ? 0 : found->second;
}

double MatchSummary::MeanTurns() const {
    if (turns_.empty()) {
        return 0.0;
    }
    double sum = 0.0;
    for (int count : turns_) {
        sum += count;
    }
    return sum / static_cast<double>(turns_.size());
}

// Standard deviation over all ended matches, dividing by their number: 40 and 60 turns have mean
// 50 and spread 10.
double MatchSummary::SpreadOfTurns() const {
    if (turns_.empty()) {
        return 0.0;
    }
    double mean = MeanTurns();
    double squares = 0.0;
    for (int count : turns_) {
        squares += (count - mean) * (count - mean);
    }
    return std::sqrt(squares / static_cast<double>(turns_.size()));
}

int MatchSummary::FewestTurns() const {
    return turns_.empty() ? 0 : *std::min_element(turns_.begin(), turns_.end());
}

int MatchSummary::MostTurns() const {
    return turns_.empty() ? 0 : *std::max_element(turns_.begin(), turns_.end());
}

}  // namespace content
