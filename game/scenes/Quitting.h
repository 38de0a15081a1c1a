#pragma once

#include "engine/core/Component.h"

namespace game {

// Ends the application (the quit prompt's confirm button).
class Quitting : public engine::Component {
  public:
    void Quit();
};

}  // namespace game
