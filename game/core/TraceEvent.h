#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/core/GameConfig.h"

namespace game {

// One thing that happened in a match, as plain data; it becomes a JSON object only when a trace
// is written.
struct TraceEvent {
    enum class Kind { Order, Throw, Bonus, Move, Capture, Turn, Final, End };

    Kind kind = Kind::Turn;
    // The seat the event is about: who threw, moved, captured, got the turn or won.
    TokenColors colour = TokenColors::RED;
    // A capture's victim.
    TokenColors victim = TokenColors::RED;
    // A throw's value, or the index of the token that moved or was captured.
    int number = 0;
    // A move's squares; a capture's square is `from`.
    std::string from{};
    std::string to{};
    // The turn order, or the ranking at the end.
    std::vector<TokenColors> colours{};

    // The event's name as the trace writes it: "order", "throw", "move" and so on.
    const char* Name() const;
    // Appends the members of the event's JSON object, as compact JSON text without the braces:
    // "event":name, then the event's own fields. A trace writes its lines from these.
    void AppendJsonMembers(std::string& out) const;
    // {"event": name, ...the event's own fields}.
    nlohmann::ordered_json ToJson() const;
};

}  // namespace game
