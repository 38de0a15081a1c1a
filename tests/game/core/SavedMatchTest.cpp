/*
 * Covers the stored form of an unfinished match: writing it to text, reading it back, and refusing
 * text that does not describe a playable position. A valid two-seat match is the common starting
 * point; the parameterised test damages one detail of it, puts the result in the settings store
 * and loads it. A refused match must yield no value, leave its key, stay readable under the aside
 * key and log its reason. The remaining tests cover an empty store and clearing.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <variant>

#include "GameFixture.h"
#include "content/board/ClassicBoard.h"
#include "engine/io/SettingsStore.h"
#include "game/core/SavedMatch.h"

namespace {

using game::SavedMatch;
using game::TokenColors;
using Json = nlohmann::json;

// Two seats, GREEN on turn with a bonus pending, tokens spread over every kind of square.
SavedMatch TwoSeatMatch() {
    SavedMatch match;
    // Seats with an empty picture and name count as unoccupied, so two are taken here, matching
    // the two colours in the turn table.
    match.seats = {{"avatar_01", "Ann", false, false},
                   {"avatar_robot_02", "Lucky Dice", true, true},
                   {"", "", false, false},
                   {"", "", false, false}};
    match.turnTable = {TokenColors::GREEN, TokenColors::RED};
    match.turn = TokenColors::GREEN;
    match.bonus = true;
    const char* red[] = {"RedBase 0", "Track 5", "RedColumn 3", "RedHome"};
    const char* green[] = {"GreenBase 0", "GreenBase 1", "Track 51", "Track 13"};
    // The colours alternate: index 0 is RED 0, 1 is GREEN 0, 2 is RED 1, and 7 is GREEN 3. The
    // malformed cases address tokens by these indices, so changing the order here changes what
    // they damage.
    for (int k = 0; k < 4; ++k) {
        match.tokens.push_back({TokenColors::RED, k, red[k]});
        match.tokens.push_back({TokenColors::GREEN, k, green[k]});
    }
    return match;
}

// Gives either the match or the reason for refusing it, judging square names by the classic board.
std::variant<SavedMatch, std::string> Read(const std::string& text) {
    return SavedMatch::FromText(text, content::ClassicBoardHasSquareFor);
}

class SavedMatchTest : public testing_support::GameFixture {};

TEST_F(SavedMatchTest, AMatchReadsBackAsItWasWritten) {
    SavedMatch written = TwoSeatMatch();
    // The shared match has no ranking, so one is added to take that list through the round trip
    // too.
    written.ranks = {{TokenColors::RED, "Ann"}};

    auto read = Read(written.ToText());

    // The streamed std::get is evaluated only when the assertion fails, that is, when the variant
    // does hold the reason; on success it would throw.
    ASSERT_TRUE(std::holds_alternative<SavedMatch>(read)) << std::get<std::string>(read);
    const SavedMatch& match = std::get<SavedMatch>(read);
    EXPECT_EQ(match.ToText(), written.ToText());
    EXPECT_EQ(match.turn, TokenColors::GREEN);
    EXPECT_TRUE(match.bonus);
    EXPECT_TRUE(match.seats[1].smart);
    ASSERT_EQ(match.tokens.size(), 8u);
    EXPECT_EQ(match.ranks.front().second, "Ann");
}

// One way to damage a valid match: spoil edits its parsed JSON in place, and reason is the
// fragment that must turn up in the error log.
struct Malformed {
    const char* what;
    std::function<void(Json&)> spoil;
    const char* reason;  // part of what the log says
};

class MalformedSavedMatchTest : public SavedMatchTest,
                                public testing::WithParamInterface<Malformed> {};

TEST_P(MalformedSavedMatchTest, IsLoggedMovedAsideAndNotOffered) {
    const Malformed& c = GetParam();
    Json document = Json::parse(TwoSeatMatch().ToText());
    c.spoil(document);
    // The "not JSON" case replaces the whole document with a string. Dumping that would add quotes
    // and escapes and so produce valid JSON; taking the raw string keeps the text broken.
    const std::string text = document.is_string() ? document.get<std::string>() : document.dump();
    engine::SettingsStore& store = engine::SettingsStore::Instance();
    store.SetString(SavedMatch::kKey, text);

    std::optional<SavedMatch> loaded = SavedMatch::Load(content::ClassicBoardHasSquareFor);

    EXPECT_FALSE(loaded.has_value()) << c.what;
    EXPECT_FALSE(SavedMatch::Exists()) << "moved out of the way";
    EXPECT_EQ(store.GetString(SavedMatch::kAsideKey), text) << "kept aside for diagnosis";
    EXPECT_TRUE(Logged(c.reason, engine::LogLevel::Error)) << c.what;
    EXPECT_TRUE(Logged("The saved match was ignored because", engine::LogLevel::Error));
}

// Each expected reason names the damaged detail, so a case fails if the match is refused on other
// grounds. For example, index 1 is GREEN 0, and moving it to Track 52 must be reported with that
// token and that square.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedSavedMatchTest,
    testing::Values(
        Malformed{"not JSON", [](Json& d) { d = "{\"seats\": ["; }, "it is not a saved match"},
        Malformed{"a square the board does not have",
                  [](Json& d) { d["tokens"][1]["square"] = "Track 52"; },
                  "square 'Track 52' of token GREEN 0 is not on the board"},
        Malformed{"another colour's home column",
                  [](Json& d) { d["tokens"][0]["square"] = "GreenColumn 2"; },
                  "square 'GreenColumn 2' of token RED 0"},
        Malformed{"a token twice", [](Json& d) { d["tokens"][2]["token"] = 0; },
                  "token RED 0 is listed twice"},
        Malformed{"a token missing", [](Json& d) { d["tokens"].erase(d["tokens"].size() - 1); },
                  "token GREEN 3 is missing"},
        Malformed{"one seat", [](Json& d) { d["turnTable"] = {"RED"}; },
                  "it has 1 seats; a match has 2 to 4"},
        Malformed{"five seats",
                  [](Json& d) {
                      // RED also appears twice here, but the number of seats is the complaint
                      // expected.
                      d["turnTable"] = {"RED", "GREEN", "YELLOW", "BLUE", "RED"};
                  },
                  "it has 5 seats; a match has 2 to 4"},
        Malformed{"a turn order against the order of play",
                  [](Json& d) {
                      // The undamaged table, GREEN before RED, is accepted. This one also leaves
                      // the turn and four tokens with GREEN, who is no longer listed, yet the
                      // order is the reason expected.
                      d["turnTable"] = {"RED", "YELLOW"};
                  },
                  "not the order of play"},
        Malformed{
            "more colours than seated players",
            [](Json& d) {
                // Blanking the picture and name vacates the second seat, leaving one player while
                // the turn table still lists two colours.
                d["seats"][1] = {{"picture", ""}, {"name", ""}, {"bot", false}, {"smart", false}};
            },
            "it seats 1 players for 2 colours"},
        Malformed{"the turn with a colour not playing", [](Json& d) { d["turn"] = "BLUE"; },
                  "the turn is with BLUE, who does not play"},
        Malformed{"a colour that is no colour", [](Json& d) { d["turn"] = "PURPLE"; },
                  "is not a colour"},
        Malformed{"a field missing", [](Json& d) { d.erase("bonus"); }, "has no \"bonus\""},
        Malformed{"a field of the wrong kind", [](Json& d) { d["seats"][0]["bot"] = 1; },
                  "\"bot\" is not true or false"},
        Malformed{"a token number out of range", [](Json& d) { d["tokens"][0]["token"] = 4; },
                  "token number 4 is not 0 to 3"},
        Malformed{"a ranking of a colour not playing",
                  [](Json& d) {
                      // The outer braces make an array and the inner pairs a single object, so
                      // this is a ranking with one entry; its colour is not among GREEN and RED.
                      d["ranks"] = {{{"colour", "YELLOW"}, {"name", ""}}};
                  },
                  "the ranking lists YELLOW, who does not play"}));

TEST_F(SavedMatchTest, NoSavedMatchIsNoOfferAndNothingIsLogged) {
    // An absent match is an ordinary state, unlike a damaged one: no value comes back, no error is
    // logged and nothing is put aside.
    EXPECT_FALSE(SavedMatch::Load(content::ClassicBoardHasSquareFor).has_value());
    EXPECT_FALSE(Logged("saved match", engine::LogLevel::Error));
    EXPECT_FALSE(engine::SettingsStore::Instance().HasKey(SavedMatch::kAsideKey));
}

TEST_F(SavedMatchTest, ClearingForgetsTheMatch) {
    // The match is shown to exist and to load before it is cleared, so the final check cannot pass
    // merely because nothing was stored.
    TwoSeatMatch().Store();
    ASSERT_TRUE(SavedMatch::Exists());
    ASSERT_TRUE(SavedMatch::Load(content::ClassicBoardHasSquareFor).has_value());

    SavedMatch::Clear();

    EXPECT_FALSE(SavedMatch::Exists());
}

}  // namespace
