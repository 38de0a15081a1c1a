/*
 * Carries a match between the live controller, a JSON text and the settings store. Of takes the
 * snapshot, ToText writes it and Store keeps it under one key; Load goes the other way through
 * FromText. The four readers run in a fixed order, since later ones check against the seats and
 * turn table already read, and the first mismatch throws Unfit. FromText turns that exception into
 * a message, so it returns either a complete match or a reason.
 */
#include "game/core/SavedMatch.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/io/SettingsStore.h"
#include "game/board/TokenController.h"
#include "game/core/Player.h"
#include "game/core/SinglePlayerOfflineController.h"
#include "game/setup/PlayerParameters.h"

namespace game {

namespace {
using Json = nlohmann::json;

// Why a saved match does not fit.
struct Unfit : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Accepts just the exact names written by ToString: "RED" fits, while "red" or the number 0
// throws.
TokenColors ColourNamed(const Json& value) {
    if (value.is_string()) {
        for (TokenColors color : kOrderOfPlay) {
            if (value.get<std::string>() == ToString(color)) {
                return color;
            }
        }
    }
    throw Unfit("'" + value.dump() + "' is not a colour");
}

// FromText catches Unfit alone, so a wrong shape has to be found here: at() on a non-object or a
// missing key would throw the library's own exception and escape.
const Json& Field(const Json& object, const char* key) {
    if (!object.is_object() || !object.contains(key)) {
        throw Unfit(std::string("an entry has no \"") + key + "\"");
    }
    return object.at(key);
}

// The type is tested before get, whose own type error FromText would not catch; FlagOf and ListOf
// follow the same rule.
std::string TextOf(const Json& object, const char* key) {
    const Json& value = Field(object, key);
    if (!value.is_string()) {
        throw Unfit(std::string("\"") + key + "\" is not a text");
    }
    return value.get<std::string>();
}

bool FlagOf(const Json& object, const char* key) {
    const Json& value = Field(object, key);
    if (!value.is_boolean()) {
        throw Unfit(std::string("\"") + key + "\" is not true or false");
    }
    return value.get<bool>();
}

const Json& ListOf(const Json& object, const char* key) {
    const Json& value = Field(object, key);
    if (!value.is_array()) {
        throw Unfit(std::string("\"") + key + "\" is not a list");
    }
    return value;
}

bool Plays(const SavedMatch& match, TokenColors color) {
    return std::find(match.turnTable.begin(), match.turnTable.end(), color) !=
           match.turnTable.end();
}

std::string Named(TokenColors color, int index) {
    return std::string(ToString(color)) + " " + std::to_string(index);
}

void ReadSeats(const Json& document, SavedMatch& match) {
    for (const Json& seat : ListOf(document, "seats")) {
        match.seats.push_back({TextOf(seat, "picture"), TextOf(seat, "name"), FlagOf(seat, "bot"),
                               FlagOf(seat, "smart")});
    }
    // Four records are required whatever the number of players; ReadTurnOrder then compares the
    // filled ones with the colours.
    if (match.seats.size() != static_cast<size_t>(GameConfig::MAX_PLAYERS_IN_A_GAME)) {
        throw Unfit("it holds " + std::to_string(match.seats.size()) + " seat records, not 4");
    }
}

void ReadTurnOrder(const Json& document, SavedMatch& match) {
    for (const Json& colour : ListOf(document, "turnTable")) {
        match.turnTable.push_back(ColourNamed(colour));
    }
    const size_t seats = match.turnTable.size();
    if (seats < 2 || seats > static_cast<size_t>(GameConfig::MAX_PLAYERS_IN_A_GAME)) {
        throw Unfit("it has " + std::to_string(seats) + " seats; a match has 2 to 4");
    }
    // The table must be a rotation of the first seats entries of kOrderOfPlay. GREEN, YELLOW, RED
    // has 3 seats and first is 1, so the expected entries are 1, 2 and (1 + 2) % 3 = 0, which
    // match. RED, YELLOW has 2 seats, and its second entry would have to be GREEN, so it is
    // refused.
    const auto first = std::find(std::begin(kOrderOfPlay), std::begin(kOrderOfPlay) + seats,
                                 match.turnTable.front()) -
                       std::begin(kOrderOfPlay);
    for (size_t i = 0; i < seats; ++i) {
        // A leading colour outside that range makes find return the range's end, so first equals
        // seats: BLUE leading 3 seats gives 3.
        if (static_cast<size_t>(first) >= seats ||
            match.turnTable[i] != kOrderOfPlay[(static_cast<size_t>(first) + i) % seats]) {
            throw Unfit("its turn order is not the order of play of " + std::to_string(seats) +
                        " seats");
        }
    }
    // A picture or a name is enough to count a record as taken, so three colours need exactly
    // three such records.
    const auto seated = std::count_if(
        match.seats.begin(), match.seats.end(),
        [](const SavedMatch::Seat& seat) { return !seat.picture.empty() || !seat.name.empty(); });
    if (static_cast<size_t>(seated) != seats) {
        throw Unfit("it seats " + std::to_string(seated) + " players for " + std::to_string(seats) +
                    " colours");
    }
    match.turn = ColourNamed(Field(document, "turn"));
    if (!Plays(match, match.turn)) {
        throw Unfit(std::string("the turn is with ") + ToString(match.turn) +
                    ", who does not play");
    }
    match.bonus = FlagOf(document, "bonus");
}

void ReadTokens(const Json& document, SavedMatch& match, const SavedMatch::SquareFits& fits) {
    std::set<std::pair<TokenColors, int>> listed;
    for (const Json& entry : ListOf(document, "tokens")) {
        SavedMatch::Token token{ColourNamed(Field(entry, "colour")), 0, TextOf(entry, "square")};
        const Json& index = Field(entry, "token");
        // The range is tested as int64_t before narrowing, so 4294967296 is refused instead of
        // shrinking to 0.
        if (!index.is_number_integer() || index.get<int64_t>() < 0 ||
            index.get<int64_t>() >= GameConfig::TOKEN_COUNT_PER_PLAYER) {
            throw Unfit("token number " + index.dump() + " is not 0 to 3");
        }
        token.index = index.get<int>();
        if (!Plays(match, token.color)) {
            throw Unfit("token " + Named(token.color, token.index) + " is of a colour not playing");
        }
        // The second value is false when the pair is already in the set, which also serves the
        // completeness check below.
        if (!listed.insert({token.color, token.index}).second) {
            throw Unfit("token " + Named(token.color, token.index) + " is listed twice");
        }
        if (!fits || !fits(token.square, token.color)) {
            throw Unfit("square '" + token.square + "' of token " +
                        Named(token.color, token.index) + " is not on the board for it");
        }
        match.tokens.push_back(std::move(token));
    }
    // With duplicates and foreign colours refused above, this leaves exactly four tokens per
    // playing colour, 12 for three seats; their order in the text does not matter.
    for (TokenColors color : match.turnTable) {
        for (int index = 0; index < GameConfig::TOKEN_COUNT_PER_PLAYER; ++index) {
            if (listed.count({color, index}) == 0) {
                throw Unfit("token " + Named(color, index) + " is missing");
            }
        }
    }
}

void ReadRanks(const Json& document, SavedMatch& match) {
    for (const Json& entry : ListOf(document, "ranks")) {
        TokenColors color = ColourNamed(Field(entry, "colour"));
        // An empty ranking is accepted; entries keep their order, and a colour may be ranked once.
        const bool again = std::any_of(match.ranks.begin(), match.ranks.end(),
                                       [color](const auto& rank) { return rank.first == color; });
        if (!Plays(match, color) || again) {
            throw Unfit(std::string("the ranking lists ") + ToString(color) +
                        (again ? " twice" : ", who does not play"));
        }
        match.ranks.emplace_back(color, TextOf(entry, "name"));
    }
}
}  // namespace

// One slot for the whole process, made at the first call; the reference lets a caller fill it and
// ResumingSavedMatch empty it.
std::optional<SavedMatch>& SavedMatch::Resuming() {
    static std::optional<SavedMatch> resuming;
    return resuming;
}

// Each seat record must be non-null, and there must be four for ReadSeats to accept the text
// again.
SavedMatch SavedMatch::Of(const SinglePlayerOfflineController& controller,
                          const std::vector<PlayerParameters*>& seatRecords) {
    SavedMatch match;
    for (const PlayerParameters* record : seatRecords) {
        // The smart flag is saved only for a bot, so a leftover setting on a human seat is
        // dropped.
        match.seats.push_back({record->ProfileImage.name(), record->ProfileName, record->IsBot,
                               record->IsBot && record->IsSmartBot});
    }
    match.turnTable = controller.TURN_TABLE;
    match.turn = controller.CurrentTurn;
    match.bonus = controller.IsTurnBonus();
    // Tokens are listed in turn order, and index is the position in the seat's token list, which
    // ReadTokens expects back as 0 to 3.
    for (TokenColors color : controller.TURN_TABLE) {
        for (const auto& seat : controller.players) {
            if (!seat || seat->colorPlayer != color) {
                continue;
            }
            for (size_t index = 0; index < seat->tokens.size(); ++index) {
                const Square* square =
                    seat->tokens[index] ? seat->tokens[index]->CurrentSquare() : nullptr;
                match.tokens.push_back({color, static_cast<int>(index),
                                        square != nullptr ? square->name() : std::string()});
            }
            // A second seat of the same colour would repeat token numbers, which ReadTokens
            // refuses.
            break;
        }
    }
    match.ranks = controller.RANK_TABLE;
    return match;
}

std::string SavedMatch::ToText() const {
    nlohmann::ordered_json document;
    document["seats"] = nlohmann::ordered_json::array();
    for (const Seat& seat : seats) {
        document["seats"].push_back({{"picture", seat.picture},
                                     {"name", seat.name},
                                     {"bot", seat.bot},
                                     {"smart", seat.smart}});
    }
    document["turnTable"] = nlohmann::ordered_json::array();
    for (TokenColors color : turnTable) {
        document["turnTable"].push_back(ToString(color));
    }
    document["turn"] = ToString(turn);
    document["bonus"] = bonus;
    document["tokens"] = nlohmann::ordered_json::array();
    for (const Token& token : tokens) {
        document["tokens"].push_back(
            {{"colour", ToString(token.color)}, {"token", token.index}, {"square", token.square}});
    }
    // The explicit array matters when nobody is ranked yet: it is written as an empty list,
    // whereas an untouched value would be null and fail ListOf.
    document["ranks"] = nlohmann::ordered_json::array();
    for (const auto& [color, name] : ranks) {
        document["ranks"].push_back({{"colour", ToString(color)}, {"name", name}});
    }
    return document.dump();
}

std::variant<SavedMatch, std::string> SavedMatch::FromText(const std::string& text,
                                                           const SquareFits& fits) {
    // The false turns parse exceptions off; broken text comes back as a discarded value.
    Json document = Json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        return std::string("it is not a saved match");
    }
    SavedMatch match;
    try {
        ReadSeats(document, match);
        ReadTurnOrder(document, match);
        ReadTokens(document, match, fits);
        ReadRanks(document, match);
    } catch (const Unfit& unfit) {
        return std::string(unfit.what());
    }
    return match;
}

void SavedMatch::Store() const {
    engine::SettingsStore::Instance().SetString(kKey, ToText());
}

void SavedMatch::Clear() {
    engine::SettingsStore::Instance().DeleteKey(kKey);
}

bool SavedMatch::Exists() {
    return engine::SettingsStore::Instance().HasKey(kKey);
}

std::optional<SavedMatch> SavedMatch::Load(const SquareFits& fits) {
    engine::SettingsStore& store = engine::SettingsStore::Instance();
    if (!store.HasKey(kKey)) {
        return std::nullopt;
    }
    const std::string text = store.GetString(kKey);
    auto read = FromText(text, fits);
    if (auto* match = std::get_if<SavedMatch>(&read)) {
        return std::move(*match);
    }
    engine::LogError("The saved match was ignored because " + std::get<std::string>(read) +
                     "; it was moved to '" + kAsideKey + "' and the menu starts without it");
    // The refused text is kept under a second key, and the first is deleted so that Exists no
    // longer reports a match and the next Load does not stumble over it again.
    store.SetString(kAsideKey, text);
    store.DeleteKey(kKey);
    return std::nullopt;
}

}  // namespace game
