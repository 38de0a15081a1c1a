#include "game/core/Player.h"

#include "engine/core/Random.h"
#include "game/board/TokenController.h"
#include "game/core/EventManager.h"
#include "game/core/SmartBotChoice.h"
#include "game/presentation/PanelLayout.h"
#include "game/presentation/PlayerHUD.h"

namespace game {

// Each handle is read once: every seat's display is switched at every turn.
void Player::ToggleTurn(bool status) {
    PlayerHUD* hud = playerHUD.get();
    if (hud == nullptr) {
        return;
    }
    if (engine::GameObject* indicator = hud->turnIndicator.get()) {
        indicator->SetActive(status);
    }
    if (engine::GameObject* dicePanel = hud->dicePanel.get()) {
        dicePanel->SetActive(status);
    }
    if (!status) {
        HideThrowControls(hud->gameObject());
    }
}

// The die switches the throw ring of the panel it sits in and the dice panel shows the throw
// button; neither reaches a panel the die has left, so a seat losing the turn puts both away.
void Player::HideThrowControls(engine::GameObject& panel) {
    for (size_t index : {PanelLayout::kThrowControl, PanelLayout::kThrowButton}) {
        if (index < panel.childCount()) {
            panel.GetChild(index)->SetActive(false);
        }
    }
}

void Player::EnableHUDPanel() {
    if (playerHUD) {
        playerHUD->gameObject().SetActive(true);
    }
}

void Player::SetBot(int32_t /*botIndex*/) {
    isBot_ = true;
}

void Player::SetSmartBot() {
    SetBot(0);
    isSmartBot_ = true;
}

void Player::SetName(const std::string& /*nameStr*/) {}

void Player::SetPlayerImage(const engine::Sprite& /*icon*/) {}

void Player::AddPieceToPlayer(TokenController* p) {
    // The bot flag is copied now, so SetBot or SetSmartBot must run before the tokens are added.
    p->SetIsBotToken(isBot_);
    tokens.emplace_back(p);
}

void Player::EvaluateMove(int32_t MoveValue) {
    std::vector<TokenController*> candidates = MarkMovableTokens(MoveValue);
    if (candidates.empty()) {
        if (EventManager* bus = EventManager::Instance()) {
            bus->TriggerEvent(EventTypes::TURN_OVER);
        }
        return;
    }
    if (isBot_) {
        BotChoice(candidates)->OnClicked();
    } else if (candidates.size() == 1) {
        candidates.front()->OnClicked();
    }
}

std::vector<TokenController*> Player::MarkMovableTokens(int32_t MoveValue) {
    std::vector<TokenController*> candidates;
    for (const auto& token : tokens) {
        // The loop does not stop at the first token that fits, because the call also marks the
        // token it asks.
        if (token && token->IsValidToMove(MoveValue)) {
            candidates.push_back(token.get());
        }
    }
    return candidates;
}

TokenController* Player::BotChoice(const std::vector<TokenController*>& candidates) const {
    if (candidates.size() == 1) {
        return candidates.front();
    }
    if (isSmartBot_) {
        return SmartBotChoice::Choose(candidates);
    }
    // Range must leave out its upper bound: three candidates give Range(0, 3) and indices 0 to 2.
    // An empty list does not get here, as EvaluateMove returns first.
    return candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
}

}  // namespace game
