#pragma once

#include "engine/canvas/LabelBase.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Vec2.h"

namespace content {

// How a label's text lies in its rectangle, from the lines the label breaks it into for drawing.
struct LabelFit {
    engine::Vec2 needed;      // widest line, and the height of all lines
    engine::Vec2 available;   // the label's rectangle
    engine::Rect textArea;    // where the lines stand, in the label's own space
    bool wordBroken = false;  // some line starts inside a word

    bool fits() const;

    static LabelFit Of(const engine::LabelBase& label);
};

}  // namespace content
