#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Vec2.h"
#include "game/board/Square.h"
#include "game/core/GameConfig.h"

namespace content {

// Puts squares on a board object: each square with its kind, the records' colours and links,
// and the resting places its kind needs (a token slot with its count label, or a panel with one
// slot per colour). Positions are board units from the board's centre, y up. The new squares
// wake together, complete, when the builder goes.
class BoardBuilder {
  public:
    static constexpr float kCellSize = 72.0f;

    explicit BoardBuilder(engine::GameObject& board);
    ~BoardBuilder();
    BoardBuilder(const BoardBuilder&) = delete;
    BoardBuilder& operator=(const BoardBuilder&) = delete;

    // A square of a colour's kind (START, TURN, HOME_COLUMN, HOME) gets that colour in its record.
    game::Square& AddSquare(const std::string& name, game::SquareTypes type, engine::Vec2 position,
                            game::TokenColors color = game::TokenColors::RED);
    // A base square of `color`, tagged with the colour's base tag, leading to `start`.
    game::Square& AddBase(const std::string& name, game::TokenColors color, engine::Vec2 position,
                          game::Square& start);

    // Makes `to` the successor of `from` in the record `from`'s kind reads; for a turn square,
    // the square that other colours run on to.
    static void Link(game::Square& from, game::Square& to);

  private:
    void AddTokenSlot(game::Square& square);
    void AddSafeSlots(game::Square& square);

    engine::GameObject& board_;
};

}  // namespace content
