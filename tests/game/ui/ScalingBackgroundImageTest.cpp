/*
 * Checks the size a background picture takes on a 1080 × 1920 canvas in each scaling mode, and the
 * local scale it gets from its coefficient. MakeBackground fills in the fields while the object is
 * inactive and activates it last, since the component works out its rectangle when it is enabled.
 * The tests then read the result from the transform, so a mode changed later shows only after the
 * component has been disabled and enabled again.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "game/ui/ScalingBackgroundImage.h"

using engine::GameObject;
using engine::Vec2;
using game::ScalingBackgroundImage;
using game::ScalingMode;

namespace {

class ScalingBackgroundImageTest : public testing_support::UiFixture {
  protected:
    ScalingBackgroundImage* MakeBackground(Vec2 pictureSize, ScalingMode mode) {
        GameObject* object = MakeInactive("Background");
        auto* background = object->AddComponent<ScalingBackgroundImage>();
        background->RectElementOfTheCanvas = canvas;
        background->Sprite = engine::Sprite("background", pictureSize);
        background->ScalingMode = mode;
        background->ScaleCoefficient = 1.5f;
        object->SetActive(true);
        return background;
    }
};

TEST_F(ScalingBackgroundImageTest, TheCanvasSizeIsItsReferenceSize) {
    EXPECT_EQ(ScalingBackgroundImage::GetSizeOfRectElement(canvas->transform()),
              (Vec2{1080.0f, 1920.0f}));
}

TEST_F(ScalingBackgroundImageTest, APictureIsFittedWholeOrCoveringTheScreenAndCentredOnItsAnchor) {
    struct Case {
        Vec2 picture;
        ScalingMode mode;
        Vec2 size;
    };
    // Fitting 1000 × 2000 whole uses the smaller ratio, 1920 / 2000 = 0.96, and gives 960 × 1920;
    // covering uses the larger, 1080 / 1000 = 1.08, and gives 1080 × 2160. For 2000 × 1000 the
    // ratios are 0.54 and 1.92, so the side that decides is swapped.
    const Case cases[] = {
        {{1000.0f, 2000.0f}, ScalingMode::ShowingFullImageWithEmptyStripes, {960.0f, 1920.0f}},
        {{1000.0f, 2000.0f},
         ScalingMode::CoveringWholeScreenButHidingPartOfImage,
         {1080.0f, 2160.0f}},
        {{2000.0f, 1000.0f}, ScalingMode::ShowingFullImageWithEmptyStripes, {1080.0f, 540.0f}},
        {{2000.0f, 1000.0f},
         ScalingMode::CoveringWholeScreenButHidingPartOfImage,
         {3840.0f, 1920.0f}},
        // A value outside the enumeration fits to the height.
        {{2000.0f, 1000.0f}, static_cast<ScalingMode>(7), {3840.0f, 1920.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.picture.x << "x" << c.picture.y << " mode " << static_cast<int>(c.mode));
        auto* background = MakeBackground(c.picture, c.mode);
        const engine::RectTransform& rect = background->transform();
        // Offsets count from the anchor, so equal halves of opposite sign mean centred: a width of
        // 960 gives -480 and 480. The coefficient of 1.5 goes into the local scale alone and
        // leaves the offsets as they are.
        EXPECT_NEAR(rect.offsetMin().x, -c.size.x / 2, 1e-2f);
        EXPECT_NEAR(rect.offsetMin().y, -c.size.y / 2, 1e-2f);
        EXPECT_NEAR(rect.offsetMax().x, c.size.x / 2, 1e-2f);
        EXPECT_NEAR(rect.offsetMax().y, c.size.y / 2, 1e-2f);
        EXPECT_EQ(rect.localScale(), (Vec2{1.5f, 1.5f}));
    }
}

TEST_F(ScalingBackgroundImageTest, TheSizeIsTakenAgainOnEveryEnable) {
    auto* background =
        MakeBackground({1000.0f, 2000.0f}, ScalingMode::ShowingFullImageWithEmptyStripes);
    background->ScalingMode = ScalingMode::CoveringWholeScreenButHidingPartOfImage;
    background->SetEnabled(false);
    background->SetEnabled(true);
    // The first enable gave a height of 1920, so 2160 can only come from a second calculation in
    // the new mode.
    EXPECT_NEAR(background->transform().rect().height, 2160.0f, 1e-2f);
}

TEST_F(ScalingBackgroundImageTest, APictureWithoutSizeLeavesTheRectangleAsItWas) {
    GameObject* object = MakeInactive("Background");
    object->transform().SetSizeDelta({300.0f, 200.0f});
    // No sprite is assigned, which is what leaves the picture without a size.
    object->AddComponent<ScalingBackgroundImage>()->RectElementOfTheCanvas = canvas;
    object->SetActive(true);
    EXPECT_EQ(object->transform().sizeDelta(), (Vec2{300.0f, 200.0f}));
    EXPECT_TRUE(Logged("picture with a size", engine::LogLevel::Warning));
}

}  // namespace
