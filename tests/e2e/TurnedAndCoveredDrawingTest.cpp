#include <gtest/gtest.h>

#include <cstdlib>

#include "OffscreenFixture.h"

using engine::Color;
using engine::Vec2;
using testing_support::Rgba;

namespace {

const Vec2 kCanvasCentre{540, 960};
const Rgba kWhite{255, 255, 255, 255};
const Rgba kRed{255, 0, 0, 255};

class TurnedAndCoveredDrawingTest : public testing_support::OffscreenFixture {};

// A turned copy is kept between frames; a new angle must be drawn at the new angle.
TEST_F(TurnedAndCoveredDrawingTest, ATurnedPictureFollowsEveryNewAngle) {
    Picture("Ground", kCanvasCentre, {1080, 1920}, "", Color{1, 0, 0, 1});
    auto* bar = Picture("Bar", kCanvasCentre, {600, 100}, "white");
    for (float degrees : {30.0f, 30.0f, 120.0f, 200.0f}) {
        bar->transform().SetLocalRotation(degrees);
        Frame();
        backend().DrawNow();
        Capture();
        float radians = degrees * 3.14159265f / 180.0f;
        Vec2 along{std::cos(radians) * 250, std::sin(radians) * 250};
        Vec2 across{-std::sin(radians) * 150, std::cos(radians) * 150};
        EXPECT_TRUE(Near(PixelAt(kCanvasCentre + along), kWhite)) << degrees;
        EXPECT_TRUE(Near(PixelAt(kCanvasCentre - along), kWhite)) << degrees;
        EXPECT_TRUE(Near(PixelAt(kCanvasCentre + across), kRed)) << degrees;
        EXPECT_TRUE(Near(PixelAt(kCanvasCentre - across), kRed)) << degrees;
    }
}

// How far a frame is from another: the share of pixels where some channel is off by more than a
// quarter of its range, over an area of `pixels`.
double ShareOfDifferentPixels(const SDL_Surface& a, const SDL_Surface& b, double pixels) {
    int differing = 0;
    for (int y = 0; y < a.h; ++y) {
        const auto* rowA = static_cast<const Uint8*>(a.pixels) + y * a.pitch;
        const auto* rowB = static_cast<const Uint8*>(b.pixels) + y * b.pitch;
        for (int x = 0; x < a.w * 4; x += 4) {
            for (int channel = 0; channel < 3; ++channel) {
                if (std::abs(rowA[x + channel] - rowB[x + channel]) > 64) {
                    ++differing;
                    break;
                }
            }
        }
    }
    return differing / pixels;
}

// The painter's own turned copies stand in for the renderer's turn: at any angle, on the move
// (sampled nearest) or still (smooth), only a pixel here and there along the edges may differ.
TEST_F(TurnedAndCoveredDrawingTest, ATurnedCopyLooksLikeTheRenderersOwnTurn) {
    Picture("Ground", kCanvasCentre, {1080, 1920}, "", Color{0.3f, 0.3f, 0.3f, 1});
    auto* disc = Picture("Disc", kCanvasCentre, {800, 800}, "quarters");
    const double discPixels = 3.14159 * 200 * 200;  // 800 units are 400 pixels across
    for (float degrees : {17.0f, 45.0f, 123.5f, 301.0f}) {
        for (bool still : {false, true}) {
            disc->transform().SetLocalRotation(degrees);
            Frame();
            backend().painter().UseTurnedCopies(false);
            Capture(still);
            engine::SurfacePtr turnedByTheRenderer(
                SDL_DuplicateSurface(const_cast<SDL_Surface*>(&shot())));
            backend().painter().UseTurnedCopies(true);
            Capture(still);
            double share = ShareOfDifferentPixels(*turnedByTheRenderer, shot(), discPixels);
            // Half a degree off would make some 1.2 % differ.
            EXPECT_LT(share, still ? 0.002 : 0.015)
                << degrees << (still ? "°, still" : "°, moving");
        }
    }
}

// In a window, a turned picture on the move is sampled nearest; it is redone smoothly only once
// it has stood still for two frames, and until then the painter asks for more frames.
TEST_F(TurnedAndCoveredDrawingTest, ATurnedPictureIsDrawnSmoothlyOnceItHasStoodStillForTwoFrames) {
    Picture("Ground", kCanvasCentre, {1080, 1920}, "", Color{0.3f, 0.3f, 0.3f, 1});
    auto* disc = Picture("Disc", kCanvasCentre, {800, 800}, "quarters");
    for (float degrees : {10.0f, 20.0f}) {
        disc->transform().SetLocalRotation(degrees);
        Frame();
        Capture(false);
        EXPECT_TRUE(backend().painter().settling()) << "moving";
    }
    Frame();
    Capture(false);
    EXPECT_TRUE(backend().painter().settling()) << "still for one frame";
    engine::SurfacePtr rough(SDL_DuplicateSurface(const_cast<SDL_Surface*>(&shot())));
    Frame();
    Capture(false);
    EXPECT_FALSE(backend().painter().settling()) << "still for two frames";
    engine::SurfacePtr settled(SDL_DuplicateSurface(const_cast<SDL_Surface*>(&shot())));
    Capture(true);
    const double discPixels = 3.14159 * 200 * 200;
    EXPECT_EQ(ShareOfDifferentPixels(*settled, shot(), discPixels), 0.0) << "as smooth as a shot";
    EXPECT_GT(ShareOfDifferentPixels(*rough, shot(), discPixels), 0.001) << "sampled nearest";
}

// A window does not draw a frame that has not changed, unless a turned picture on it is still
// to be redone smoothly.
TEST_F(TurnedAndCoveredDrawingTest, AWindowDrawsAnUnchangedFrameAgainOnlyUntilItHasSettled) {
    // SDL's dummy driver is a window that is shown (and drawn in software), not an offscreen one.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    OpenWindow(kWidth, kHeight);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ASSERT_FALSE(backend().window().offscreen());
    Picture("Ground", kCanvasCentre, {1080, 1920}, "", Color{0.3f, 0.3f, 0.3f, 1});
    auto* disc = Picture("Disc", kCanvasCentre, {800, 800}, "quarters");
    for (float degrees : {10.0f, 20.0f}) {
        disc->transform().SetLocalRotation(degrees);
        backend().Frame();
    }
    uint64_t moving = backend().presentedFrames();
    EXPECT_GE(moving, 2u);
    for (int frame = 0; frame < 5; ++frame) {
        backend().Frame();
    }
    EXPECT_EQ(backend().presentedFrames() - moving, 2u)
        << "still once, still sampled nearest; then smooth; then nothing new to draw";
}

// What a full-canvas opaque picture covers need not be drawn; anything else must still show.
TEST_F(TurnedAndCoveredDrawingTest, OnlyAnOpaqueUprightPictureOverTheWholeCanvasHidesWhatIsBelow) {
    struct Case {
        const char* name;
        const char* picture;
        Color tint;
        Vec2 size;
        float degrees;
        Rgba expected;  // in the middle of the canvas
    };
    const Case cases[] = {
        {"opaque over everything", "white", Color::White(), {1080, 1920}, 0.0f, kWhite},
        {"half transparent picture",
         "blue_half",
         Color::White(),
         {1080, 1920},
         0.0f,
         Rgba{128, 0, 127, 255}},
        {"opaque picture tinted half transparent",
         "white",
         Color{1, 1, 1, 0.5f},
         {1080, 1920},
         0.0f,
         Rgba{255, 128, 128, 255}},
        {"opaque but turned", "white", Color::White(), {1080, 1920}, 30.0f, kWhite},
    };
    for (const Case& current : cases) {
        auto* below = Picture("Below", kCanvasCentre, {1080, 1920}, "", Color{1, 0, 0, 1});
        auto* cover = Picture("Cover", kCanvasCentre, current.size, current.picture, current.tint);
        cover->transform().SetLocalRotation(current.degrees);
        Frame();
        Capture();
        EXPECT_TRUE(Near(PixelAt(kCanvasCentre), current.expected)) << current.name;
        // Where a turned cover leaves the corner free, what is below shows.
        Rgba corner = PixelAt({10, 10});
        EXPECT_TRUE(Near(corner, current.degrees != 0.0f ? kRed : current.expected))
            << current.name;
        engine::World::Instance().DestroyImmediate(cover);
        engine::World::Instance().DestroyImmediate(below);
    }
}

}  // namespace
