/*
 * Plays the configured matches one after another, writes each result to the report as soon as its
 * match is over, and closes the report with a summary. The events of a match pass through one
 * callback, which fills that match's record and hands them on to the optional trace. The finished
 * record is printed and then added to the summary, from which the text and the JSON ending are
 * both built. The summary is therefore complete only after the last match.
 */
#include "content/simulation/Simulator.h"

#include <algorithm>
#include <iomanip>
#include <sstream>
#include <string>

#include "content/simulation/MatchDriver.h"
#include "engine/core/Random.h"
#include "game/scenes/Pause.h"

namespace content {

namespace {
// A batch of 9 matches shows no progress at all; one of 10 shows it from its first match on.
constexpr int kLongBatch = 10;
// Indexed by seat, both as a label and as the key for WinsOf, so the spelling must equal the
// colours in the match records. Four entries allow at most four seats.
const char* const kCycle[] = {"RED", "GREEN", "YELLOW", "BLUE"};
const char* const kPositions[] = {"1st", "2nd", "3rd", "4th"};

// A percentage. A total of zero gives 0 instead of a division by zero, which happens when no match
// finished. Starting with 100.0 keeps the arithmetic in floating point: 1 of 3 gives 33.3, not 0.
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
    // Reached only by a value outside the three kinds above.
    return "bot";
}

std::string SeatNames(const std::vector<SeatKind>& seats) {
    std::string names;
    for (SeatKind seat : seats) {
        // The separator goes before every name but the first, so Human and Bot give "human, bot".
        // The std::string is needed because two character pointers cannot be added.
        names += (names.empty() ? "" : ", ") + std::string(SeatName(seat));
    }
    return names;
}
}  // namespace

Simulator::Simulator(SimulationOptions options, std::ostream& report, std::ostream& progress,
                     std::ostream* trace)
    : options_(std::move(options)), report_(report), progress_(progress), trace_(trace) {}

bool Simulator::Run() {
    // The flag is static, so it stays off after the batch too; nothing here puts the old value
    // back.
    game::Pause::ShouldPauseWorkNow = false;
    // A fresh summary lets Run be called again without counting the earlier batch, though the
    // backend carries on from where it was.
    summary_ = MatchSummary(options_.seats.size());
    for (int match = 1; match <= options_.matches; ++match) {
        PlayMatch(match);
        ShowProgress(match);
    }
    if (options_.json) {
        WriteJsonSummary();
    } else {
        WriteSummary();
    }
    // A batch of zero matches also gives true, as both counts are 0.
    return summary_.finished() == summary_.matches();
}

void Simulator::PlayMatch(int match) {
    SeatTheMatch(options_.seats);
    MatchRecord record;
    // The callback holds the record by reference, so the record is declared first and outlives the
    // driver.
    MatchDriver driver(backend_, [this, match, &record](const game::TraceEvent& event) {
        record.Add(event);
        Trace(match, event);
    });
    record.ended = driver.Play(options_.limitSecondsPerMatch);
    record.stoppedAtTheFinalScreen = driver.StoppedAtTheFinalScreen();
    // JSON mode writes one object per line, with the summary as the last line, so a reader must
    // parse the report line by line and not as a single document.
    if (options_.json) {
        report_ << record.Json(match).dump() << '\n';
    } else {
        report_ << record.Line(match) << '\n';
    }
    summary_.Add(record);
}

void Simulator::Trace(int match, const game::TraceEvent& event) {
    if (trace_ == nullptr) {
        return;
    }
    // One buffer for every line: the trace of a batch runs to many thousands of lines.
    traceLine_ = "{\"match\":";
    traceLine_ += std::to_string(match);
    traceLine_ += ',';
    // The event adds its members without braces. The comma before them is already written, so it
    // must add at least one for the line to be valid JSON.
    event.AppendJsonMembers(traceLine_);
    traceLine_ += "}\n";
    *trace_ << traceLine_;
}

void Simulator::ShowProgress(int played) const {
    if (options_.matches < kLongBatch) {
        return;
    }
    // The carriage return makes each count overwrite the one before; only the last match ends the
    // line. Without a line end the text could stay in the buffer, hence the flush.
    progress_ << "\rsimulated " << played << " of " << options_.matches << " matches"
              << (played == options_.matches ? "\n" : "") << std::flush;
}

void Simulator::WriteSummary() const {
    std::ostringstream text;
    // Formatting a local stream leaves the number format of the caller's report stream as it was.
    text << std::fixed << std::setprecision(1);
    text << "summary: " << summary_.finished() << " of " << summary_.matches()
         << " matches finished (" << options_.seats.size()
         << " seats: " << SeatNames(options_.seats) << "; seed " << engine::Random::Seed() << ")\n";
    text << "wins by colour:";
    // Shares are taken of the finished matches, not of all: with 10 played, 8 finished and 4 won
    // by RED, RED gets 50.0%.
    for (size_t i = 0; i < options_.seats.size(); ++i) {
        text << (i == 0 ? " " : ", ") << kCycle[i] << ' '
             << Share(summary_.WinsOf(kCycle[i]), summary_.finished()) << '%';
    }
    text << "\nwins by start position:";
    for (size_t i = 0; i < summary_.winsByStartPosition().size(); ++i) {
        text << (i == 0 ? " " : ", ") << kPositions[i] << ' '
             << Share(summary_.winsByStartPosition()[i], summary_.finished()) << '%';
    }
    if (summary_.stoppedAtTheFinalScreen() > 0) {
        text << "\npeople left at the final screen: " << summary_.stoppedAtTheFinalScreen()
             << " matches";
    }
    text << "\nturns: mean " << summary_.MeanTurns() << ", spread " << summary_.SpreadOfTurns()
         << " (standard deviation), fewest " << summary_.FewestTurns() << ", most "
         << summary_.MostTurns() << '\n';
    report_ << text.str();
}

void Simulator::WriteJsonSummary() const {
    nlohmann::ordered_json byColour = nlohmann::ordered_json::object();
    for (size_t i = 0; i < options_.seats.size(); ++i) {
        // Unlike the text summary, the JSON keeps the share unrounded. The ordered object lists
        // the colours in seat order, not alphabetically.
        byColour[kCycle[i]] = Share(summary_.WinsOf(kCycle[i]), summary_.finished());
    }
    nlohmann::ordered_json byPosition = nlohmann::ordered_json::array();
    for (int wins : summary_.winsByStartPosition()) {
        byPosition.push_back(Share(wins, summary_.finished()));
    }
    // The library turns a braced list into an object when each element is a pair that starts with
    // a string, so an entry of another shape would turn its whole level into an array.
    nlohmann::ordered_json json{{"summary",
                                 {{"matches", summary_.matches()},
                                  {"finished", summary_.finished()},
                                  {"stoppedAtTheFinalScreen", summary_.stoppedAtTheFinalScreen()},
                                  {"seats", SeatNames(options_.seats)},
                                  {"seed", engine::Random::Seed()},
                                  {"winShareByColour", byColour},
                                  {"winShareByStartPosition", byPosition},
                                  {"turns",
                                   {{"mean", summary_.MeanTurns()},
                                    {"spread", summary_.SpreadOfTurns()},
                                    {"fewest", summary_.FewestTurns()},
                                    {"most", summary_.MostTurns()}}}}}};
    report_ << json.dump() << '\n';
}

}  // namespace content
