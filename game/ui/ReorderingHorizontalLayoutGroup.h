#pragma once

#include "engine/core/Component.h"

namespace game {

// On its first frame, keeps the places its horizontal layout gave the children, switches the
// layout off and reverses the children's order: where the items overlap, the first item of the
// row is then drawn on top.
class ReorderingHorizontalLayoutGroup : public engine::Component {
  public:
    void Start() override;

  private:
    void ReverseChildren();
};

}  // namespace game
