/*
 * Builds seat panels for the presentation tests without loading a scene. BuildSeatPanel creates
 * numbered children so that the PanelLayout indexes resolve, then attaches a PlayerHUD and wires
 * its fields to them. FillSeat writes through those same fields, so it needs a panel whose avatar,
 * name label and icon are already wired.
 */
#pragma once

#include <string>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Sprite.h"
#include "engine/core/GameObject.h"
#include "game/presentation/PanelLayout.h"
#include "game/presentation/PlayerHUD.h"

namespace presentation_test {

// Shared constants let a test compare the sprite in a panel with the very value that was put
// there.
inline const engine::Sprite kPlaceholder{"placeholder_avatar", {128, 128}};
inline const engine::Sprite kHumanIcon{"human_icon", {64, 64}};
inline const engine::Sprite kBotIcon{"bot_icon", {64, 64}};

inline engine::Sprite Avatar(const std::string& name) {
    return engine::Sprite(name, {128, 128});
}

// A seat panel "Player_HUD (seat)" laid out as the match screen's panels are, showing the
// placeholder until a seat is copied into it.
inline game::PlayerHUD* BuildSeatPanel(engine::GameObject* parent, int seat) {
    using game::PanelLayout;
    engine::GameObject* panel =
        engine::GameObject::Create("Player_HUD (" + std::to_string(seat) + ")", parent);
    // Children are fetched by index, so the loop includes its upper bound: it makes kThrowButton +
    // 1 children, and kThrowButton itself is a valid index.
    for (size_t i = 0; i <= PanelLayout::kThrowButton; ++i) {
        engine::GameObject::Create("Part " + std::to_string(i), panel);
    }
    engine::GameObject* profile = panel->GetChild(PanelLayout::kProfileGroup);
    // The same holds inside the profile group, where the icon's index is the last one created.
    for (size_t i = 0; i <= PanelLayout::kHumanOrBotIconInProfileGroup; ++i) {
        engine::GameObject::Create("Profile part " + std::to_string(i), profile);
    }
    auto* hud = panel->AddComponent<game::PlayerHUD>();
    hud->turnIndicator = panel->GetChild(PanelLayout::kTurnIndicator);
    hud->dicePanel = panel->GetChild(PanelLayout::kDicePanel);
    hud->playerImage =
        profile->GetChild(PanelLayout::kAvatarInProfileGroup)->AddComponent<engine::Image>();
    hud->playerImage->sprite = kPlaceholder;
    hud->playerNameLabel =
        profile->GetChild(PanelLayout::kNameLabelInProfileGroup)->AddComponent<engine::Label>();
    hud->imageWhichShowsIsItRealPlayerOrBot =
        profile->GetChild(PanelLayout::kHumanOrBotIconInProfileGroup)
            ->AddComponent<engine::Image>();
    return hud;
}

// What the seat copying writes into a panel.
inline void FillSeat(game::PlayerHUD& hud, const std::string& name, bool isBot) {
    hud.playerImage->sprite = Avatar(name + "_avatar");
    hud.playerNameLabel->SetText(name);
    // The icon alone tells bot from human; the name and avatar are built the same way for both.
    hud.imageWhichShowsIsItRealPlayerOrBot->sprite = isBot ? kBotIcon : kHumanIcon;
}

}  // namespace presentation_test
