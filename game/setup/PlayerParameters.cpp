/*
 * Copies everything except the record name, which prefixes the settings keys and so stays with its
 * own record.
 */
#include "game/setup/PlayerParameters.h"

namespace game {

void PlayerParameters::CopyFrom(const PlayerParameters& other) {
    ProfileImage = other.ProfileImage;
    ProfileName = other.ProfileName;
    IsBot = other.IsBot;
    IsSmartBot = other.IsSmartBot;
}

}  // namespace game
