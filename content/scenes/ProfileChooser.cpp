/*
 * Builds a pop-up of four choices in a two-by-two grid and wires them to a single component on the
 * pop-up's root. That component gets the bot and human profiles to offer, the seat records and the
 * two kind icons before the buttons are made, then collects each button in turn. The choices start
 * without a picture or name.
 */
#include "content/scenes/ProfileChooser.h"

#include <array>
#include <string>
#include "content/kit/UiKit.h"
#include "content/profiles/Profiles.h"
#include "content/scenes/SeatPanel.h"

namespace content {

using engine::GameObject;
using engine::Vec2;

ProfileChooser BuildProfileChooser(const Look& look) {
    constexpr Vec2 kPanelSize{920.0f, 1100.0f};
    ProfileChooser chooser;
    chooser.popUp = MakeTitledPopUp(look, "ChoosingPlayersPanel", kPanelSize, "ChooseAPlayerText",
                                    "Choose a player");
    GameObject& panel = *chooser.popUp.panel;

    auto* choosing = chooser.popUp.root->AddComponent<game::ChoosingPlayersFromExistingProfiles>();
    choosing->PlayerSprite = engine::Sprite::Load(kHumanIcon);
    choosing->BotSprite = engine::Sprite::Load(kBotIcon);
    choosing->Bots = BotProfiles();
    choosing->RealPlayers = HumanProfiles();
    choosing->ParticipantsOfTheGame.assign(SeatRecords().begin(), SeatRecords().end());
    // Centres are 420 apart across the panel, so names 380 wide leave 40 between the two columns.
    constexpr std::array<Vec2, 4> kPlaces = {
        {{-210.0f, 170.0f}, {210.0f, 170.0f}, {-210.0f, -250.0f}, {210.0f, -250.0f}}};
    for (size_t i = 0; i < kPlaces.size(); ++i) {
        std::string name = "Choice" + std::to_string(i + 1);
        engine::Button* entry =
            MakeIconButton(look, panel, name, "", InReadingDirection(kPlaces[i]), {240.0f, 240.0f});
        GameObject& object = entry->gameObject();
        MakeLabel(object, name + "Name", "", {0.0f, -160.0f}, {380.0f, 60.0f}, font::kBody)->wrap =
            false;
        MakeImage(object, "Icon", "", InReadingDirection({90.0f, -90.0f}), {80.0f, 80.0f})
            ->raycastTarget = false;
        // The list order follows `kPlaces`: Choice1 and Choice2 form the upper row, Choice3 and
        // Choice4 the lower.
        choosing->AllButtons.emplace_back(&object);
    }
    chooser.chooser = choosing;
    return chooser;
}

}  // namespace content
