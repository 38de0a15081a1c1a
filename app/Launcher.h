#pragma once

#include "app/LaunchOptions.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/backends/sdl/SdlBackend.h"

// Runs the game the way the options ask: in a window on the real clock, offscreen for a
// screenshot or a script on a fake clock, or headless. Returns the exit status.
class Launcher {
  public:
    static constexpr int kExitDone = 0;
    static constexpr int kExitFailed = 1;
    static constexpr int kExitBadArguments = 2;

    explicit Launcher(const LaunchOptions& options) : options_(options) {}

    int Run();

  private:
    int RunInWindow();
    int RunScreenshot();
    int RunScript();
    int RunHeadless();
    // Prints the monkey's figures on stdout.
    void RunMonkey(engine::HeadlessBackend& backend) const;
    engine::SdlBackendSettings BackendSettings(bool offscreen) const;

    const LaunchOptions& options_;
};
