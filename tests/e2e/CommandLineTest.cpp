/*
 * Feeds argument lists to the command line parser and checks the options it fills in or the
 * message it refuses them with. No program is started: Parse returns a result whose ok() tells
 * success from failure, with the values in options and the reason in error. Good input is checked
 * field by field, bad input through a table of arguments and expected message parts, and the help
 * text through a list of the options it must name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

using Arguments = std::vector<std::string>;

// Mixes both spellings, "--seats=..." and "--seed ...", in one call. The seed is the largest
// 64-bit unsigned value, 2^64 - 1, so parsing it through a signed or floating type would show up
// here. The last two checks make sure that options not given stay off.
TEST(CommandLineTest, GoodArgumentsFillTheOptions) {
    auto parsed = CommandLine::Parse(Arguments{
        "--scene", "Game", "--seats=human,bot,bot,bot", "--seed", "18446744073709551615",
        "--settings", "/tmp/s.json", "--lang", "German", "--size", "600x800", "--trace", "t.txt"});
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const LaunchOptions& options = parsed.options;
    EXPECT_EQ(options.scene, "Game");
    EXPECT_EQ(options.seats, (std::vector<std::string>{"human", "bot", "bot", "bot"}));
    EXPECT_EQ(options.seed, 18446744073709551615ull);
    EXPECT_EQ(options.settings, "/tmp/s.json");
    EXPECT_EQ(options.language, "German");
    EXPECT_EQ(options.width, 600);
    EXPECT_EQ(options.height, 800);
    EXPECT_EQ(options.trace, "t.txt");
    EXPECT_FALSE(options.headless);
    EXPECT_FALSE(options.script);
}

TEST(CommandLineTest, ModesAndTheirCompanions) {
    auto screenshot = CommandLine::Parse(Arguments{"--screenshot", "a.png", "--at", "2.5"});
    ASSERT_TRUE(screenshot.ok()) << screenshot.error;
    EXPECT_EQ(screenshot.options.screenshot, "a.png");
    // 2.5 has an exact binary form, so comparing the floating values with == is sound.
    EXPECT_EQ(screenshot.options.at, 2.5);
    auto simulate = CommandLine::Parse(Arguments{"--simulate", "20", "--json", "--headless"});
    ASSERT_TRUE(simulate.ok()) << simulate.error;
    EXPECT_EQ(simulate.options.simulate, 20);
    EXPECT_TRUE(simulate.options.json);
    EXPECT_TRUE(simulate.options.headless);
    // No arguments at all is a valid start.
    EXPECT_TRUE(CommandLine::Parse(Arguments{}).ok());
    // A value that begins with dashes is accepted only behind '='; the table of bad arguments has
    // the separated form "--settings --headless", which is refused. 3600 is the largest time
    // allowed, and 3601 is refused there.
    auto oddName =
        CommandLine::Parse(Arguments{"--settings=--odd.json", "--at", "3600", "--headless"});
    ASSERT_TRUE(oddName.ok()) << oddName.error;
    EXPECT_EQ(oddName.options.settings, "--odd.json") << "after '=' any text is the value";
    EXPECT_EQ(oddName.options.at, 3600.0);
    EXPECT_TRUE(CommandLine::Parse(Arguments{"--help"}).options.help);
    EXPECT_TRUE(CommandLine::Parse(Arguments{"--version", "--json"}).options.version);
}

TEST(CommandLineTest, BadArgumentsAreRefusedWithAClearMessage) {
    struct Case {
        Arguments arguments;
        // A part of the message is enough, since it is searched for anywhere in the error.
        std::string message;
    };
    // Some cases sit on a limit. 99999999999999999999 is above 2^64 - 1 (about 1.8e19) and must be
    // refused, not wrapped round. 1e308 is still a finite double, so it takes the range check to
    // stop it. "human,bot," has two good seats, but the comma at its end makes the list wrong.
    // "0x100" means a width of zero and a height of 100, not a hexadecimal number. The later rows
    // hold options that are good alone but clash or lack a companion.
    const std::vector<Case> cases{
        {{"--bogus"}, "unknown option '--bogus' (try --help)"},
        {{"game"}, "unknown option 'game'"},
        {{"--seed"}, "--seed needs S"},
        {{"--seed", "x"}, "--seed takes a whole number, not 'x'"},
        {{"--seed", "-3"}, "--seed takes a whole number, not '-3'"},
        {{"--seed", "99999999999999999999"}, "--seed takes a whole number"},
        {{"--seed", "1", "--seed", "2"}, "--seed is given twice"},
        {{"--simulate", "0"}, "--simulate takes a whole number of matches (1 or more)"},
        {{"--seats", "human"}, "--seats takes 2 to 4 seats"},
        {{"--seats", "human,bot,bot,bot,bot"}, "--seats takes 2 to 4 seats"},
        {{"--seats", "human,robot"},
         "seats 'human', 'bot' or 'smart' separated by commas, not 'robot'"},
        {{"--seats", "human,bot,"}, "--seats takes 2 to 4 seats"},
        {{"--seats="}, "--seats takes 2 to 4 seats"},
        {{"--size", "0x100"}, "--size takes WIDTHxHEIGHT in pixels"},
        {{"--size", "540"}, "--size takes WIDTHxHEIGHT"},
        {{"--size", "540x960x2"}, "--size takes WIDTHxHEIGHT"},
        {{"--at", "soon", "--screenshot", "a.png"}, "--at takes a number of seconds"},
        {{"--at", "1e308", "--headless"}, "--at takes a number of seconds from 0 to 3600"},
        {{"--at", "3601", "--screenshot", "a.png"}, "--at takes a number of seconds from 0"},
        {{"--settings", "--headless"}, "--settings needs FILE, not the option '--headless'"},
        {{"--script", "--seed", "3"}, "--script needs FILE, not the option '--seed'"},
        {{"--lang", "--"}, "--lang needs NAME, not the option '--'"},
        {{"--scene="}, "--scene needs a value"},
        {{"--json=yes"}, "--json takes no value"},
        {{"--at", "1"}, "--at needs --screenshot or --headless"},
        {{"--script", "a", "--screenshot", "b.png"},
         "--script and --screenshot do not go together"},
        {{"--headless", "--screenshot", "b.png"}, "--headless draws nothing"},
        {{"--headless", "--size", "10x10"}, "--headless has no window"},
        {{"--simulate", "3", "--script", "s"}, "--simulate does not go with --script"},
        {{"--json"}, "--json needs --simulate"},
        {{"--monkey", "10"}, "--monkey needs --headless"},
        {{"--monkey", "0", "--headless"}, "--monkey takes a whole number of events from 1"},
        {{"--monkey", "10", "--headless", "--at", "1"}, "--at does not apply"},
    };
    // Uses EXPECT, not ASSERT, so one wrong message does not hide the results of the cases after
    // it.
    for (const Case& c : cases) {
        auto parsed = CommandLine::Parse(c.arguments);
        EXPECT_FALSE(parsed.ok()) << c.message;
        EXPECT_NE(parsed.error.find(c.message), std::string::npos)
            << "said '" << parsed.error << "', expected '" << c.message << "'";
    }
}

TEST(CommandLineTest, HelpNamesEveryOption) {
    std::string help = CommandLine::HelpText();
    // The name of the value is part of the search, so renaming FILE or SECONDS in the help text
    // fails here too.
    for (const char* option :
         {"--scene NAME", "--seats LIST", "--simulate N", "--seed S", "--json", "--trace FILE",
          "--script FILE", "--screenshot FILE", "--at SECONDS", "--size WxH", "--settings FILE",
          "--lang NAME", "--headless", "--version", "--help"}) {
        EXPECT_NE(help.find(option), std::string::npos) << option;
    }
}

}  // namespace
