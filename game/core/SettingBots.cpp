/*
 * The picture already shown in a seat's panel decides who plays it, so the panels must be filled
 * first; a seat showing neither icon is left as it was.
 */
#include "game/core/SettingBots.h"

#include "engine/canvas/Image.h"
#include "game/presentation/PanelLayout.h"
#include "game/presentation/PlayerHUD.h"

namespace game {

void SettingBots::SetBots() {
    for (const auto& seat : players) {
        if (!seat || !seat->playerHUD) {
            continue;
        }
        engine::Image* icon = PanelLayout::HumanOrBotIcon(seat->playerHUD->gameObject());
        if (icon == nullptr) {
            continue;
        }
        if (icon->sprite == BotIcon) {
            seat->SetBot(0);
        } else if (!SmartBotIcon.empty() && icon->sprite == SmartBotIcon) {
            seat->SetSmartBot();
        }
    }
}

}  // namespace game
