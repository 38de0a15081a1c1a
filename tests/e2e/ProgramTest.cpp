/*
 * Runs the built program as a child process and checks what can be seen from outside: its exit
 * status, its output and the files it writes. RunProgram turns a list of arguments into a shell
 * command, reads both output streams to the end and returns an Outcome for the test to compare.
 * The tests expect status 2 for refused arguments, 1 for a script that fails and 0 for success.
 * Files they need lie under temporary paths and are removed at the end.
 */
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "OffscreenFixture.h"
#include "engine/backends/sdl/SdlHandles.h"

namespace {

struct Outcome {
    // Stays at -1 when the pipe cannot be opened, a value that no test expects.
    int status = -1;
    std::string output;  // stdout and stderr
};

// Runs the built program with the arguments (each quoted for the shell).
Outcome RunProgram(const std::vector<std::string>& arguments) {
    // Single quotes keep spaces and other special characters literal, so an argument must not
    // contain a single quote itself. The arguments --seed and x become '--seed' 'x' after the
    // program's name.
    std::string command = "'" HOMEWARD_PROGRAM "'";
    for (const std::string& argument : arguments) {
        command += " '" + argument + "'";
    }
    // popen passes on standard output only, so the error messages have to be sent the same way.
    command += " 2>&1";
    Outcome outcome;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return outcome;
    }
    std::array<char, 512> buffer;
    // A read of 0 bytes ends the loop. The buffer has no terminating null, hence the explicit
    // length. Reading to the end before pclose keeps the child from blocking on a full pipe or
    // losing its reader.
    while (size_t read = fread(buffer.data(), 1, buffer.size(), pipe)) {
        outcome.output.append(buffer.data(), read);
    }
    int status = pclose(pipe);
    // This is the shell's status, which hands on the program's own exit code; -1 stands for a
    // shell that did not exit normally.
    outcome.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return outcome;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

TEST(ProgramTest, BadArgumentsExitWithStatusTwoAndSayWhy) {
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // Each message has to appear somewhere in the output, so an entry may give only a part of the
    // line, as the one for --check-texts with an unknown language does.
    const std::vector<Case> cases{
        {{"--bogus"}, "homeward: unknown option '--bogus' (try --help)"},
        {{"--seed", "x"}, "homeward: --seed takes a whole number, not 'x'"},
        {{"--scene", "Nowhere", "--headless", "--at", "0"},
         "homeward: --scene: no scene named 'Nowhere' (scenes: Splash, Logo, Language, Menu, Game, "
         "Tutorial)"},
        {{"--lang", "Klingon", "--headless", "--at", "0"},
         "no language file languages/Klingon.xml"},
        {{"--trace", "trace.jsonl", "--headless", "--at", "0"},
         "homeward: --trace goes with --simulate"},
        {{"--check-texts", "--lang", "Klingon"}, "homeward: --lang: no language file"},
        {{"--check-texts", "--headless"}, "homeward: --check-texts runs on its own"},
        {{"--check-texts", "--scene", "Menu"}, "homeward: --check-texts opens every scene itself"},
    };
    for (const Case& c : cases) {
        Outcome outcome = RunProgram(c.arguments);
        EXPECT_EQ(outcome.status, 2) << outcome.output;
        EXPECT_TRUE(Contains(outcome.output, c.message)) << outcome.output;
    }
}

TEST(ProgramTest, ASettingsPathThatIsNoRegularFileIsRefusedWithStatusTwo) {
    auto folder = testing_support::TemporaryPath("odd-settings");
    // Leftovers of an aborted run would make mkfifo fail, since it does not replace an existing
    // file.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "a folder");
    ASSERT_EQ(::mkfifo((folder / "a FIFO").c_str(), 0600), 0);
    // Each word serves both as the file's name and as the kind named in the message. Opening a
    // FIFO for reading normally waits for a writer, so a program that opened it before looking at
    // its kind would hang here.
    for (const char* kind : {"a folder", "a FIFO"}) {
        auto odd = folder / kind;
        Outcome outcome = RunProgram({"--settings", odd.string(), "--headless", "--at", "0"});
        EXPECT_EQ(outcome.status, 2) << outcome.output;
        EXPECT_TRUE(Contains(outcome.output, "homeward: --settings: '" + odd.string() + "' is " +
                                                 kind + ", not a settings file"))
            << outcome.output;
    }
    std::filesystem::remove_all(folder);
}

TEST(ProgramTest, EveryTextOfEveryShippedLanguageFitsItsPlace) {
    Outcome outcome = RunProgram({"--check-texts"});
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    // The number of labels is left open, but the number of languages is fixed and must change when
    // one is added. The comma and space before the 0 keep a count such as 10 from matching.
    EXPECT_TRUE(Contains(outcome.output, " labels in 8 languages, 0 do not fit")) << outcome.output;
}

TEST(ProgramTest, VersionAndHelpExitAtOnce) {
    Outcome version = RunProgram({"--version"});
    EXPECT_EQ(version.status, 0);
    // Compared as a whole, so a stray line on either output stream fails the test too.
    EXPECT_EQ(version.output, "homeward " HOMEWARD_VERSION "\n");
    Outcome help = RunProgram({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(Contains(help.output, "Usage: homeward [options]")) << help.output;
}

TEST(ProgramTest, ScriptErrorsExitNonZeroNamingFileAndLine) {
    struct Case {
        std::string script;
        std::string message;  // after "<file>:"
    };
    const std::vector<Case> cases{
        {"wait 0.1\n\njump\n", "3: unknown command 'jump'"},
        {"wait 0.1\ntap Nobody\n", "2: no active object named 'Nobody'"},
        {"timeout 0.2\nwait-until Nothing\n", "2: 'Nothing' did not become active within 0.2 s"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        auto file =
            testing_support::TemporaryFile("bad-" + std::to_string(i) + ".script", cases[i].script);
        Outcome outcome = RunProgram({"--script", file.string()});
        EXPECT_EQ(outcome.status, 1) << outcome.output;
        EXPECT_TRUE(Contains(outcome.output, file.string() + ":" + cases[i].message))
            << outcome.output;
        std::filesystem::remove(file);
    }
    Outcome missing = RunProgram({"--script", "/no/such.script"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_TRUE(Contains(missing.output, "/no/such.script: cannot be read")) << missing.output;
}

TEST(ProgramTest, SimulateReportsTheSameMatchesForTheSameSeedAndTracesThem) {
    auto trace = testing_support::TemporaryPath("simulate.jsonl");
    const std::vector<std::string> arguments{"--simulate",      "2",      "--seats",
                                             "human,bot,human", "--seed", "4"};
    std::vector<std::string> traced = arguments;
    traced.insert(traced.end(), {"--trace", trace.string()});

    Outcome first = RunProgram(traced);
    // Runs without --trace, so the equal outputs below also show that tracing does not alter the
    // report.
    Outcome again = RunProgram(arguments);

    EXPECT_EQ(first.status, 0) << first.output;
    EXPECT_EQ(first.output, again.output);
    EXPECT_TRUE(Contains(first.output, "match 2: winner ")) << first.output;
    EXPECT_TRUE(Contains(first.output,
                         "summary: 2 of 2 matches finished (3 seats: human, bot, human; seed 4)"))
        << first.output;
    std::ifstream lines(trace);
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    // Searching backwards from position 0 can match only at the very start, so this is a test for
    // a prefix; the rest of the line is free.
    EXPECT_EQ(line.rfind("{\"match\":1,\"event\":\"order\"", 0), 0u) << line;
    std::filesystem::remove(trace);
}

TEST(ProgramTest, ScriptPressesPlayAndTheMatchStarts) {
    auto file = testing_support::TemporaryFile("play.script",
                                               "wait-until PlayButton\ntap PlayButton\nwait 8\n"
                                               "expect-log  Total Players : 2\nquit\n");
    // A script that fails ends with status 1, so status 0 means that the button was found and the
    // expected log line appeared.
    Outcome outcome = RunProgram({"--scene", "Game", "--script", file.string()});
    EXPECT_EQ(outcome.status, 0) << outcome.output;
    std::filesystem::remove(file);
}

TEST(ProgramTest, ScreenshotWritesThePictureOfTheWheelView) {
    auto file = testing_support::TemporaryPath("wheel.png");
    Outcome outcome = RunProgram(
        {"--scene", "Game", "--screenshot", file.string(), "--at", "0.5", "--size", "540x960"});
    ASSERT_EQ(outcome.status, 0) << outcome.output;
    engine::SurfacePtr written(IMG_Load(file.c_str()));
    ASSERT_TRUE(written) << IMG_GetError();
    // The loaded picture may have another pixel layout; after the conversion the four bytes are
    // red, green, blue and alpha, as the lambda below reads them.
    engine::SurfacePtr shot(SDL_ConvertSurfaceFormat(written.get(), SDL_PIXELFORMAT_RGBA32, 0));
    ASSERT_EQ(shot->w, 540);
    ASSERT_EQ(shot->h, 960);
    auto pixel = [&](int x, int y) {
        const Uint8* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
        return testing_support::Rgba{p[0], p[1], p[2], p[3]};
    };
    // The wheel's red quarter is upper right and its yellow one lower left; the Play button
    // below it is green; the backdrop at the top is cream.
    testing_support::Rgba red = pixel(390, 380);
    // Margins between channels, not exact colours, leave room for small differences in drawing:
    // red 200 passes with green 119 and fails with green 120.
    EXPECT_GT(red.r, red.g + 80);
    testing_support::Rgba yellow = pixel(150, 480);
    // Green above blue would also fit a green area, so red has to be high as well.
    EXPECT_GT(yellow.r, 200);
    EXPECT_GT(yellow.g, yellow.b + 80);
    testing_support::Rgba play = pixel(232, 765);
    EXPECT_GT(play.g, play.r + 40);
    EXPECT_GT(play.g, play.b + 40);
    testing_support::Rgba backdrop = pixel(30, 40);
    EXPECT_GT(backdrop.r, 220);
    EXPECT_GT(backdrop.g, 200);
    EXPECT_GT(backdrop.b, 160);
    std::filesystem::remove(file);
}

}  // namespace
