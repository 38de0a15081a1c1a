/*
 * Loads the real game scene and lets a test steer the match in it. The usual order is
 * LoadGameScene, StartTheMatch, then PutToken and Throw to set up a situation, and
 * RunUntilTurnsDecided to wait for the outcome. A listener on the controller records the colour of
 * each turn update in decidedTurns, which that wait relies on. Seats, tokens and squares are
 * looked up afresh on each call, so a reference should not be kept across a scene load.
 */
#include "MatchSceneFixture.h"

#include <any>

#include "content/profiles/Profiles.h"
#include "content/scenes/SceneList.h"
#include "engine/canvas/Input.h"
#include "engine/core/SceneManager.h"
#include "game/board/Square.h"
#include "game/board/TokenController.h"
#include "game/core/EventManager.h"
#include "game/core/SinglePlayerOfflineController.h"
#include "game/localisation/DeviceLanguageSource.h"
#include "game/presentation/Comments.h"

namespace testing_support {

namespace {
// A limit and not a fixed wait: the run ends as soon as the tokens are there.
constexpr double kWheelAndViewSwapSeconds = 6.0;

// The start squares lie a quarter of the 52-square track apart, 13 squares each.
int StartIndex(game::TokenColors color) {
    switch (color) {
        case game::TokenColors::RED:
            return 0;
        case game::TokenColors::GREEN:
            return 13;
        case game::TokenColors::YELLOW:
            return 26;
        case game::TokenColors::BLUE:
            return 39;
    }
    return 0;
}

// Turns the capitals of ToString into the form used in object names: "RED" becomes "Red". The
// arithmetic holds for the letters A to Z only.
std::string Prefix(game::TokenColors color) {
    std::string name = game::ToString(color);
    for (size_t i = 1; i < name.size(); ++i) {
        name[i] = static_cast<char>(name[i] - 'A' + 'a');
    }
    return name;
}
}  // namespace

void MatchSceneFixture::SetUp() {
    // Has to come first: it resets the world, which would drop the scenes registered below, and
    // clears the language override.
    GameFixture::SetUp();
    // The commentary in the fallback language, whatever the machine's locale.
    game::DeviceLanguageSource::SetOverride(game::DeviceLanguage::English);
    content::RestoreAuthoredProfiles();
    content::RegisterScenes(engine::World::Instance().scenes());
}

void MatchSceneFixture::TearDown() {
    GameFixture::TearDown();
    content::RestoreAuthoredProfiles();
}

void MatchSceneFixture::LoadGameScene(const std::vector<content::SeatKind>& seats,
                                      const std::vector<std::string>& names) {
    content::SeatTheMatch(seats);
    for (size_t seat = 0; seat < names.size(); ++seat) {
        // Names are written after seating, over those of the records; `at` throws if there are
        // more names than records.
        content::SeatRecords().at(seat)->ProfileName = names[seat];
    }
    LoadGameSceneAsSeated();
}

void MatchSceneFixture::LoadGameSceneAsSeated() {
    decidedTurns.clear();
    engine::SceneManager::LoadScene(game::GameConfig::GameScene);
    // The controller is looked up only after this frame, when the scene's objects exist. Turn
    // updates sent during the frame are therefore not recorded.
    Frame();
    Controller().TurnUpdated.AddListener(
        [this](game::TokenColors color) { decidedTurns.push_back(color); });
}

void MatchSceneFixture::StartTheMatch() {
    engine::Input::TapObject(*engine::Find("PlayButton"));
    bool spawned = RunUntil(
        [this] {
            // There may be no seat on turn at first, so that is tested before its tokens.
            const auto& seat = Controller().TurnOf;
            return seat && !seat->tokens.empty();
        },
        kWheelAndViewSwapSeconds);
    ASSERT_TRUE(spawned) << "the match did not begin";
}

game::SinglePlayerOfflineController& MatchSceneFixture::Controller() const {
    auto* controller = engine::FindObjectOfType<game::SinglePlayerOfflineController>();
    EXPECT_NE(controller, nullptr);
    return *controller;
}

game::Player& MatchSceneFixture::SeatOf(game::TokenColors color) const {
    for (const auto& seat : Controller().players) {
        if (seat->colorPlayer == color) {
            return *seat;
        }
    }
    ADD_FAILURE() << "no seat of " << game::ToString(color);
    // The failure is already recorded; the first seat merely gives the caller a valid reference.
    return *Controller().players.front();
}

game::Player& MatchSceneFixture::SeatOnTurn() const {
    return *Controller().TurnOf;
}

game::TokenController& MatchSceneFixture::TokenOf(game::TokenColors color, int index) const {
    // `at` throws for an index out of range, which includes any index before the tokens have been
    // created.
    return *SeatOf(color).tokens.at(static_cast<size_t>(index));
}

game::Square& MatchSceneFixture::SquareNamed(const std::string& name) {
    engine::GameObject* object = engine::Find(name);
    EXPECT_NE(object, nullptr) << name;
    return *object->GetComponent<game::Square>();
}

std::string MatchSceneFixture::TrackAfterStart(game::TokenColors color, int steps) {
    // The remainder carries the count past the end of the track: BLUE starts at 39, so 20 steps
    // give 59 and "Track 7".
    return "Track " + std::to_string((StartIndex(color) + steps) % 52);
}

std::string MatchSceneFixture::HomeOf(game::TokenColors color) {
    return Prefix(color) + "Home";
}

std::string MatchSceneFixture::ColumnOf(game::TokenColors color, int square) {
    return Prefix(color) + "Column " + std::to_string(square);
}

void MatchSceneFixture::PutToken(game::TokenColors color, int index,
                                 const std::string& square) const {
    game::TokenController& token = TokenOf(color, index);
    // The old history goes first, so the target becomes the token's only last square. For a jail
    // square the history stays empty, and SetTokenInTheSlot then places the token without being
    // told which square was named.
    token.ResetLastMoveSquares();
    game::Square& target = SquareNamed(square);
    if (target.squareType != game::SquareTypes::JAIL) {
        token.AddLastMovedSquare(&target);
    }
    token.SetTokenInTheSlot();
}

void MatchSceneFixture::Throw(int value) {
    // The value skips the die itself and goes straight to the listeners. The cast matters because
    // std::any gives a value back only as the exact type stored.
    game::EventManager::Instance()->TriggerEvent(game::EventTypes::DICE_ROLLED_COMPLETE,
                                                 std::any(static_cast<int32_t>(value)));
}

bool MatchSceneFixture::RunUntilTurnsDecided(size_t count, double limitSeconds) {
    // Counted from now: with 3 turns recorded and a count of 2, the run ends at 5. A turn decided
    // during the Throw call itself is already among the 3.
    size_t target = decidedTurns.size() + count;
    return RunUntil([this, target] { return decidedTurns.size() >= target; }, limitSeconds);
}

std::string MatchSceneFixture::CommentOnTheStripe() const {
    auto* comments = engine::FindObjectOfType<game::Comments>();
    // An empty result can mean no Comments object, no text element or simply no text.
    return comments != nullptr && comments->TextOfComments ? comments->TextOfComments->text()
                                                           : std::string();
}

}  // namespace testing_support
