#pragma once

namespace engine {

// Device settings that outlive scenes. The window backend applies them to the real device; the
// headless backend only keeps them, so tests read back what the game asked for.
class Platform {
  public:
    // Whether the screen may dim and sleep after the device's idle time (on at start).
    static bool IsScreenSleepEnabled() { return screenSleepEnabled_; }
    static void SetScreenSleepEnabled(bool enabled) { screenSleepEnabled_ = enabled; }

  private:
    static inline bool screenSleepEnabled_ = true;
};

}  // namespace engine
