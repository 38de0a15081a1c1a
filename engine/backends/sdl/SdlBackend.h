#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/backends/sdl/DrawListPainter.h"
#include "engine/backends/sdl/FramePacer.h"
#include "engine/backends/sdl/SdlEventHandler.h"
#include "engine/backends/sdl/SdlHandles.h"
#include "engine/backends/sdl/SdlWindow.h"

namespace engine {

struct SdlBackendSettings {
    WindowSettings window;
    // The picture shown as the window's icon; empty for none.
    std::string iconPicture = "app_icon";
};

// The world in an SDL window (or SDL's offscreen one), heard through SDL_mixer: drawing, input,
// sound and the frame loop. Two ways to run it: Play() on the real clock until the game quits,
// drawing at the display rate; or Frame() by Frame() on a fake clock of 1/60 s steps that never
// waits (scripts, screenshots, tests). Installs its mixer for its lifetime, and a headless one
// again when it goes.
class SdlBackend {
  public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    // Throws SdlError when the window cannot be made.
    explicit SdlBackend(const SdlBackendSettings& settings);
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    // Plays on the real clock until the game quits.
    void Play();

    // One frame on the fake clock: waiting events, the world's frame, and drawing when the
    // window is on a screen.
    void Frame();
    // Fake-clock seconds since the backend started.
    double now() const { return fakeNow_; }

    // Draws the current state to the window now, whether it changed or not.
    void DrawNow();
    // The current state drawn at the window's pixel size (the offscreen window's size); `still`
    // as a picture that is kept (a screenshot), or else as a frame among others in a window.
    SurfacePtr Capture(bool still = true);
    // Capture() written as PNG; throws SdlError when it cannot be.
    void SaveScreenshot(const std::filesystem::path& file);

    SdlWindow& window() { return window_; }
    SdlEventHandler& events() { return events_; }
    DrawListPainter& painter() { return painter_; }
    const DrawListPainter& painter() const { return painter_; }
    // Frames drawn to the window since the start.
    uint64_t presentedFrames() const { return presentedFrames_; }

  private:
    // One frame on the real clock at `now` seconds.
    void PlayFrame(double now);
    void Present();
    // The game may keep the screen awake; the window (and the browser's page) follows its wish
    // from the first frame on, whatever SDL's own default was.
    void ApplyScreenSleepSetting();

    SdlWindow window_;
    SdlEventHandler events_;
    DrawListPainter painter_;
    double fakeNow_ = 0.0;
    std::optional<uint64_t> presentedSignature_;
    std::optional<bool> appliedScreenSleep_;
    uint64_t presentedFrames_ = 0;
};

}  // namespace engine
