#pragma once

#include "engine/core/Component.h"

namespace engine {

// A layer of the interface. A canvas on a root object makes that object the reference canvas:
// 1080 × 1920 units, pivot at its centre, placed at (540, 960) so that world coordinates are
// canvas units with the origin at the bottom-left. Root canvases draw above the world (objects
// under no canvas) in ascending sortOrder, ties in hierarchy order; a canvas nested in another
// draws in its place in the hierarchy. A disabled canvas draws nothing and takes no presses.
class Canvas : public Component {
  public:
    static constexpr float kReferenceWidth = 1080.0f;
    static constexpr float kReferenceHeight = 1920.0f;

    int sortOrder = 0;

    // Brings all canvases up to date: runs the layout of every enabled layout group.
    static void ForceUpdateCanvases();
    // The nearest canvas at or above the object, or none.
    static Canvas* Of(const GameObject& object);

    bool isRootCanvas() const;

    void Awake() override;
};

}  // namespace engine
