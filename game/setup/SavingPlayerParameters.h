#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/setup/GettingSpriteByNameIfItIsInRegister.h"
#include "game/setup/PlayerParameters.h"

namespace game {

// Loads the profile and seat records from the settings store when the menu starts and writes
// them back on focus loss, on quit and when a match starts. On the first run it keeps the
// authored records, the people's names put into the current language.
class SavingPlayerParameters : public engine::Component {
  public:
    std::vector<PlayerParameters*> ProfilesToBeSaved;  // authored records, process-lifetime
    engine::Ref<game::GettingSpriteByNameIfItIsInRegister> GettingSpriteByNameIfItIsInRegister;
    std::string KeyForStoredSettings = "IsItTheFirstExecutingOfSavingProfiles";

    static std::string SpriteToString(const engine::Sprite& picture);
    engine::Sprite StringToSprite(const std::string& text) const;

    void SaveOneProfile(const PlayerParameters& record) const;
    void LoadOneProfile(PlayerParameters& record) const;
    void SavePlayerParameters() const;
    void LoadPlayerParameters() const;

    void Start() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override { SavePlayerParameters(); }

  private:
    void TranslateAuthoredNamesOfPeople() const;
};

}  // namespace game
