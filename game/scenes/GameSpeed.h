#pragma once

namespace game {

// The speed the match is played at, a setting kept in the settings store ("GameSpeed": 0
// normal, 1 fast, 2 fastest; anything else reads as normal). It is the pace of the match's
// world: bot turns, token steps, the die and the short freezes all run that much faster, and a
// freeze of play (time scale 0) stays a freeze.
class GameSpeed {
  public:
    enum Level { Normal = 0, Fast = 1, Fastest = 2 };
    static constexpr int kLevels = 3;
    static constexpr const char* kKey = "GameSpeed";

    static Level Stored();
    static void Store(Level level);
    // 1, 2 and 4.
    static float PaceOf(Level level);
};

}  // namespace game
