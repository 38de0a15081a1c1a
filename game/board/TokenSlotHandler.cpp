/*
 * Caches the tokens found below this object and answers how many rest here and whether they block.
 * The cache is rebuilt on waking and whenever the children change; only the latter can show the
 * label. Between rebuilds, a destroyed token stays in the list as an empty reference, which the
 * queries skip.
 */
#include "game/board/TokenSlotHandler.h"

#include <algorithm>
#include <string>

#include "game/board/TokenController.h"

namespace game {

int TokenSlotHandler::tokenCount() const {
    return static_cast<int>(std::count_if(
        tokens_.begin(), tokens_.end(), [](const auto& token) { return token.get() != nullptr; }));
}

bool TokenSlotHandler::IsSquareBlock(TokenColors tokenColor) const {
    int opponents = 0;
    for (const engine::Ref<TokenController>& token : tokens_) {
        if (const TokenController* resting = token.get();
            resting != nullptr && resting->Color() != tokenColor) {
            ++opponents;
        }
    }
    // Opponents of different colours add up: two lone tokens of two other colours give 2 and
    // block, while a single one does not.
    return opponents > 1;
}

void TokenSlotHandler::RefreshTokens() {
    tokens_.clear();
    for (TokenController* token : TokenController::TokensBelow(gameObject())) {
        tokens_.emplace_back(token);
    }
}

void TokenSlotHandler::Awake() {
    label = gameObject().GetComponentInChildren<CountLabel>(true);
    if (label) {
        label->gameObject().SetActive(false);
    }
    RefreshTokens();
}

void TokenSlotHandler::OnTransformChildrenChanged() {
    RefreshTokens();
    if (!label) {
        return;
    }
    int count = static_cast<int>(tokens_.size());
    if (count > 1) {
        label->SetLabelText(std::to_string(count));
        // Drawn after the tokens, which arrive after it, so that they never cover it.
        label->gameObject().SetAsLastSibling();
    }
    label->gameObject().SetActive(count > 1);
}

}  // namespace game
