#include "content/simulation/Simulator.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <map>
#include <sstream>
#include <string>

#include "content/simulation/MatchDriver.h"
#include "engine/core/Random.h"
#include "game/scenes/Pause.h"

namespace content {

namespace {
constexpr int kLongBatch = 10;
const char* const kCycle[] = {"RED", "GREEN", "YELLOW", "BLUE"};
const char* const kPositions[] = {"1st", "2nd", "3rd", "4th"};

struct Summary {
    int finished = 0;
    int stoppedAtTheFinalScreen = 0;
    std::map<std::string, int> winsByColour;
    std::vector<int> winsByStartPosition;
    double meanTurns = 0.0;
    double spreadOfTurns = 0.0;
    int fewestTurns = 0;
    int mostTurns = 0;
};

Summary Summarise(const std::vector<MatchRecord>& records, size_t seats) {
    Summary summary;
    summary.winsByStartPosition.assign(seats, 0);
    std::vector<int> turns;
    for (const MatchRecord& record : records) {
        if (!record.ended) {
            continue;
        }
        ++summary.finished;
        summary.stoppedAtTheFinalScreen += record.stoppedAtTheFinalScreen ? 1 : 0;
        ++summary.winsByColour[record.winner];
        int position = record.WinnerStartPosition();
        if (position >= 0 && static_cast<size_t>(position) < seats) {
            ++summary.winsByStartPosition[position];
        }
        turns.push_back(record.turns);
    }
    if (turns.empty()) {
        return summary;
    }
    double sum = 0.0;
    for (int count : turns) {
        sum += count;
    }
    summary.meanTurns = sum / static_cast<double>(turns.size());
    double squares = 0.0;
    for (int count : turns) {
        squares += (count - summary.meanTurns) * (count - summary.meanTurns);
    }
    summary.spreadOfTurns = std::sqrt(squares / static_cast<double>(turns.size()));
    summary.fewestTurns = *std::min_element(turns.begin(), turns.end());
    summary.mostTurns = *std::max_element(turns.begin(), turns.end());
    return summary;
}

double Share(int count, int total) {
    return total == 0 ? 0.0 : 100.0 * count / total;
}

const char* SeatName(SeatKind seat) {
    switch (seat) {
        case SeatKind::Human:
            return "human";
        case SeatKind::Bot:
            return "bot";
        case SeatKind::Smart:
            return "smart";
    }
    return "bot";
}

std::string SeatNames(const std::vector<SeatKind>& seats) {
    std::string names;
    for (SeatKind seat : seats) {
        names += (names.empty() ? "" : ", ") + std::string(SeatName(seat));
    }
    return names;
}
}  // namespace

Simulator::Simulator(SimulationOptions options, std::ostream& report, std::ostream& progress,
                     std::ostream* trace)
    : options_(std::move(options)), report_(report), progress_(progress), trace_(trace) {}

bool Simulator::Run() {
    game::Pause::ShouldPauseWorkNow = false;
    records_.clear();
    for (int match = 1; match <= options_.matches; ++match) {
        PlayMatch(match);
        ShowProgress(match);
    }
    if (options_.json) {
        WriteJsonSummary();
    } else {
        WriteSummary();
    }
    return std::all_of(records_.begin(), records_.end(),
                       [](const MatchRecord& record) { return record.ended; });
}

void Simulator::PlayMatch(int match) {
    SeatTheMatch(options_.seats);
    records_.emplace_back();
    MatchDriver driver(backend_, [this, match](const game::TraceEvent& event) {
        records_.back().Add(event);
        Trace(match, event);
    });
    bool over = driver.Play(options_.limitSecondsPerMatch);
    MatchRecord& record = records_.back();
    record.ended = over;
    record.stoppedAtTheFinalScreen = driver.StoppedAtTheFinalScreen();
    if (options_.json) {
        report_ << record.Json(match).dump() << '\n';
    } else {
        report_ << record.Line(match) << '\n';
    }
}

void Simulator::Trace(int match, const game::TraceEvent& event) {
    if (trace_ == nullptr) {
        return;
    }
    nlohmann::ordered_json line{{"match", match}};
    nlohmann::ordered_json fields = event.ToJson();
    for (const auto& [key, value] : fields.items()) {
        line[key] = value;
    }
    *trace_ << line.dump() << '\n';
}

void Simulator::ShowProgress(int played) const {
    if (options_.matches < kLongBatch) {
        return;
    }
    progress_ << "\rsimulated " << played << " of " << options_.matches << " matches"
              << (played == options_.matches ? "\n" : "") << std::flush;
}

void Simulator::WriteSummary() const {
    Summary summary = Summarise(records_, options_.seats.size());
    std::ostringstream text;
    text << std::fixed << std::setprecision(1);
    text << "summary: " << summary.finished << " of " << records_.size() << " matches finished ("
         << options_.seats.size() << " seats: " << SeatNames(options_.seats) << "; seed "
         << engine::Random::Seed() << ")\n";
    text << "wins by colour:";
    for (size_t i = 0; i < options_.seats.size(); ++i) {
        text << (i == 0 ? " " : ", ") << kCycle[i] << ' '
             << Share(summary.winsByColour[kCycle[i]], summary.finished) << '%';
    }
    text << "\nwins by start position:";
    for (size_t i = 0; i < summary.winsByStartPosition.size(); ++i) {
        text << (i == 0 ? " " : ", ") << kPositions[i] << ' '
             << Share(summary.winsByStartPosition[i], summary.finished) << '%';
    }
    if (summary.stoppedAtTheFinalScreen > 0) {
        text << "\npeople left at the final screen: " << summary.stoppedAtTheFinalScreen
             << " matches";
    }
    text << "\nturns: mean " << summary.meanTurns << ", spread " << summary.spreadOfTurns
         << " (standard deviation), fewest " << summary.fewestTurns << ", most "
         << summary.mostTurns << '\n';
    report_ << text.str();
}

void Simulator::WriteJsonSummary() const {
    Summary summary = Summarise(records_, options_.seats.size());
    nlohmann::ordered_json byColour = nlohmann::ordered_json::object();
    for (size_t i = 0; i < options_.seats.size(); ++i) {
        byColour[kCycle[i]] = Share(summary.winsByColour[kCycle[i]], summary.finished);
    }
    nlohmann::ordered_json byPosition = nlohmann::ordered_json::array();
    for (int wins : summary.winsByStartPosition) {
        byPosition.push_back(Share(wins, summary.finished));
    }
    nlohmann::ordered_json json{{"summary",
                                 {{"matches", records_.size()},
                                  {"finished", summary.finished},
                                  {"stoppedAtTheFinalScreen", summary.stoppedAtTheFinalScreen},
                                  {"seats", SeatNames(options_.seats)},
                                  {"seed", engine::Random::Seed()},
                                  {"winShareByColour", byColour},
                                  {"winShareByStartPosition", byPosition},
                                  {"turns",
                                   {{"mean", summary.meanTurns},
                                    {"spread", summary.spreadOfTurns},
                                    {"fewest", summary.fewestTurns},
                                    {"most", summary.mostTurns}}}}}};
    report_ << json.dump() << '\n';
}

}  // namespace content
