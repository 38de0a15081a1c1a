#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level = LogLevel::Info;
    std::string text;
    std::string context;  // name of the object the entry is about, or empty
};

// The engine log. Entries go to stderr (unless muted) and to every attached capture.
class Logger {
  public:
    static Logger& Instance();

    void Write(LogLevel level, std::string_view text, const Object* context);
    // Whether an entry of `level` would go anywhere; a caller with a costly text asks first.
    bool Wants(LogLevel level) const {
        return capturing_ || (stderrEnabled_ && level >= minimumStderrLevel_);
    }
    void SetStderrEnabled(bool enabled) { stderrEnabled_ = enabled; }
    void SetMinimumStderrLevel(LogLevel level) { minimumStderrLevel_ = level; }

    // In-memory capture for tests and tools.
    void StartCapture() { capturing_ = true; }
    void StopCapture() { capturing_ = false; }
    void ClearCapture() { captured_.clear(); }
    const std::vector<LogEntry>& Captured() const { return captured_; }
    bool Contains(const std::string& text, LogLevel level) const;
    size_t Count(const std::string& text) const;

  private:
    bool stderrEnabled_ = true;
    LogLevel minimumStderrLevel_ = LogLevel::Info;
    bool capturing_ = false;
    std::vector<LogEntry> captured_;
};

void Log(std::string_view text, const Object* context = nullptr);
void LogWarning(std::string_view text, const Object* context = nullptr);
void LogError(std::string_view text, const Object* context = nullptr);

inline void AppendLogPart(std::string& text, std::string_view part) {
    text += part;
}
inline void AppendLogPart(std::string& text, std::integral auto number) {
    text += std::to_string(number);
}

// An info entry joined from its parts (texts and whole numbers) only when it would go anywhere:
// the entries written every turn cost nothing while nobody reads the log.
template <class... Parts>
void LogJoined(const Object* context, const Parts&... parts) {
    if (!Logger::Instance().Wants(LogLevel::Info)) {
        return;
    }
    std::string text;
    (AppendLogPart(text, parts), ...);
    Log(text, context);
}
std::string ContextName(const Object* context);

}  // namespace engine
