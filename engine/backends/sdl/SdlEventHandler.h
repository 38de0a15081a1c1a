#pragma once

#include <SDL.h>

#include <optional>

#include "engine/backends/sdl/SdlWindow.h"

namespace engine {

// Turns SDL's events into the engine's: mouse and touch presses (window coordinates → canvas
// units through the letterbox) as pointer presses, typed text, Backspace and Return, Escape and
// the Android back key as the back key, window focus as application focus, closing the window
// as quitting. F11 switches full screen.
class SdlEventHandler {
  public:
    explicit SdlEventHandler(SdlWindow& window) : window_(window) {}

    // Handles every event SDL has waiting.
    void PollEvents();
    void Handle(const SDL_Event& event);
    // True once since the window showed or changed size and must be drawn again.
    bool TakeRedrawRequest();

  private:
    void HandleMouseButton(const SDL_MouseButtonEvent& button);
    void HandleFinger(const SDL_TouchFingerEvent& finger);
    void HandleKey(const SDL_KeyboardEvent& key);
    void HandleWindow(const SDL_WindowEvent& window);
    void Press(bool down, Vec2 windowPoint);

    SdlWindow& window_;
    // The finger that presses; other fingers on a touch screen are ignored meanwhile.
    std::optional<SDL_FingerID> pressingFinger_;
    bool redrawRequested_ = true;
};

}  // namespace engine
