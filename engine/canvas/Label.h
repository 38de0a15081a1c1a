#pragma once

#include "engine/canvas/LabelBase.h"

namespace engine {

// The plain interface label (markup off unless switched on).
class Label : public LabelBase {
  public:
    Label() : LabelBase(false) {}
};

}  // namespace engine
