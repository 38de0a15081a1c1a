#pragma once

namespace game {

// The scene after the active one in the build order.
class NextScene {
  public:
    // Loads it in place of all loaded scenes; past the last scene an error is logged instead.
    static void Load();
};

}  // namespace game
