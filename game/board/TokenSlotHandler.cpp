#include "game/board/TokenSlotHandler.h"

#include <algorithm>
#include <string>

#include "game/board/TokenController.h"

namespace game {

int TokenSlotHandler::tokenCount() const {
    return static_cast<int>(TokenController::TokensBelow(gameObject()).size());
}

bool TokenSlotHandler::IsSquareBlock(TokenColors tokenColor) const {
    auto tokens = TokenController::TokensBelow(gameObject());
    auto opponents = std::count_if(tokens.begin(), tokens.end(), [tokenColor](auto* token) {
        return token->Color() != tokenColor;
    });
    return opponents > 1;
}

void TokenSlotHandler::Awake() {
    label = gameObject().GetComponentInChildren<CountLabel>(true);
    if (label) {
        label->gameObject().SetActive(false);
    }
}

void TokenSlotHandler::OnTransformChildrenChanged() {
    if (!label) {
        return;
    }
    int count = tokenCount();
    if (count > 1) {
        label->SetLabelText(std::to_string(count));
        // Drawn after the tokens, which arrive after it, so that they never cover it.
        label->gameObject().SetAsLastSibling();
    }
    label->gameObject().SetActive(count > 1);
}

}  // namespace game
