/*
 * Builds a titled pop-up and fills its panel with one button for each picture from AvatarChoices.
 * Each button's object is also listed, in the same order, in the ChoosingAvatar component on the
 * pop-up's root.
 */
#include "content/scenes/AvatarGrid.h"

#include <string>
#include <vector>
#include "content/kit/UiKit.h"
#include "content/profiles/Profiles.h"

namespace content {

using engine::GameObject;
using engine::Vec2;

AvatarGrid BuildAvatarGrid(const Look& look) {
    constexpr Vec2 kPanelSize{960.0f, 1200.0f};
    AvatarGrid grid;
    grid.popUp = MakeTitledPopUp(look, "SelectingAvatarPanel", kPanelSize, "AvatarGridTitleText",
                                 "Choose an avatar");
    GameObject& panel = *grid.popUp.panel;
    grid.choosing = grid.popUp.root->AddComponent<game::ChoosingAvatar>();
    std::vector<engine::Sprite> avatars = AvatarChoices();
    constexpr int kColumns = 4;
    for (size_t i = 0; i < avatars.size(); ++i) {
        // Four to a row, filled from the top down: i = 5 is column 1, row 1, at {-110, 50}.
        // Reading right to left, its x becomes 110.
        float column = static_cast<float>(static_cast<int>(i) % kColumns);
        float row = static_cast<float>(static_cast<int>(i) / kColumns);
        engine::Button* entry =
            MakeIconButton(look, panel, "Avatar" + std::to_string(i + 1), "",
                           InReadingDirection({-330.0f + 220.0f * column, 270.0f - 220.0f * row}),
                           {190.0f, 190.0f});
        entry->gameObject().GetComponent<engine::Image>()->sprite = avatars[i];
        grid.choosing->ButtonsWithPossibleAvatars.emplace_back(&entry->gameObject());
    }
    return grid;
}

}  // namespace content
