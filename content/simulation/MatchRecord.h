#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/core/TraceEvent.h"

namespace content {

// What one match came to, gathered from its trace events.
struct MatchRecord {
    std::vector<std::string> order;    // the turn order, first colour first
    std::string winner;                // whose fourth token came home first
    std::vector<std::string> ranking;  // the rank table, winner first
    int turns = 0;                     // turns handed out, the first one and bonus turns included
    int throws = 0;
    int captures = 0;
    bool ended = false;  // the turn controller ended the match, or the people were done
    // Over at the final screen with a person still playing, so without the controller's ranking.
    bool stoppedAtTheFinalScreen = false;

    void Add(const game::TraceEvent& event);
    // The winner's place in the turn order, 0 for the colour that started; -1 without a winner.
    int WinnerStartPosition() const;
    std::string Line(int match) const;
    nlohmann::ordered_json Json(int match) const;
};

}  // namespace content
