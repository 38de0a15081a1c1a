/*
 * Boils a match's trace down to a few counts and names, then presents them as a line of text or as
 * JSON. Events are fed in one at a time as they happen, and the output methods just read what has
 * gathered. The final-screen flag is not derived from events: whoever runs the match sets it,
 * together with `ended`, when play stops there.
 */
#include "content/simulation/MatchRecord.h"

#include <algorithm>
#include <sstream>

namespace content {

namespace {
std::vector<std::string> Names(const std::vector<game::TokenColors>& colours) {
    std::vector<std::string> names;
    for (game::TokenColors colour : colours) {
        names.emplace_back(game::ToString(colour));
    }
    return names;
}

// The separator goes in front of every name but the first, so nothing trails at the end.
std::string Joined(const std::vector<std::string>& colours) {
    std::string text;
    for (const std::string& colour : colours) {
        text += (text.empty() ? "" : ", ") + colour;
    }
    return text;
}
}  // namespace

void MatchRecord::Add(const game::TraceEvent& event) {
    using Kind = game::TraceEvent::Kind;
    switch (event.kind) {
        case Kind::Order:
            // The order event also stands for the first turn, so it sets the count to 1 and has to
            // precede the turn events: three of those after it make 4.
            order = Names(event.colours);
            turns = 1;
            break;
        case Kind::Turn:
            ++turns;
            break;
        case Kind::Throw:
            ++throws;
            break;
        case Kind::Capture:
            ++captures;
            break;
        case Kind::Final:
            winner = game::ToString(event.colour);
            break;
        case Kind::End:
            ranking = Names(event.colours);
            ended = true;
            break;
        // Listed without effect so that the switch names these kinds too; a bonus turn is counted
        // by its turn event.
        case Kind::Bonus:
        case Kind::Move:
            break;
    }
}

int MatchRecord::WinnerStartPosition() const {
    auto found = std::find(order.begin(), order.end(), winner);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

std::string MatchRecord::Line(int match) const {
    std::ostringstream line;
    line << "match " << match << ": ";
    // Without an end there may be no winner or ranking to show, so the line stops at the throws.
    if (!ended) {
        line << "unfinished after " << throws << " throws";
        return line.str();
    }
    line << "winner " << winner << "; ";
    if (stoppedAtTheFinalScreen) {
        line << "the people left at the final screen";
    } else {
        line << "ranking " << Joined(ranking);
    }
    line << "; turns " << turns << "; throws " << throws << "; captures " << captures;
    return line.str();
}

// ordered_json keeps the keys in the order written here.
nlohmann::ordered_json MatchRecord::Json(int match) const {
    return {
        {"match", match}, {"ended", ended},   {"stoppedAtTheFinalScreen", stoppedAtTheFinalScreen},
        {"order", order}, {"winner", winner}, {"ranking", ranking},
        {"turns", turns}, {"throws", throws}, {"captures", captures}};
}

}  // namespace content
