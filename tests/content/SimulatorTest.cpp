/*
 * Runs batches of bot matches through the simulator and checks the three texts it writes: report,
 * progress and trace. Simulate() seeds the random generator, runs the batch and hands the texts
 * back as strings. The report is checked line by line, as plain text and as JSON. The trace is
 * replayed event by event against a model of where each token stands, which shows whether the
 * matches kept to the rules.
 */
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "MatchSceneFixture.h"
#include "content/simulation/Simulator.h"
#include "engine/core/Random.h"

namespace {

using content::SeatKind;

// Splits at newlines and drops them. A newline at the very end adds no empty line, so the tests
// can compare the number of lines exactly.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// "RED" → "Red", as the board's square names spell the colours.
std::string SquarePrefix(const std::string& colour) {
    std::string prefix = colour;
    // Starts at 1 to keep the first capital. The shift, 'E' - 'A' + 'a' = 'e', holds for capital
    // letters only, so the input must be all capitals.
    for (size_t i = 1; i < prefix.size(); ++i) {
        prefix[i] = static_cast<char>(prefix[i] - 'A' + 'a');
    }
    return prefix;
}

// BaseOf("RED", 2) gives "RedBase 2", the square where that token starts and to which a capture
// returns it.
std::string BaseOf(const std::string& colour, int token) {
    return SquarePrefix(colour) + "Base " + std::to_string(token);
}

class SimulatorTest : public testing_support::MatchSceneFixture {
  protected:
    struct Output {
        std::string report;
        std::string progress;
        std::string trace;
        bool allEnded = false;
    };

