#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace game {

// Checks an authored board against what the tokens rely on: every link the successor rule
// follows, one closed track, each colour's bases, start, turn and home column with its home at
// least six steps after the turn, and a resting place for every colour on every square.
// Placed on a board's root, it logs each fault as an error when the board is created.
class BoardValidator : public engine::Component {
  public:
    struct Fault {
        std::string place;  // the square at fault, or the colour for faults of a whole colour
        std::string problem;

        std::string Text() const { return "Malformed board: " + place + " " + problem; }
    };

    // The faults of the board made of the squares below `board`; empty for a sound board.
    static std::vector<Fault> FindFaults(engine::GameObject& board);

    void Awake() override;
};

}  // namespace game
