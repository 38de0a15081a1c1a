#pragma once

#include <string>

#include "engine/canvas/LabelBase.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

// The number shown on a square where several tokens rest.
class CountLabel : public engine::Component {
  public:
    engine::Ref<engine::LabelBase> label;

    void SetLabelText(const std::string& text);
};

}  // namespace game