    // The generator is seeded anew on each call, so two calls with the same arguments can be
    // compared within one test, whatever was drawn before.
    Output Simulate(uint64_t seed, int matches, std::vector<SeatKind> seats, bool json = false) {
        engine::Random::SetSeed(seed);
        content::SimulationOptions options;
        options.matches = matches;
        options.seats = std::move(seats);
        options.json = json;
        std::ostringstream report, progress, trace;
        Output output;
        output.allEnded = content::Simulator(options, report, progress, &trace).Run();
        output.report = report.str();
        output.progress = progress.str();
        output.trace = trace.str();
        return output;
    }
};

const std::vector<SeatKind> kTwoBots{SeatKind::Bot, SeatKind::Bot};

TEST_F(SimulatorTest, TheSameSeedGivesTheSameReportAndAnotherSeedAnother) {
    Output first = Simulate(5, 3, kTwoBots);
    Output again = Simulate(5, 3, kTwoBots);
    Output other = Simulate(6, 3, kTwoBots);

    ASSERT_TRUE(first.allEnded);
    EXPECT_EQ(first.report, again.report);
    EXPECT_EQ(first.trace, again.trace);
    EXPECT_NE(first.report, other.report);
    std::vector<std::string> lines = Lines(first.report);
    // One line for each of the three matches, then four lines of summary.
    ASSERT_EQ(lines.size(), 3u + 4u) << first.report;
    for (int match = 1; match <= 3; ++match) {
        // rfind with position 0 looks only at the start of the line, so a result of 0 means that
        // the line begins with this text.
        EXPECT_EQ(lines[match - 1].rfind("match " + std::to_string(match) + ": winner ", 0), 0u)
            << lines[match - 1];
    }
    EXPECT_EQ(lines[3], "summary: 3 of 3 matches finished (2 seats: bot, bot; seed 5)");
    EXPECT_EQ(lines[4].rfind("wins by colour: RED ", 0), 0u) << lines[4];
    EXPECT_EQ(lines[5].rfind("wins by start position: 1st ", 0), 0u) << lines[5];
    EXPECT_EQ(lines[6].rfind("turns: mean ", 0), 0u) << lines[6];
    EXPECT_TRUE(first.progress.empty()) << "a short batch shows no progress";
}

TEST_F(SimulatorTest, TheJsonReportHasAnObjectPerMatchAndASummary) {
    Output output = Simulate(8, 2, {SeatKind::Bot, SeatKind::Bot, SeatKind::Bot}, true);

    std::vector<std::string> lines = Lines(output.report);
    ASSERT_EQ(lines.size(), 3u);
    int turns = 0;
    for (int match = 1; match <= 2; ++match) {
        auto line = nlohmann::json::parse(lines[match - 1]);
        EXPECT_EQ(line["match"], match);
        EXPECT_TRUE(line["ended"]);
        EXPECT_EQ(line["ranking"].size(), 3u);
        EXPECT_EQ(line["ranking"][0], line["winner"]);
        // Summed here so that the mean in the summary can be checked against the matches
        // themselves: the total over two matches, divided by 2.0.
        turns += line["turns"].get<int>();
    }
    auto summary = nlohmann::json::parse(lines[2])["summary"];
    EXPECT_EQ(summary["finished"], 2);
    EXPECT_EQ(summary["seed"], 8);
    EXPECT_DOUBLE_EQ(summary["turns"]["mean"].get<double>(), turns / 2.0);
    // The shares are percentages, so over all the colours listed they must add up to 100.
    double shares = 0.0;
    for (const auto& [colour, share] : summary["winShareByColour"].items()) {
        shares += share.get<double>();
    }
    EXPECT_DOUBLE_EQ(shares, 100.0);
}

// Replays the trace: every move starts where that token last stood, captures send tokens home.
void ExpectTheTraceTellsEachMatchFromItsOrderToItsEnd(const std::string& trace, size_t count) {
    const std::set<std::string> kinds{"order", "throw", "move",  "capture",
                                      "bonus", "turn",  "final", "end"};
    std::map<int, std::vector<nlohmann::json>> matches;
    for (const std::string& line : Lines(trace)) {
        nlohmann::json event = nlohmann::json::parse(line);
        ASSERT_TRUE(event.contains("match")) << line;
        ASSERT_TRUE(kinds.count(event.value("event", ""))) << line;
        // Events are grouped by match number and keep their order within a match, which the replay
        // below relies on.
        matches[event["match"].get<int>()].push_back(event);
    }
    ASSERT_EQ(matches.size(), count);
    for (const auto& [match, events] : matches) {
        SCOPED_TRACE(match);
        ASSERT_EQ(events.front()["event"], "order");
        ASSERT_EQ(events.back()["event"], "end");
        std::map<std::pair<std::string, int>, std::string> standing;
        for (const std::string colour : events.front()["colours"]) {
            for (int token = 0; token < 4; ++token) {
                // The order event names the colours that play, and each of their four tokens
                // starts on its own base square.
                standing[{colour, token}] = BaseOf(colour, token);
            }
        }
        std::string lastThrower, winner;
        nlohmann::json lastMove;
        for (size_t i = 1; i < events.size(); ++i) {
            const nlohmann::json& event = events[i];
            const std::string kind = event["event"];
            if (kind == "throw") {
                lastThrower = event["colour"];
                if (event["value"] == 6) {
                    // at() throws if the throw was the last event, so the plain index on the next
                    // line is within range.
                    ASSERT_EQ(events.at(i + 1)["event"], "bonus") << "a 6 is a bonus at once";
                    EXPECT_EQ(events[i + 1]["colour"], lastThrower);
                }
            } else if (kind == "move") {
                EXPECT_EQ(event["colour"], lastThrower);
                // A reference into the map, so assigning to it below moves the token in the model.
                // A token not seen in the order event gets an empty square here, and the check of
                // "from" fails.
                auto& at = standing[{event["colour"], event["token"].get<int>()}];
                EXPECT_EQ(event["from"], at) << event.dump();
                EXPECT_NE(event["to"], event["from"]);
                at = event["to"];
                lastMove = event;
            } else if (kind == "capture") {
                // A capture belongs to the move just before it: same colour, on the square that
                // move reached. The victim must have stood there, and goes back to its base, so
                // its next move has to start from that square.
                EXPECT_EQ(event["colour"], lastMove["colour"]);
                EXPECT_EQ(event["square"], lastMove["to"]);
                auto& victim = standing[{event["victim"], event["token"].get<int>()}];
                EXPECT_EQ(victim, event["square"]);
                victim = BaseOf(event["victim"], event["token"].get<int>());
            } else if (kind == "final") {
                winner = event["winner"];
                for (int token = 0; token < 4; ++token) {
                    std::pair<std::string, int> key{winner, token};
                    EXPECT_EQ(standing[key], SquarePrefix(winner) + "Home") << "all four home";
                }
            }
        }
        // The winner stays empty if the match had no final event, so this also catches a match
        // that ended without one.
        EXPECT_EQ(events.back()["ranks"][0], winner);
    }
}

TEST_F(SimulatorTest, TheTraceTellsEachMatchFromItsOrderToItsEnd) {
    Output output = Simulate(21, 2, kTwoBots);
    ASSERT_TRUE(output.allEnded);
    ExpectTheTraceTellsEachMatchFromItsOrderToItsEnd(output.trace, 2);
}

// Seats of both kinds in one match go through the same replay, so smart seats are held to the same
// rules as plain ones.
TEST_F(SimulatorTest, MatchesWithSmartSeatsKeepTheRulesAndEnd) {
    Output output = Simulate(22, 3, {SeatKind::Smart, SeatKind::Bot, SeatKind::Smart});
    ASSERT_TRUE(output.allEnded);
    ExpectTheTraceTellsEachMatchFromItsOrderToItsEnd(output.trace, 3);
    EXPECT_NE(output.report.find("(3 seats: smart, bot, smart; seed 22)"), std::string::npos)
        << output.report;
}

TEST_F(SimulatorTest, ALongBatchShowsItsProgress) {
    Output output = Simulate(3, 10, kTwoBots);
    // The carriage return goes back to the start of the line, so a newer count overwrites the
    // older one; the newline closes the last. Ten matches are enough for progress to show, while
    // the batch of three above shows none.
    EXPECT_NE(output.progress.find("\rsimulated 10 of 10 matches\n"), std::string::npos);
}

}  // namespace
