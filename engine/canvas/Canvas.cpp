/*
 * Finds the canvas an object belongs to and gives a canvas without a parent its reference size.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasSystem.h"

namespace engine {

void Canvas::ForceUpdateCanvases() {
    CanvasSystem::Get().RunLayout();
}

Canvas* Canvas::Of(const GameObject& object) {
    // Starts at the object itself, so its own canvas wins over one further up.
    for (const GameObject* at = &object; at != nullptr; at = at->parent()) {
        if (Canvas* canvas = at->GetComponent<Canvas>()) {
            return canvas;
        }
    }
    return nullptr;
}

bool Canvas::isRootCanvas() const {
    // Parents without a Canvas still leave this one a root, though Awake sizes only an object with
    // no parent.
    return gameObject().parent() == nullptr || Of(*gameObject().parent()) == nullptr;
}

void Canvas::Awake() {
    CanvasSystem::Get();
    if (gameObject().parent() != nullptr) {
        return;
    }
    RectTransform& root = transform();
    root.SetAnchorMin({0.5f, 0.5f});
    root.SetAnchorMax({0.5f, 0.5f});
    root.SetPivot({0.5f, 0.5f});
    root.SetSizeDelta({kReferenceWidth, kReferenceHeight});
    root.SetAnchoredPosition({kReferenceWidth * 0.5f, kReferenceHeight * 0.5f});
}

}  // namespace engine
