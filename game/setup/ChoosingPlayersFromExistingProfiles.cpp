/*
 * Keeps a table, parallel to AllButtons, of the profile behind each button. Awake sizes the table
 * and adds the listeners, each showing refills it, and a press looks its profile up there, copies
 * it into the seat's record, has the seat button redraw and closes the pop-up.
 */
#include "game/setup/ChoosingPlayersFromExistingProfiles.h"

#include <algorithm>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LabelBase.h"
#include "engine/core/Log.h"
#include "game/setup/ButtonWhichChoosesOneOfPlayersFromExistingProfiles.h"

namespace game {

namespace {
template <class T>
T* ComponentOfChild(const engine::GameObject& object, size_t childIndex) {
    // Gives null both when the child is missing and when it lacks the component, so callers can
    // skip that part of an entry.
    engine::GameObject* child = object.GetChild(childIndex);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}
}  // namespace

void ChoosingPlayersFromExistingProfiles::Awake() {
    // The table gets its size here and FillButton checks its index against AllButtons alone, so
    // the button list must not grow afterwards.
    profileOfButton_.assign(AllButtons.size(), nullptr);
    for (size_t i = 0; i < AllButtons.size(); ++i) {
        engine::Button* button =
            AllButtons[i] ? AllButtons[i]->GetComponent<engine::Button>() : nullptr;
        if (button == nullptr) {
            continue;
        }
        // The listener keeps the button's index, not a profile, so it stays right when a refill
        // puts another profile on the button.
        button->onClick.AddListener([chooser = engine::Ref(this), i] {
            if (chooser) {
                chooser->ChooseProfileOfButton(i);
            }
        });
    }
}

void ChoosingPlayersFromExistingProfiles::OnEnable() {
    FillButtons();
}

PlayerParameters* ChoosingPlayersFromExistingProfiles::ProfileOfButton(size_t index) const {
    return index < profileOfButton_.size() ? profileOfButton_[index] : nullptr;
}

void ChoosingPlayersFromExistingProfiles::FillButtons() {
    size_t b = 0;
    for (PlayerParameters* human : RealPlayers) {
        if (human->IsComplete()) {
            FillButton(b++, human);
        }
    }
    // The counter carries on from the people and also picks the bot, so people displace the first
    // bots. With 2 complete people and 4 bots, buttons 0 and 1 show the people, and buttons 2 and
    // 3 show Bots[2] and Bots[3]. With as many people as bots, no bot is offered.
    for (; b < Bots.size(); ++b) {
        FillButton(b, Bots[b]);
    }
}

void ChoosingPlayersFromExistingProfiles::FillButton(size_t index, PlayerParameters* profile) {
    // A missing button costs just its own entry: it is logged and the filling goes on with the
    // next profile.
    if (index >= AllButtons.size() || !AllButtons[index]) {
        engine::LogWarning("The chooser has no button " + std::to_string(index) + " for '" +
                               profile->ProfileName + "'",
                           this);
        return;
    }
    engine::GameObject& entry = *AllButtons[index];
    profileOfButton_[index] = profile;
    if (auto* picture = entry.GetComponent<engine::Image>()) {
        picture->sprite = profile->ProfileImage;
    }
    if (auto* name = ComponentOfChild<engine::LabelBase>(entry, 0)) {
        name->SetText(profile->ProfileName);
    }
    if (auto* icon = ComponentOfChild<engine::Image>(entry, 1)) {
        icon->sprite = profile->IsBot ? BotSprite : PlayerSprite;
    }
    if (auto* button = entry.GetComponent<engine::Button>()) {
        // Worked out on each fill, so a profile whose seat was emptied can be chosen again at the
        // next showing.
        button->SetInteractable(!IsSeated(*profile));
    }
}

bool ChoosingPlayersFromExistingProfiles::IsSeated(const PlayerParameters& profile) const {
    return std::any_of(
        ParticipantsOfTheGame.begin(), ParticipantsOfTheGame.end(),
        [&profile](const PlayerParameters* seat) { return HoldsProfile(*seat, profile); });
}

// A bot's name follows the language, so a seated bot may carry a name of an earlier run; its
// picture is its own. People are told apart by picture and name.
bool ChoosingPlayersFromExistingProfiles::HoldsProfile(const PlayerParameters& seat,
                                                       const PlayerParameters& profile) {
    // An empty seat has no picture and so matches no profile, even one that has no picture either.
    if (seat.ProfileImage.empty() || seat.ProfileImage != profile.ProfileImage) {
        return false;
    }
    // Two bots with the same picture match whatever their names are; two people with the same
    // picture but different names do not.
    return (seat.IsBot && profile.IsBot) || seat.ProfileName == profile.ProfileName;
}

void ChoosingPlayersFromExistingProfiles::ChooseProfileOfButton(size_t index) {
    PlayerParameters* profile = ProfileOfButton(index);
    // A button that was never filled, or a chooser with no seat set, ignores the press and stays
    // open.
    if (profile == nullptr || FileForSavingChosenProfile == nullptr) {
        return;
    }
    // The copy comes before the redraw, because ShowChosenPlayer reads the seat's record.
    FileForSavingChosenProfile->CopyFrom(*profile);
    if (ButtonWhichChoosesOneOfPlayersFromExistingProfiles) {
        ButtonWhichChoosesOneOfPlayersFromExistingProfiles->ShowChosenPlayer();
    }
    gameObject().SetActive(false);
}

}  // namespace game
