#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/core/BaseGamePlayController.h"
#include "game/core/SavedMatch.h"

namespace game {

class Comments;
class Pause;
class SettingBots;

// Finished seats with their names, in the order they finished (the last one added at game over).
using RankTable = std::vector<std::pair<TokenColors, std::string>>;

// Runs one offline match: draws the turn order and arms the colour wheel on the first frame,
// spawns the tokens, gives the die to the seat on turn, hands each die value to that seat, and
// after every move or blocked turn ranks a seat that has finished, decides who plays next (never
// a finished seat) and ends the game when one seat is left. Talks to the die and the tokens only
// through the event bus.
class SinglePlayerOfflineController : public BaseGamePlayController {
  public:
    engine::Ref<game::SettingBots> SettingBots;
    engine::Ref<game::Comments> Comments;
    engine::Ref<game::Pause> ThePause;
    std::shared_ptr<Player> TurnOf;
    std::vector<TokenColors> TURN_TABLE;
    RankTable RANK_TABLE;
    int32_t orderOfMove = 0;
    // Raised after every turn decision with the colour that now holds the turn, a bonus turn
    // included; for observers of the match.
    engine::Event<TokenColors> TurnUpdated;
    // Raised whenever `TurnOf` has just been given the turn display: at the start of the match
    // and after every turn decision. Observers that follow the seat on turn read it here instead
    // of looking it up every frame.
    engine::Event<> TurnShown;
    // A match to carry on instead of a fresh toss: its turn order goes into `TURN_TABLE` before
    // the first frame, the rest is put in place when the match is initialised.
    std::optional<SavedMatch> matchToResume;

    void Start() override;
    void OnDestroy() override;

    // Draws the turn order for the configured seat count and arms the wheel for its first colour.
    // Does nothing once a turn order exists.
    void SetTurnTable();
    void InitializeGame(const SpawnPositions& data, DiceController* dice,
                        const PlayerList& playerList) override;
    // The displayed name (the panel's name label) of the first seat of `color`; empty without one.
    std::string GetNameOfPlayerByColor(TokenColors color) const;
    bool HasFinished(TokenColors color) const;

    void DiceRolled(const std::any& diceVal);
    void TurnOver();
    void TokenMoving();
    void TurnBonus();

  private:
    void InitializingEvents();
    void SpawnPiecesOnBoard();
    void PerformToss();
    // Puts the tokens, the turn, the bonus and the ranking of `matchToResume` in place.
    void CarryOn(const SavedMatch& saved);
    void DisplayTurn();
    void UpdatePlay();
    engine::Routine TurnOverSequence();
    void AdjustRankingTabel();
    // The last unfinished seat joins the ranking and GAME_END is raised; true when it did.
    bool EndGameIfOneSeatIsLeft();
    void PassTheTurn();
    // The first colour after `color` in the turn order whose seat has not finished.
    TokenColors NextPlayingColourAfter(TokenColors color) const;
    void ArmTheWheel(TokenColors firstColor);
    // The seat as kept in `players`, or an empty handle.
    const std::shared_ptr<Player>& FirstSeatOf(TokenColors color) const;
    int32_t SeatCount() const { return static_cast<int32_t>(TURN_TABLE.size()); }
};

}  // namespace game
