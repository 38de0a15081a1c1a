#include "game/setup/TranslatingNames.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/localisation/Localisation.h"

namespace game {

namespace {
bool IsBotWithPicture(const PlayerParameters& record) {
    return record.IsBot && !record.ProfileImage.empty();
}
}  // namespace

void TranslatingNames::Start() {
    if (PossibleProfileImages.size() != NamesForAppropriateProfileImages.size()) {
        engine::LogError(
            "Size of the lists with possible profile images and appropriate names "
            "must be equal",
            this);
        return;
    }
    try {
        TranslateCurrentNames();
        TranslateNamesByPicture();
        Invoke([this] { ReopenSelectionPanel(); }, kReopeningDelaySeconds);
    } catch (const std::exception& failure) {
        engine::Log(failure.what(), this);
    }
}

void TranslatingNames::TranslateCurrentNames() const {
    for (PlayerParameters* record : ProfilesWhichShouldBeTranslatedFromCurrentNames) {
        if (IsBotWithPicture(*record)) {
            record->ProfileName = Localisation::GetString(record->ProfileName, this);
        }
    }
}

void TranslatingNames::TranslateNamesByPicture() const {
    for (PlayerParameters* record :
         ProfilesWhichShouldBeTranslatedFromSpecificNamesWhichDependOnProfileImage) {
        if (IsBotWithPicture(*record)) {
            record->ProfileName = Localisation::GetString(NameKeyOfPicture(*record), this);
        }
    }
}

const std::string& TranslatingNames::NameKeyOfPicture(const PlayerParameters& record) const {
    auto found =
        std::find(PossibleProfileImages.begin(), PossibleProfileImages.end(), record.ProfileImage);
    if (found == PossibleProfileImages.end()) {
        throw std::out_of_range("No name key for the picture '" + record.ProfileImage.name() +
                                "' of the bot profile '" + record.recordName() + "'");
    }
    return NamesForAppropriateProfileImages[static_cast<size_t>(found -
                                                                PossibleProfileImages.begin())];
}

void TranslatingNames::ReopenSelectionPanel() {
    if (engine::GameObject* panel = engine::Find("PlayerSelectionPanel")) {
        panel->SetActive(false);
        panel->SetActive(true);
    }
}

}  // namespace game
