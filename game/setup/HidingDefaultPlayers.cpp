/*
 * Checks once, at Start, whether the own image shows one of the default pictures, and if so
 * switches off the object two levels up. The number of bots has to be set by then, as later
 * changes are not noticed.
 */
#include "game/setup/HidingDefaultPlayers.h"

#include "engine/canvas/Image.h"
#include "game/core/GameConfig.h"

namespace game {

void HidingDefaultPlayers::Start() {
    if (GameConfig::NumberOfBots != 0) {
        return;
    }
    const auto* image = GetComponent<engine::Image>();
    engine::GameObject* parent = gameObject().parent();
    engine::GameObject* entry = parent != nullptr ? parent->parent() : nullptr;
    if (image == nullptr || entry == nullptr) {
        return;
    }
    for (const engine::Sprite& picture : SpritesOfDefaultPlayer) {
        if (image->sprite == picture) {
            entry->SetActive(false);
        }
    }
}

}  // namespace game
