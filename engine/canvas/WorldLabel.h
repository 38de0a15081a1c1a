#pragma once

#include "engine/canvas/LabelBase.h"

namespace engine {

// A label placed in the world (on the board) rather than on an interface canvas.
class WorldLabel : public LabelBase {
  public:
    WorldLabel() : LabelBase(false) {}
    bool isWorldSpace() const override { return true; }
};

}  // namespace engine
