/*
 * Checks text by the pixels and draw items that the real scenes produce, not by the strings the
 * labels hold. For Arabic, a label is captured three times in the same rectangle: as it is,
 * switched off, and replaced by the right-to-left label with the same text and style. The first
 * two captures show which pixels are text, and the third shows whether the shaping agrees. For
 * German, the draw list is searched for the settings button's word, which must be whole and on one
 * line.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "MatchSceneFixture.h"
#include "OffscreenFixture.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/canvas/DrawList.h"
#include "engine/canvas/LabelBase.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/core/Player.h"
#include "game/localisation/Localisation.h"
#include "game/localisation/LocalisedRTLRichUIText.h"
#include "game/localisation/RightToLeftRichLabel.h"
#include "game/presentation/Comments.h"
#include "game/presentation/PlayerHUD.h"

namespace {

using content::SeatKind;
using testing_support::Rgba;

// "Salma al-Husseini": two words whose letters join, one of them a lam-alef ligature.
const std::string kArabicName = "سلمى الحسيني";

// The real scenes, drawn by the SDL backend into SDL's offscreen window. A right-to-left text is
// compared with a rendering of the same text, in the same place and style, through the localised
// right-to-left label.
class DrawnTextTest : public testing_support::MatchSceneFixture {
  protected:
    void SetUp() override {
        MatchSceneFixture::SetUp();
        sdl_ = testing_support::OpenOffscreenBackend(540, 960);
    }
    // LoadLanguage reads the language just set, so the assignment comes first. The tests call this
    // before they load a scene, so that its texts come up in that language.
    static void UseLanguage(game::DeviceLanguage language) {
        game::Localisation::CurrentLanguage = language;
        game::Localisation::LoadLanguage();
    }
    void TearDown() override {
        // The backend goes before the base fixture takes down the world that it draws.
        sdl_.reset();
        MatchSceneFixture::TearDown();
    }

    // The window pixels inside the label's rectangle as drawn now.
    std::vector<Rgba> PixelsOf(const engine::LabelBase& label) {
        // Draws a frame before the capture, so that a label switched on or off just before is seen
        // in its new state.
        Frame();
        engine::SurfacePtr shot = sdl_->Capture();
        engine::Rect area = CanvasArea(label);
        std::vector<Rgba> pixels;
        // Takes one sample for each canvas unit, row by row. Captures of the same rectangle
        // therefore have the same length and order and can be compared index by index.
        for (float y = area.yMin; y < area.yMax(); y += 1.0f) {
            for (float x = area.xMin; x < area.xMax(); x += 1.0f) {
                pixels.push_back(testing_support::CanvasPixel(*shot, {x, y}));
            }
        }
        return pixels;
    }

    // Swaps the label for the localised right-to-left label on the same object, with the same
    // text and style, and returns what that draws there.
    std::vector<Rgba> PixelsThroughTheRightToLeftLabel(engine::LabelBase& label) {
        // Sitting on the same object, the reference shares the label's rectangle, so position and
        // size need no copying.
        auto* reference = label.gameObject().AddComponent<game::RightToLeftRichLabel>();
        reference->SetText(label.text());
        reference->fontSize = label.fontSize;
        reference->fontStyle = label.fontStyle;
        reference->color = label.color;
        reference->wrap = label.wrap;
        reference->overflow = label.overflow;
        reference->lineSpacing = label.lineSpacing;
        reference->bestFit = label.bestFit;
        reference->minFontSize = label.minFontSize;
        reference->raycastTarget = false;
        auto* localiser = label.gameObject().AddComponent<game::LocalisedRTLRichUIText>();
        // The alignment is handed over before Translate, so that the reference is lined up like
        // the original when it is translated.
        localiser->_arabicAligment = label.alignment;
        localiser->Translate();
        // Only one of the two may draw at a time; together they would lie on top of each other in
        // the capture.
        label.SetEnabled(false);
        std::vector<Rgba> pixels = PixelsOf(*reference);
        // The added components stay on the object, so the reference is switched off to keep it out
        // of later captures of the label.
        reference->SetEnabled(false);
        label.SetEnabled(true);
        return pixels;
    }

    // Gives the background behind the label, against which its text pixels are counted.
    std::vector<Rgba> PixelsWithout(engine::LabelBase& label) {
        label.SetEnabled(false);
        std::vector<Rgba> pixels = PixelsOf(label);
        label.SetEnabled(true);
        return pixels;
    }

    static size_t Differing(const std::vector<Rgba>& a, const std::vector<Rgba>& b) {
        return testing_support::OffscreenFixture::Differing(a, b, 8);
    }

    // Drawn like the right-to-left label draws it, and not like nothing at all.
    void ExpectDrawnLikeTheRightToLeftLabel(engine::LabelBase& label) {
        // Both limits are 2 percent, but of different amounts. For a label of 200x50 units, 10000
        // samples, more than 200 must change when it is hidden. If 1500 of them change, at most 30
        // samples may differ from the right-to-left label's picture. The second limit follows the
        // amount of text, so a large empty background cannot hide a wrong shape.
        std::vector<Rgba> drawn = PixelsOf(label);
        size_t textPixels = Differing(drawn, PixelsWithout(label));
        EXPECT_GT(textPixels, drawn.size() / 50) << label.name() << ": the text is drawn";
        EXPECT_LE(Differing(drawn, PixelsThroughTheRightToLeftLabel(label)), textPixels / 50)
            << label.name() << ": drawn as the right-to-left label draws it";
    }

    // Maps two opposite corners and sorts them, so the size stays positive even if the transform
    // mirrors the label: (300, 50) and (100, 90) give a rectangle at (100, 50) of 200x40. Two
    // corners are enough only while the label is not rotated.
    static engine::Rect CanvasArea(const engine::LabelBase& label) {
        engine::Affine toCanvas = label.rectTransform().LocalToWorld();
        engine::Rect local = label.rectTransform().rect();
        engine::Vec2 a = toCanvas.Apply({local.xMin, local.yMin});
        engine::Vec2 b = toCanvas.Apply({local.xMax(), local.yMax()});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }

    std::unique_ptr<engine::SdlBackend> sdl_;
};

TEST_F(DrawnTextTest, AnArabicNameInASeatPanelAndTheCommentOnItAreDrawnShapedRightToLeft) {
    UseLanguage(game::DeviceLanguage::Arabic);
    LoadGameScene({SeatKind::Bot, SeatKind::Bot}, {kArabicName});
    StartTheMatch();
    engine::LabelBase& name = *SeatOf(game::TokenColors::RED).playerHUD->playerNameLabel;
    ASSERT_EQ(name.text(), kArabicName) << "the panel keeps the name as written";
    // Which comment comes up is left to play, so the match runs for up to 30 seconds until one
    // contains the name.
    ASSERT_TRUE(RunUntil(
        [this] { return CommentOnTheStripe().find(kArabicName) != std::string::npos; }, 30.0))
        << "the commentary reads the name back from the panel";
    // Play stands still while the pictures are compared; the comment stays.
    engine::Time::SetTimeScale(0.0f);
    engine::LabelBase& comment = *engine::FindObjectOfType<game::Comments>()->TextOfComments;

    ExpectDrawnLikeTheRightToLeftLabel(name);
    ExpectDrawnLikeTheRightToLeftLabel(comment);
}

TEST_F(DrawnTextTest, TheGermanSettingsButtonShowsItsWordWholeOnOneLine) {
    UseLanguage(game::DeviceLanguage::German);
    engine::SceneManager::LoadScene("Menu");
    Frame();
    Frame();
    std::vector<engine::DrawItem> drawn;
    for (const engine::DrawItem& item : engine::CollectDrawList()) {
        // Searches for the stem only, so a word broken after "Einstellung" is still found and
        // fails the exact comparison below with its text shown. Items without lines are passed
        // over before lines[0] is read.
        if (item.kind == engine::DrawKind::Label && !item.lines.empty() &&
            item.lines[0].text.starts_with("Einstellung")) {
            drawn.push_back(item);
        }
    }
    ASSERT_EQ(drawn.size(), 1u) << "the menu's settings button";
    ASSERT_EQ(drawn[0].lines.size(), 1u);
    EXPECT_EQ(drawn[0].lines[0].text, "Einstellungen");
    engine::Rect area = drawn[0].rect;
    // The width must fit in the rectangle and the line may not begin left of it.
    EXPECT_LE(drawn[0].lines[0].width, area.width) << "inside its rectangle";
    EXPECT_GE(drawn[0].lines[0].topLeft.x, area.xMin);
}

}  // namespace
