#pragma once

#include <cstddef>
#include <string>

#include "engine/backends/sdl/Script.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/core/GameObject.h"

namespace engine {

// Plays a script against a backend on its fake clock: each input command is queued and one
// frame runs so that it is handled before the next command; waits run frames of 1/60 s without
// sleeping. The log is captured from the start of the run for expect-log.
class ScriptRunner {
  public:
    static constexpr double kDefaultTimeout = 10.0;

    explicit ScriptRunner(SdlBackend& backend) : backend_(backend) {}

    // Runs every command in order. Throws ScriptError naming the line of the first command that
    // fails; the commands after it are not run.
    void Run(const Script& script);

  private:
    void Execute(const ScriptCommand& command);
    // Queues the input of an input command; false for other commands.
    bool QueueInput(const ScriptCommand& command);
    const GameObject& ActiveObject(const std::string& name) const;
    void RunFrames(double seconds);
    void WaitUntilActive(const std::string& name);
    void ExpectLog(const std::string& text);
    void Screenshot(const std::string& file);
    // Throws ScriptError for the command being run.
    [[noreturn]] void Fail(const std::string& problem) const;

    SdlBackend& backend_;
    double timeout_ = kDefaultTimeout;
    size_t logCursor_ = 0;
    const Script* script_ = nullptr;
    const ScriptCommand* current_ = nullptr;
};

}  // namespace engine
