/*
 * Parses a line-based script into a list of commands. Load reads a file and passes its text to
 * Parse, which skips blank and comment lines and gives each remaining one to ParseLine. That looks
 * up the first word in Forms and lets the matching reader fill the command from the rest of the
 * line. Readers report a problem as a phrase, which ParseLine completes with the command word and
 * throws as a ScriptError, so one bad line rejects the whole script.
 */
#include "engine/backends/sdl/Script.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <sstream>

#include "engine/backends/sdl/ScriptError.h"

namespace engine {

namespace {
using Kind = ScriptCommand::Kind;
// Fills the command from the text after the command word, or returns what is wrong with it.
using ArgumentReader =
    std::function<std::optional<std::string>(const std::string&, ScriptCommand&)>;

// Carriage returns count as blanks, so files with Windows line endings parse the same.
std::string Trimmed(const std::string& text) {
    const char* blanks = " \t\r\n";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// Text as written, or without the double quotes around it.
std::string Unquoted(const std::string& text) {
    // The length check keeps a lone quote character as it is instead of treating it as both ends.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        return text.substr(1, text.size() - 2);
    }
    return text;
}

// Rejects trailing characters as in "1.5x", and also infinity, NaN and values too large for a
// double.
std::optional<double> Number(const std::string& word) {
    char* end = nullptr;
    double value = std::strtod(word.c_str(), &end);
    // The whole word, so a character 0 inside it does not end the number early.
    if (word.empty() || end != word.c_str() + word.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// A number a canvas point can hold.
std::optional<double> CanvasCoordinate(const std::string& word) {
    auto value = Number(word);
    // Converting a double beyond float's range would be undefined, so it is refused before
    // TapTarget casts it.
    if (!value || std::fabs(*value) > std::numeric_limits<float>::max()) {
        return std::nullopt;
    }
    return value;
}

std::optional<std::string> NoArgument(const std::string& rest, ScriptCommand&) {
    if (!rest.empty()) {
        // The phrase follows the command word in the final message: 'back' takes nothing after it,
        // not 'x'.
        return "takes nothing after it, not '" + rest + "'";
    }
    return std::nullopt;
}

std::optional<std::string> Text(const std::string& rest, ScriptCommand& command) {
    command.text = Unquoted(rest);
    // Checked after unquoting, so a bare pair of quotes is refused like a missing text.
    if (command.text.empty()) {
        return std::string("needs a text after it");
    }
    return std::nullopt;
}

std::optional<std::string> Seconds(const std::string& rest, ScriptCommand& command) {
    auto seconds = Number(rest);
    if (!seconds || *seconds < 0.0 || *seconds > Script::kLongestSeconds) {
        return "needs a number of seconds from 0 to " +
               std::to_string(static_cast<int>(Script::kLongestSeconds)) + ", not '" + rest + "'";
    }
    command.seconds = *seconds;
    return std::nullopt;
}

// "tap X Y" with two numbers is a canvas point; anything else names an object.
std::optional<std::string> TapTarget(const std::string& rest, ScriptCommand& command) {
    std::istringstream words(rest);
    std::string x, y, more;
    words >> x >> y >> more;
    auto pointX = CanvasCoordinate(x);
    auto pointY = CanvasCoordinate(y);
    // "tap 10 20" is a point, while "tap 10 20 30" names an object. Quotes force a name: in "tap
    // "10 20"" the words carry quote characters and are not numbers. Missing words stay empty,
    // which CanvasCoordinate refuses.
    if (pointX && pointY && more.empty()) {
        command.point = {static_cast<float>(*pointX), static_cast<float>(*pointY)};
        return std::nullopt;
    }
    // Replaces the TapPoint kind that ParseLine set from the table.
    command.kind = Kind::TapObject;
    return Text(rest, command);
}

std::optional<std::string> KeyName(const std::string& rest, ScriptCommand& command) {
    static const std::map<std::string, KeyCode> keys{{"backspace", KeyCode::Backspace},
                                                     {"return", KeyCode::Return},
                                                     {"escape", KeyCode::Escape}};
    // The match is exact, so "Return" with a capital is refused.
    auto found = keys.find(rest);
    if (found == keys.end()) {
        return "needs backspace, return or escape, not '" + rest + "'";
    }
    command.key = found->second;
    return std::nullopt;
}

// `kind` is the command's starting kind; the reader may change it, as TapTarget does.
struct CommandForm {
    Kind kind;
    ArgumentReader read;
};

const std::map<std::string, CommandForm>& Forms() {
    static const std::map<std::string, CommandForm> forms{
        {"tap", {Kind::TapPoint, TapTarget}},    {"back", {Kind::Back, NoArgument}},
        {"key", {Kind::Key, KeyName}},           {"type", {Kind::Type, Text}},
        {"wait", {Kind::Wait, Seconds}},         {"wait-until", {Kind::WaitUntil, Text}},
        {"timeout", {Kind::Timeout, Seconds}},   {"screenshot", {Kind::Screenshot, Text}},
        {"expect-log", {Kind::ExpectLog, Text}}, {"quit", {Kind::Quit, NoArgument}},
    };
    return forms;
}

// Expects a trimmed, non-empty line, as Parse supplies, so the command word is never empty.
ScriptCommand ParseLine(const std::string& line, int number, const std::string& source) {
    size_t wordEnd = line.find_first_of(" \t");
    std::string word = line.substr(0, wordEnd);
    std::string rest = wordEnd == std::string::npos ? "" : Trimmed(line.substr(wordEnd));
    auto form = Forms().find(word);
    if (form == Forms().end()) {
        throw ScriptError(source, number, "unknown command '" + word + "'");
    }
    ScriptCommand command;
    // Must be set before the reader runs, or it would overwrite the kind that TapTarget chooses.
    command.kind = form->second.kind;
    command.line = number;
    if (auto problem = form->second.read(rest, command)) {
        throw ScriptError(source, number, "'" + word + "' " + *problem);
    }
    return command;
}
}  // namespace

Script Script::Parse(const std::string& text, const std::string& source) {
    Script script;
    script.source_ = source;
    const std::string byteOrderMark = "\xEF\xBB\xBF";
    // A leading UTF-8 byte order mark would otherwise become part of the first command word.
    std::istringstream lines(text.rfind(byteOrderMark, 0) == 0 ? text.substr(byteOrderMark.size())
                                                               : text);
    std::string line;
    // Skipped lines are counted too, so the numbers in errors match the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        std::string content = Trimmed(line);
        // Only a '#' at the start of a line makes a comment; "type #1" keeps its text.
        if (!content.empty() && content.front() != '#') {
            script.commands_.push_back(ParseLine(content, number, source));
        }
    }
    return script;
}

Script Script::Load(const std::filesystem::path& file) {
    std::error_code error;
    std::ifstream in(file, std::ios::binary);
    // Opening a directory as a stream can succeed on some systems, so it is tested separately. The
    // error_code overload keeps a failed check from throwing its own exception. The error carries
    // 0 because no script line is involved.
    if (std::filesystem::is_directory(file, error) || !in) {
        throw ScriptError(file.string(), 0, "cannot be read");
    }
    std::stringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file.string());
}

}  // namespace engine
