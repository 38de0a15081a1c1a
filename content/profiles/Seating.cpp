#include "content/profiles/Seating.h"

#include "content/profiles/Profiles.h"
#include "game/core/GameConfig.h"
#include "game/localisation/Localisation.h"
#include "game/setup/FilledSeats.h"

namespace content {

std::optional<SeatKind> SeatKindNamed(const std::string& name) {
    // The comparison is exact and case-sensitive, so "Bot" gives no kind.
    if (name == "human") {
        return SeatKind::Human;
    }
    if (name == "bot") {
        return SeatKind::Bot;
    }
    if (name == "smart") {
        return SeatKind::Smart;
    }
    return std::nullopt;
}

void SeatTheMatch(const std::vector<SeatKind>& seats) {
    const std::vector<engine::Sprite> avatars = AvatarChoices();
    const auto& bots = BotProfiles();
    size_t humansSeated = 0;
    size_t botsSeated = 0;
    for (size_t i = 0; i < SeatRecords().size(); ++i) {
        game::PlayerParameters& record = *SeatRecords()[i];
        if (i >= seats.size()) {
            record.CopyFrom(game::PlayerParameters("", engine::Sprite(), "", false));
        } else if (seats[i] == SeatKind::Human) {
            ++humansSeated;
            // Like the authored first-run names, the numbered ones are text keys, so that a
            // seated person is named in the current language.
            record.CopyFrom(game::PlayerParameters(
                "", avatars[(humansSeated - 1) % avatars.size()],
                game::Localisation::GetString("Player " + std::to_string(humansSeated)), false));
        } else {
            record.CopyFrom(*bots[botsSeated++ % bots.size()]);
            // A bot profile's name is a text key; seated straight from here it skips the menu
            // that would otherwise show it in the current language.
            record.ProfileName = game::Localisation::GetString(record.ProfileName);
            record.IsSmartBot = seats[i] == SeatKind::Smart;
        }
    }
    game::GameConfig::NumberOfPlayers = static_cast<int32_t>(humansSeated);
    game::GameConfig::NumberOfBots = static_cast<int32_t>(botsSeated);
}

void CountSeatedPlayers() {
    for (game::PlayerParameters* record : SeatRecords()) {
        // Clearing comes before counting, so that a half-filled seat is already empty when the
        // seats are counted.
        if (!record->IsComplete()) {
            record->Empty();
        }
    }
    std::vector<game::PlayerParameters*> seats(SeatRecords().begin(), SeatRecords().end());
    game::FilledSeats filled = game::FilledSeats::Count(seats);
    game::GameConfig::NumberOfPlayers = filled.humans;
    game::GameConfig::NumberOfBots = filled.bots;
}

}  // namespace content
