/*
 * On the first frame, turns the menu's seat records into what the panels show. Two filtered lists
 * are built, one of records in use and one of panels still free, and are then paired by position.
 * Each pair goes through one copying step, which relies on the checks made while the lists were
 * built.
 */
#include "game/core/SettingDataAbooutPlayersInTheGameScene.h"

#include <string>

#include "engine/canvas/Image.h"
#include "engine/core/Log.h"
#include "game/presentation/PanelLayout.h"
#include "game/presentation/PlayerHUD.h"
#include "game/setup/PlayerParameters.h"

namespace game {

void SettingDataAbooutPlayersInTheGameScene::Start() {
    std::vector<PlayerParameters*> records = NonEmptyRecords();
    std::vector<engine::GameObject*> panels = PanelsToFill();
    engine::Log(std::to_string(records.size()) + "; " + std::to_string(panels.size()), this);
    // Surplus records find no panel and are left out.
    for (size_t i = 0; i < records.size() && i < panels.size(); ++i) {
        CopyIntoPanel(*records[i], *panels[i]);
    }
}

// Gaps close up here: with only the first and third seats in use, their records fill the first two
// free panels.
std::vector<PlayerParameters*> SettingDataAbooutPlayersInTheGameScene::NonEmptyRecords() const {
    std::vector<PlayerParameters*> records;
    for (PlayerParameters* record : DataAboutFourPlayers) {
        if (record != nullptr && !record->IsEmpty()) {
            records.push_back(record);
        }
    }
    return records;
}

std::vector<engine::GameObject*> SettingDataAbooutPlayersInTheGameScene::PanelsToFill() const {
    std::vector<engine::GameObject*> panels;
    for (const auto& panel : FourPlayersHUD) {
        auto* hud = panel ? panel->GetComponent<PlayerHUD>() : nullptr;
        if (hud != nullptr && panel->activeInHierarchy() && hud->playerImage &&
            hud->playerImage->sprite == SpriteOfPlayer) {
            panels.push_back(panel.get());
        }
    }
    return panels;
}

// Expects a panel from PanelsToFill: the HUD and its picture are used unchecked, while the name
// label and the icon may be absent.
void SettingDataAbooutPlayersInTheGameScene::CopyIntoPanel(const PlayerParameters& record,
                                                           engine::GameObject& panel) const {
    auto* hud = panel.GetComponent<PlayerHUD>();
    hud->playerImage->sprite = record.ProfileImage;
    hud->playerImage->color = engine::Color::White();
    if (hud->playerNameLabel) {
        hud->playerNameLabel->SetText(record.ProfileName);
    }
    if (engine::Image* icon = PanelLayout::HumanOrBotIcon(panel)) {
        // SettingBots compares this icon with its own sprites to recognise bots, so both
        // components need the same pictures.
        icon->sprite = !record.IsBot                                ? PlayerIcon
                       : record.IsSmartBot && !SmartBotIcon.empty() ? SmartBotIcon
                                                                    : BotIcon;
    }
}

}  // namespace game
