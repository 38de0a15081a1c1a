#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "TemporaryPath.h"
#include "content/board/ClassicBoard.h"
#include "game/core/SavedMatch.h"

namespace {

namespace fs = std::filesystem;
using game::SavedMatch;

// Starts the built program with its output going to `output`; returns its process id.
pid_t Launch(const std::vector<std::string>& arguments, const fs::path& output) {
    pid_t child = fork();
    if (child == 0) {
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(HOMEWARD_PROGRAM));
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        std::freopen(output.c_str(), "w", stdout);
        dup2(fileno(stdout), fileno(stderr));
        execv(HOMEWARD_PROGRAM, argv.data());
        _exit(127);
    }
    return child;
}

int ExitStatusOf(pid_t child) {
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Contents(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string SavedMatchIn(const fs::path& settings) {
    auto document = nlohmann::json::parse(Contents(settings), nullptr, false);
    if (document.is_discarded() || !document.contains(SavedMatch::kKey)) {
        return {};
    }
    return document[SavedMatch::kKey].get<std::string>();
}

// The log line of a match carried on: the turn and where every token was put.
std::string CarriedOnLine(const SavedMatch& match) {
    std::string line =
        std::string("Match carried on, turn of ") + game::ToString(match.turn) + ": ";
    for (size_t i = 0; i < match.tokens.size(); ++i) {
        const SavedMatch::Token& token = match.tokens[i];
        line += std::string(i == 0 ? "" : ", ") + game::ToString(token.color) + " " +
                std::to_string(token.index) + " on " + token.square;
    }
    return line;
}

class ResumeAfterKillTest : public testing::TestWithParam<unsigned> {};

// A bots' match in one process, killed at a random moment once it is under way; the next start
// offers Continue, puts every token back where the last turn boundary left it, and plays on to
// the final screen.
TEST_P(ResumeAfterKillTest, AKilledMatchIsCarriedOnFromItsLastTurnBoundaryToTheEnd) {
    const unsigned seed = GetParam();
    const std::string tag = std::to_string(seed) + "-" + std::to_string(getpid());
    const fs::path settings = testing_support::TemporaryPath("kill-" + tag + ".json");
    fs::remove(settings);
    const fs::path play = testing_support::TemporaryFile(
        "kill-play-" + tag + ".script", "wait-until PlayButton\ntap PlayButton\nwait 3600\n");
    pid_t match =
        Launch({"--scene", "Game", "--seats", "bot,smart,bot", "--settings", settings.string(),
                "--seed", std::to_string(seed), "--script", play.string()},
               "/dev/null");
    ASSERT_GT(match, 0);
    // A whole match takes a fraction of a second on the fake clock, so the moment is counted in
    // the turns saved since the first (a match has far more), then a little time after one.
    std::mt19937 moment(seed);
    int turnsToWait = std::uniform_int_distribution<int>(0, 4)(moment);
    const auto started = std::chrono::steady_clock::now();
    std::string lastSaved;
    while (turnsToWait >= 0 &&
           std::chrono::steady_clock::now() - started < std::chrono::seconds(30)) {
        std::string saved = SavedMatchIn(settings);
        if (!saved.empty() && saved != lastSaved) {
            lastSaved = saved;
            --turnsToWait;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    std::this_thread::sleep_for(
        std::chrono::microseconds(std::uniform_int_distribution<int>(0, 2000)(moment)));
    kill(match, SIGKILL);
    ExitStatusOf(match);

    const std::string text = SavedMatchIn(settings);
    ASSERT_FALSE(text.empty()) << "the match was saved before it was killed";
    auto read = SavedMatch::FromText(text, content::ClassicBoardHasSquareFor);
    ASSERT_TRUE(std::holds_alternative<SavedMatch>(read)) << std::get<std::string>(read);
    const SavedMatch saved = std::get<SavedMatch>(read);

    const fs::path output = testing_support::TemporaryPath("kill-output-" + tag + ".txt");
    const fs::path carryOn = testing_support::TemporaryFile(
        "kill-continue-" + tag + ".script",
        "wait-until ContinueButton\ntap ContinueButton\nwait-until BoardView\n"
        "expect-log \"" +
            CarriedOnLine(saved) + "\"\ntimeout 3600\nwait-until FinalScreen\nquit\n");
    pid_t resumed = Launch({"--scene", "Menu", "--settings", settings.string(), "--seed",
                            std::to_string(seed + 100), "--script", carryOn.string()},
                           output);
    ASSERT_GT(resumed, 0);
    EXPECT_EQ(ExitStatusOf(resumed), 0) << "Continue, the saved board, then the final screen:\n"
                                        << Contents(output).substr(0, 2000);
    EXPECT_TRUE(SavedMatchIn(settings).empty()) << "a finished match is not offered again";

    for (const fs::path& file : {settings, play, carryOn, output}) {
        fs::remove(file);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ResumeAfterKillTest, testing::Values(1u, 2u, 3u));

}  // namespace
