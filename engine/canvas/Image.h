#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Sprite.h"

namespace engine {

// A picture filling its rectangle (or fitted inside it, keeping its proportions, with
// preserveAspect). Without a sprite it is a plain rectangle of its colour.
class Image : public Graphic {
  public:
    Sprite sprite;
    bool preserveAspect = false;

    // Sets the rectangle's size to the sprite's native size (nothing for the empty sprite).
    void SetNativeSize();
};

}  // namespace engine
