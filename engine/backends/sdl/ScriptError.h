#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A script that cannot be read or a command of it that failed: "<script>:<line>: <what>".
class ScriptError : public std::runtime_error {
  public:
    ScriptError(const std::string& source, int line, const std::string& problem)
        : std::runtime_error(source + (line > 0 ? ":" + std::to_string(line) : "") + ": " +
                             problem),
          line_(line),
          problem_(problem) {}

    // 0 when the whole script is at fault (it cannot be read).
    int line() const { return line_; }
    const std::string& problem() const { return problem_; }

  private:
    int line_;
    std::string problem_;
};

}  // namespace engine
