/*
 * Builds one error line for a listener that threw, such as "Exception in a listener of 'Door': bad
 * index", leaving out a missing name or message.
 */
#include "engine/core/Event.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

void ReportListenerFailure(const Object* receiver, const char* what) {
    std::string name = ContextName(receiver);
    std::string text =
        what != nullptr ? "Exception in a listener" : "Unknown exception in a listener";
    if (!name.empty()) {
        text += " of '" + name + "'";
    }
    if (what != nullptr) {
        text += std::string(": ") + what;
    }
    LogError(text, receiver);
}

}  // namespace engine
