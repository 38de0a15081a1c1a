#include "content/simulation/MatchRecord.h"

#include <algorithm>
#include <sstream>

namespace content {

namespace {
std::vector<std::string> Colours(const nlohmann::ordered_json& list) {
    return list.get<std::vector<std::string>>();
}

std::string Joined(const std::vector<std::string>& colours) {
    std::string text;
    for (const std::string& colour : colours) {
        text += (text.empty() ? "" : ", ") + colour;
    }
    return text;
}
}  // namespace

void MatchRecord::Add(const nlohmann::ordered_json& event) {
    const std::string kind = event.value("event", "");
    if (kind == "order") {
        order = Colours(event["colours"]);
        turns = 1;
    } else if (kind == "turn") {
        ++turns;
    } else if (kind == "throw") {
        ++throws;
    } else if (kind == "capture") {
        ++captures;
    } else if (kind == "final") {
        winner = event["winner"].get<std::string>();
    } else if (kind == "end") {
        ranking = Colours(event["ranks"]);
        ended = true;
    }
}

int MatchRecord::WinnerStartPosition() const {
    auto found = std::find(order.begin(), order.end(), winner);
    return found == order.end() ? -1 : static_cast<int>(found - order.begin());
}

std::string MatchRecord::Line(int match) const {
    std::ostringstream line;
    line << "match " << match << ": ";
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

nlohmann::ordered_json MatchRecord::Json(int match) const {
    return {
        {"match", match}, {"ended", ended},   {"stoppedAtTheFinalScreen", stoppedAtTheFinalScreen},
        {"order", order}, {"winner", winner}, {"ranking", ranking},
        {"turns", turns}, {"throws", throws}, {"captures", captures}};
}

}  // namespace content
