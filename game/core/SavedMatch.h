#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "game/core/GameConfig.h"

namespace game {

class PlayerParameters;
class SinglePlayerOfflineController;

// A match as it stood at a turn boundary, kept in the settings store so that it survives the
// program: the seats, the turn order, whose turn it is, a pending bonus, every token's square and
// the ranking. The menu offers to carry it on; finishing a match or starting another clears it.
struct SavedMatch {
    struct Seat {
        std::string picture;  // a picture name; empty: none
        std::string name;
        bool bot = false;
        bool smart = false;
    };
    struct Token {
        TokenColors color = TokenColors::RED;
        int index = 0;  // 0–3, as spawned
        std::string square;
    };
    // Whether a token of a colour may stand on the square of that name.
    using SquareFits = std::function<bool(const std::string& square, TokenColors color)>;

    static constexpr const char* kKey = "SavedMatch";
    // Where a saved match that does not fit is kept for diagnosis, replacing an earlier one.
    static constexpr const char* kAsideKey = "SavedMatch.unreadable";

    std::vector<Seat> seats;  // the seat records in seat order, empty ones included
    std::vector<TokenColors> turnTable;
    TokenColors turn = TokenColors::RED;
    bool bonus = false;
    std::vector<Token> tokens;
    std::vector<std::pair<TokenColors, std::string>> ranks;

    // The match the next game scene carries on instead of starting afresh; set by the menu.
    static std::optional<SavedMatch>& Resuming();

    // The match under `controller` now, with the seat records it was started from.
    static SavedMatch Of(const SinglePlayerOfflineController& controller,
                         const std::vector<PlayerParameters*>& seatRecords);
    std::string ToText() const;
    // The match written in `text`, or what is wrong with it: not a saved match, a seat count
    // outside 2–4, a turn order that is not the order of play, a token missing or listed twice,
    // a square that `fits` refuses.
    static std::variant<SavedMatch, std::string> FromText(const std::string& text,
                                                          const SquareFits& fits);

    // Into the settings store.
    void Store() const;
    static void Clear();
    static bool Exists();
    // The stored match when there is one and it fits; one that does not is logged and moved
    // aside to `kAsideKey`.
    static std::optional<SavedMatch> Load(const SquareFits& fits);
};

}  // namespace game
