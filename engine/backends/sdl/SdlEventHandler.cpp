/*
 * Drains SDL's event queue and passes what matters to Input, the world or the window. Mouse and
 * finger events are filtered separately and meet in Press, which converts window coordinates to
 * canvas units. Two things are remembered between events: the finger that is pressing and whether
 * the window needs a redraw, which the caller collects with TakeRedrawRequest.
 */
#include "engine/backends/sdl/SdlEventHandler.h"

#include "engine/canvas/Input.h"
#include "engine/canvas/ScreenMapping.h"
#include "engine/core/World.h"

namespace engine {

void SdlEventHandler::PollEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Handle(event);
    }
}

void SdlEventHandler::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            HandleMouseButton(event.button);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
            HandleFinger(event.tfinger);
            break;
        case SDL_KEYDOWN:
            HandleKey(event.key);
            break;
        // Characters arrive here as finished text, so HandleKey leaves letter keys alone.
        case SDL_TEXTINPUT:
            Input::TypeText(event.text.text);
            break;
        case SDL_WINDOWEVENT:
            HandleWindow(event.window);
            break;
        case SDL_QUIT:
            World::Instance().Quit();
            break;
        default:
            break;
    }
}

// Reading clears the flag, so several window events before one frame cause a single redraw. It
// starts out true.
bool SdlEventHandler::TakeRedrawRequest() {
    bool requested = redrawRequested_;
    redrawRequested_ = false;
    return requested;
}

void SdlEventHandler::HandleMouseButton(const SDL_MouseButtonEvent& button) {
    // Touch screens also send mouse events for each finger; the finger events count instead.
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) {
        return;
    }
    Press(button.type == SDL_MOUSEBUTTONDOWN,
          {static_cast<float>(button.x), static_cast<float>(button.y)});
}

void SdlEventHandler::HandleFinger(const SDL_TouchFingerEvent& finger) {
    bool down = finger.type == SDL_FINGERDOWN;
    // A press counts only while no finger is down, a release only from the finger that pressed. If
    // finger 1 goes down, then finger 2, and both lift, only finger 1 is passed on: with nothing
    // stored, the empty optional differs from finger 2's id too.
    if (down ? pressingFinger_.has_value() : pressingFinger_ != finger.fingerId) {
        return;
    }
    if (down) {
        pressingFinger_ = finger.fingerId;
    } else {
        pressingFinger_.reset();
    }
    // Finger positions are fractions of the window.
    Press(down, Vec2::Scale({finger.x, finger.y}, window_.windowSize()));
}

void SdlEventHandler::Press(bool down, Vec2 windowPoint) {
    // The size is read at each press, so a resized window maps correctly at once. It is in window
    // units, like the mouse position, not in pixels, which can differ on high-density displays.
    Vec2 size = window_.windowSize();
    Vec2 canvasPoint = ScreenMapping::ForWindow(size.x, size.y).WindowToCanvas(windowPoint);
    if (down) {
        Input::PointerDown(canvasPoint);
    } else {
        Input::PointerUp(canvasPoint);
    }
}

void SdlEventHandler::HandleKey(const SDL_KeyboardEvent& key) {
    bool repeat = key.repeat != 0;
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            // Holding the key makes SDL repeat the event; without this test one long press would
            // go back several times.
            if (!repeat) {
                Input::BackKey();
            }
            break;
        case SDLK_BACKSPACE:
            Input::Key(KeyCode::Backspace);  // held down, it goes on erasing
            break;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            if (!repeat) {
                Input::Key(KeyCode::Return);
            }
            break;
        case SDLK_F11:
            // A repeat would switch back and forth while the key is held.
            if (!repeat) {
                window_.ToggleFullscreen();
            }
            break;
        default:
            break;
    }
}

void SdlEventHandler::HandleWindow(const SDL_WindowEvent& window) {
    switch (window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Input::FocusChange(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Input::FocusChange(false);
            break;
        // After these the window's contents may be lost or its size changed although the world
        // looks the same, so the unchanged-frame shortcut must not apply.
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED:
            redrawRequested_ = true;
            break;
        default:
            break;
    }
}

}  // namespace engine
