/*
 * Swaps the match canvases for the final one and fills its places from the seat panels.
 * ShowFinalCanvas switches the canvases, hands the panels out to the places and then raises Shown.
 * The winner's panel is found by its object name and goes first; the panels left over take the
 * remaining places in list order, and a place whose panel is inactive is hidden.
 */
#include "game/presentation/FinalAnimation.h"

#include <algorithm>

#include "engine/canvas/Image.h"
#include "engine/canvas/LabelBase.h"
#include "engine/core/Log.h"
#include "game/presentation/PanelLayout.h"

namespace game {

void FinalAnimation::ShowFinalCanvas(TokenColors ColorOfWinner) {
    if (IsFinalCanvasShowed) {
        return;
    }
    // Set before any work, so a listener of Shown that calls back in here returns at once.
    IsFinalCanvasShowed = true;
    SwapScreens();
    FillPlaces(ColorOfWinner);
    Shown.Invoke(ColorOfWinner);
}

void FinalAnimation::FillPlaces(TokenColors ColorOfWinner) {
    // Both lists are copies: the erasing below leaves the component's own fields intact.
    std::vector<engine::Ref<engine::GameObject>> places = FourPlacesForShowingPlayers;
    std::vector<engine::Ref<PlayerHUD>> panels = FourPlayerHUD;
    if (places.empty()) {
        return;
    }
    ShowWinner(places.front(), panels, ColorOfWinner);
    places.erase(places.begin());
    // With the winner gone from both lists, index 0 is the second place. If GREEN wins, RED,
    // YELLOW and BLUE fill places two to four. If no panel matched, four panels meet three places
    // and the last one is left out.
    for (size_t i = 0; i < panels.size() && i < places.size(); ++i) {
        if (places[i]) {
            FillPlaceOrHide(*places[i], panels[i]);
        }
    }
}

std::string FinalAnimation::ColorToNameOfPlayerHUD(TokenColors color) {
    switch (color) {
        case TokenColors::RED:
            return "Player_HUD (1)";
        case TokenColors::GREEN:
            return "Player_HUD (2)";
        case TokenColors::YELLOW:
            return "Player_HUD (3)";
        case TokenColors::BLUE:
            return "Player_HUD (4)";
    }
    return "";
}

void FinalAnimation::ShowDataAboutOnePlayer(engine::GameObject& placeForShowingPlayer,
                                            const PlayerHUD& playerData) {
    if (auto* image = placeForShowingPlayer.GetComponent<engine::Image>()) {
        // A panel without a picture clears the place's sprite, so nothing authored there shows
        // through.
        image->sprite = playerData.playerImage ? playerData.playerImage->sprite : engine::Sprite();
    }
    if (auto* label = PanelLayout::NameLabelOfPlace(placeForShowingPlayer)) {
        label->SetText(playerData.playerNameLabel ? playerData.playerNameLabel->text() : "");
    }
}

void FinalAnimation::SwapScreens() {
    for (const auto& layer : CanvasesWhichShouldBeHidden) {
        if (layer) {
            layer->SetActive(false);
        }
    }
    if (CanvasWhichShouldBeShowed) {
        CanvasWhichShouldBeShowed->SetActive(true);
    }
}

// Takes the winner's panel out of `panels`. With several panels of the winner's name the last
// one counts.
void FinalAnimation::ShowWinner(const engine::Ref<engine::GameObject>& firstPlace,
                                std::vector<engine::Ref<PlayerHUD>>& panels,
                                TokenColors ColorOfWinner) {
    const std::string name = ColorToNameOfPlayerHUD(ColorOfWinner);
    // Searching backwards makes the last match win; unset panels are skipped.
    auto last = std::find_if(panels.rbegin(), panels.rend(), [&name](const auto& panel) {
        return panel && panel->gameObject().name() == name;
    });
    if (last == panels.rend()) {
        engine::LogError("No seat panel is named \"" + name + "\"; the first place stays empty",
                         this);
        if (firstPlace) {
            firstPlace->SetActive(false);
        }
        return;
    }
    if (firstPlace) {
        // Must come before the erase below, which invalidates `last`.
        ShowDataAboutOnePlayer(*firstPlace, **last);
    }
    // A reverse iterator's base() lies one past its element: for a match at index 1, base() is
    // index 2 and prev brings it back to 1.
    panels.erase(std::prev(last.base()));
}

// A panel whose own object is inactive belongs to a colour that does not play. Its own flag is
// what counts: the layers above it have just been hidden.
void FinalAnimation::FillPlaceOrHide(engine::GameObject& place,
                                     const engine::Ref<PlayerHUD>& panel) {
    if (panel && panel->gameObject().activeSelf()) {
        ShowDataAboutOnePlayer(place, *panel);
    } else {
        place.SetActive(false);
    }
}

}  // namespace game
