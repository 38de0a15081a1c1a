/*
 * OpenFor remembers the record with its picture and name, points the parts of the editor at it and
 * swaps the panels. CarryEditsIntoSeats later finds the seats that still hold the remembered
 * picture and name and copies the edited record into them. Seats keep no link to their profile, so
 * these two values are the only way to recognise them.
 */
#include "game/setup/OpeningProfileEditor.h"

namespace game {

void OpeningProfileEditor::OpenFor(PlayerParameters* profile) {
    if (profile == nullptr) {
        return;
    }
    edited_ = profile;
    // Taken before editing starts, because the editor's name input writes straight into the
    // record.
    pictureWhenOpened_ = profile->ProfileImage;
    nameWhenOpened_ = profile->ProfileName;
    PointEditorAt(profile);
    if (PlayerSelectionPanel) {
        PlayerSelectionPanel->SetActive(false);
    }
    if (PlayerSettingsPanel) {
        PlayerSettingsPanel->SetActive(true);
    }
    if (DisplayOfEditedPlayer) {
        // A display that was already enabled gets no new OnEnable from the panel swap, so it is
        // refreshed by hand, after it points at the new record.
        DisplayOfEditedPlayer->ShowRealData();
    }
}

void OpeningProfileEditor::PointEditorAt(PlayerParameters* profile) {
    if (SettingsOfPlayer) {
        SettingsOfPlayer->PlayerWhichIsSetNow = profile;
    }
    if (ChoosingAvatar) {
        ChoosingAvatar->PlayerWhichIsSetNow = profile;
        ChoosingAvatar->DisplayingSpriteAndNameOfPlayerWhichIsEditedNow = DisplayOfEditedPlayer;
    }
    if (DisplayOfEditedPlayer) {
        DisplayOfEditedPlayer->DataAboutPlayerToBeDisplayed = profile;
    }
    if (NameInput) {
        NameInput->PlayerWhichIsEditedWIthThisInputField = profile;
    }
    if (PlayerAndBotButtons) {
        PlayerAndBotButtons->CopyDataFromProfile(profile);
    }
}

void OpeningProfileEditor::CarryEditsIntoSeats() {
    // An erased profile leaves its seats as they are: they hold copies of their own.
    if (edited_ == nullptr || !edited_->IsComplete() || pictureWhenOpened_.empty()) {
        return;
    }
    for (PlayerParameters* seat : Seats) {
        // Both have to match: a seat with the same picture under another name keeps its data.
        if (seat->ProfileImage == pictureWhenOpened_ && seat->ProfileName == nameWhenOpened_) {
            seat->CopyFrom(*edited_);
        }
    }
}

}  // namespace game
