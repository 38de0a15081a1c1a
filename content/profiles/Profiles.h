#pragma once

#include <array>
#include <vector>

#include "game/setup/PlayerParameters.h"
#include "game/setup/StoringRegisterOfSpritesForSaving.h"

// The authored profile records. Each exists once for the whole process and is shared by
// reference between the menu and the game scene; record names prefix their settings keys and
// never change once shipped.
namespace content {

constexpr int kHumanProfileCount = 4;
constexpr int kSeatCount = 4;

// The profiles the user fills in and edits; the first one is ready to play on a first run.
const std::vector<game::PlayerParameters*>& HumanProfiles();
// The bot profiles that come with the game; their names are localisation keys.
const std::vector<game::PlayerParameters*>& BotProfiles();
// The four seats of the next match in seat order RED, GREEN, YELLOW, BLUE. A first run starts
// with one human and one bot seated.
const std::array<game::PlayerParameters*, kSeatCount>& SeatRecords();
// Every record that survives a restart, in the order they are loaded and saved.
std::vector<game::PlayerParameters*> PersistedRecords();
// Every avatar a stored record may name.
game::StoringRegisterOfSpritesForSaving& PictureRegister();
// The avatars offered by the profile editor, in grid order.
std::vector<engine::Sprite> AvatarChoices();

// Puts every record back to its authored first-run values (tests and batch tools).
void RestoreAuthoredProfiles();

}  // namespace content
