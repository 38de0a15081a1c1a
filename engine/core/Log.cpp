/*
 * Filters log entries and sends them to stderr, to an in-memory capture, or to both. Log,
 * LogWarning and LogError all pass through the one shared Logger to Write, which drops an entry
 * nobody wants before it looks up the context's name. The two outputs are independent: the minimum
 * level limits stderr alone, and captured entries stay after StopCapture until ClearCapture.
 */
#include "engine/core/Log.h"

#include <cstdio>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}
}  // namespace

Logger& Logger::Instance() {
    static Logger logger;
    return logger;
}

// A null context fails both casts and gives an empty name, which Write prints without brackets.
std::string ContextName(const Object* context) {
    if (auto* object = dynamic_cast<const GameObject*>(context)) {
        return object->name();
    }
    if (auto* component = dynamic_cast<const Component*>(context)) {
        return component->name();
    }
    return {};
}

void Logger::Write(LogLevel level, std::string_view text, const Object* context) {
    if (!Wants(level)) {
        return;
    }
    std::string contextName = ContextName(context);
    // Tested again because capturing alone satisfies Wants: with a minimum of Error, a captured
    // Info entry gets this far but is not printed.
    if (stderrEnabled_ && level >= minimumStderrLevel_) {
        if (contextName.empty()) {
            // A string_view need not end in a null character, so the length is passed as the
            // precision, which printf takes as an int.
            std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()),
                         text.data());
        } else {
            std::fprintf(stderr, "[%s] (%s) %.*s\n", LevelName(level), contextName.c_str(),
                         static_cast<int>(text.size()), text.data());
        }
    }
    if (capturing_) {
        captured_.push_back({level, std::string(text), contextName});
    }
}

// Matches part of an entry's text at exactly this level; an empty text matches any entry of the
// level.
bool Logger::Contains(const std::string& text, LogLevel level) const {
    for (const auto& entry : captured_) {
        if (entry.level == level && entry.text.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// Unlike Contains, compares the whole text and takes entries of every level.
size_t Logger::Count(const std::string& text) const {
    size_t count = 0;
    for (const auto& entry : captured_) {
        count += entry.text == text ? 1 : 0;
    }
    return count;
}

void Log(std::string_view text, const Object* context) {
    Logger::Instance().Write(LogLevel::Info, text, context);
}
void LogWarning(std::string_view text, const Object* context) {
    Logger::Instance().Write(LogLevel::Warning, text, context);
}
void LogError(std::string_view text, const Object* context) {
    Logger::Instance().Write(LogLevel::Error, text, context);
}

}  // namespace engine
