/*
 * Runs complete token moves, from the press to the end of the turn, in a scene with sound,
 * commentary, four seats and a final screen. IsValidToMove has to accept the throw before
 * OnClicked starts the move; the token then steps from square to square, the landing is narrated
 * and settled, and TURN_OVER goes out on the event bus, after a TURN_BONUS if one was earned. A
 * journal component records those events, and tests advance frames until it has heard TURN_OVER.
 * The pause switch and the time scale are shared statics, which the fixture resets around a test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "../presentation/PresentationScene.h"
#include "ClassicBoardFixture.h"
#include "content/audio/SoundService.h"
#include "engine/audio/HeadlessMixer.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/io/SettingsStore.h"
#include "game/board/TokenSlotHandler.h"
#include "game/core/EventManager.h"
#include "game/core/SinglePlayerOfflineController.h"
#include "game/localisation/DeviceLanguageSource.h"
#include "game/presentation/Comments.h"
#include "game/presentation/FinalAnimation.h"
#include "game/scenes/Pause.h"
#include "game/scenes/PauseState.h"
#include "game/ui/UniformMotionToAnotherPoint.h"

namespace board_tests {
namespace {

using engine::GameObject;
using engine::MixerEvent;
using game::EventTypes;
using game::TokenColors;
using enum TokenColors;

constexpr double kFrame = 0.01;
// These are the raw templates. The log receives them with the placeholders still in place, while
// the stripe shows them filled in, as in "Player Ann reaches the goal."
constexpr const char* kSafeZone = "Player {player_color} reaches the safe zone.";
constexpr const char* kGoal = "Player {player_color} reaches the goal.";
constexpr const char* kWins = "Player {player_color} wins the game!";
constexpr const char* kBlockade = "{player_color}'s pieces form a blockade.";
constexpr const char* kCapture =
    "Player {player_color} sends {other_player_color}'s piece back to the base.";
const std::array<const char*, 5> kNarrations = {kSafeZone, kGoal, kWins, kBlockade, kCapture};

// The displayed seat names, in panel order RED, GREEN, YELLOW, BLUE.
const std::array<std::pair<TokenColors, const char*>, 4> kSeats = {
    {{RED, "Ann"}, {GREEN, "Bob"}, {YELLOW, "Cid"}, {BLUE, "Dee"}}};

// Hears the turn outcome on the bus, with both clocks and the time scale at that moment.
class TurnOutcomeJournal : public engine::Component {
  public:
    struct Heard {
        EventTypes event;
        // Two clocks are kept because game time stands still during a freeze and real time does
        // not; their difference gives the length of the freeze.
        double realTime;
        double gameTime;
        float timeScale;
    };
    std::vector<Heard> heard;

    void Awake() override {
        auto* bus = game::EventManager::Instance();
        bus->StartListening(EventTypes::TURN_BONUS, this, &TurnOutcomeJournal::TurnBonus);
        bus->StartListening(EventTypes::TURN_OVER, this, &TurnOutcomeJournal::TurnOver);
    }
    void OnDestroy() override {
        // The subscriptions are dropped with the component unless the event manager is already
        // shutting down, in which case its instance is not requested again.
        if (!game::EventManager::ShuttingDown()) {
            auto* bus = game::EventManager::Instance();
            bus->StopListening(EventTypes::TURN_BONUS, this, &TurnOutcomeJournal::TurnBonus);
            bus->StopListening(EventTypes::TURN_OVER, this, &TurnOutcomeJournal::TurnOver);
        }
    }
    void TurnBonus() { Note(EventTypes::TURN_BONUS); }
    void TurnOver() { Note(EventTypes::TURN_OVER); }

    std::vector<EventTypes> Events() const {
        std::vector<EventTypes> events;
        for (const Heard& entry : heard) {
            events.push_back(entry.event);
        }
        return events;
    }
    // True once the latest event is TURN_OVER, so a TURN_BONUS that comes first does not end the
    // wait. The journal is not cleared by itself: a test that waits for a second move has to empty
    // it, or the old TURN_OVER would end the wait at once.
    bool TurnIsOver() const {
        return !heard.empty() && heard.back().event == EventTypes::TURN_OVER;
    }

  private:
    void Note(EventTypes event) {
        heard.push_back({event, engine::Time::realtimeSinceStartup(), engine::Time::time(),
                         engine::Time::timeScale()});
    }
};

// The classic board inside a scene that holds what a moving token talks to: the sound service on
// a headless mixer, the turn controller with four named seats, the commentary stripe and the
// final screen.
class TokenMovementTest : public ClassicBoardFixture {
  protected:
    void SetUp() override {
        ClassicBoardFixture::SetUp();
        // Fixes the language, because the expected comments are English texts.
        game::DeviceLanguageSource::SetOverride(game::DeviceLanguage::English);
        // Narrations do not freeze play unless a test turns the switch on after this setup.
        game::Pause::ShouldPauseWorkNow = false;
        // The mixer and the sound setting are in place before the sound handler is built, so that
        // it finds both from the start.
        mixer = &engine::HeadlessMixer::InstallNew();
        engine::SettingsStore::Instance().SetInt("IsSoundEnabled", 1);
        content::BuildSoundHandler();
        BuildTurnControllerAndFinalScreen();
        BuildStripe();
        journal = GameObject::Create("Journal")->AddComponent<TurnOutcomeJournal>();
    }
    void TearDown() override {
        // A capture leaves the time scale at 0, and as a static value that would carry over into
        // the next test.
        engine::Time::SetTimeScale(1.0f);
        ClassicBoardFixture::TearDown();
    }

    void BuildTurnControllerAndFinalScreen() {
        GameObject* panels = GameObject::Create("Panels");
        finalCanvas = GameObject::Create("FinalCanvas");
        finalCanvas->SetActive(false);
        finalScreen = GameObject::Create("Final")->AddComponent<game::FinalAnimation>();
        finalScreen->CanvasWhichShouldBeShowed = finalCanvas;
        controller =
            GameObject::Create("Controller")->AddComponent<game::SinglePlayerOfflineController>();
        controller->TURN_TABLE = {RED, GREEN, YELLOW, BLUE};
        // One seat is used in two places: the same HUD goes to the controller's player and to the
        // final screen, which also gets a place with a Name child for it. That child has to come
        // first, since FirstPlace reads child 0.
        for (size_t seat = 0; seat < kSeats.size(); ++seat) {
            game::PlayerHUD* hud =
                presentation_test::BuildSeatPanel(panels, static_cast<int>(seat) + 1);
            presentation_test::FillSeat(*hud, kSeats[seat].second, true);
            auto player = std::make_shared<game::Player>();
            player->colorPlayer = kSeats[seat].first;
            player->playerHUD = hud;
            controller->players.push_back(player);
            finalScreen->FourPlayerHUD.emplace_back(hud);
            GameObject* place = GameObject::Create("Place", finalCanvas);
            place->AddComponent<engine::Image>();
            GameObject::Create("Name", place)->AddComponent<engine::Label>();
            finalScreen->FourPlacesForShowingPlayers.emplace_back(place);
        }
    }

    void BuildStripe() {
        GameObject* commentary = GameObject::Create("Commentary");
        GameObject* stripe = GameObject::Create("Stripe", commentary);
        comments = commentary->AddComponent<game::Comments>();
        comments->StripeWithComments = stripe;
        comments->TextOfComments =
            GameObject::Create("Text", stripe)->AddComponent<engine::Label>();
    }

    std::string Shown() const { return comments->TextOfComments->text(); }
    std::string FirstPlace() const {
        return finalScreen->FourPlacesForShowingPlayers.front()
            ->GetChild(0)
            ->GetComponent<engine::Label>()
            ->text();
    }
    size_t Played(const std::string& clip) const {
        return mixer->Count(MixerEvent::Kind::OneShot, clip);
    }
    // The narrations written to the log, in order.
    static std::vector<std::string> Narrated() {
        std::vector<std::string> narrated;
        for (const engine::LogEntry& entry : LogEntries()) {
            for (const char* narration : kNarrations) {
                // Whole-text comparison picks out narrations among the other log entries; the
                // order of the log is kept, so a goal followed by a win can be told from the
                // reverse.
                if (entry.text == narration) {
                    narrated.push_back(entry.text);
                }
            }
        }
        return narrated;
    }

    // Presses the token for `throwValue` and runs until its turn is over.
    void Move(game::TokenController& token, int throwValue) {
        // A failed ASSERT leaves this helper but not the calling test, which goes on with its own
        // checks. The 20 seconds are a limit, not a duration.
        ASSERT_TRUE(token.IsValidToMove(throwValue));
        token.OnClicked();
        ASSERT_TRUE(backend.RunUntil([this] { return journal->TurnIsOver(); }, 20.0, kFrame));
    }

    engine::HeadlessMixer* mixer = nullptr;
    game::SinglePlayerOfflineController* controller = nullptr;
    game::Comments* comments = nullptr;
    game::FinalAnimation* finalScreen = nullptr;
    GameObject* finalCanvas = nullptr;
    TurnOutcomeJournal* journal = nullptr;
};

// Cases print as their names.
template <class Case>
requires requires(const Case& c) {
    std::string(c.name);
}
// GoogleTest finds this overload by argument-dependent lookup and uses it in its messages instead
// of dumping the bytes of a case. The constraint keeps it to types with a `name` that converts to
// a string.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// ---- Stepping ----

struct StepCase {
    const char* name;
    const char* from;
    // Can exceed the length of the path: a six out of the base enters one square.
    int throwValue;
    std::vector<const char*> path;  // the squares entered, in order
    const char* comment;
};

class TokenStepsTest : public TokenMovementTest, public testing::WithParamInterface<StepCase> {};

TEST_P(TokenStepsTest, StepsOneSquareEveryFifthOfASecondWithASoundPerStep) {
    const StepCase& step = GetParam();
    game::TokenController& token = Place(RED, step.from);
    ASSERT_TRUE(token.IsValidToMove(step.throwValue));
    // The base square and the starting square are already in the history: for Track 2 it holds two
    // entries before the move and five after a throw of 3.
    const size_t historyBefore = token.lastMovedSquares.size();
    const double start = engine::Time::time();
    token.OnClicked();
    // These checks run before a frame has passed, so the press itself has to show the comment, log
    // the step count and play the first sound.
    EXPECT_EQ(Shown(), step.comment);
    EXPECT_TRUE(Logged(" Token Moving ... " + std::to_string(step.path.size())));
    EXPECT_EQ(Played("token_movement"), 1u) << "the first step sounds as it begins";

    std::vector<std::string> entered;
    std::vector<double> enteredAt;
    game::Square* last = token.CurrentSquare();
    // The condition doubles as a probe: it is evaluated as frames pass, notes a change of square
    // with its time, and does so before testing for the end, so a last square entered in the
    // closing frame is still recorded.
    backend.RunUntil(
        [&] {
            if (token.CurrentSquare() != last) {
                last = token.CurrentSquare();
                entered.push_back(last->name());
                enteredAt.push_back(engine::Time::time() - start);
            }
            return journal->TurnIsOver();
        },
        10.0, kFrame);

    EXPECT_EQ(entered, std::vector<std::string>(step.path.begin(), step.path.end()));
    // Gaps are measured from the previous entry, so rounding up to whole frames does not add up
    // over the path: entries at 0.20 and 0.41 pass with gaps of 0.20 and 0.21.
    double previous = 0.0;
    for (size_t k = 0; k < enteredAt.size(); ++k) {
        // Waits end on whole frames, so a step takes 0.2 s plus at most one frame.
        EXPECT_GE(enteredAt[k] - previous, 0.2 - 1e-6) << "step " << k;
        EXPECT_LE(enteredAt[k] - previous, 0.2 + kFrame + 1e-6) << "step " << k;
        previous = enteredAt[k];
    }
    EXPECT_EQ(Played("token_movement"), step.path.size());
    EXPECT_TRUE(Logged("... Token Moved ..."));
    EXPECT_EQ(token.lastMovedSquares.size(), historyBefore + step.path.size());
    // The token has to end centred on its resting place and back at normal size after the step
    // punches.
    EXPECT_EQ(token.transform().localPosition(), (engine::Vec2{0.0f, 0.0f}));
    EXPECT_EQ(token.transform().localScale(), (engine::Vec2{1.0f, 1.0f}));
}

const StepCase kStepCases[] = {
    {"AlongTheTrack",
     "Track 2",
     3,
     {"Track 3", "Track 4", "Track 5"},
     "Player Ann moves forward by 3."},
    {"OutOfTheBaseOneSquareOnly", "RedBase 0", 6, {"Track 0"}, "Player Ann moves forward by 1."},
    {"IntoTheHomeColumnAtTheOwnTurnSquare",
     "Track 48",
     5,
     {"Track 49", "Track 50", "RedColumn 1", "RedColumn 2", "RedColumn 3"},
     "Player Ann moves forward by 5."},
};

INSTANTIATE_TEST_SUITE_P(Moves, TokenStepsTest, testing::ValuesIn(kStepCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- What a move ends in ----

struct OutcomeCase {
    const char* name;
    TokenColors mover;
    const char* from;
    int throwValue;
    std::vector<std::pair<TokenColors, const char*>> others;
    const char* landing;
    std::vector<const char*> narrations;
    std::vector<EventTypes> events;
    const char* lastComment;
    bool captures = false;
    const char* countShown = nullptr;  // the number on the landing square's slot handler
    bool finalScreen = false;
};

class MoveOutcomeTest : public TokenMovementTest,
                        public testing::WithParamInterface<OutcomeCase> {};

TEST_P(MoveOutcomeTest, NarratesSettlesAndEndsTheTurn) {
    const OutcomeCase& outcome = GetParam();
    std::vector<game::TokenController*> others;
    std::vector<game::Square*> othersWere;
    // The squares are noted before the move, so that tokens which are not captured can be shown to
    // have stayed put.
    for (const auto& [color, square] : outcome.others) {
        others.push_back(&Place(color, square));
        othersWere.push_back(others.back()->CurrentSquare());
    }
    game::TokenController& mover = Place(outcome.mover, outcome.from);
    Move(mover, outcome.throwValue);

    game::Square& landing = At(outcome.landing);
    EXPECT_EQ(mover.CurrentSquare(), &landing);
    EXPECT_EQ(mover.gameObject().parent(),
              game::TokenController::RestingPlaceOf(landing, outcome.mover));
    EXPECT_EQ(Narrated(),
              std::vector<std::string>(outcome.narrations.begin(), outcome.narrations.end()));
    EXPECT_EQ(journal->Events(), outcome.events);
    EXPECT_EQ(Shown(), outcome.lastComment);
    // Start squares count as safe too, so leaving the base with a six plays this sound as well.
    bool safe = landing.squareType == game::SquareTypes::SAFE ||
                landing.squareType == game::SquareTypes::START;
    EXPECT_EQ(Played("at_safe_square"), safe ? 1u : 0u);
    EXPECT_EQ(Played("captured"), outcome.captures ? 1u : 0u);

    for (size_t i = 0; i < others.size(); ++i) {
        // The first history entry is the base a token was created on. A capture has to cut the
        // history back to that entry and put the token directly under the base square.
        game::Square* base = others[i]->lastMovedSquares.front().get();
        if (outcome.captures) {
            EXPECT_EQ(others[i]->CurrentSquare(), base);
            EXPECT_EQ(others[i]->lastMovedSquares.size(), 1u);
            EXPECT_EQ(others[i]->gameObject().parent(), &base->gameObject());
        } else {
            EXPECT_EQ(others[i]->CurrentSquare(), othersWere[i]) << "token " << i << " stays";
        }
    }
    if (outcome.countShown != nullptr) {
        auto* handler = landing.gameObject().GetComponentInChildren<game::TokenSlotHandler>();
        ASSERT_NE(handler, nullptr);
        EXPECT_TRUE(handler->label->gameObject().activeSelf());
        EXPECT_EQ(handler->label->label->text(), outcome.countShown);
    }
    EXPECT_EQ(finalScreen->IsFinalCanvasShowed, outcome.finalScreen);
    if (outcome.finalScreen) {
        EXPECT_TRUE(finalCanvas->activeSelf());
        EXPECT_EQ(FirstPlace(), "Ann");
    }
}

using E = EventTypes;
// Captures and arrivals at home send TURN_BONUS ahead of TURN_OVER; the other rows send TURN_OVER
// alone. With three RED tokens at home, the throw of 6 from Track 50 passes five column squares
// and brings in the fourth, so the win is narrated after the goal and is the comment left on the
// stripe. Two tokens of one colour are narrated as a blockade on a track square and in the home
// column, but not on the home itself, where they count towards the win.
const OutcomeCase kOutcomeCases[] = {
    {"OnAnEmptyTrackSquareNothingIsNarrated",
     RED,
     "Track 2",
     3,
     {},
     "Track 5",
     {},
     {E::TURN_OVER},
     "Player Ann moves forward by 3."},
    {"OutOfTheBaseIntoTheSafeZone",
     RED,
     "RedBase 0",
     6,
     {},
     "Track 0",
     {kSafeZone},
     {E::TURN_OVER},
     "Player Ann reaches the safe zone."},
    {"TheStartSquareProtectsAnOpponent",
     RED,
     "RedBase 1",
     6,
     {{GREEN, "Track 0"}},
     "Track 0",
     {kSafeZone},
     {E::TURN_OVER},
     "Player Ann reaches the safe zone."},
    {"ASafeStarProtectsOpponents",
     RED,
     "Track 5",
     3,
     {{GREEN, "Track 8"}, {BLUE, "Track 8"}},
     "Track 8",
     {kSafeZone},
     {E::TURN_OVER},
     "Player Ann reaches the safe zone."},
    {"ALoneOpponentOnATrackSquareIsCaptured",
     RED,
     "Track 2",
     3,
     {{GREEN, "Track 5"}},
     "Track 5",
     {kCapture},
     {E::TURN_BONUS, E::TURN_OVER},
     "Player Ann sends Bob's piece back to the base.",
     true},
    {"ALoneOpponentOnAnotherColoursTurnSquareIsCaptured",
     BLUE,
     "Track 9",
     2,
     {{YELLOW, "Track 11"}},
     "Track 11",
     {kCapture},
     {E::TURN_BONUS, E::TURN_OVER},
     "Player Dee sends Cid's piece back to the base.",
     true},
    {"AnOwnTokenOnATrackSquareFormsABlockade",
     RED,
     "Track 2",
     3,
     {{RED, "Track 5"}},
     "Track 5",
     {kBlockade},
     {E::TURN_OVER},
     "Ann's pieces form a blockade.",
     false,
     "2"},
    {"AnOwnTokenInTheHomeColumnIsNarratedAsABlockade",
     RED,
     "RedColumn 1",
     2,
     {{RED, "RedColumn 3"}},
     "RedColumn 3",
     {kBlockade},
     {E::TURN_OVER},
     "Ann's pieces form a blockade.",
     false,
     "2"},
    {"ReachingHomeGivesABonus",
     RED,
     "Track 50",
     6,
     {},
     "RedHome",
     {kGoal},
     {E::TURN_BONUS, E::TURN_OVER},
     "Player Ann reaches the goal."},
    {"TheThirdTokenHomeIsOnlyAGoal",
     GREEN,
     "GreenColumn 5",
     1,
     {{GREEN, "GreenHome"}, {GREEN, "GreenHome"}},
     "GreenHome",
     {kGoal},
     {E::TURN_BONUS, E::TURN_OVER},
     "Player Bob reaches the goal.",
     false,
     "3"},
    {"TheFourthTokenHomeWinsAndOpensTheFinalScreen",
     RED,
     "Track 50",
     6,
     {{RED, "RedHome"}, {RED, "RedHome"}, {RED, "RedHome"}},
     "RedHome",
     {kGoal, kWins},
     {E::TURN_BONUS, E::TURN_OVER},
     "Player Ann wins the game!",
     false,
     "4",
     true},
};

INSTANTIATE_TEST_SUITE_P(Moves, MoveOutcomeTest, testing::ValuesIn(kOutcomeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Freezes ----

struct FreezeCase {
    const char* name;
    bool pauseSwitch;  // Pause::ShouldPauseWorkNow
    const char* from;
    int throwValue;
    std::vector<std::pair<TokenColors, const char*>> others;
    double frozenSeconds;  // real time that passes while game time stands still
    float timeScaleAfter;
};

class NarrationFreezeTest : public TokenMovementTest,
                            public testing::WithParamInterface<FreezeCase> {};

TEST_P(NarrationFreezeTest, EachNarrationFreezesPlayForASecondOfRealTimeWhileTheSwitchIsOn) {
    const FreezeCase& freeze = GetParam();
    // Set after SetUp, which switches it off, and before the move whose narrations depend on it.
    game::Pause::ShouldPauseWorkNow = freeze.pauseSwitch;
    for (const auto& [color, square] : freeze.others) {
        Place(color, square);
    }
    game::TokenController& mover = Place(RED, freeze.from);
    const double realStart = engine::Time::realtimeSinceStartup();
    const double gameStart = engine::Time::time();
    Move(mover, freeze.throwValue);

    const auto& over = journal->heard.back();
    // Real time elapsed minus game time elapsed. Leaving the base takes about 0.2 s of game time;
    // with a one-second freeze the real clock advances about 1.2 s, and the difference is 1.0.
    double frozen = (over.realTime - realStart) - (over.gameTime - gameStart);
    EXPECT_GE(frozen, freeze.frozenSeconds - kFrame / 2);
    EXPECT_LE(frozen, freeze.frozenSeconds + 2.5 * kFrame);
    EXPECT_EQ(engine::Time::timeScale(), freeze.timeScaleAfter);
}

// Freezes add up per narration, so goal and win together take 2.0 s. The switch governs the length
// of the wait but not the state after a capture: with it off the frozen time is 0.0 and the time
// scale still ends at 0.
const FreezeCase kFreezeCases[] = {
    {"SafeZone", true, "RedBase 0", 6, {}, 1.0, 1.0f},
    {"SafeZoneSwitchedOff", false, "RedBase 0", 6, {}, 0.0, 1.0f},
    // The capture leaves play frozen for the pause of the next turn to release.
    {"Capture", true, "Track 2", 3, {{GREEN, "Track 5"}}, 1.0, 0.0f},
    {"CaptureSwitchedOff", false, "Track 2", 3, {{GREEN, "Track 5"}}, 0.0, 0.0f},
    {"GoalThenWin",
     true,
     "Track 50",
     6,
     {{RED, "RedHome"}, {RED, "RedHome"}, {RED, "RedHome"}},
     2.0,
     1.0f},
    {"GoalThenWinSwitchedOff",
     false,
     "Track 50",
     6,
     {{RED, "RedHome"}, {RED, "RedHome"}, {RED, "RedHome"}},
     0.0,
     1.0f},
    {"EmptySquare", true, "Track 2", 3, {}, 0.0, 1.0f},
};

INSTANTIATE_TEST_SUITE_P(Moves, NarrationFreezeTest, testing::ValuesIn(kFreezeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Capture and the way back ----

TEST_F(TokenMovementTest, ACapturedTokenSlidesBackOnceTheFreezeIsLifted) {
    game::TokenController& victim = Place(GREEN, "Track 5");
    game::TokenController& mover = Place(RED, "Track 2");
    Move(mover, 3);
    ASSERT_EQ(victim.gameObject().parent(), &At("GreenBase 0").gameObject());
    // Parentage changes at once and the visible position lags behind: this offset from the base is
    // the distance still to be slid.
    const engine::Vec2 away = victim.transform().anchoredPosition();
    ASSERT_GT(away.Length(), 100.0f);

    RunSeconds(0.5, kFrame);
    EXPECT_EQ(victim.transform().anchoredPosition(), away) << "no slide while play is frozen";

    engine::Time::SetTimeScale(1.0f);  // as the next turn's pause does when it ends
    const double start = engine::Time::time();
    auto* slide = victim.GetComponent<game::UniformMotionToAnotherPoint>();
    ASSERT_TRUE(backend.RunUntil(
        [&] { return victim.transform().anchoredPosition().Length() < 0.01f; }, 5.0, kFrame));
    EXPECT_FALSE(slide->IsMovingNow);
    // The slide runs at 1200 units per second of game time, so an offset of 600 would take 0.5 s;
    // the margin is three frames.
    EXPECT_NEAR(engine::Time::time() - start, away.Length() / 1200.0, 0.03);
}

TEST_F(TokenMovementTest, AfterItsFirstCaptureATokenNoLongerShowsTheStepPunch) {
    auto largestSwingOfAMove = [this](game::TokenController& token, int throwValue) {
        // Without this the TURN_OVER of the preceding move would end the wait before the new one
        // had run.
        journal->heard.clear();
        // EXPECT is used because ASSERT needs a function that returns void, and this one returns
        // the swing.
        EXPECT_TRUE(token.IsValidToMove(throwValue));
        token.OnClicked();
        float largest = 0.0f;
        backend.RunUntil(
            [&] {
                largest = std::max(largest, std::abs(token.transform().localScale().x - 1.0f));
                return journal->TurnIsOver();
            },
            10.0, kFrame);
        return largest;
    };
    game::TokenController& green = Place(GREEN, "Track 5");
    game::TokenController& red = Place(RED, "Track 2");
    EXPECT_GT(largestSwingOfAMove(green, 2), 0.05f);
    largestSwingOfAMove(red, 5);  // lands on Track 7 and captures GREEN
    ASSERT_EQ(green.CurrentSquare(), &At("GreenBase 0"));
    // The capture stopped game time, so it has to be released before GREEN can slide home and move
    // again.
    engine::Time::SetTimeScale(1.0f);
    RunSeconds(2.0, kFrame);  // the slide home

    // The zero is exact: GREEN steps out of its base with no change in its x scale, while RED,
    // which was not captured, still shows the punch.
    EXPECT_EQ(largestSwingOfAMove(green, 6), 0.0f);
    EXPECT_GT(largestSwingOfAMove(red, 2), 0.05f);
}

TEST_F(TokenMovementTest, ResetLastMoveSquaresKeepsOnlyTheBaseSquare) {
    game::TokenController& token = Place(BLUE, "Track 40");
    MoveTo(token, At("Track 41"));
    // Base, Track 40 and Track 41: Place records the first two and MoveTo the third.
    ASSERT_EQ(token.lastMovedSquares.size(), 3u);
    EXPECT_EQ(token.ResetLastMoveSquares(), &At("BlueBase 0"));
    ASSERT_EQ(token.lastMovedSquares.size(), 1u);
    EXPECT_EQ(token.CurrentSquare(), &At("BlueBase 0"));
}

// ---- Presses and pauses around a move ----

TEST_F(TokenMovementTest, ASecondPressDuringTheMoveStartsNothing) {
    game::TokenController& token = Place(RED, "Track 2");
    ASSERT_TRUE(token.IsValidToMove(3));
    token.OnClicked();
    // A tenth of a second is half of the first step, so the token still counts as standing on
    // Track 2, the square named in the message.
    RunSeconds(0.1, kFrame);
    token.OnClicked();
    EXPECT_TRUE(Logged("Invalid Piece or Not Turn : Track 2"));
    ASSERT_TRUE(backend.RunUntil([this] { return journal->TurnIsOver(); }, 10.0, kFrame));
    // The extra second would expose a second move started by the repeated press, through its
    // sounds or a second TURN_OVER.
    RunSeconds(1.0, kFrame);
    EXPECT_EQ(token.CurrentSquare(), &At("Track 5"));
    EXPECT_EQ(Played("token_movement"), 3u);
    EXPECT_EQ(journal->Events(), std::vector<EventTypes>{EventTypes::TURN_OVER});
}

TEST_F(TokenMovementTest, WhileTheGameIsPausedTheOutcomeWaitsUntilPlayContinues) {
    game::TokenController& token = Place(RED, "Track 2");
    game::PauseState::SetIsPaused(true);
    ASSERT_TRUE(token.IsValidToMove(3));
    token.OnClicked();
    // Three steps need about 0.6 s, so the token has arrived well before the two seconds are up.
    // The pause holds back the settling and the turn events, not the steps.
    RunSeconds(2.0, kFrame);
    EXPECT_EQ(token.CurrentSquare(), &At("Track 5"));
    EXPECT_FALSE(Logged("... Token Moved ..."));
    EXPECT_TRUE(journal->heard.empty());

    game::PauseState::SetIsPaused(false);
    // No frame runs after the pause is lifted: the waiting outcome has to be carried out within
    // SetIsPaused(false) itself.
    EXPECT_TRUE(Logged("... Token Moved ..."));
    EXPECT_TRUE(journal->TurnIsOver());
    EXPECT_EQ(token.gameObject().parent(),
              game::TokenController::RestingPlaceOf(At("Track 5"), RED));
}

TEST_F(TokenMovementTest, AnOutcomeLeftWaitingByARemovedTokenIsDropped) {
    game::TokenController& token = Place(RED, "Track 2");
    game::PauseState::SetIsPaused(true);
    ASSERT_TRUE(token.IsValidToMove(3));
    token.OnClicked();
    RunSeconds(1.0, kFrame);
    // At this point the steps are over and the outcome is waiting for the pause to end, so the
    // token disappears with work still pending for it.
    engine::Destroy(&token.gameObject());
    Frame();

    game::PauseState::SetIsPaused(false);
    RunSeconds(0.5, kFrame);
    EXPECT_TRUE(journal->heard.empty());
    EXPECT_FALSE(Logged("... Token Moved ..."));
}

TEST_F(TokenMovementTest, WithoutTurnControllerOrStripeTheMoveStillEndsTheTurn) {
    engine::Destroy(&controller->gameObject());
    engine::Destroy(&comments->gameObject());
    Frame();
    game::TokenController& mover = Place(RED, "Track 2");
    Place(GREEN, "Track 5");
    Move(mover, 3);
    EXPECT_EQ(journal->Events(),
              (std::vector<EventTypes>{EventTypes::TURN_BONUS, EventTypes::TURN_OVER}));
    EXPECT_TRUE(Logged(kCapture));
    // With no seat names to draw on, the colour name itself is looked for in the log.
    EXPECT_TRUE(Logged("GREEN"));
}

}  // namespace
}  // namespace board_tests
