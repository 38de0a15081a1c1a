/*
 * Renames bots in two passes over separate lists of records, then schedules the reopening of the
 * panel. Pictures and name keys are parallel lists, matched by index. The first pass falls back to
 * the current name when a picture has no key; the second treats that as an error. Neither list of
 * records may hold null pointers.
 */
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
    // The lookup uses a picture's index in the list of keys, so unequal lengths could read past
    // its end.
    if (PossibleProfileImages.size() != NamesForAppropriateProfileImages.size()) {
        engine::LogError(
            "Size of the lists with possible profile images and appropriate names "
            "must be equal",
            this);
        return;
    }
    // A picture without a key in the second pass ends the work: later records keep their names and
    // the panel is not reopened, while names already translated stay.
    try {
        TranslateCurrentNames();
        TranslateNamesByPicture();
        Invoke([this] { ReopenSelectionPanel(); }, kReopeningDelaySeconds);
    } catch (const std::exception& failure) {
        engine::Log(failure.what(), this);
    }
}

// A name translated in an earlier run is no key in another language, so a bot whose picture has
// a name key takes its name from the picture; only other bots are translated from their names.
void TranslatingNames::TranslateCurrentNames() const {
    for (PlayerParameters* record : ProfilesWhichShouldBeTranslatedFromCurrentNames) {
        // People keep the name they typed, and a bot without a picture is left alone as well.
        if (!IsBotWithPicture(*record)) {
            continue;
        }
        const std::string* key = FindNameKeyOfPicture(*record);
        record->ProfileName = Localisation::GetString(key ? *key : record->ProfileName, this);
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

// The first equal picture wins if one is listed twice. The pointer leads into the list of keys and
// holds only while that list is unchanged.
const std::string* TranslatingNames::FindNameKeyOfPicture(const PlayerParameters& record) const {
    auto found =
        std::find(PossibleProfileImages.begin(), PossibleProfileImages.end(), record.ProfileImage);
    if (found == PossibleProfileImages.end()) {
        return nullptr;
    }
    return &NamesForAppropriateProfileImages[static_cast<size_t>(found -
                                                                 PossibleProfileImages.begin())];
}

// For callers that need a key: where FindNameKeyOfPicture returns null, this throws, and Start
// logs the message with the picture and the record.
const std::string& TranslatingNames::NameKeyOfPicture(const PlayerParameters& record) const {
    const std::string* key = FindNameKeyOfPicture(record);
    if (key == nullptr) {
        throw std::out_of_range("No name key for the picture '" + record.ProfileImage.name() +
                                "' of the bot profile '" + record.recordName() + "'");
    }
    return *key;
}

void TranslatingNames::ReopenSelectionPanel() {
    if (engine::GameObject* panel = engine::Find("PlayerSelectionPanel")) {
        // Switching off first makes the panel go through a fresh activation; it is left active.
        panel->SetActive(false);
        panel->SetActive(true);
    }
}

}  // namespace game
