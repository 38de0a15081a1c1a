#pragma once

#include <vector>

namespace game {

class Square;
class TokenController;

// The stronger bot's pick among the movable tokens, by plain priorities: a capture first, then
// reaching home, then leaving a square an opponent can reach for one it cannot, then bringing a
// token out of the base, then the token nearest home whose move ends out of reach; when every
// move ends within reach, any of them. Ties are drawn with the engine's random source. Each
// candidate's pending throw (`moveVal`) is the throw to judge.
class SmartBotChoice {
  public:
    // `candidates` is not empty.
    static TokenController* Choose(const std::vector<TokenController*>& candidates);

    // True when an opponent of `mover` could land on `square` with one throw and capture a
    // token of `mover`'s colour there, `mover` itself standing there after its move.
    static bool IsWithinReach(const Square& square, const TokenController& mover);
    // Squares from `square` to the home triangle for a token of `token`'s colour.
    static int StepsToHome(const Square& square, const TokenController& token);
};

}  // namespace game
