#pragma once

#include <functional>
#include <string>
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

    void Write(LogLevel level, const std::string& text, const Object* context);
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

void Log(const std::string& text, const Object* context = nullptr);
void LogWarning(const std::string& text, const Object* context = nullptr);
void LogError(const std::string& text, const Object* context = nullptr);
std::string ContextName(const Object* context);

}  // namespace engine
