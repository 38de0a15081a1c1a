#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/HorizontalLayoutGroup.h"
#include "engine/canvas/Input.h"
#include "engine/canvas/InputFieldBase.h"
#include "engine/canvas/Selectable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"

namespace engine {

// The interface's share of the frame: input dispatch in the input phase, tint fades in the
// tween phase, layout at the end of the frame. It joins the world on first use, once per
// process (the world keeps systems across resets; its state is cleared on each reset).
class CanvasSystem {
  public:
    static CanvasSystem& Get();

    struct InputEvent {
        enum class Kind { PointerDown, PointerUp, Key, Text };
        Kind kind = Kind::PointerDown;
        Vec2 point{};
        KeyCode key = KeyCode::Escape;
        std::string text;
    };
    void Enqueue(InputEvent event) {
        queue_.push_back(std::move(event));
        hasInput_ = true;
    }
    // Asked every frame by whoever watches a key, so inline and at once when no key went down.
    bool KeyDownThisFrame(KeyCode key) const {
        return !keyDowns_.empty() && KeyWentDownThisFrame(key);
    }
    void ClearInput();
    // Raised in the input phase as each key press is handled (see Input::KeyPressed).
    Event<KeyCode> keyPressed;

    // Visits, back to front, every object that is drawn: active, under no disabled canvas. The
    // children are walked in place, so a visit must leave the hierarchy as it is.
    void ForEachDrawnObject(const std::function<void(GameObject&)>& visit) const;
    // The topmost raycast-target graphic's object at the point, or none.
    GameObject* Raycast(Vec2 point) const;
    // The object that takes a press that hit `hit`: it or its nearest ancestor with an active
    // pointer handler; none when no object up the chain has one.
    static GameObject* HandlerObject(GameObject* hit);

    Selectable* selected() const { return selected_.get(); }
    // Changes the selected selectable; the one that loses it drops its selected tint.
    void SetSelected(Selectable* selectable);
    InputFieldBase* focused() const { return focused_.get(); }
    void SetFocused(InputFieldBase* field) { focused_ = field; }

    void AddLayoutGroup(HorizontalLayoutGroup& group);
    void RemoveLayoutGroup(HorizontalLayoutGroup& group);
    void RunLayout();
    void StartTintFade(Graphic& graphic);

  private:
    CanvasSystem();
    void Dispatch();
    void DispatchQueued();
    void AdvanceFades();
    void Reset();
    void PointerDown(Vec2 point);
    void PointerUp(Vec2 point);
    void KeyDown(KeyCode key);
    bool KeyWentDownThisFrame(KeyCode key) const;

    std::vector<InputEvent> queue_;
    std::vector<std::pair<KeyCode, uint64_t>> keyDowns_;  // key, frame it went down
    Ref<GameObject> pressed_;
    Ref<Selectable> selected_;
    Ref<InputFieldBase> focused_;
    std::vector<Ref<HorizontalLayoutGroup>> layoutGroups_;
    std::vector<Ref<Graphic>> fading_;
    // Whether each phase has work: queued input or keys still down, fades, layout groups.
    bool hasInput_ = false;
    bool hasFades_ = false;
    bool hasLayoutGroups_ = false;
};

}  // namespace engine
