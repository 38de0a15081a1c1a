#pragma once

#include <map>
#include <string>

#include "GameFixture.h"
#include "engine/core/GameObject.h"
#include "game/board/Square.h"
#include "game/board/TokenController.h"

namespace board_tests {

// A fresh game world holding the classic board, with tokens put where a case needs them.
class ClassicBoardFixture : public testing_support::GameFixture {
  protected:
    void SetUp() override;

    game::Square& At(const std::string& squareName) const;
    // A token of `color`, created under one of its colour's base squares as the turn controller
    // creates tokens, then, unless `squareName` is a base square, set to rest on that square as
    // if it had moved there.
    game::TokenController& Place(game::TokenColors color, const std::string& squareName);
    // Moves a token on to rest on another square.
    static void MoveTo(game::TokenController& token, game::Square& square);

    engine::GameObject* board = nullptr;

  private:
    std::map<game::TokenColors, int> tokensPlaced_;
};

}  // namespace board_tests
