#pragma once

#include "engine/canvas/LabelBase.h"

namespace engine {

// A world-space label with colour, bold, italic and size tags.
class RichWorldLabel : public LabelBase {
  public:
    RichWorldLabel() : LabelBase(true) {}
    bool isWorldSpace() const override { return true; }
};

}  // namespace engine
