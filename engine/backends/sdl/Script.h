#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/backends/sdl/ScriptCommand.h"

namespace engine {

// An input script: one command a line, '#' starts a comment line, blank lines are skipped.
// The whole text is checked before anything runs. The format is described in
// docs/script-format.md.
class Script {
  public:
    // The longest wait or time limit a script may ask for: an hour of game time.
    static constexpr double kLongestSeconds = 3600.0;

    // Throws ScriptError naming the first line that is not a valid command.
    static Script Parse(const std::string& text, const std::string& source);
    // Throws ScriptError when the file cannot be read or is not a valid script.
    static Script Load(const std::filesystem::path& file);

    const std::string& source() const { return source_; }
    const std::vector<ScriptCommand>& commands() const { return commands_; }

  private:
    std::string source_;
    std::vector<ScriptCommand> commands_;
};

}  // namespace engine
