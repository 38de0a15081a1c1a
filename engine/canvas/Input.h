#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Vec2.h"

namespace engine {

class GameObject;

enum class KeyCode { Escape, Backspace, Return };

// The input queue. The backend (or a test) fills it; the queued events are dispatched during
// the next frame's input phase, in the order queued. Points are in canvas units. The back key
// of a phone and Escape are the same key.
class Input {
  public:
    static void PointerDown(Vec2 canvasPoint);
    static void PointerUp(Vec2 canvasPoint);
    // Down then up at the same point.
    static void Tap(Vec2 canvasPoint);
    // A tap at the centre of the object's rectangle (for scripted tests). Whatever is drawn on
    // top there takes it, as a finger would.
    static void TapObject(const GameObject& object);
    static void BackKey() { Key(KeyCode::Escape); }
    static void Key(KeyCode key);
    // Text typed into the focused input field (control characters are ignored).
    static void TypeText(const std::string& utf8);
    // The application gaining or losing focus.
    static void FocusChange(bool hasFocus);

    // True during the frame whose input phase handled a press of the key.
    static bool GetKeyDown(KeyCode key);
    // Raised in the input phase as each key press is handled, before the frame's Update hooks:
    // a component that only reacts to a key can stay out of the Update phase until it comes.
    static Event<KeyCode>& KeyPressed();

    // Drops everything queued and forgets pressed keys.
    static void Clear();
};

}  // namespace engine
