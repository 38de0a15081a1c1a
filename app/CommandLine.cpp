/*
 * Turns the argument list into a filled LaunchOptions or one line saying what is wrong. A single
 * table of option forms drives both the parsing and the help text. Parsing looks up each argument,
 * finds its value and stores it through the form's apply function, and only then tests the
 * finished options against a table of forbidden combinations. The first problem met ends the
 * parse, and its text becomes the error.
 */
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <set>
#include <sstream>

#include "content/profiles/Seating.h"

namespace {
// Stores an option's value, or returns what is wrong with it.
using Apply = std::function<std::optional<std::string>(const std::string&, LaunchOptions&)>;
using Check = std::function<bool(const LaunchOptions&)>;

// One row of the option table. Problem texts from apply lack the option's name, since ReadOption
// puts it in front: "takes a whole number, not 'x'" becomes "--seed takes a whole number, not
// 'x'".
struct OptionForm {
    const char* name;
    const char* valueName;  // none for a switch
    const char* help;
    Apply apply;
};

constexpr int kLargestWindowSide = 16384;
// --at: one hour of game time; anything later would only keep the machine busy.
constexpr double kLatestSeconds = 3600.0;
constexpr long kMostMonkeyEvents = 1000000000;

// Accepts the text only when the whole of it is one number that fits Integer. from_chars takes no
// leading space or plus sign, and no minus for an unsigned type, so " 7", "+7" and, for the seed,
// "-1" give none.
template <class Integer>
std::optional<Integer> WholeNumber(const std::string& text) {
    Integer value{};
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check catches trailing characters: "12x" parses as 12 but stops at the x. A number
    // too large for Integer is reported through error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<double> Seconds(const std::string& text) {
    char* end = nullptr;
    double value = std::strtod(text.c_str(), &end);
    // strtod also reads "inf" and "nan", and a NaN would pass both range comparisons, so isfinite
    // is needed besides them. A character left at end, as in "5s", rejects the text.
    if (text.empty() || *end != '\0' || !std::isfinite(value) || value < 0.0 ||
        value > kLatestSeconds) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> NotEmpty(const std::string& value) {
    return value.empty() ? std::optional<std::string>("needs a value") : std::nullopt;
}

// The number of seats can only be judged after the loop, so options.seats may hold a rejected list
// when a problem is returned.
std::optional<std::string> ReadSeats(const std::string& value, LaunchOptions& options) {
    std::istringstream list(value);
    std::string seat;
    options.seats.clear();
    while (std::getline(list, seat, ',')) {
        if (!content::SeatKindNamed(seat)) {
            return "takes seats 'human', 'bot' or 'smart' separated by commas, not '" + seat + "'";
        }
        options.seats.push_back(seat);
    }
    // getline yields no last empty piece after a trailing comma, so "human,bot," would count as
    // two seats without the test of value.back(). The empty test comes first because back() needs
    // at least one character.
    if (value.empty() || value.back() == ',' || options.seats.size() < 2 ||
        options.seats.size() > 4) {
        return std::string("takes 2 to 4 seats, like human,bot,bot");
    }
    return std::nullopt;
}

// Width and height are stored together and only when both are good, which lets the --headless rule
// look at width alone.
std::optional<std::string> ReadSize(const std::string& value, LaunchOptions& options) {
    size_t cross = value.find('x');
    // Without an x, find gives npos: the whole text is tried as the width and the height stays
    // none, so "540" is refused. In "540x960x2" the height text is "960x2", which WholeNumber
    // refuses.
    auto width = WholeNumber<int>(value.substr(0, cross));
    auto height =
        cross == std::string::npos ? std::nullopt : WholeNumber<int>(value.substr(cross + 1));
    if (!width || !height || *width < 1 || *height < 1 || *width > kLargestWindowSide ||
        *height > kLargestWindowSide) {
        return "takes WIDTHxHEIGHT in pixels, like 540x960, not '" + value + "'";
    }
    options.width = width;
    options.height = height;
    return std::nullopt;
}

// Builds the apply function for a path option; the member pointer picks the field. The value is
// stored before the check, so an empty path can stay in the options, but the returned problem
// makes Parse fail.
Apply Path(std::optional<std::filesystem::path> LaunchOptions::*field) {
    return [field](const std::string& value, LaunchOptions& options) {
        options.*field = value;
        return NotEmpty(value);
    };
}

Apply Name(std::optional<std::string> LaunchOptions::*field) {
    return [field](const std::string& value, LaunchOptions& options) {
        options.*field = value;
        return NotEmpty(value);
    };
}

Apply Switch(bool LaunchOptions::*field) {
    return [field](const std::string&, LaunchOptions& options) {
        options.*field = true;
        return std::optional<std::string>();
    };
}

// Built on the first call and never changed afterwards, so the pointers FindForm hands out stay
// valid. The rows appear in the help text in this order.
const std::vector<OptionForm>& Forms() {
    static const std::vector<OptionForm> forms{
        {"--scene", "NAME", "start at this scene of the build order", Name(&LaunchOptions::scene)},
        {"--seats", "LIST",
         "the seats, 2 to 4 of human, bot and smart (the stronger bot): human,bot,smart",
         ReadSeats},
        {"--simulate", "N", "play N bot matches without a window, as fast as possible",
         [](const std::string& value, LaunchOptions& options) -> std::optional<std::string> {
             options.simulate = WholeNumber<int>(value);
             if (!options.simulate || *options.simulate < 1) {
                 return "takes a whole number of matches (1 or more), not '" + value + "'";
             }
             return std::nullopt;
         }},
        {"--seed", "S", "fix the random seed (a whole number)",
         [](const std::string& value, LaunchOptions& options) -> std::optional<std::string> {
             options.seed = WholeNumber<uint64_t>(value);
             if (!options.seed) {
                 return "takes a whole number, not '" + value + "'";
             }
             return std::nullopt;
         }},
        {"--json", nullptr, "with --simulate: report as JSON", Switch(&LaunchOptions::json)},
        {"--trace", "FILE", "write a trace of the matches to FILE", Path(&LaunchOptions::trace)},
        {"--script", "FILE", "play scripted input offscreen (docs/script-format.md)",
         Path(&LaunchOptions::script)},
        {"--screenshot", "FILE", "render a frame offscreen to a PNG file and exit",
         Path(&LaunchOptions::screenshot)},
        {"--at", "SECONDS",
         "with --screenshot: the game time of the frame (default: the first frame); with "
         "--headless: when to stop (at most 3600)",
         [](const std::string& value, LaunchOptions& options) -> std::optional<std::string> {
             options.at = Seconds(value);
             if (!options.at) {
                 return "takes a number of seconds from 0 to " +
                        std::to_string(static_cast<int>(kLatestSeconds)) + ", not '" + value + "'";
             }
             return std::nullopt;
         }},
        {"--size", "WxH",
         "window size in pixels (default 540x960 in a window, 1080x1920 offscreen)", ReadSize},
        {"--settings", "FILE", "keep the settings in FILE instead of the user's data folder",
         Path(&LaunchOptions::settings)},
        {"--lang", "NAME", "the language, as in assets/languages/NAME.xml",
         Name(&LaunchOptions::language)},
        {"--check-texts", nullptr,
         "lay out every label in each language (or the one of --lang) and report what does not "
         "fit",
         Switch(&LaunchOptions::checkTexts)},
        {"--headless", nullptr, "run without window or sound on a fake clock until the game quits",
         Switch(&LaunchOptions::headless)},
        {"--monkey", "N",
         "with --headless: play N random input events over every scene, then print what "
         "happened (a fault test)",
         [](const std::string& value, LaunchOptions& options) -> std::optional<std::string> {
             options.monkey = WholeNumber<long>(value);
             if (!options.monkey || *options.monkey < 1 || *options.monkey > kMostMonkeyEvents) {
                 return "takes a whole number of events from 1 to " +
                        std::to_string(kMostMonkeyEvents) + ", not '" + value + "'";
             }
             return std::nullopt;
         }},
        {"--version", nullptr, "print the version and exit", Switch(&LaunchOptions::version)},
        {"--help", nullptr, "print this help and exit", Switch(&LaunchOptions::help)},
    };
    return forms;
}

struct Rule {
    Check broken;
    const char* message;
};

// Combinations that make no sense, with what to say about them.
const std::vector<Rule>& Rules() {
    // Parse reports only the first broken rule, so the order decides which message a user sees:
    // --monkey with --at and nothing else is told that --at needs --screenshot or --headless, not
    // that --monkey needs --headless.
    static const std::vector<Rule> rules{
        {[](const LaunchOptions& o) { return o.script && o.screenshot; },
         "--script and --screenshot do not go together (a script takes its own screenshots)"},
        {[](const LaunchOptions& o) { return o.at && !o.screenshot && !o.headless; },
         "--at needs --screenshot or --headless"},
        {[](const LaunchOptions& o) { return o.headless && (o.script || o.screenshot); },
         "--headless draws nothing: it does not go with --script or --screenshot"},
        {[](const LaunchOptions& o) { return o.headless && o.width; },
         "--headless has no window: --size does not apply"},
        {[](const LaunchOptions& o) { return o.simulate && (o.script || o.screenshot); },
         "--simulate does not go with --script or --screenshot"},
        {[](const LaunchOptions& o) { return o.json && !o.simulate; }, "--json needs --simulate"},
        {[](const LaunchOptions& o) { return o.monkey && !o.headless; },
         "--monkey needs --headless"},
        {[](const LaunchOptions& o) { return o.monkey && o.at; },
         "--monkey plays its events: --at does not apply"},
        {[](const LaunchOptions& o) {
             // --monkey needs no mention here: it is refused without --headless, and --headless is
             // refused by this rule.
             return o.checkTexts && (o.simulate || o.script || o.screenshot || o.headless);
         },
         "--check-texts runs on its own: it does not go with --simulate, --script, --screenshot "
         "or --headless"},
    };
    return rules;
}

const OptionForm* FindForm(const std::string& name) {
    for (const OptionForm& form : Forms()) {
        if (name == form.name) {
            return &form;
        }
    }
    return nullptr;
}

// Reads the option at `index` (and its value), moving `index` past what it used.
std::optional<std::string> ReadOption(const std::vector<std::string>& arguments, size_t& index,
                                      LaunchOptions& options, std::set<std::string>& seen) {
    const std::string& argument = arguments[index];
    size_t equals = argument.find('=');
    std::string name = argument.substr(0, equals);
    const OptionForm* form = argument.rfind("--", 0) == 0 ? FindForm(name) : nullptr;
    if (form == nullptr) {
        return "unknown option '" + argument + "' (try --help)";
    }
    // The set holds names without values, so "--seed=1 --seed 2" is caught as well.
    if (!seen.insert(name).second) {
        return name + " is given twice";
    }
    std::string value;
    if (equals != std::string::npos) {
        if (form->valueName == nullptr) {
            return name + " takes no value";
        }
        value = argument.substr(equals + 1);
    } else if (form->valueName != nullptr) {
        if (index + 1 >= arguments.size()) {
            return name + " needs " + form->valueName;
        }
        // "--settings --headless" forgot the file: an option is never taken as a value (a
        // value that starts with "--" can still be given after '=').
        if (arguments[index + 1].rfind("--", 0) == 0) {
            return name + " needs " + form->valueName + ", not the option '" +
                   arguments[index + 1] + "'";
        }
        // Moves index onto the value; the loop in Parse then steps past it. For "--seed 7" at
        // index 0, index becomes 1 here and 2 in the loop.
        value = arguments[++index];
    }
    if (auto problem = form->apply(value, options)) {
        return name + " " + *problem;
    }
    return std::nullopt;
}
}  // namespace

// On a problem the options read so far stay in the result, so a caller must look at ok() before
// using them.
CommandLine::Parsed CommandLine::Parse(const std::vector<std::string>& arguments) {
    Parsed parsed;
    std::set<std::string> seen;
    for (size_t index = 0; index < arguments.size(); ++index) {
        if (auto problem = ReadOption(arguments, index, parsed.options, seen)) {
            parsed.error = *problem;
            return parsed;
        }
    }
    // --help and --version skip the combination rules, so "--help --json" is accepted, but each
    // argument must still be readable by itself: "--help --bogus" is an error.
    bool justPrinting = parsed.options.help || parsed.options.version;
    for (const Rule& rule : Rules()) {
        if (!justPrinting && rule.broken(parsed.options)) {
            parsed.error = rule.message;
            return parsed;
        }
    }
    return parsed;
}

CommandLine::Parsed CommandLine::Parse(int argc, char** argv) {
    // Skips the program's name. With argc 0 there is none, and both ends of the range are argv,
    // which gives an empty list.
    return Parse(std::vector<std::string>(argv + (argc > 0 ? 1 : 0), argv + argc));
}

std::string CommandLine::HelpText() {
    std::ostringstream text;
    text << "Usage: homeward [options]\n"
            "Plays Homeward in a window; starts at the first scene of the build order.\n\n";
    for (const OptionForm& form : Forms()) {
        // Pads the left part to 20 characters: "--scene NAME" has 12 and gets 8 spaces. Anything
        // of 20 or more gets one space, which also keeps 20 - left.size() from wrapping round as
        // an unsigned number.
        std::string left = std::string(form.name) +
                           (form.valueName != nullptr ? std::string(" ") + form.valueName : "");
        text << "  " << left << std::string(left.size() < 20 ? 20 - left.size() : 1, ' ')
             << form.help << '\n';
    }
    text << "\nExit status: 0 done, 1 the run failed, 2 bad arguments.\n";
    return text.str();
}
