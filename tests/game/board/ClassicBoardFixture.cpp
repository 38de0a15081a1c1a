/*
 * Builds the classic board under a canvas for a test and puts tokens on it with a plausible past:
 * created under a base square first, then moved on, so that a token's history starts with its
 * base. Place relies on At to find squares and on MoveTo for the transfer.
 */
#include "ClassicBoardFixture.h"

#include <stdexcept>

#include "content/board/ClassicBoard.h"
#include "content/board/TokenTemplate.h"
#include "engine/canvas/Canvas.h"

namespace board_tests {

namespace {
std::string BasePrefix(game::TokenColors color) {
    switch (color) {
        case game::TokenColors::RED:
            return "RedBase ";
        case game::TokenColors::GREEN:
            return "GreenBase ";
        case game::TokenColors::BLUE:
            return "BlueBase ";
        case game::TokenColors::YELLOW:
            return "YellowBase ";
    }
    return {};
}
}  // namespace

void ClassicBoardFixture::SetUp() {
    GameFixture::SetUp();
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    board = content::BuildClassicBoard(*canvas);
}

game::Square& ClassicBoardFixture::At(const std::string& squareName) const {
    engine::GameObject* object = board->FindChild(squareName);
    if (object == nullptr || object->GetComponent<game::Square>() == nullptr) {
        throw std::runtime_error("no square " + squareName);
    }
    return *object->GetComponent<game::Square>();
}

game::TokenController& ClassicBoardFixture::Place(game::TokenColors color,
                                                  const std::string& squareName) {
    static const engine::Template prefab = content::MakeTokenTemplate();
    game::Square& square = At(squareName);
    // Off-base tokens take their colour's bases in turn: the first RED one starts from RedBase 0
    // and the fifth wraps round to RedBase 0 again. A token asked for on a base square goes there
    // and leaves the counter alone.
    game::Square& base = square.squareType == game::SquareTypes::JAIL
                             ? square
                             : At(BasePrefix(color) + std::to_string(tokensPlaced_[color]++ % 4));
    auto* token = prefab.Instantiate(&base.gameObject())->GetComponent<game::TokenController>();
    token->SetColor(color);
    if (&square != &base) {
        MoveTo(*token, square);
    }
    return *token;
}

void ClassicBoardFixture::MoveTo(game::TokenController& token, game::Square& square) {
    // The resting place depends on the token's colour as well as the square, so the parent is
    // looked up here and the offset zeroed to centre the token on it.
    token.AddLastMovedSquare(&square);
    token.gameObject().SetParent(game::TokenController::RestingPlaceOf(square, token.Color()),
                                 false);
    token.transform().SetLocalPosition({});
}

}  // namespace board_tests
