/*
 * Builds small scenes in an offscreen window, captures them and compares single pixels or pixel
 * counts with the expected result. A test creates its objects from back to front, runs a frame,
 * takes the shot with Capture and then reads it, in canvas units through PixelAt or in window
 * pixels through WindowPixel. The canvas is 1080 × 1920 units with y pointing up, while window
 * rows count downwards; ScreenMapping converts between the two. The last tests look behind the
 * picture, at the number and size of cached textures and at the signature of a draw list.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "OffscreenFixture.h"
#include "engine/backends/sdl/FrameSignature.h"
#include "engine/backends/sdl/PictureCache.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/DrawList.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RichLabel.h"
#include "engine/canvas/ScreenMapping.h"

using engine::Color;
using engine::Vec2;
using testing_support::Rgba;

namespace {

constexpr Vec2 kCanvasCenter{540, 960};
constexpr Vec2 kCanvasSize{1080, 1920};
// The same grey as kGreyPixel, once as fractions for drawing and once as bytes for comparing;
// change both together.
const Color kGrey{50 / 255.0f, 50 / 255.0f, 50 / 255.0f};
const Rgba kGreyPixel{50, 50, 50};

class ScreenshotTest : public testing_support::OffscreenFixture {
  protected:
    // Call this before creating other objects: it fills the whole canvas, and what is created
    // later is drawn over it.
    void Backdrop(Color color = kGrey) {
        Picture("Backdrop", kCanvasCenter, kCanvasSize, "", color);
    }
    // Window pixels of the shot that are brighter than the dark backdrop, inside and outside
    // the canvas rectangle.
    std::pair<int, int> LitPixelsInsideAndOutside(const engine::Rect& canvasArea) const {
        // Only the red channel is compared, with 128 as the limit, so this suits white text on
        // black; pure green or blue would not be counted.
        auto mapping = engine::ScreenMapping::ForWindow(shot().w, shot().h);
        std::pair<int, int> counts{0, 0};
        for (int y = 0; y < shot().h; ++y) {
            for (int x = 0; x < shot().w; ++x) {
                if (WindowPixel(x, y).r < 128) {
                    continue;
                }
                // Half a pixel is added to test the pixel's centre. In a window 540 wide, pixel 70
                // becomes canvas x 141 and lies inside an area starting at 140, while pixel 69
                // becomes 139 and lies outside.
                Vec2 point = mapping.WindowToCanvas({x + 0.5f, y + 0.5f});
                (canvasArea.Contains(point) ? counts.first : counts.second) += 1;
            }
        }
        return counts;
    }
};

TEST_F(ScreenshotTest, PicturesAndPlainRectanglesShowTheirColourAtTheirPlace) {
    struct Case {
        const char* name;
        Vec2 center;
        const char* picture;
        Color color;
        Rgba expected;
    };
    // The tint multiplies the picture's colour, so white tinted green comes out pure green. A
    // channel of 0.5 is 127.5 of 255, expected as 128.
    const std::vector<Case> cases{
        {"PlainRed", {270, 480}, "", {1, 0, 0}, {255, 0, 0}},
        {"TintedWhitePicture", {810, 480}, "white", {0, 1, 0}, {0, 255, 0}},
        {"WhitePicture", {270, 1440}, "white", Color::White(), {255, 255, 255}},
        {"PlainTeal", {810, 1440}, "", {0, 0.5f, 0.5f}, {0, 128, 128}},
    };
    Backdrop();
    for (const Case& c : cases) {
        Picture(c.name, c.center, {200, 200}, c.picture, c.color);
    }
    Frame();
    Capture();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The squares reach 100 units from their centre: 90 is still 10 inside the edge, 115 is 15
        // beyond it. The margins keep smoothed edge pixels out of the comparison.
        EXPECT_TRUE(Near(PixelAt(c.center), c.expected));
        EXPECT_TRUE(Near(PixelAt(c.center + Vec2{90, -90}), c.expected));  // near its corner
        EXPECT_TRUE(Near(PixelAt(c.center + Vec2{115, 0}), kGreyPixel));   // just beside it
        EXPECT_TRUE(Near(PixelAt(c.center + Vec2{0, 115}), kGreyPixel));
    }
}

TEST_F(ScreenshotTest, CanvasIsLetterboxedWithBlackStripes) {
    struct Case {
        int width;
        int height;
    };
    // The sizes cover both directions. 1000 × 1000 is wider than the canvas shape: the scale is
    // 1000 / 1920 and stripes of 218.75 pixels stand left and right. 540 × 1200 has scale 0.5 and
    // stripes of 120 pixels above and below; 300 × 900 gives the same layout with a fractional
    // stripe of 183.3 pixels.
    for (Case c : {Case{1000, 1000}, Case{540, 1200}, Case{300, 900}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        OpenWindow(c.width, c.height);
        Backdrop();
        Frame();
        Capture();
        // The size is asserted because the sample points below are worked out from the requested
        // size and have to lie within the shot.
        ASSERT_EQ(shot().w, c.width);
        ASSERT_EQ(shot().h, c.height);
        auto mapping = engine::ScreenMapping::ForWindow(c.width, c.height);
        Vec2 topLeft = mapping.offset;
        bool bars = topLeft.x > 0.0f;  // otherwise stripes above and below
        // Samples lie 4 pixels to either side of the canvas edge, halfway along it, so that
        // rounding of a fractional offset cannot move them across.
        Vec2 inStripe =
            bars ? Vec2{topLeft.x - 4, c.height * 0.5f} : Vec2{c.width * 0.5f, topLeft.y - 4};
        Vec2 onCanvas =
            bars ? Vec2{topLeft.x + 4, c.height * 0.5f} : Vec2{c.width * 0.5f, topLeft.y + 4};
        EXPECT_TRUE(Near(WindowPixel(inStripe.x, inStripe.y), (Rgba{0, 0, 0})));
        // The point mirrored through the window's centre lies in the opposite stripe, which checks
        // that the canvas is centred.
        EXPECT_TRUE(Near(WindowPixel(c.width - 1 - inStripe.x, c.height - 1 - inStripe.y),
                         (Rgba{0, 0, 0})));
        EXPECT_TRUE(Near(WindowPixel(onCanvas.x, onCanvas.y), kGreyPixel));
        EXPECT_TRUE(Near(PixelAt(kCanvasCenter), kGreyPixel));
    }
}

TEST_F(ScreenshotTest, PictureBeyondTheCanvasIsCutAtTheStripe) {
    OpenWindow(1000, 1000);
    // At this window's scale of 1000 / 1920 the picture would be about 1562 pixels wide, so
    // without clipping it would cover both stripes.
    Picture("Wide", kCanvasCenter, {3000, 300}, "white");
    Frame();
    Capture();
    auto mapping = engine::ScreenMapping::ForWindow(1000, 1000);
    EXPECT_TRUE(Near(WindowPixel(static_cast<int>(mapping.offset.x) - 4, 500), (Rgba{0, 0, 0})));
    EXPECT_TRUE(Near(PixelAt(kCanvasCenter), (Rgba{255, 255, 255})));
}

TEST_F(ScreenshotTest, RotationTurnsCounterClockwiseAboutThePivot) {
    Backdrop();
    // A bar 600 × 100 turned by +30°: its right end goes up and to the right.
    auto* bar = Picture("Bar", kCanvasCenter, {600, 100}, "white");
    bar->transform().SetLocalRotation(30.0f);
    Frame();
    Capture();
    // Cosine and sine of 30° times 250 give (216.5, 125), a point on the bar's axis 50 units short
    // of its end.
    const Vec2 alongBar{0.866f * 250, 0.5f * 250};
    EXPECT_TRUE(Near(PixelAt(kCanvasCenter + alongBar), (Rgba{255, 255, 255})));
    EXPECT_TRUE(Near(PixelAt(kCanvasCenter - alongBar), (Rgba{255, 255, 255})));
    // This mirrored point would be white if the bar had turned clockwise.
    EXPECT_TRUE(Near(PixelAt(kCanvasCenter + Vec2{alongBar.x, -alongBar.y}), kGreyPixel));
    // A point 250 to the right is 250 × sin 30° = 125 away from the turned axis, beyond the bar's
    // half thickness of 50, but it would be white on an unturned bar.
    EXPECT_TRUE(Near(PixelAt(kCanvasCenter + Vec2{250, 0}), kGreyPixel));
}

TEST_F(ScreenshotTest, SquareTurnedByFortyFiveDegreesHasItsCornerOnTop) {
    Backdrop();
    auto* square = Picture("Square", kCanvasCenter, {400, 400}, "white");
    square->transform().SetLocalRotation(45.0f);
    Frame();
    Capture();
    // Half of 400 × √2. The turned square covers the points whose distances in x and y add up to
    // at most this: (185, 185) adds up to 370 and is outside, although the unturned square reaches
    // 200 each way.
    const float halfDiagonal = 282.8f;
    EXPECT_TRUE(Near(PixelAt(kCanvasCenter + Vec2{0, halfDiagonal - 12}), (Rgba{255, 255, 255})));
    EXPECT_TRUE(Near(PixelAt(kCanvasCenter + Vec2{0, halfDiagonal + 12}), kGreyPixel));
    EXPECT_TRUE(Near(PixelAt(kCanvasCenter + Vec2{halfDiagonal - 12, 0}), (Rgba{255, 255, 255})));
    // Where the unturned square's corner was is empty now.
    EXPECT_TRUE(Near(PixelAt(kCanvasCenter + Vec2{185, 185}), kGreyPixel));
}

TEST_F(ScreenshotTest, HalfTransparentPicturesBlendOverWhatIsBelow) {
    struct Case {
        const char* name;
        const char* picture;
        Color color;
        Rgba expected;
    };
    // Each result is source × alpha + red × (1 − alpha). White at a quarter alpha leaves red at
    // 255 and gives green and blue 0.25 × 255, about 64.
    const std::vector<Case> cases{
        {"PictureWithHalfAlpha", "blue_half", Color::White(), {128, 0, 127}},
        {"PlainGreenAtHalfAlpha", "", {0, 1, 0, 0.5f}, {128, 127, 0}},
        {"WhiteTintedToQuarterAlpha", "white", {1, 1, 1, 0.25f}, {255, 64, 64}},
    };
    // The pairs are 300 high and 500 apart, so no pair touches the next. The second loop has to
    // repeat the same steps of y.
    float y = 300;
    for (const Case& c : cases) {
        Picture(std::string(c.name) + "Below", {540, y}, {400, 300}, "", {1, 0, 0});
        Picture(c.name, {540, y}, {400, 300}, c.picture, c.color);
        y += 500;
    }
    Frame();
    Capture();
    y = 300;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The wider tolerance of 4 leaves room for rounding in both the alpha and the blending.
        EXPECT_TRUE(Near(PixelAt({540, y}), c.expected, 4));
        y += 500;
    }
}

TEST_F(ScreenshotTest, PreserveAspectFitsThePictureInsideItsRectangle) {
    Backdrop();
    auto* fitted = Picture("Fitted", {540, 1400}, {400, 400}, "white_wide");
    // The picture is twice as wide as high, so in a 400 square it shrinks to a band 400 × 200,
    // from y 1300 to 1500. The stretched copy below it is white even 150 units from its centre.
    fitted->GetComponent<engine::Image>()->preserveAspect = true;
    Picture("Stretched", {540, 500}, {400, 400}, "white_wide");
    Frame();
    Capture();
    const Rgba white{255, 255, 255};
    EXPECT_TRUE(Near(PixelAt({540, 1400}), white));
    EXPECT_TRUE(Near(PixelAt({540 + 190, 1400 + 90}), white));
    EXPECT_TRUE(Near(PixelAt({540, 1400 + 150}), kGreyPixel));  // above the 400 × 200 band
    EXPECT_TRUE(Near(PixelAt({540, 1400 - 150}), kGreyPixel));
    EXPECT_TRUE(Near(PixelAt({540, 500 + 150}), white));
}

TEST_F(ScreenshotTest, LabelTextIsDrawnInsideItsRectangle) {
    Backdrop(Color::Black());
    // The label's rectangle as lower left corner and size: 540 − 800 / 2 = 140 and 960 − 200 / 2 =
    // 860.
    const engine::Rect area{140, 860, 800, 200};
    // The text ends in letters that reach below the baseline, so that part of the glyphs is held
    // to the rectangle too.
    auto* text = Text("Title", {540, 960}, {800, 200}, "Homeward 1234 ajgy", 80);
    text->GetComponent<engine::Label>()->alignment = engine::Alignment::MiddleCenter;
    Frame();
    Capture();
    auto [inside, outside] = LitPixelsInsideAndOutside(area);
    EXPECT_GT(inside, 2000);
    EXPECT_EQ(outside, 0);
}

TEST_F(ScreenshotTest, WrappedLabelDrawsEachOfItsLines) {
    Backdrop(Color::Black());
    auto* text = Text("Story", {540, 960}, {500, 600}, "one two three four five six seven", 70);
    auto* label = text->GetComponent<engine::Label>();
    Frame();
    ASSERT_GE(label->lines().size(), 3u);
    Capture();
    // Every line's band holds text.
    float top = 960 + 300;
    for (size_t line = 0; line < label->lines().size(); ++line) {
        SCOPED_TRACE("line " + std::to_string(line));
        float bandTop = top - label->lineHeight() * static_cast<float>(line);
        engine::Rect band{290, bandTop - label->lineHeight(), 500, label->lineHeight()};
        EXPECT_GT(LitPixelsInsideAndOutside(band).first, 300);
    }
}

TEST_F(ScreenshotTest, RichTextColourRunsColourTheirWords) {
    Backdrop(Color::Black());
    auto* object = Placed("Colours", {540, 960}, {1000, 200});
    auto* label = object->AddComponent<engine::RichLabel>();
    label->fontSize = 60;
    label->SetText("<color=#ff0000>REDREDRED</color> <b><color=#0000ff>BLUEBLUE</color></b>");
    Frame();
    ASSERT_EQ(label->lines().size(), 1u);
    Capture();
    // The red word comes first, then the blue one.
    int red = 0, blue = 0, rightmostRed = -1, leftmostBlue = shot().w;
    for (int y = 0; y < shot().h; ++y) {
        for (int x = 0; x < shot().w; ++x) {
            Rgba pixel = WindowPixel(x, y);
            // The strict limits leave out pixels that smoothing has darkened towards the black
            // backdrop.
            if (pixel.r > 150 && pixel.g < 60 && pixel.b < 60) {
                ++red;
                rightmostRed = std::max(rightmostRed, x);
            } else if (pixel.b > 150 && pixel.r < 60 && pixel.g < 60) {
                ++blue;
                leftmostBlue = std::min(leftmostBlue, x);
            }
        }
    }
    EXPECT_GT(red, 300);
    EXPECT_GT(blue, 300);
    EXPECT_LT(rightmostRed, leftmostBlue);
}

TEST_F(ScreenshotTest, PicturesDrawnAtNearlyTheSameSizeShareOneTexture) {
    // At 540 × 960 a canvas unit is half a pixel: 190 units are 95 pixels of a 100-pixel
    // picture, its first size, drawn from a texture of its own; 198 and 194 units (99 and 97
    // pixels) are both within the first size step and share one; 400 units need a larger one.
    auto* picture = Picture("Growing", kCanvasCenter, {190, 190}, "white");
    Frame();
    Capture();
    EXPECT_EQ(backend().painter().pictures().textureCount(), 1u);
    for (float size : {198.0f, 194.0f}) {
        // No frame runs between resizing and capturing, so the texture count also shows that
        // Capture draws the scene anew.
        picture->transform().SetSizeDelta({size, size});
        Capture();
        EXPECT_EQ(backend().painter().pictures().textureCount(), 2u) << size;
    }
    picture->transform().SetSizeDelta({400, 400});
    Capture();
    EXPECT_EQ(backend().painter().pictures().textureCount(), 3u);
}

// So that the renderer copies it without scaling, a picture is rasterised at exactly the size it
// is first drawn at, and again at that size whenever it comes back to it.
TEST_F(ScreenshotTest, APictureIsRasterisedAtExactlyTheSizeItIsFirstDrawnAt) {
    // A cache of the test's own starts empty, so 83 pixels really is the first size asked for.
    engine::PictureCache pictures(backend().window().renderer());
    auto widthOf = [&](float pixels) {
        int width = 0;
        SDL_QueryTexture(pictures.Get("white", {100, 100}, {pixels, pixels}), nullptr, nullptr,
                         &width, nullptr);
        return width;
    };
    EXPECT_EQ(widthOf(83.0f), 83);
    EXPECT_EQ(widthOf(83.2f), 83) << "rounded to the nearest pixel";
    EXPECT_GE(widthOf(90.0f), 90) << "another size: the size step above it";
    EXPECT_EQ(widthOf(90.0f), widthOf(91.0f)) << "the same step";
    // Coming back to the first size after another one must not return the larger texture.
    EXPECT_EQ(widthOf(83.0f), 83);
}

TEST_F(ScreenshotTest, FrameSignatureChangesWithWhatIsDrawn) {
    auto* picture = Picture("Piece", kCanvasCenter, {200, 200}, "white");
    auto* text = Text("Words", {540, 400}, {600, 100}, "hello", 40);
    // The draw list is collected anew on each call, so changes to the objects show without running
    // a frame.
    auto signature = [] {
        return engine::FrameSignature::Of(engine::CollectDrawList(), {540, 960});
    };
    const auto first = signature();
    EXPECT_EQ(signature(), first);
    // The window size is part of the signature: the same scene at a width of 600 counts as a
    // different frame.
    EXPECT_NE(engine::FrameSignature::Of(engine::CollectDrawList(), {600, 960}), first);

    // Each signature is compared with the one just before it, so every change has to count by
    // itself. The new text has the same length as the old one, so its letters must matter.
    picture->GetComponent<engine::Image>()->color.a = 0.5f;
    const auto faded = signature();
    EXPECT_NE(faded, first);
    text->GetComponent<engine::Label>()->SetText("hallo");
    const auto retext = signature();
    EXPECT_NE(retext, faded);
    picture->transform().SetLocalRotation(1.0f);
    EXPECT_NE(signature(), retext);
}

}  // namespace
