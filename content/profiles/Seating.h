#pragma once

#include <optional>
#include <string>
#include <vector>

namespace content {

// Smart: a bot of the stronger kind, picking its moves by priorities.
enum class SeatKind { Human, Bot, Smart };

// "human", "bot" or "smart"; none for anything else.
std::optional<SeatKind> SeatKindNamed(const std::string& name);

// Seats the next match without the menu: the seat records in seat order (RED, GREEN, YELLOW,
// BLUE) get one record per entry — humans "Player 1", "Player 2" … with the editor's avatars,
// bots the bot profiles in turn — the remaining seats are emptied, and the human and bot counts
// of the game configuration are set to match. Takes 2 to 4 entries.
void SeatTheMatch(const std::vector<SeatKind>& seats);

// Seats the match with the filled seat records, as the start button counts them: every other
// seat record (half filled, with its name emptied or its picture gone) is emptied, and the human
// and bot counts of the game configuration are set from the filled ones. The match scene does so
// as it is built.
void CountSeatedPlayers();

}  // namespace content
