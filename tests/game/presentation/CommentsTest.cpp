/*
 * Drives the commentary stripe through its display time, its replacement by later comments and the
 * translation of its templates. The fixture writes a small English file into a temporary assets
 * folder, points the engine's resources at it, loads the language and then builds a stripe by
 * hand, so the expected texts come from that file and not from the shipped one. Durations are
 * measured by a probe component that counts fixed steps while frames run until the stripe hides.
 * Localisation and the resource root are shared by the whole process, so both are set before a
 * test and put back after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "GameFixture.h"
#include "engine/canvas/Label.h"
#include "engine/core/Time.h"
#include "engine/io/Resources.h"
#include "game/localisation/Localisation.h"
#include "game/presentation/Comments.h"

using engine::GameObject;
using game::CommentPairs;

namespace {

// The translations reorder and reword, so a substitution made before the lookup would show.
constexpr const char* kTestEnglish = R"(<?xml version="1.0" encoding="utf-8"?>
<strings>
  <string name="Player {player_color} moves forward {number} cells.">{number} squares forward for {player_color}.</string>
  <string name="Player {player_color} sends {other_player_color}'s piece back to the base.">{player_color} captures {other_player_color}.</string>
</strings>
)";

// Doubles as the lookup key, so it has to match the name attribute in the test's language file
// character for character; otherwise the lookup misses and the English template itself is shown.
constexpr const char* kMoves = "Player {player_color} moves forward {number} cells.";
constexpr const char* kCapture =
    "Player {player_color} sends {other_player_color}'s piece back to the base.";

// Counts fixed steps; created before the stripe, so it has counted a step when the stripe does.
class FixedStepProbe : public engine::Component {
  public:
    void FixedUpdate() override { ++steps; }
    int steps = 0;
};

class CommentsTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        shippedRoot = engine::Resources::Root();
        // The process id keeps test processes running side by side out of each other's folder.
        languageRoot = std::filesystem::temp_directory_path() /
                       ("homeward-comments-" + std::to_string(::getpid()));
        std::filesystem::create_directories(languageRoot / "languages");
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before LoadLanguage reads it.
        std::ofstream(languageRoot / "languages" / "English.xml") << kTestEnglish;
        engine::Resources::SetRoot(languageRoot);
        // Clears what an earlier test in this process left in the localisation, including a
        // language it switched to, before the English file is loaded.
        game::Localisation::ResetForNewProcess();
        game::Localisation::LoadLanguage();
        BuildStripe(3.0f);
    }
    void TearDown() override {
        // The shipped root comes back before the folder is deleted, so the resources never point
        // at a folder that is gone.
        engine::Resources::SetRoot(shippedRoot);
        game::Localisation::ResetForNewProcess();
        std::filesystem::remove_all(languageRoot);
        GameFixture::TearDown();
    }

    // May be called again within a test: it adds another probe and stripe to the same world, and
    // the members then point to the newest ones.
    void BuildStripe(float seconds) {
        // Waking is held back until the references and the duration are set, so the component
        // doesn't wake with empty fields.
        engine::World::Instance().BeginDeferredWake();
        probe = GameObject::Create("Probe")->AddComponent<FixedStepProbe>();
        GameObject* commentary = GameObject::Create("Commentary");
        stripe = GameObject::Create("Stripe", commentary);
        stripe->SetActive(false);
        comments = commentary->AddComponent<game::Comments>();
        comments->StripeWithComments = stripe;
        comments->TextOfComments =
            GameObject::Create("Text", stripe)->AddComponent<engine::Label>();
        comments->DurationOfShowingTheCommentInSeconds = seconds;
        engine::World::Instance().EndDeferredWake(commentary->scene()->roots());
    }

    // Fixed steps from now until the stripe hides (one per 0.02 s frame).
    int StepsUntilHidden() {
        probe->steps = 0;
        // The limit of 1000 frames ends the loop if the stripe never hides; the count then comes
        // out far above the expected 150 and the test fails instead of hanging.
        for (int frame = 0; frame < 1000 && stripe->activeSelf(); ++frame) {
            Frame(engine::Time::fixedDeltaTime());
        }
        return probe->steps;
    }
    std::string Shown() const { return comments->TextOfComments->text(); }

    std::filesystem::path shippedRoot;
    std::filesystem::path languageRoot;
    FixedStepProbe* probe = nullptr;
    GameObject* stripe = nullptr;
    game::Comments* comments = nullptr;
};

TEST_F(CommentsTest, ACommentStaysForItsDisplayTimeCountedInWholeFixedSteps) {
    // At 0.02 s a step, 3 s is 150 steps; 0.05 s is two and a half and counts as 2, while 0.01 s
    // is half a step and still shows for 1.
    const std::pair<float, int> cases[] = {{3.0f, 150}, {0.05f, 2}, {0.01f, 1}};
    for (const auto& [seconds, steps] : cases) {
        BuildStripe(seconds);
        comments->ShowComment(kMoves, {{"Anna", "{player_color}"}, {"3", "{number}"}});
        EXPECT_TRUE(stripe->activeSelf());
        EXPECT_EQ(StepsUntilHidden(), steps) << seconds << " s";
        EXPECT_FALSE(comments->IsCommentShowedNow);
    }
}

TEST_F(CommentsTest, TheCountStandsStillWhilePlayIsFrozen) {
    comments->ShowComment(kMoves, {{"Anna", "{player_color}"}, {"1", "{number}"}});
    engine::Time::SetTimeScale(0.0f);
    RunSeconds(5.0);
    EXPECT_TRUE(stripe->activeSelf());
    // Time has to run again before counting, since no fixed step passes at scale zero.
    engine::Time::SetTimeScale(1.0f);
    EXPECT_EQ(StepsUntilHidden(), 150);
}

TEST_F(CommentsTest, ALaterCommentReplacesTheShownOneAndGetsTheFullTime) {
    comments->ShowComment(kMoves, {{"Anna", "{player_color}"}, {"6", "{number}"}});
    RunSeconds(2.0);
    comments->ShowComment(kCapture,
                          {{"Anna", "{player_color}"}, {"Bot Bolt", "{other_player_color}"}});
    EXPECT_EQ(Shown(), "Anna captures Bot Bolt.");
    // 100 steps had passed when the second comment came; a count carried over would leave only 50.
    EXPECT_EQ(StepsUntilHidden(), 150);
}

TEST_F(CommentsTest, EachCommentOfARunGetsItsFullTimeAfterTheEarliersEndsHavePassed) {
    // Comments start at 0, 2.0, 4.9 and 5.9 s. The first one's end at 3.0 s falls within the
    // second's gap and the second's at 5.0 s within the third's, so a leftover count would hide
    // the stripe early. The third's end, at 7.9 s, would cut the last comment to 100 steps.
    for (double gap : {2.0, 2.9, 1.0}) {
        comments->ShowComment(kMoves, {{"Anna", "{player_color}"}, {"2", "{number}"}});
        RunSeconds(gap);
        EXPECT_TRUE(stripe->activeSelf()) << "after " << gap << " s";
    }
    comments->ShowComment(kMoves, {{"Anna", "{player_color}"}, {"5", "{number}"}});
    EXPECT_EQ(StepsUntilHidden(), 150);
}

TEST_F(CommentsTest, ACommentAfterAStoppedOneGetsItsFullTime) {
    comments->ShowComment(kMoves, {{"Anna", "{player_color}"}, {"4", "{number}"}});
    RunSeconds(1.0);
    comments->StopShowing();
    EXPECT_FALSE(stripe->activeSelf());
    // Waits until 3.5 s, past the moment at which the stopped comment would have ended.
    RunSeconds(2.5);
    comments->ShowComment(kMoves, {{"Anna", "{player_color}"}, {"3", "{number}"}});
    EXPECT_EQ(StepsUntilHidden(), 150);
}

struct LocaliseCase {
    const char* what;
    const char* comment;
    // Each pair holds the value first and its placeholder second. Pairs are applied in order, so a
    // value may bring in a placeholder that a later pair fills.
    CommentPairs pairs;
    const char* shown;
};

TEST_F(CommentsTest, PlaceholdersAreFilledInTheTranslatedText) {
    // Templates missing from the test's English file come back as their own text, which lets a
    // case use any wording.
    const LocaliseCase cases[] = {
        {"translated, then filled",
         kMoves,
         {{"Anna", "{player_color}"}, {"1", "{number}"}},
         "1 squares forward for Anna."},
        {"a name holding a later placeholder is filled too",
         kMoves,
         {{"Mr {number}", "{player_color}"}, {"4", "{number}"}},
         "4 squares forward for Mr 4."},
        {"a placeholder without a pair stays",
         kCapture,
         {{"Anna", "{player_color}"}},
         "Anna captures {other_player_color}."},
        {"every occurrence, case-sensitive",
         "{a} and {a} but not {A}",
         {{"x", "{a}"}},
         "x and x but not {A}"},
        {"a value holding its own placeholder",
         "Player {player_color} wins the game!",
         {{"{player_color}!", "{player_color}"}},
         "Player {player_color}! wins the game!"},
        {"an empty placeholder matches nothing",
         "Player {player_color} wins the game!",
         {{"Anna", ""}},
         "Player {player_color} wins the game!"},
        {"an absent name counts as empty",
         "Turn goes to player {next_player_color}.",
         {{"", "{next_player_color}"}},
         "Turn goes to player ."},
    };
    for (const LocaliseCase& c : cases) {
        EXPECT_EQ(comments->LocaliseComment(c.comment, c.pairs), c.shown) << c.what;
    }
}

TEST_F(CommentsTest, AnUntranslatedTemplateIsShownInEnglishWithItsNamesFilledAndLogged) {
    comments->ShowComment("Player {player_color} gets a bonus move.", {{"Anna", "{player_color}"}});
    EXPECT_EQ(Shown(), "Player Anna gets a bonus move.");
    // An assertion that ends the test on failure, because back() on an empty log would be
    // undefined.
    ASSERT_TRUE(Logged("Unknown string: 'Player {player_color} gets a bonus move.'"));
    EXPECT_EQ(LogEntries().back().context, "Commentary");
}

TEST_F(CommentsTest, ACommentWithoutValuesIsShownAsWrittenWithoutALookup) {
    comments->ShowComment(kMoves);
    EXPECT_EQ(Shown(), kMoves);
    // This text has no translation, so a lookup would have logged it as unknown; the template
    // above has one and could not show that.
    comments->ShowComment("Nobody moves.");
    EXPECT_FALSE(Logged("Unknown string"));
}

// The stripe keeps the translations it has shown; texts loaded again, in another language or from
// a changed file, replace them.
TEST_F(CommentsTest, AShownTranslationGivesWayToTextsLoadedLater) {
    comments->ShowComment(kMoves, {{"Anna", "{player_color}"}, {"2", "{number}"}});
    EXPECT_EQ(Shown(), "2 squares forward for Anna.");
    std::ofstream(languageRoot / "languages" / "German.xml")
        << R"(<strings><string name="Player {player_color} moves forward {number} cells.">)"
           R"({player_color} zieht {number} Felder vor.</string></strings>)";
    game::Localisation::CurrentLanguage = game::DeviceLanguage::German;
    game::Localisation::LoadLanguage();
    comments->ShowComment(kMoves, {{"Anna", "{player_color}"}, {"2", "{number}"}});
    EXPECT_EQ(Shown(), "Anna zieht 2 Felder vor.");
    game::Localisation::ResetForNewProcess();
    game::Localisation::LoadLanguage();
    comments->ShowComment(kMoves, {{"Anna", "{player_color}"}, {"3", "{number}"}});
    EXPECT_EQ(Shown(), "3 squares forward for Anna.");
}

TEST_F(CommentsTest, TheShippedRussianTranslationKeepsItsPlaceholdersForTheNames) {
    engine::Resources::SetRoot(shippedRoot);
    game::Localisation::CurrentLanguage = game::DeviceLanguage::Russian;
    game::Localisation::LoadLanguage();
    comments->ShowComment("Turn goes to player {next_player_color}.",
                          {{"Анна", "{next_player_color}"}});
    EXPECT_EQ(Shown(), "Ход переходит к игроку Анна.");
}

}  // namespace
