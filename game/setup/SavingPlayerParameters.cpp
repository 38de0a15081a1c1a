/*
 * Moves player records to and from the settings store, a record taking three keys that start with
 * its recordName. Start loads them when the marker key exists; otherwise it sets the marker and
 * translates the authored names in memory, which reach the store with the next save. Two records
 * with the same recordName would overwrite each other, and the list must hold no null pointers.
 */
#include "game/setup/SavingPlayerParameters.h"

#include "engine/io/SettingsStore.h"
#include "game/localisation/Localisation.h"

namespace game {

namespace {
engine::SettingsStore& Store() {
    return engine::SettingsStore::Instance();
}
}  // namespace

std::string SavingPlayerParameters::SpriteToString(const engine::Sprite& picture) {
    return picture.empty() ? "null" : picture.name();
}

// The text "null" gets no special case: it is looked up like any other name. Without a register
// the result is an empty picture.
engine::Sprite SavingPlayerParameters::StringToSprite(const std::string& text) const {
    return GettingSpriteByNameIfItIsInRegister
               ? GettingSpriteByNameIfItIsInRegister->GetSpriteByNameOrReturnNullIfNotFound(text)
               : engine::Sprite{};
}

// A record named Seat2, for example, is stored under Seat2_ProfileImage, Seat2_ProfileName and
// Seat2_IsBot. IsSmartBot is not stored.
void SavingPlayerParameters::SaveOneProfile(const PlayerParameters& record) const {
    const std::string& name = record.recordName();
    Store().SetString(name + "_ProfileImage", SpriteToString(record.ProfileImage));
    Store().SetString(name + "_ProfileName", record.ProfileName);
    Store().SetInt(name + "_IsBot", record.IsBot ? 1 : 0);
}

// Overwrites picture, name and bot flag, so a name translated before loading is lost. Any stored
// flag other than 1 reads as a person.
void SavingPlayerParameters::LoadOneProfile(PlayerParameters& record) const {
    const std::string& name = record.recordName();
    record.ProfileImage = StringToSprite(Store().GetString(name + "_ProfileImage"));
    record.ProfileName = Store().GetString(name + "_ProfileName");
    record.IsBot = Store().GetInt(name + "_IsBot") == 1;
}

void SavingPlayerParameters::SavePlayerParameters() const {
    for (const PlayerParameters* record : ProfilesToBeSaved) {
        SaveOneProfile(*record);
    }
}

void SavingPlayerParameters::LoadPlayerParameters() const {
    for (PlayerParameters* record : ProfilesToBeSaved) {
        LoadOneProfile(*record);
    }
}

void SavingPlayerParameters::Start() {
    // Only the presence of the key counts, not its value.
    if (Store().HasKey(KeyForStoredSettings)) {
        LoadPlayerParameters();
    } else {
        Store().SetInt(KeyForStoredSettings, 1);
        TranslateAuthoredNamesOfPeople();
    }
}

// The authored first-run names of people are keys, so that a fresh install shows them in its
// language; once stored they are the player's own. Bot names are translated wherever the menu
// starts.
void SavingPlayerParameters::TranslateAuthoredNamesOfPeople() const {
    for (PlayerParameters* record : ProfilesToBeSaved) {
        if (!record->IsBot && !record->ProfileName.empty()) {
            record->ProfileName = Localisation::GetString(record->ProfileName, this);
        }
    }
}

void SavingPlayerParameters::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus) {
        SavePlayerParameters();
    }
}

}  // namespace game
