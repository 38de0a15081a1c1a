// Input scripts given with --script: read and checked before anything runs.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "engine/backends/sdl/Script.h"
#include "engine/backends/sdl/ScriptError.h"

namespace {

bool IsTimed(engine::ScriptCommand::Kind kind) {
    return kind == engine::ScriptCommand::Kind::Wait ||
           kind == engine::ScriptCommand::Kind::Timeout;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    try {
        // Only ScriptError is caught below, so another exception escaping the parser ends the run
        // as a finding.
        engine::Script script = engine::Script::Parse(text, "fuzz.txt");
        int previousLine = 0;
        for (const engine::ScriptCommand& command : script.commands()) {
            // Line numbers start at 1 or later and rise strictly: 1, 2, 5 passes, while 1, 1 fails
            // because two commands would share a line.
            FUZZ_CHECK(command.line > previousLine);
            previousLine = command.line;
            if (IsTimed(command.kind)) {
                FUZZ_CHECK(std::isfinite(command.seconds));
                FUZZ_CHECK(command.seconds >= 0.0);
                FUZZ_CHECK(command.seconds <= engine::Script::kLongestSeconds);
            }
            // Checked for every kind, so a command that has no use for a point must still hold
            // finite numbers in it.
            FUZZ_CHECK(std::isfinite(command.point.x) && std::isfinite(command.point.y));
        }
    } catch (const engine::ScriptError&) {
        // A refused script is the expected answer to most inputs.
    }
    return 0;
}
