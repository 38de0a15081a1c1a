#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Alignment.h"
#include "engine/canvas/Color.h"
#include "engine/canvas/LabelBase.h"
#include "engine/canvas/RichText.h"
#include "engine/core/RectTransform.h"

namespace engine {

enum class DrawKind { Image, Label, Particle };

// One line of a label as drawn: its text (markup removed, shaped, in drawing order), its box's
// top-left corner and width in the label's local space, and its style runs relative to the line.
struct DrawTextLine {
    std::string text;
    Vec2 topLeft{};
    float width = 0.0f;
    std::vector<StyleRun> runs;
};

struct DrawItem {
    DrawKind kind = DrawKind::Image;
    std::string objectName;
    Affine transform;  // item local space → canvas units
    Rect rect;         // local rectangle, relative to the pivot
    Vec2 corners[4];   // canvas units: bottom-left, top-left, top-right, bottom-right
    Color color{};     // drawn colour with alpha (tint included)
    // Image and Particle.
    std::string sprite;  // empty: a plain rectangle of the colour
    bool preserveAspect = false;
    Vec2 spriteSize{};
    // Label.
    std::vector<DrawTextLine> lines;
    int fontSize = 0;
    FontStyle fontStyle = FontStyle::Normal;
    Alignment alignment = Alignment::UpperLeft;
    float lineHeight = 0.0f;
};

// Everything to draw this frame, back to front: the world first, then the root canvases by
// sort order; inside each, parent before children in sibling order.
std::vector<DrawItem> CollectDrawList();

}  // namespace engine
