/*
 * Plays a parsed script to its end or to its first failed command. Run resets the state the other
 * methods share (time limit, log cursor, current command) and hands each command to Execute, which
 * either queues input and runs one frame, or waits, changes the limit, checks the log or saves a
 * picture. Failed checks leave through Fail, which takes the line number from the current command,
 * so that must be set before a command is executed.
 */
#include "engine/backends/sdl/ScriptRunner.h"

#include <cmath>
#include <sstream>

#include "engine/backends/sdl/ScriptError.h"
#include "engine/canvas/Input.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
using Kind = ScriptCommand::Kind;

std::string SecondsText(double seconds) {
    std::ostringstream text;
    text << seconds << " s";
    return text.str();
}
}  // namespace

void ScriptRunner::Run(const Script& script) {
    script_ = &script;
    timeout_ = kDefaultTimeout;
    Logger::Instance().StartCapture();
    // Starting at the current size passes over entries the capture already holds.
    logCursor_ = Logger::Instance().Captured().size();
    for (const ScriptCommand& command : script.commands()) {
        current_ = &command;
        // Tested before the check below, so a script may still end with quit when the game has
        // already quit by itself.
        if (command.kind == Kind::Quit) {
            World::Instance().Quit();
            break;
        }
        if (World::Instance().quitRequested()) {
            Fail("the game has quit before this line");
        }
        Execute(command);
    }
    current_ = nullptr;
}

void ScriptRunner::Execute(const ScriptCommand& command) {
    if (QueueInput(command)) {
        backend_.Frame();  // handled before the next line runs
        return;
    }
    switch (command.kind) {
        case Kind::Wait:
            RunFrames(command.seconds);
            break;
        case Kind::WaitUntil:
            WaitUntilActive(command.text);
            break;
        case Kind::Timeout:
            timeout_ = command.seconds;
            break;
        case Kind::Screenshot:
            Screenshot(command.text);
            break;
        case Kind::ExpectLog:
            ExpectLog(command.text);
            break;
        // Input commands were handled above and Quit never gets past Run.
        default:
            break;
    }
}

bool ScriptRunner::QueueInput(const ScriptCommand& command) {
    switch (command.kind) {
        case Kind::TapPoint:
            Input::Tap(command.point);
            return true;
        case Kind::TapObject:
            // An unknown name throws here, before anything is queued or a frame runs.
            Input::TapObject(ActiveObject(command.text));
            return true;
        case Kind::Back:
            Input::BackKey();
            return true;
        case Kind::Key:
            Input::Key(command.key);
            return true;
        case Kind::Type:
            Input::TypeText(command.text);
            return true;
        default:
            return false;
    }
}

const GameObject& ScriptRunner::ActiveObject(const std::string& name) const {
    GameObject* object = World::Instance().Find(name);
    if (object == nullptr) {
        Fail("no active object named '" + name + "'");
    }
    return *object;
}

void ScriptRunner::RunFrames(double seconds) {
    // Rounded to the nearest frame: 0.1 s gives 6 frames, 0.005 s gives 0.3 and so none. A quit
    // ends the wait early without an error; the next command then fails unless it is quit.
    long frames = std::lround(seconds / SdlBackend::kFrameSeconds);
    for (long i = 0; i < frames && !World::Instance().quitRequested(); ++i) {
        backend_.Frame();
    }
}

void ScriptRunner::WaitUntilActive(const std::string& name) {
    double end = backend_.now() + timeout_;
    while (World::Instance().Find(name) == nullptr) {
        // The fake clock is a sum of 1/60 steps and may land just short of the end. Half a frame
        // of tolerance makes a 10 s limit stop after 600 frames, not 601. The object is looked up
        // first, so one that appears in the last frame still counts.
        if (backend_.now() >= end - SdlBackend::kFrameSeconds * 0.5) {
            Fail("'" + name + "' did not become active within " + SecondsText(timeout_));
        }
        if (World::Instance().quitRequested()) {
            Fail("the game quit while waiting for '" + name + "'");
        }
        backend_.Frame();
    }
}

void ScriptRunner::ExpectLog(const std::string& text) {
    const auto& entries = Logger::Instance().Captured();
    for (size_t i = logCursor_; i < entries.size(); ++i) {
        if (entries[i].text.find(text) != std::string::npos) {
            // The next search starts after this match, so expectations must come in log order and
            // one entry meets only one of them. With entries A, B, C, matching B moves the cursor
            // to 2, and A can no longer be found.
            logCursor_ = i + 1;
            return;
        }
    }
    Fail("nothing logged since the script started (or since the previous expect-log) contains '" +
         text + "'");
}

void ScriptRunner::Screenshot(const std::string& file) {
    try {
        backend_.SaveScreenshot(file);
    } catch (const std::exception& error) {
        Fail(error.what());
    }
}

// Without a current command the line is 0, which leaves the number out of the message.
void ScriptRunner::Fail(const std::string& problem) const {
    throw ScriptError(script_->source(), current_ != nullptr ? current_->line : 0, problem);
}

}  // namespace engine
