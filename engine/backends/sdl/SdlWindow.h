#pragma once

#include <string>

#include "engine/backends/sdl/SdlHandles.h"
#include "engine/core/Vec2.h"

namespace engine {

struct WindowSettings {
    // SDL's offscreen video driver (unless SDL_VIDEODRIVER names another) and the software
    // renderer, so that pictures come out the same on every machine.
    bool offscreen = false;
    int width = 540;
    int height = 960;
    std::string title = "Homeward";
};

// The game's window and its renderer: resizable, high-DPI aware, full screen on request. Owns
// SDL's video subsystem for its lifetime.
class SdlWindow {
  public:
    // Throws SdlError when no window or renderer can be made.
    explicit SdlWindow(const WindowSettings& settings);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    SDL_Window* window() const { return window_.get(); }
    SDL_Renderer* renderer() const { return renderer_.get(); }
    // True on SDL's offscreen driver, where nothing is shown (an SDL_VIDEODRIVER set by the
    // user may have put an offscreen request in a real window).
    bool offscreen() const { return offscreen_; }

    // In window coordinates, the space of mouse and touch positions.
    Vec2 windowSize() const;
    // In pixels of the drawable area (larger than windowSize on high-DPI screens).
    Vec2 outputSize() const;
    // False while the window is minimised or hidden: nothing needs drawing then.
    bool shown() const;

    void ToggleFullscreen();
    void SetIcon(SDL_Surface* icon);

  private:
    void CreateRenderer(bool software);

    bool offscreen_ = false;
    WindowPtr window_;
    RendererPtr renderer_;
};

}  // namespace engine
