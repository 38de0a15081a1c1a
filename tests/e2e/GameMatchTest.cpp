/*
 * Plays matches in the real game scene and checks both the game's state and the pixels it draws. A
 * test loads a scene with chosen seats, drives it with taps, set throws and placed tokens, and
 * runs it until a condition holds or a time limit passes. It then captures the canvas and samples
 * colours at points given relative to scene objects. Samples come from the last capture, so a
 * changed scene has to be captured again before it is compared. To show that something is drawn,
 * tests compare pictures with and without it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "MatchSceneFixture.h"
#include "OffscreenFixture.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Input.h"
#include "engine/core/Random.h"
#include "game/board/Square.h"
#include "game/board/TokenController.h"
#include "game/core/Player.h"
#include "game/core/SinglePlayerOfflineController.h"
#include "game/dice/DiceController.h"
#include "game/presentation/LandingMarks.h"
#include "game/presentation/PanelLayout.h"
#include "game/presentation/PlayerHUD.h"
#include "game/scenes/Pause.h"
#include "game/setup/RotatingWheel.h"

namespace {

using content::SeatKind;
using game::TokenColors;
using testing_support::OffscreenFixture;
using testing_support::Rgba;

constexpr double kLimitSeconds = 10.0;
// The board's pictures have gradients and soft shading: a colour is recognised, not matched.
constexpr int kHueTolerance = 60;
// A token's button tints it a little once pressed.
constexpr int kSameTokenTolerance = 14;

// The real game scene, drawn by the SDL backend into SDL's offscreen window.
class GameMatchTest : public testing_support::MatchSceneFixture {
  protected:
    void SetUp() override {
        MatchSceneFixture::SetUp();
        sdl_ = testing_support::OpenOffscreenBackend(540, 960);
        // Play's real-time freezes only let a person read the die and the comments.
        game::Pause::ShouldPauseWorkNow = false;
    }
    // The picture goes before the backend that made it, and both go before the scene is torn down.
    // Left to the destructor, they would outlive the base TearDown.
    void TearDown() override {
        shot_.reset();
        sdl_.reset();
        MatchSceneFixture::TearDown();
    }

    void Capture() { shot_ = sdl_->Capture(); }
    // Reads from the last picture, so Capture must have run at least once in the test. The offset
    // is in canvas units from the object's position.
    Rgba PixelOf(const engine::GameObject& object, engine::Vec2 offset = {}) const {
        return testing_support::CanvasPixel(*shot_, CanvasPointOf(object) + offset);
    }
    // A grid of points over the object's rectangle, from its centre.
    static std::vector<engine::Vec2> GridOver(const engine::GameObject& object) {
        // Each point is the middle of one of 16 by 16 cells, so none lies on the rectangle's edge.
        // For a width of 160, i = 0 gives 160 * (0.5 / 16 - 0.5) = -75 and i = 15 gives 75.
        constexpr int kSteps = 16;
        const engine::Vec2 size = object.transform().sizeDelta();
        std::vector<engine::Vec2> points;
        for (int i = 0; i < kSteps; ++i) {
            for (int j = 0; j < kSteps; ++j) {
                points.push_back(
                    {size.x * ((i + 0.5f) / kSteps - 0.5f), size.y * ((j + 0.5f) / kSteps - 0.5f)});
            }
        }
        return points;
    }
    // While the rectangle is unchanged the points come in the same order, so the results of two
    // captures line up entry by entry.
    std::vector<Rgba> PixelsOver(const engine::GameObject& object) const {
        std::vector<Rgba> pixels;
        for (engine::Vec2 point : GridOver(object)) {
            pixels.push_back(PixelOf(object, point));
        }
        return pixels;
    }

    // Canvas units from the bottom-left corner of the object's canvas.
    static engine::Vec2 CanvasPointOf(const engine::GameObject& object) {
        // The topmost ancestor is taken as the canvas, and its corner 0 becomes the origin. With
        // that corner at (-270, -480), an object at (0, 0) is at (270, 480) in the picture.
        const engine::GameObject* root = &object;
        while (root->parent() != nullptr) {
            root = root->parent();
        }
        engine::Vec2 corners[4];
        root->transform().GetWorldCorners(corners);
        return object.transform().position() - corners[0];
    }

    static bool Inside(const engine::GameObject& inner, const engine::GameObject& outer) {
        engine::Vec2 in[4];
        engine::Vec2 out[4];
        inner.transform().GetWorldCorners(in);
        outer.transform().GetWorldCorners(out);
        // Corner 0 is used as bottom-left and corner 2 as top-right, which fits rectangles that
        // are not rotated. Touching edges count as inside.
        return in[0].x >= out[0].x && in[0].y >= out[0].y && in[2].x <= out[2].x &&
               in[2].y <= out[2].y;
    }

    static engine::GameObject& Named(const std::string& name) {
        engine::GameObject* object = engine::Find(name);
        EXPECT_NE(object, nullptr) << name;
        return *object;
    }

    // The button is found by its place among the panel's children, so their order has to agree
    // with PanelLayout.
    static engine::GameObject& ThrowButtonOf(game::Player& seat) {
        return *seat.playerHUD->gameObject().children().at(game::PanelLayout::kThrowButton);
    }

    // Take the number of log entries before the action and pass it as from, so that an equal
    // message logged earlier cannot satisfy the check. The text may stand anywhere within an
    // entry.
    static bool LoggedAfter(size_t from, const std::string& text) {
        const auto& entries = LogEntries();
        for (size_t i = from; i < entries.size(); ++i) {
            if (entries[i].text.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

  private:
    // Declared before the picture, so that even plain member destruction releases the picture
    // first.
    std::unique_ptr<engine::SdlBackend> sdl_;
    engine::SurfacePtr shot_;
};

// One sample point: the pixel at the base square's position plus outward should be near expected.
// Red, for example, is read 110 units to the left of "RedBase 0".
struct YardColour {
    TokenColors color;
    const char* base;  // a base square of the yard: the yard's frame lies 100 units outward
    engine::Vec2 outward;
    Rgba expected;
};
// The yards' frames in the picture's colours (#E94B3C-ish red and so on).
const std::array<YardColour, 4> kYards = {{
    {TokenColors::RED, "RedBase 0", {-110.0f, 0.0f}, {233, 75, 60, 255}},
    {TokenColors::GREEN, "GreenBase 1", {110.0f, 0.0f}, {52, 168, 83, 255}},
    {TokenColors::YELLOW, "YellowBase 3", {110.0f, 0.0f}, {248, 198, 48, 255}},
    {TokenColors::BLUE, "BlueBase 2", {-110.0f, 0.0f}, {46, 139, 224, 255}},
}};

class WheelAndBoardTest : public GameMatchTest, public testing::WithParamInterface<uint64_t> {};

TEST_P(WheelAndBoardTest, PlayRestsTheWheelOnTheFirstSeatAndTheBoardShowsTheFourYards) {
    // Each seed lets another colour begin; the assertions hold for every one.
    engine::Random::SetSeed(GetParam());
    // The seed has to be set before the scene loads and Play is tapped, or random draws made there
    // would not follow the parameter.
    LoadGameScene({SeatKind::Human, SeatKind::Bot, SeatKind::Bot, SeatKind::Bot});
    engine::Input::TapObject(Named("PlayButton"));
    auto* wheel = engine::FindObjectOfType<game::RotatingWheel>();
    ASSERT_NE(wheel, nullptr);
    const std::array<std::pair<TokenColors, engine::GameObject*>, 4> highlights = {{
        {TokenColors::RED, wheel->HighlightingOfRedPlayer.get()},
        {TokenColors::GREEN, wheel->HighlightingOfGreenPlayer.get()},
        {TokenColors::YELLOW, wheel->HighlightingOfYellowPlayer.get()},
        {TokenColors::BLUE, wheel->HighlightingOfBluePlayer.get()},
    }};
    std::vector<TokenColors> lit;
    // The list is refilled on each call, so after the wait it holds only what was lit at the last
    // check, not colours that were lit in passing.
    auto rested = [&] {
        lit.clear();
        for (const auto& [color, highlight] : highlights) {
            if (highlight->activeInHierarchy()) {
                lit.push_back(color);
            }
        }
        return !lit.empty();
    };
    ASSERT_TRUE(RunUntil(rested, kLimitSeconds)) << "the wheel never rested";
    // What follows reads lit.front() as the wheel's answer, which makes sense only with a single
    // lit colour.
    ASSERT_EQ(lit.size(), 1u);
    // The highlight is drawn: a good part of the wheel looks different without it.
    Capture();
    // The search cannot fail, because the colours in lit were taken from this same array.
    engine::GameObject& highlight =
        *std::find_if(highlights.begin(), highlights.end(), [&](const auto& entry) {
             return entry.first == lit.front();
         })->second;
    // These are copied colours, so they survive the next capture. The grid has 256 points, and 256
    // / 10 is 25, so at least 26 have to differ once the highlight is hidden.
    const std::vector<Rgba> lighted = PixelsOver(wheel->gameObject());
    highlight.SetActive(false);
    Capture();
    EXPECT_GT(OffscreenFixture::Differing(lighted, PixelsOver(wheel->gameObject())),
              lighted.size() / 10);
    // Put back before the match runs on, so the game finds the wheel as it left it.
    highlight.SetActive(true);

    ASSERT_TRUE(RunUntil(
        [&] {
            // The seat on turn may still be unset here, so it is tested before its tokens are
            // read. SeatOnTurn is used only after this wait has succeeded.
            const auto& seat = Controller().TurnOf;
            return seat && !seat->tokens.empty();
        },
        kLimitSeconds))
        << "the match did not begin";
    // The lit colour is the colour that plays first.
    EXPECT_EQ(SeatOnTurn().colorPlayer, lit.front());
    EXPECT_FALSE(wheel->gameObject().activeInHierarchy());

    Capture();
    for (const YardColour& yard : kYards) {
        SCOPED_TRACE(game::ToString(yard.color));
        EXPECT_TRUE(OffscreenFixture::Near(PixelOf(Named(yard.base), yard.outward), yard.expected,
                                           kHueTolerance));
    }
}

// Each seed becomes a test of its own, with a fresh SetUp and scene.
INSTANTIATE_TEST_SUITE_P(Seeds, WheelAndBoardTest, testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

TEST_F(GameMatchTest, AHumanThrowsAndTheDieLandsInsideTheSeatPanelOnTurn) {
    LoadGameScene({SeatKind::Human, SeatKind::Human});
    StartTheMatch();
    game::Player& seat = SeatOnTurn();
    engine::GameObject& throwButton = ThrowButtonOf(seat);
    // The button is tapped only once it is active together with its parents.
    ASSERT_TRUE(RunUntil([&] { return throwButton.activeInHierarchy(); }, kLimitSeconds));
    const size_t before = LogEntries().size();

    engine::Input::TapObject(throwButton);
    ASSERT_TRUE(RunUntil([&] { return LoggedAfter(before, "Dice Rolled : "); }, kLimitSeconds));

    auto* die = engine::FindObjectOfType<game::DiceController>();
    ASSERT_NE(die, nullptr);
    EXPECT_TRUE(die->gameObject().activeInHierarchy());
    EXPECT_TRUE(Inside(die->gameObject(), seat.playerHUD->gameObject()));
    // Drawn there: the die's face is not the panel's picture behind it.
    Capture();
    const Rgba onDie = PixelOf(die->gameObject());
    // The same point is read with the die and without it. If the two colours were within 12 of
    // each other, the first sample would have shown only the panel.
    die->gameObject().SetActive(false);
    Capture();
    EXPECT_FALSE(OffscreenFixture::Near(onDie, PixelOf(die->gameObject()), 12))
        << "nothing of the die is drawn in the panel";
}

TEST_F(GameMatchTest, ASixBringsTheChosenTokenOntoItsStartSquareAtItsYardSize) {
    LoadGameScene({SeatKind::Human, SeatKind::Human});
    StartTheMatch();
    game::Player& seat = SeatOnTurn();
    const TokenColors color = seat.colorPlayer;
    game::TokenController& mover = TokenOf(color, 0);
    // This token is never tapped and stays in the yard, as the model for the picture comparison at
    // the end.
    game::TokenController& resting = TokenOf(color, 1);
    const size_t before = LogEntries().size();

    Throw(6);
    ASSERT_TRUE(RunUntil([&] { return mover.CanMove; }, kLimitSeconds)) << "no token may move";
    engine::Input::TapObject(mover.gameObject());
    ASSERT_TRUE(RunUntilTurnsDecided(1)) << "the move did not end";

    // Zero squares after the start is the start square itself.
    game::Square& start = SquareNamed(TrackAfterStart(color, 0));
    EXPECT_EQ(mover.CurrentSquare(), &start);
    EXPECT_TRUE(mover.gameObject().IsChildOf(&start.gameObject()));
    EXPECT_TRUE(LoggedAfter(before, "Dice Rolled : 6"));
    // Leaving the yard is logged as a move of 1, although the die shows 6.
    EXPECT_TRUE(LoggedAfter(before, " Token Moving ... 1"));
    EXPECT_TRUE(LoggedAfter(before, "... Token Moved ..."));
    EXPECT_TRUE(LoggedAfter(before, "reaches the safe zone."));
    // A six gives another throw; the stripe says so last.
    EXPECT_NE(CommentOnTheStripe().find("gets a bonus move"), std::string::npos)
        << CommentOnTheStripe();
    EXPECT_TRUE(Named("CommentStripe").activeInHierarchy());

    // On its start square the token looks as it does in the yard: same picture, same size.
    Capture();
    // The centre and a point 14 units to each side are compared between the two tokens. A token
    // drawn at another scale would show other parts of its picture at these offsets.
    const std::vector<engine::Vec2> offsets = {{0, 0}, {0, 14}, {14, 0}, {-14, 0}, {0, -14}};
    for (engine::Vec2 offset : offsets) {
        SCOPED_TRACE(testing::Message() << "offset " << offset.x << ", " << offset.y);
        EXPECT_TRUE(OffscreenFixture::Near(PixelOf(mover.gameObject(), offset),
                                           PixelOf(resting.gameObject(), offset),
                                           kSameTokenTolerance));
    }
}

// The ring colours of the seats' landing marks (the seat colours of the match screen).
Rgba SeatRing(TokenColors color) {
    switch (color) {
        case TokenColors::RED:
            return {230, 56, 54, 255};
        case TokenColors::GREEN:
            return {66, 161, 71, 255};
        case TokenColors::YELLOW:
            return {252, 217, 54, 255};
        case TokenColors::BLUE:
            return {31, 135, 230, 255};
    }
    // Reached only by a value outside the four cases, since each of them returns.
    return {};
}

TEST_F(GameMatchTest, AHumanWithTwoMovableTokensSeesTwoMarksAndTappingOneMovesThatToken) {
    LoadGameScene({SeatKind::Human, SeatKind::Human});
    StartTheMatch();
    game::Player& seat = SeatOnTurn();
    const TokenColors color = seat.colorPlayer;
    // With a throw of 3 the tokens at 2 and 14 would land on 5 and 17, the two squares looked at
    // below.
    PutToken(color, 0, TrackAfterStart(color, 2));
    PutToken(color, 1, TrackAfterStart(color, 14));
    game::Square& landingOfFirst = SquareNamed(TrackAfterStart(color, 5));
    game::Square& landingOfSecond = SquareNamed(TrackAfterStart(color, 17));
    auto* marks = engine::FindObjectOfType<game::LandingMarks>();
    ASSERT_NE(marks, nullptr);
    // Round the ring, clear of the token that may stand in the middle of the square.
    const std::vector<engine::Vec2> onTheRing = {{0, 37}, {37, 0}, {0, -37}, {-37, 0}};
    // Counts from 0 to 4 how many ring points have the seat's colour in the last capture. Three
    // count as a ring, so one point may be covered or shaded.
    auto ringsShownOn = [&](const game::Square& square) {
        int shown = 0;
        for (engine::Vec2 point : onTheRing) {
            shown += OffscreenFixture::Near(PixelOf(square.gameObject(), point), SeatRing(color),
                                            kHueTolerance)
                         ? 1
                         : 0;
        }
        return shown;
    };
    Frame();
    Capture();
    // This baseline shows that the squares' own pictures do not already pass for a ring, so the
    // later counts must come from the marks.
    ASSERT_LT(ringsShownOn(landingOfFirst), 3) << "no ring before the throw";
    ASSERT_LT(ringsShownOn(landingOfSecond), 3) << "no ring before the throw";

    Throw(3);
    // A single frame has to be enough: the marks and CanMove are checked right after it, without
    // waiting.
    Frame();
    Capture();

    ASSERT_EQ(marks->Marks().size(), 2u);
    EXPECT_GE(ringsShownOn(landingOfFirst), 3);
    EXPECT_GE(ringsShownOn(landingOfSecond), 3);
    EXPECT_TRUE(TokenOf(color, 0).CanMove) << "the choice waits for a tap";

    // The mark is picked by the square it hangs under, so the order of Marks() does not matter.
    engine::GameObject* markOfSecond = nullptr;
    for (const auto& mark : marks->Marks()) {
        if (mark->IsChildOf(&landingOfSecond.gameObject())) {
            markOfSecond = mark.get();
        }
    }
    ASSERT_NE(markOfSecond, nullptr) << "a mark on the second token's landing square";
    // The tap goes to the mark, not to the token, and must still move the token that would land
    // there.
    engine::Input::TapObject(*markOfSecond);
    ASSERT_TRUE(RunUntilTurnsDecided(1)) << "the move did not end";

    EXPECT_EQ(TokenOf(color, 1).CurrentSquare(), &landingOfSecond);
    // The token that was not chosen has to stay on its square.
    EXPECT_EQ(TokenOf(color, 0).CurrentSquare(), &SquareNamed(TrackAfterStart(color, 2)));
    EXPECT_TRUE(marks->Marks().empty());
    Frame();
    Capture();
    EXPECT_LT(ringsShownOn(landingOfFirst), 3) << "the marks go once a token moves";
}

TEST_F(GameMatchTest, AHumanWithOneMovableTokenSeesNoMark) {
    LoadGameScene({SeatKind::Human, SeatKind::Human});
    StartTheMatch();
    const TokenColors color = SeatOnTurn().colorPlayer;
    PutToken(color, 0, TrackAfterStart(color, 2));
    auto* marks = engine::FindObjectOfType<game::LandingMarks>();
    ASSERT_NE(marks, nullptr);

    Throw(3);
    // Remembers a mark seen at any check. Looking only at the end would miss one that appeared and
    // went before the turn was decided.
    bool markShown = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            markShown = markShown || !marks->Marks().empty();
            return !decidedTurns.empty();
        },
        kLimitSeconds));

    EXPECT_FALSE(markShown);
    // Nothing is tapped in this test, so the token has to go from 2 to 5 by itself.
    EXPECT_EQ(TokenOf(color, 0).CurrentSquare(), &SquareNamed(TrackAfterStart(color, 5)));
}

}  // namespace
