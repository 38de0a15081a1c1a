/*
 * Checks where things stand in the game scene by comparing world positions and bounds after a
 * frame has laid them out. The tests cover the wheel's marks, the bonus badge, the help screen's
 * copies of the seat panels and the podium of the final screen. Tests that loop over languages or
 * seat counts tear the fixture down and set it up again for each pass, so no pass inherits the
 * scene of the one before. Positions are compared with small tolerances, as they come from float
 * arithmetic.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "MatchSceneFixture.h"
#include "engine/canvas/DrawList.h"
#include "engine/canvas/Label.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/localisation/DeviceLanguageSource.h"
#include "game/presentation/FinalAnimation.h"
#include "game/presentation/GameUI_Controller.h"

namespace {

using content::SeatKind;

// Where the screen shows an object: its centre and its turn, in canvas units and degrees.
engine::Vec2 CentreOf(const std::string& name) {
    // Passing true lets the lookup reach inactive objects too. The result is used unchecked, so
    // the name must exist in the loaded scene.
    return engine::World::Instance().Find(name, true)->transform().position();
}

float UprightError(const std::string& name) {
    // fmod keeps the sign and leaves a turn between -360 and 360. The smaller of its size and the
    // rest of the circle is the distance from upright: 350 gives 10, -10 gives 10, and 720 gives
    // 0.
    float turn =
        std::fmod(engine::World::Instance().Find(name, true)->transform().rotation(), 360.0f);
    return std::min(std::fabs(turn), 360.0f - std::fabs(turn));
}

engine::Rect BoundsOf(const engine::GameObject& object) {
    return object.transform().WorldBounds();
}

// Adds a restart in a chosen language to the match fixture, for tests that play through more than
// one setup.
class GameSceneLayoutTest : public testing_support::MatchSceneFixture {
  protected:
    // A match begun afresh in the language with these seats: the wheel has rested, the board is up.
    void BeginMatchIn(game::DeviceLanguage language, const std::vector<SeatKind>& seats) {
        // The test framework has already called SetUp once and will call TearDown once at the end,
        // so tearing down first keeps the calls in pairs.
        TearDown();
        SetUp();
        // The language must be chosen before the scene loads, so that the layout is built for its
        // reading direction.
        game::DeviceLanguageSource::SetOverride(language);
        LoadGameScene(seats);
        StartTheMatch();
    }
};

// A language read left to right and one read right to left.
constexpr game::DeviceLanguage kBothDirections[] = {game::DeviceLanguage::English,
                                                    game::DeviceLanguage::Arabic};

TEST_F(GameSceneLayoutTest, WheelMarksTurnRoundWithTheWheelButStayUpright) {
    LoadGameScene({SeatKind::Human, SeatKind::Bot});
    const char* const marks[] = {"wheel_mark_red", "wheel_mark_green", "wheel_mark_yellow",
                                 "wheel_mark_blue"};
    engine::RectTransform& wheel = engine::World::Instance().Find("Wheel")->transform();
    // The wheel turns about its own position, so the centre can be read once and stays good for
    // all the turns.
    engine::Vec2 centre = wheel.position();
    // The turns add up, as each is applied to the rotation reached so far: 45, then 180, 135 and
    // 225 degrees from the start. The offsets are therefore measured again in each pass.
    for (float turn : {45.0f, 135.0f, -45.0f, 90.0f}) {
        SCOPED_TRACE(testing::Message() << "wheel turned by " << turn);
        std::vector<engine::Vec2> before;
        for (const char* mark : marks) {
            before.push_back(CentreOf(mark) - centre);
        }
        wheel.SetLocalRotation(wheel.localRotation() + turn);
        Frame();
        float radians = turn * 3.14159265f / 180.0f;
        for (size_t i = 0; i < std::size(marks); ++i) {
            // The plain rotation of an offset about the wheel's centre. With a turn of 90 degrees,
            // an offset of (10, 0) should become (0, 10).
            engine::Vec2 expected{
                before[i].x * std::cos(radians) - before[i].y * std::sin(radians),
                before[i].x * std::sin(radians) + before[i].y * std::cos(radians)};
            engine::Vec2 now = CentreOf(marks[i]) - centre;
            EXPECT_NEAR(now.x, expected.x, 0.5f) << marks[i];
            EXPECT_NEAR(now.y, expected.y, 0.5f) << marks[i];
            // The marks must undo the wheel's turn in their own rotation; checking the position
            // alone would miss a mark that tilts with the wheel.
            EXPECT_NEAR(UprightError(marks[i]), 0.0f, 0.01f) << marks[i];
        }
    }
}

}  // namespace

namespace {

// Also with the top bar mirrored for right-to-left reading.
TEST_F(GameSceneLayoutTest, TheBonusBadgeStaysOnScreenAndOffTheBoardAndTheTopBarsButtons) {
    for (game::DeviceLanguage language : kBothDirections) {
        SCOPED_TRACE(game::ToString(language));
        BeginMatchIn(language, {SeatKind::Human, SeatKind::Bot});
        // Asks the controller for the bonus directly, so the test needs no throw or move that
        // would earn one.
        game::GameUI_Controller::Instance->TurnBonus();
        Frame();

        engine::GameObject* badge = engine::World::Instance().Find("BonusLabel(Clone)");
        ASSERT_NE(badge, nullptr);
        engine::Rect onScreen = BoundsOf(*badge);
        // The badge is held against each neighbour on its own, so a failure names the object it
        // touches.
        for (const char* other : {"Board", "PauseButton", "HelpButton"}) {
            EXPECT_FALSE(onScreen.Overlaps(BoundsOf(*engine::World::Instance().Find(other))))
                << other;
        }
        engine::Rect screen = BoundsOf(*engine::World::Instance().Find("GameHUD"));
        // A badge as wide as the screen or wider could not keep clear of both side edges, so this
        // stops the test before the edge checks below.
        ASSERT_GT(screen.width, onScreen.width);
        EXPECT_GE(onScreen.xMin, screen.xMin);
        EXPECT_LE(onScreen.xMax(), screen.xMax());
        EXPECT_GE(onScreen.yMin, screen.yMin);
        EXPECT_LE(onScreen.yMax(), screen.yMax());
    }
}

}  // namespace

namespace {

// Compares the lower left corner and the size, which together fix all four edges. Half a canvas
// unit of difference is let through.
void ExpectSamePlace(const engine::Rect& copy, const engine::Rect& real, const std::string& what) {
    EXPECT_NEAR(copy.xMin, real.xMin, 0.5f) << what;
    EXPECT_NEAR(copy.yMin, real.yMin, 0.5f) << what;
    EXPECT_NEAR(copy.width, real.width, 0.5f) << what;
    EXPECT_NEAR(copy.height, real.height, 0.5f) << what;
}

// Also with the panels mirrored for right-to-left reading.
TEST_F(GameSceneLayoutTest, HelpCopiesStandOnTheRealPanelsAndTheHelpCoversNoControl) {
    for (game::DeviceLanguage language : kBothDirections) {
        SCOPED_TRACE(game::ToString(language));
        // All four seats are filled, so that each panel and its copy is active and can be found
        // without asking for hidden objects.
        BeginMatchIn(language, {SeatKind::Human, SeatKind::Bot, SeatKind::Bot, SeatKind::Bot});
        engine::World& world = engine::World::Instance();
        // The help screen is switched on directly; true is needed because it is still inactive at
        // this point. The frame that follows lets the copies take their places before they are
        // measured.
        world.Find("HelpScreen", true)->SetActive(true);
        Frame();

        for (int seat = 1; seat <= 4; ++seat) {
            std::string number = std::to_string(seat);
            engine::GameObject& real = *world.Find("Player_HUD (" + number + ")");
            engine::GameObject& copy = *world.Find("HelpSeat " + number);
            SCOPED_TRACE("seat " + number);
            ExpectSamePlace(BoundsOf(copy), BoundsOf(real), "panel");
            // A copy can have the right outer frame and still be arranged wrongly inside, for
            // instance when only one of the two is mirrored, so the parts are compared too.
            for (const char* part : {"Avatar", "Name", "HumanOrBot"}) {
                ExpectSamePlace(BoundsOf(*copy.FindChild("Profile")->FindChild(part)),
                                BoundsOf(*real.FindChild("Profile")->FindChild(part)), part);
            }
            EXPECT_EQ(
                copy.FindChild("Profile")->FindChild("Name")->GetComponent<engine::Label>()->text(),
                real.FindChild("Profile")
                    ->FindChild("Name")
                    ->GetComponent<engine::Label>()
                    ->text());
        }
        // HelpButton is left out of this list on purpose: the closing button is meant to lie
        // exactly on it, as the last check of the loop demands.
        const char* controls[] = {"PauseButton", "Player_HUD (1)", "Player_HUD (2)",
                                  "Player_HUD (3)", "Player_HUD (4)"};
        for (const char* covering : {"HelpTextPanel", "ButtonForClosingHelp"}) {
            for (const char* control : controls) {
                EXPECT_FALSE(
                    BoundsOf(*world.Find(covering)).Overlaps(BoundsOf(*world.Find(control))))
                    << covering << " covers " << control;
            }
        }
        ExpectSamePlace(BoundsOf(*world.Find("ButtonForClosingHelp")),
                        BoundsOf(*world.Find("HelpButton")), "the close button");
    }
}

// The podium has a pedestal for each seat that played, no empty one, and stands in the middle.
TEST_F(GameSceneLayoutTest, ThePodiumHasAPedestalForEverySeatThatPlayedAndStandsCentred) {
    for (size_t seats : {2u, 3u, 4u}) {
        SCOPED_TRACE(std::to_string(seats) + " seats");
        TearDown();
        SetUp();
        LoadGameScene(std::vector<SeatKind>(seats, SeatKind::Bot));
        // Shows the final canvas without playing a match. GREEN is the second seat, so it takes
        // part with two, three and four seats alike.
        engine::FindObjectOfType<game::FinalAnimation>()->ShowFinalCanvas(game::TokenColors::GREEN);
        Frame();
        // Start values beyond any real edge, so the first pedestal found replaces both.
        float left = 1e9f;
        float right = -1e9f;
        std::vector<engine::Rect> pedestals;
        for (const engine::DrawItem& item : engine::CollectDrawList()) {
            // Searching backwards from position 0 can match only at the very start, so this is a
            // test for the prefix "podium".
            if (item.sprite.rfind("podium", 0) == 0) {
                const engine::Vec2* c = item.corners;  // bottom-left, top-left, top-right, …
                // Corners 0 and 2 are opposite each other, so their difference gives width and
                // height. This holds as long as the pedestals are not rotated.
                pedestals.push_back({c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y});
                left = std::min(left, pedestals.back().xMin);
                right = std::max(right, pedestals.back().xMax());
            }
        }
        EXPECT_EQ(pedestals.size(), seats);
        // The middle of the whole group, from its leftmost to its rightmost edge: edges at 240 and
        // 840 would give 540.
        EXPECT_NEAR((left + right) * 0.5f, 540.0f, 2.0f) << "centred";
        for (size_t place = 1; place <= 4; ++place) {
            engine::GameObject* shown = engine::Find("Place " + std::to_string(place));
            // With three seats, places 1 to 3 must be found and place 4 must not. The hidden one
            // is then skipped, as it has no bounds worth checking.
            EXPECT_EQ(shown != nullptr, place <= seats) << place;
            if (shown == nullptr) {
                continue;
            }
            // Standing on a pedestal of its own.
            engine::Rect avatar = BoundsOf(*shown);
            int under = 0;
            for (const engine::Rect& pedestal : pedestals) {
                // Adds one for a pedestal whose width takes in the avatar's centre and whose top
                // is less than 20 units from the avatar's lower edge. A pedestal topping out at
                // 300 with an avatar starting at 310 counts; one starting at 325 does not.
                under += pedestal.xMin < avatar.Center().x && avatar.Center().x < pedestal.xMax() &&
                         std::abs(pedestal.yMax() - avatar.yMin) < 20.0f;
            }
            // Zero would mean the avatar floats or stands beside the podium, and two that
            // pedestals overlap beneath it.
            EXPECT_EQ(under, 1) << place;
        }
    }
}

}  // namespace
