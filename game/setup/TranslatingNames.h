#pragma once

#include <string>
#include <vector>

#include "engine/canvas/Sprite.h"
#include "engine/core/Component.h"
#include "game/setup/PlayerParameters.h"

namespace game {

// Puts the bot profiles' and seated bots' names into the current language when the menu starts,
// then reopens the selection panel so that its seats show the translated names. The translated
// names stay in the records and are saved with them.
class TranslatingNames : public engine::Component {
  public:
    static constexpr float kReopeningDelaySeconds = 0.1f;

    // Seats: bots whose name key follows from their picture where it has one, other bots whose
    // current name is a localisation key.
    std::vector<PlayerParameters*> ProfilesWhichShouldBeTranslatedFromCurrentNames;
    // Bots whose name key follows from their picture: a stored translation may be in another
    // language, the picture is not.
    std::vector<PlayerParameters*>
        ProfilesWhichShouldBeTranslatedFromSpecificNamesWhichDependOnProfileImage;
    std::vector<engine::Sprite> PossibleProfileImages;
    std::vector<std::string> NamesForAppropriateProfileImages;  // same length as the pictures

    void Start() override;

  private:
    void TranslateCurrentNames() const;
    void TranslateNamesByPicture() const;
    // The name key of the record's picture; none for a picture without one.
    const std::string* FindNameKeyOfPicture(const PlayerParameters& record) const;
    const std::string& NameKeyOfPicture(const PlayerParameters& record) const;
    void ReopenSelectionPanel();
};

}  // namespace game
