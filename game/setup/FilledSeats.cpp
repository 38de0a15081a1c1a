/*
 * Counts the complete seats as humans or bots; null entries and seats lacking a picture or a name
 * add to neither.
 */
#include "game/setup/FilledSeats.h"

namespace game {

FilledSeats FilledSeats::Count(const std::vector<PlayerParameters*>& seats) {
    FilledSeats filled;
    for (const PlayerParameters* seat : seats) {
        if (seat != nullptr && seat->IsComplete()) {
            ++(seat->IsBot ? filled.bots : filled.humans);
        }
    }
    return filled;
}

}  // namespace game
