#pragma once

#include "engine/canvas/LabelBase.h"

namespace engine {

// The interface rich-text label: colour, bold, italic and size tags.
class RichLabel : public LabelBase {
  public:
    RichLabel() : LabelBase(true) {}
};

}  // namespace engine
