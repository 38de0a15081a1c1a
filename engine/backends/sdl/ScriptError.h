#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A script that cannot be read or a command of it that failed: "<script>:<line>: <what>".
class ScriptError : public std::runtime_error {
  public:
    ScriptError(const std::string& source, int line, const std::string& problem)
        : std::runtime_error(Describe(source, line, problem)), line_(line), problem_(problem) {}

    // 0 when the whole script is at fault (it cannot be read).
    int line() const { return line_; }
    const std::string& problem() const { return problem_; }

  private:
    static std::string Describe(const std::string& source, int line, const std::string& problem) {
        std::string text = source;
        if (line > 0) {
            text += ':';
            text += std::to_string(line);
        }
        text += ": ";
        text += problem;
        return text;
    }

    int line_;
    std::string problem_;
};

}  // namespace engine
