/*
 * Turns calls into events on the canvas system's queue, so their effects wait for an input phase.
 * Focus changes go to the world instead, and key queries read what the canvas system has already
 * handled.
 */
#include "engine/canvas/Input.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/core/World.h"

namespace engine {

namespace {
// The defaults fill fields that the event's kind does not use; dispatch reads just those belonging
// to the kind.
void Queue(CanvasSystem::InputEvent::Kind kind, Vec2 point = {}, KeyCode key = KeyCode::Escape,
           std::string text = {}) {
    CanvasSystem::Get().Enqueue({kind, point, key, std::move(text)});
}
}  // namespace

void Input::PointerDown(Vec2 canvasPoint) {
    Queue(CanvasSystem::InputEvent::Kind::PointerDown, canvasPoint);
}

void Input::PointerUp(Vec2 canvasPoint) {
    Queue(CanvasSystem::InputEvent::Kind::PointerUp, canvasPoint);
}

void Input::Tap(Vec2 canvasPoint) {
    PointerDown(canvasPoint);
    PointerUp(canvasPoint);
}

void Input::TapObject(const GameObject& object) {
    const RectTransform& rect = object.transform();
    // The centre is in local space and must be converted to the canvas units that events carry.
    Tap(rect.TransformPoint(rect.rect().Center()));
}

void Input::Key(KeyCode key) {
    Queue(CanvasSystem::InputEvent::Kind::Key, {}, key);
}

void Input::TypeText(const std::string& utf8) {
    Queue(CanvasSystem::InputEvent::Kind::Text, {}, KeyCode::Escape, utf8);
}

void Input::FocusChange(bool hasFocus) {
    World::Instance().QueueFocusChange(hasFocus);
}

bool Input::GetKeyDown(KeyCode key) {
    return CanvasSystem::Get().KeyDownThisFrame(key);
}

Event<KeyCode>& Input::KeyPressed() {
    return CanvasSystem::Get().keyPressed;
}

void Input::Clear() {
    CanvasSystem::Get().ClearInput();
}

}  // namespace engine
