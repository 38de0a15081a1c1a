/*
 * Keeps the player records in one Records object, built on first use, and gives out pointers into
 * its vectors. Those pointers are taken once, after the vectors are filled, so the vectors must
 * not grow or be replaced afterwards; changes are made by CopyFrom into the existing elements.
 * RestoreAuthoredProfiles follows the same rule by building a second Records and copying its
 * values across, which keeps pointers handed out earlier valid.
 */
#include "content/profiles/Profiles.h"

#include <string>

namespace content {

namespace {
engine::Sprite AvatarPicture(const std::string& name) {
    return engine::Sprite::Load(name);
}

// Pads the number to two digits to match the picture names: 7 gives "avatar_07" and 12 gives
// "avatar_12".
std::string Numbered(const char* prefix, int number) {
    return prefix + std::string(number < 10 ? "0" : "") + std::to_string(number);
}

// The pointer lists refer to this object's own vectors. A copy of the struct would still point
// into the original, so it is handed around by reference.
struct Records {
    std::vector<game::PlayerParameters> humans;
    std::vector<game::PlayerParameters> bots;
    std::vector<game::PlayerParameters> seats;
    std::vector<game::PlayerParameters*> humanPointers;
    std::vector<game::PlayerParameters*> botPointers;
    std::array<game::PlayerParameters*, kSeatCount> seatPointers{};

    Records() {
        humans.reserve(kHumanProfileCount);
        humans.emplace_back("HumanProfile1", AvatarPicture("avatar_01"), "Player", false);
        for (int i = 2; i <= kHumanProfileCount; ++i) {
            humans.emplace_back("HumanProfile" + std::to_string(i), engine::Sprite(), "", false);
        }
        const char* botNames[] = {"Bot Bolt", "Lucky Dice", "Captain Six", "Professor Pawn"};
        bots.reserve(4);
        for (int i = 0; i < 4; ++i) {
            bots.emplace_back("BotProfile" + std::to_string(i + 1),
                              AvatarPicture(Numbered("avatar_robot_", i + 1)), botNames[i], true);
        }
        seats.reserve(kSeatCount);
        for (int i = 1; i <= kSeatCount; ++i) {
            seats.emplace_back("Seat" + std::to_string(i), engine::Sprite(), "", false);
        }
        for (auto& record : humans)
            humanPointers.push_back(&record);
        for (auto& record : bots)
            botPointers.push_back(&record);
        for (int i = 0; i < kSeatCount; ++i)
            seatPointers[i] = &seats[i];
        SeatFirstRun();
    }

    void SeatFirstRun() {
        // Needs the humans and bots to be filled already, so the constructor calls this last.
        // Seats 3 and 4 keep their empty name and unset picture.
        seats[0].CopyFrom(humans[0]);
        seats[1].CopyFrom(bots[0]);
    }
};

Records& TheRecords() {
    static Records records;
    return records;
}
}  // namespace

const std::vector<game::PlayerParameters*>& HumanProfiles() {
    return TheRecords().humanPointers;
}

const std::vector<game::PlayerParameters*>& BotProfiles() {
    return TheRecords().botPointers;
}

const std::array<game::PlayerParameters*, kSeatCount>& SeatRecords() {
    return TheRecords().seatPointers;
}

std::vector<game::PlayerParameters*> PersistedRecords() {
    // Starts from a copy of the human list, so the inserts below leave the shared list alone. The
    // result holds twelve pointers: four humans, four bots and four seats.
    std::vector<game::PlayerParameters*> all = HumanProfiles();
    all.insert(all.end(), BotProfiles().begin(), BotProfiles().end());
    all.insert(all.end(), SeatRecords().begin(), SeatRecords().end());
    return all;
}

std::vector<engine::Sprite> AvatarChoices() {
    std::vector<engine::Sprite> avatars;
    for (int i = 1; i <= 16; ++i) {
        avatars.push_back(AvatarPicture(Numbered("avatar_", i)));
    }
    return avatars;
}

game::StoringRegisterOfSpritesForSaving& PictureRegister() {
    static game::StoringRegisterOfSpritesForSaving pictureRegister = [] {
        std::vector<engine::Sprite> pictures = AvatarChoices();
        // The robots are added after the sixteen choices, so bot pictures are in the register
        // although AvatarChoices does not offer them.
        for (int i = 1; i <= 4; ++i) {
            pictures.push_back(AvatarPicture(Numbered("avatar_robot_", i)));
        }
        return game::StoringRegisterOfSpritesForSaving(std::move(pictures));
    }();
    return pictureRegister;
}

void RestoreAuthoredProfiles() {
    // Comes from the same constructor as the shared records, so both have equally long vectors and
    // the indexes pair up. It lives only until this function returns.
    Records fresh;
    Records& records = TheRecords();
    for (size_t i = 0; i < records.humans.size(); ++i)
        records.humans[i].CopyFrom(fresh.humans[i]);
    for (size_t i = 0; i < records.bots.size(); ++i)
        records.bots[i].CopyFrom(fresh.bots[i]);
    for (size_t i = 0; i < records.seats.size(); ++i)
        records.seats[i].CopyFrom(fresh.seats[i]);
}

}  // namespace content
