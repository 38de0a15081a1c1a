/*
 * Runs the text check over tiny scenes made on the spot and compares its tab-separated report with
 * what those scenes must yield. Each test first adds a scene builder to the build list and then
 * calls Check, which lets the checker write into a string stream, keeps its verdict and label
 * count in the fixture and returns the report as lines. The order matters, because the checker is
 * given only languages and a stream and no scene. Boxes that should fail are far too small, so the
 * results do not hang on exact font measures.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "content/checks/TextCheck.h"
#include "content/kit/UiKit.h"
#include "content/profiles/Profiles.h"
#include "engine/core/SceneManager.h"
#include "engine/text/TextLayout.h"
#include "game/localisation/Localisation.h"
#include "game/presentation/Comments.h"

namespace {

using engine::GameObject;
using engine::Vec2;

// A newline at the very end adds no empty line: "a\nb\n" gives two lines. The tests rely on this
// when they compare the number of lines.
std::vector<std::string> ReportLines(const std::string& report) {
    std::vector<std::string> lines;
    std::istringstream stream(report);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

bool Mentions(const std::vector<std::string>& lines, const std::string& part) {
    for (const std::string& line : lines) {
        if (line.find(part) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// A build list of small scenes whose labels fit or not by construction.
class TextCheckTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Restored before and after each test, so that changed profiles neither come in from an
        // earlier test nor leak into the next one.
        content::RestoreAuthoredProfiles();
    }
    void TearDown() override {
        content::RestoreAuthoredProfiles();
        GameFixture::TearDown();
    }

    // A second call overwrites passed and checked, so they describe the latest run only.
    std::vector<std::string> Check(const std::vector<game::DeviceLanguage>& languages) {
        std::ostringstream report;
        content::TextCheck check(languages, report);
        passed = check.Run();
        checked = check.labelsChecked();
        return ReportLines(report.str());
    }

    bool passed = false;
    int checked = 0;
};

TEST_F(TextCheckTest, ReportsEveryLabelThatDoesNotFitAlsoOnHiddenPanelsThenASummary) {
    engine::SceneManager::Get().AddToBuildList("Labels", [](engine::Scene&) {
        GameObject* canvas = content::MakeCanvas("Canvas");
        content::MakeLabel(*canvas, "RoomyText", "OK", {}, {600.0f, 200.0f});
        // One word without a place to wrap: 60 units are too few for it, so the report must say
        // that the word was broken.
        content::MakeLabel(*canvas, "NarrowText", "Unbreakable", {}, {60.0f, 400.0f});
        GameObject* popUp = content::MakeRect(*canvas, "PopUp", {}, {800.0f, 800.0f});
        // Without wrapping both words stay on one line, so the height of 4 makes it fail and no
        // broken word may be reported.
        content::MakeLabel(*popUp, "FlatText", "Two words", {}, {600.0f, 4.0f})->wrap = false;
        popUp->SetActive(false);
        // No text could fit in 1x1, so this label would add a line to the report if empty labels
        // were checked. The five that count are RoomyText, NarrowText, FlatText, the button's own
        // label and CaptionText.
        content::MakeLabel(*canvas, "Empty", "", {}, {1.0f, 1.0f});
        // A button's own label may fill it; a label beside a button must keep clear of it.
        content::MakeButton(*canvas, "Button", "", {0.0f, -600.0f}, {300.0f, 100.0f}, "OK");
        // Its centre is 200 to the right of the button's, less than the two half widths together
        // (150 + 100), so the boxes overlap although the text fits its own box.
        content::MakeLabel(*canvas, "CaptionText", "OK", {200.0f, -600.0f}, {200.0f, 100.0f});
    });
    std::vector<std::string> lines = Check({game::DeviceLanguage::English});

    ASSERT_EQ(lines.size(), 4u);
    EXPECT_FALSE(passed);
    EXPECT_EQ(checked, 5) << "the empty label is not checked";
    // rfind with position 0 can match only at the start, so this asks whether the line begins with
    // the text. The measured size after "needs " is left open because it depends on the font.
    EXPECT_EQ(lines[0].rfind("English\tLabels\tCanvas/NarrowText\t\"Unbreakable\"\tneeds ", 0), 0u)
        << lines[0];
    EXPECT_NE(lines[0].find(", has 60x400, word broken"), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1].rfind("English\tLabels\tCanvas/PopUp/FlatText\t\"Two words\"", 0), 0u)
        << lines[1];
    EXPECT_EQ(lines[1].find("word broken"), std::string::npos) << lines[1];
    EXPECT_EQ(lines[2].rfind("English\tLabels\tCanvas/CaptionText\t\"OK\"", 0), 0u) << lines[2];
    EXPECT_NE(lines[2].find(", runs into Canvas/Button"), std::string::npos) << lines[2];
    EXPECT_EQ(lines[3], "check-texts: 5 labels in 1 language, 3 do not fit");
}

TEST_F(TextCheckTest, TranslatesKeysAndGivesNameLabelsTheWidestShippedName) {
    engine::SceneManager::Get().AddToBuildList("Names", [](engine::Scene&) {
        GameObject* canvas = content::MakeCanvas("Canvas");
        // At 2 units wide no text fits, which forces each label into the report, where the test
        // can read the text that was measured.
        content::MakeLabel(*canvas, "PlayText", "Play", {}, {2.0f, 400.0f});
        content::MakeLabel(*canvas, "SeatName", "", {}, {2.0f, 400.0f})->wrap = false;
        content::LocaliseKeyLabels(*canvas);
    });
    std::vector<std::string> lines = Check({game::DeviceLanguage::German});

    ASSERT_EQ(lines.size(), 3u);
    // The expected texts are looked up in German here, so the test does not depend on the language
    // the check leaves behind.
    game::Localisation::CurrentLanguage = game::DeviceLanguage::German;
    game::Localisation::LoadLanguage();
    EXPECT_TRUE(Mentions(lines, "\"" + game::Localisation::GetString("Play") + "\""));
    float widestOther = 0.0f;
    std::string widest;
    // Splits the names into the one the report shows and the widest of the rest. The closing quote
    // in the search keeps a name from matching a longer one that starts with it.
    for (const auto& records : {content::HumanProfiles(), content::BotProfiles()}) {
        for (const game::PlayerParameters* record : records) {
            std::string name = game::Localisation::GetString(record->ProfileName);
            if (Mentions(lines, "Canvas/SeatName\t\"" + name + "\"")) {
                widest = name;
            } else {
                widestOther =
                    std::max(widestOther, engine::MeasureWidth(name, content::font::kBody));
            }
        }
    }
    ASSERT_FALSE(widest.empty()) << lines[1];
    // Equal widths pass, since two names may tie for the widest.
    EXPECT_GE(engine::MeasureWidth(widest, content::font::kBody), widestOther);
}

TEST_F(TextCheckTest, FillsEveryCommentaryTemplateIntoTheStripe) {
    engine::SceneManager::Get().AddToBuildList("Stripe", [](engine::Scene&) {
        GameObject* canvas = content::MakeCanvas("Canvas");
        auto* comments = GameObject::Create("Manager")->AddComponent<game::Comments>();
        comments->TextOfComments =
            content::MakeLabel(*canvas, "StripeText", "", {}, {100.0f, 40.0f});
    });
    std::vector<std::string> lines = Check({game::DeviceLanguage::English});

    ASSERT_GE(lines.size(), 2u);
    int comments = 0;
    for (const std::string& line : lines) {
        // A line for a commentary text carries its template in brackets after the label's path.
        // The count below allows just one other line, the summary.
        if (line.find("Canvas/StripeText [") == std::string::npos) {
            continue;
        }
        ++comments;
        // Takes the text between the first tab-and-quote and the next quote. The whole line cannot
        // be searched for '{', because the template in brackets still has its placeholders.
        std::string shown = line.substr(line.find("\t\"") + 2);
        shown = shown.substr(0, shown.find('"'));
        EXPECT_EQ(shown.find('{'), std::string::npos) << "a placeholder left unfilled: " << line;
    }
    EXPECT_EQ(comments + 1, static_cast<int>(lines.size()));
    EXPECT_TRUE(Mentions(lines, "[Turn goes to player {next_player_color}.]"));
    EXPECT_TRUE(Mentions(lines, "moves forward by 6."));
}

}  // namespace
