#pragma once

#include <string>
#include <vector>

#include "GameFixture.h"
#include "content/profiles/Seating.h"
#include "game/core/GameConfig.h"

namespace game {
class Player;
class SinglePlayerOfflineController;
class Square;
class TokenController;
}  // namespace game

namespace testing_support {

// The real game scene with the seats a test asks for. Human seats wait for their throws, so a
// test can hand the turn controller die values of its choice and set tokens where it wants them.
class MatchSceneFixture : public GameFixture {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Seats the match, loads the game scene and runs its first frame. `names`, when given, are
    // the names of the first seats instead of their records' own.
    void LoadGameScene(const std::vector<content::SeatKind>& seats,
                       const std::vector<std::string>& names = {});
    // Loads the game scene over the seat records and counts as they stand.
    void LoadGameSceneAsSeated();
    // Taps Play and runs until the wheel has rested and the board holds the tokens.
    void StartTheMatch();

    game::SinglePlayerOfflineController& Controller() const;
    game::Player& SeatOf(game::TokenColors color) const;
    game::Player& SeatOnTurn() const;
    game::TokenController& TokenOf(game::TokenColors color, int index) const;
    static game::Square& SquareNamed(const std::string& name);
    // "Track n" counted from the colour's start square; "RedHome", "RedColumn 5" and so on.
    static std::string TrackAfterStart(game::TokenColors color, int steps);
    static std::string HomeOf(game::TokenColors color);
    static std::string ColumnOf(game::TokenColors color, int square);
    // Sets a token at rest on a square, as if it had moved there.
    void PutToken(game::TokenColors color, int index, const std::string& square) const;
    // The die's value reaching the turn controller.
    static void Throw(int value);
    // Runs until the turn controller has decided `count` more turns; true if it did in time.
    bool RunUntilTurnsDecided(size_t count, double limitSeconds = 10.0);
    std::string CommentOnTheStripe() const;

    std::vector<game::TokenColors> decidedTurns;
};

}  // namespace testing_support
