#include "game/presentation/LandingMarks.h"

#include <algorithm>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/core/World.h"
#include "game/board/Square.h"
#include "game/board/TokenController.h"
#include "game/core/SinglePlayerOfflineController.h"

namespace game {

void LandingMarks::Start() {
    controller_ = engine::FindObjectOfType<SinglePlayerOfflineController>();
    if (controller_) {
        controller_->TurnShown.AddListener(this, &LandingMarks::FollowTurn);
    }
}

void LandingMarks::Update() {
    std::vector<TokenController*> tokens = TokensToChooseFrom();
    if (tokens.empty()) {
        Clear();
        // Only a person chooses: until the turn passes to one there is nothing to look at.
        if (!PersonOnTurn()) {
            SetPhasesIdle(kUpdatePhase, true);
        }
    } else if (marks_.empty()) {
        Show(tokens);
    }
}

void LandingMarks::OnDestroy() {
    if (controller_) {
        controller_->TurnShown.RemoveListener(this, &LandingMarks::FollowTurn);
    }
}

void LandingMarks::FollowTurn() {
    if (PersonOnTurn() != nullptr || !marks_.empty()) {
        SetPhasesIdle(kUpdatePhase, false);
    }
}

Player* LandingMarks::PersonOnTurn() const {
    // A plain pointer: asked every frame, a copied handle would cost a count up and down.
    Player* seat = controller_ ? controller_->TurnOf.get() : nullptr;
    return seat != nullptr && !seat->IsBot() ? seat : nullptr;
}

void LandingMarks::OnDisable() {
    Clear();
}

std::vector<TokenController*> LandingMarks::TokensToChooseFrom() const {
    std::vector<TokenController*> tokens;
    Player* seat = PersonOnTurn();
    if (seat == nullptr) {
        return tokens;
    }
    for (const auto& token : seat->tokens) {
        if (token && token->CanMove) {
            tokens.push_back(token.get());
        }
    }
    // One movable token moves by itself; there is nothing to choose.
    if (tokens.size() < 2) {
        tokens.clear();
    }
    return tokens;
}

void LandingMarks::Show(const std::vector<TokenController*>& tokens) {
    std::vector<Square*> marked;
    for (TokenController* token : tokens) {
        Square* square = token->LandingSquare();
        // Tokens sharing a square land together and are the same choice: one mark for them.
        if (square == nullptr || std::find(marked.begin(), marked.end(), square) != marked.end()) {
            continue;
        }
        marked.push_back(square);
        engine::GameObject* mark = markTemplate.Instantiate(&square->gameObject());
        // First among the square's children: drawn over the square, under any token on it.
        mark->SetAsFirstSibling();
        if (auto* ring = mark->GetComponent<engine::Image>()) {
            ring->color = ColourOf(*token);
        }
        if (auto* button = mark->GetComponent<engine::Button>()) {
            button->onClick.AddListener([moved = engine::Ref<TokenController>(token)] {
                if (moved) {
                    moved->OnClicked();
                }
            });
        }
        marks_.emplace_back(mark);
    }
}

void LandingMarks::Clear() {
    for (const auto& mark : marks_) {
        if (mark) {
            engine::Destroy(mark.get());
        }
    }
    marks_.clear();
}

engine::Color LandingMarks::ColourOf(const TokenController& token) const {
    for (const PlayerRealColor& entry : colors) {
        if (entry.tokenColor == token.Color()) {
            return entry.color;
        }
    }
    return engine::Color::White();
}

}  // namespace game
