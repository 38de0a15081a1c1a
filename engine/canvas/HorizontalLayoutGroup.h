#pragma once

#include "engine/canvas/Alignment.h"
#include "engine/core/Component.h"

namespace engine {

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
};

// Places the active children left to right in sibling order, each at its own size, `spacing`
// apart, inside the padding, the row aligned by childAlignment. It pins each placed child's
// anchors to the top-left corner and sets its anchored position. It places them when canvases
// are brought up to date (Canvas::ForceUpdateCanvases), before input is dispatched and at the
// end of every frame; while disabled it leaves the children where they are.
class HorizontalLayoutGroup : public Component {
  public:
    Padding padding;
    float spacing = 0.0f;
    Alignment childAlignment = Alignment::UpperLeft;

    void SetLayoutHorizontal();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
