#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/GameConfig.h"

namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace game {

class PlayerHUD;
class TokenController;

// One seat of the match: its colour, its panel, whether the program plays it and its tokens.
// Given a die value it marks the movable tokens and starts a move (a bot always, a human with
// one choice), waits for a human's touch, or gives up the turn when nothing can move.
class Player {
  public:
    TokenColors colorPlayer = TokenColors::RED;
    engine::Ref<PlayerHUD> playerHUD;
    std::vector<engine::Ref<TokenController>> tokens;

    bool IsBot() const { return isBot_; }
    // A bot that picks by priorities (the stronger kind) instead of uniformly.
    bool IsSmartBot() const { return isBot_ && isSmartBot_; }
    const std::string& PlayerName() const { return playerName_; }

    // Shows (true) or hides the panel's turn indicator and dice panel; hiding them also hides
    // the panel's throw ring and throw button.
    void ToggleTurn(bool status);
    void EnableHUDPanel();
    // The index is not used: a seat is either a bot or not.
    void SetBot(int32_t botIndex);
    // Makes the seat the stronger kind of bot.
    void SetSmartBot();
    // The panel's name and picture are written by the seat copying; these do nothing.
    void SetName(const std::string& nameStr);
    void SetPlayerImage(const engine::Sprite& icon);
    // Gives the token the seat's bot flag and appends it.
    void AddPieceToPlayer(TokenController* p);
    std::vector<engine::Ref<TokenController>>& GetPieces() { return tokens; }
    void EvaluateMove(int32_t MoveValue);

  private:
    void HideThrowControls(engine::GameObject& panel);
    // The tokens that `MoveValue` lets move, each token asked and marked.
    std::vector<TokenController*> MarkMovableTokens(int32_t MoveValue);
    TokenController* BotChoice(const std::vector<TokenController*>& candidates) const;

    bool isBot_ = false;
    bool isSmartBot_ = false;
    std::string playerName_;
};

// Seats are shared by the entry component, the turn controller and the bot marking.
using PlayerList = std::vector<std::shared_ptr<Player>>;

}  // namespace game
