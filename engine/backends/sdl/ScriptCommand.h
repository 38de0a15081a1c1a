#pragma once

#include <string>

#include "engine/canvas/Input.h"
#include "engine/core/Vec2.h"

namespace engine {

// One line of an input script, read and checked.
struct ScriptCommand {
    enum class Kind {
        TapPoint,    // tap X Y
        TapObject,   // tap NAME
        Back,        // back
        Key,         // key backspace | return | escape
        Type,        // type TEXT
        Wait,        // wait SECONDS
        WaitUntil,   // wait-until NAME
        Timeout,     // timeout SECONDS
        Screenshot,  // screenshot FILE
        ExpectLog,   // expect-log TEXT
        Quit,        // quit
    };

    Kind kind = Kind::Quit;
    int line = 0;
    std::string text;  // the object's name, typed text, file or log text
    Vec2 point{};
    double seconds = 0.0;
    KeyCode key = KeyCode::Escape;
};

}  // namespace engine
