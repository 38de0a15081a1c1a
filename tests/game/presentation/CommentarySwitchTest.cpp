/*
 * Checks that the commentary button's on or off choice is stored, restored at the next start and
 * obeyed in a match. The first fixture wires a button to a stand-alone layer and compares the
 * stored number with the layer's visibility. The second adds a switch to a real match and watches
 * the comment stripe and the game clock. A choice kept from an earlier run has to be in the store
 * before the scene is built, because it is applied as the scene starts.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "GameFixture.h"
#include "MatchSceneFixture.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Input.h"
#include "engine/io/SettingsStore.h"
#include "game/board/Square.h"
#include "game/board/TokenController.h"
#include "game/core/SinglePlayerOfflineController.h"
#include "game/presentation/SavingSetingsOfComments.h"
#include "game/ui/ButtonWithDifferentFunctional.h"

using engine::GameObject;

namespace {

// The tests write and read the store directly under this key, so it has to equal the one the
// preference component uses, letter for letter.
constexpr const char* kKey = "KeyInPlayerPrefsForSavingSettingsOfComments";

// An absent key gives nullopt instead of a number, so a comparison with 0 fails when nothing was
// written and cannot pass by way of a default.
std::optional<int> Stored() {
    auto& store = engine::SettingsStore::Instance();
    return store.HasKey(kKey) ? std::optional<int>(store.GetInt(kKey)) : std::nullopt;
}

// The commentary button as a scene wires it: odd presses hide the commentary layer, even presses
// show it again; the preference component keeps the choice.
class CommentarySwitchTest : public testing_support::GameFixture {
  protected:
    void BuildScene() {
        engine::World& world = engine::World::Instance();
        // Waking is held back until the listeners and ButtonForComments are set. A stored "off" is
        // applied at the start, and in this scene the layer can be hidden only through the
        // odd-press listener, so that listener has to be attached by then.
        world.BeginDeferredWake();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        commentaryLayer = GameObject::Create("CommentaryLayer", canvas);
        button = GameObject::Create("CommentaryButton", canvas);
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>();
        auto* alternating = button->AddComponent<game::ButtonWithDifferentFunctional>();
        // The lambdas capture the fixture, not the layer, so they read commentaryLayer at the
        // moment of the press.
        alternating->OnClickIfOddTime.AddAuthoredListener(
            [this] { commentaryLayer->SetActive(false); });
        alternating->OnClickIfEvenTime.AddAuthoredListener(
            [this] { commentaryLayer->SetActive(true); });
        GameObject::Create("CommentarySettings", canvas)
            ->AddComponent<game::SavingSetingsOfComments>()
            ->ButtonForComments = alternating;
        world.EndDeferredWake(canvas->scene()->roots());
        Frame();
    }
    void Press() {
        engine::Input::TapObject(*button);
        Frame();
    }

    GameObject* commentaryLayer = nullptr;
    GameObject* button = nullptr;
};

// One start and one press. An empty storedBefore means that no choice was ever stored;
// storedAtStart can differ from it, because starting the scene writes the choice back as 0 or 1.
struct CommentarySwitchCase {
    const char* what;
    std::optional<int> storedBefore;
    int storedAtStart;
    bool shownAtStart;
    int storedAfterPress;
    bool shownAfterPress;
};

// In the last case the store holds 2. The start turns it into 0 and hides the layer, and the next
// press stores 1 and shows it, so a scene that starts switched off treats its first press as an
// even one.
TEST_F(CommentarySwitchTest, TheChoicePersistsAndTheNextPressUndoesIt) {
    const CommentarySwitchCase cases[] = {
        {"first launch", std::nullopt, 1, true, 0, false},
        {"chosen on", 1, 1, true, 0, false},
        {"chosen off", 0, 0, false, 1, true},
        {"anything but 1 counts as off", 2, 0, false, 1, true},
    };
    for (const CommentarySwitchCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The world and the store outlive a single case. Without clearing both, the next case
        // would find the old scene's objects and the choice left by the last press.
        engine::World::Reset();
        engine::SettingsStore::Instance().DeleteAll();
        if (c.storedBefore) {
            engine::SettingsStore::Instance().SetInt(kKey, *c.storedBefore);
        }
        BuildScene();
        EXPECT_EQ(Stored(), c.storedAtStart);
        EXPECT_EQ(commentaryLayer->activeSelf(), c.shownAtStart);
        Press();
        EXPECT_EQ(Stored(), c.storedAfterPress);
        EXPECT_EQ(commentaryLayer->activeSelf(), c.shownAfterPress);
    }
}

TEST_F(CommentarySwitchTest, PressesKeepAlternating) {
    BuildScene();
    // Nothing is stored beforehand, so the scene starts switched on and the first press has to
    // give 0.
    for (int expected : {0, 1, 0, 1}) {
        Press();
        EXPECT_EQ(Stored(), expected);
    }
}

// The commentary switch in a running match: off, no comment shows and the narration does not
// freeze play; on again, the next comment shows.
class CommentaryInAMatchTest : public testing_support::MatchSceneFixture {
  protected:
    void Begin() {
        LoadGameScene({content::SeatKind::Human, content::SeatKind::Human});
        StartTheMatch();
        // Read before anything is thrown, as a decided turn can move CurrentTurn on to the other
        // player.
        first = Controller().CurrentTurn;
    }
    // A switch as the settings panel wires one, placed on the match's interface.
    void AddSwitch() {
        GameObject* hud = engine::Find("GameHUD");
        ASSERT_NE(hud, nullptr);
        // Woken together, as a scene's objects are: the choice needs its button set first.
        engine::World::Instance().BeginDeferredWake();
        GameObject* settings = GameObject::Create("CommentarySettings", hud);
        switchButton = GameObject::Create("CommentarySwitch", settings);
        switchButton->transform().SetSizeDelta({100.0f, 100.0f});
        switchButton->AddComponent<engine::Image>();
        switchButton->AddComponent<engine::Button>();
        // No odd or even listeners are attached here. When a press hides the stripe, that comes
        // from the preference component and not from the scene's wiring.
        auto* alternating = switchButton->AddComponent<game::ButtonWithDifferentFunctional>();
        settings->AddComponent<game::SavingSetingsOfComments>()->ButtonForComments = alternating;
        engine::World::Instance().EndDeferredWake(*settings);
        Frame();
    }
    void PressTheSwitch() {
        engine::Input::TapObject(*switchButton);
        Frame();
    }
    // The stripe counts as showing when Find returns it; a hidden stripe is passed over and gives
    // null.
    bool StripeShows() const { return engine::Find("CommentStripe") != nullptr; }
    // Game time from a throw of `value` to the next turn decision.
    double SecondsUntilTheTurnIsDecided(int value) {
        // The time comes from the test backend's clock, so it is simulated time and does not
        // depend on the speed of the machine.
        double before = backend.now();
        Throw(value);
        EXPECT_TRUE(RunUntilTurnsDecided(1));
        return backend.now() - before;
    }

    GameObject* switchButton = nullptr;
    game::TokenColors first = game::TokenColors::RED;
};

TEST_F(CommentaryInAMatchTest, OffHidesTheStripeAtOnceAndOnShowsTheNextComment) {
    Begin();
    AddSwitch();
    // A token leaves the base only on a 6, so with every token still there a 3 allows no move.
    // Each such throw passes the turn on, which is the event that gets narrated.
    SecondsUntilTheTurnIsDecided(3);
    ASSERT_TRUE(StripeShows()) << "the change of turn is narrated";

    PressTheSwitch();
    EXPECT_EQ(Stored(), 0);
    EXPECT_FALSE(StripeShows()) << "switched off, the comment on screen goes";
    SecondsUntilTheTurnIsDecided(3);
    EXPECT_FALSE(StripeShows());

    PressTheSwitch();
    EXPECT_EQ(Stored(), 1);
    SecondsUntilTheTurnIsDecided(3);
    EXPECT_TRUE(StripeShows());
    // CurrentTurn is read after the turn was decided, so the expected name is that of the player
    // whose turn has just begun.
    EXPECT_EQ(CommentOnTheStripe(),
              "Turn goes to player " +
                  Controller().GetNameOfPlayerByColor(Controller().CurrentTurn) + ".");
}

// A token stepping onto a safe square: its arrival is narrated with a freeze of play while the
// commentary is on, and without one while it is off, as kept from an earlier run.
TEST_F(CommentaryInAMatchTest, WithTheCommentaryOffAMoveEndsWithoutTheNarrationFreeze) {
    std::map<int, double> secondsByChoice;
    for (int stored : {1, 0}) {
        SCOPED_TRACE(stored);
        // The fixture is taken down and set up by hand to give each choice a fresh match. The
        // choice is stored between SetUp and Begin, so it is there when the game scene loads.
        TearDown();
        SetUp();
        engine::SettingsStore::Instance().SetInt(kKey, stored);
        Begin();
        // The token stands 3 squares after the start and the throw is 5, so it must end on square
        // 8, the safe one that triggers the comment.
        PutToken(first, 0, TrackAfterStart(first, 3));
        secondsByChoice[stored] = SecondsUntilTheTurnIsDecided(5);
        EXPECT_EQ(TokenOf(first, 0).CurrentSquare()->name(), TrackAfterStart(first, 8));
        // The arrival is logged in both runs, with its placeholder unfilled. The game event is
        // therefore the same, and only the stripe and the freeze depend on the choice.
        EXPECT_TRUE(Logged("Player {player_color} reaches the safe zone."));
        EXPECT_EQ(StripeShows(), stored == 1);
    }
    // Throwing and walking take the same time in both runs and cancel out in the subtraction. What
    // remains is the freeze, which has to be longer than 0.9 seconds.
    EXPECT_GT(secondsByChoice[1] - secondsByChoice[0], 0.9);
}

}  // namespace
