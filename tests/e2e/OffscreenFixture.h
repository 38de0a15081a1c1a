#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "TemporaryPath.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/canvas/Color.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/LabelBase.h"
#include "engine/core/GameObject.h"

namespace testing_support {

// One pixel's channels, 0–255.
struct Rgba {
    int r = 0;
    int g = 0;
    int b = 0;
    int a = 0;
};

// A fresh world drawn by the SDL backend into SDL's offscreen window (software renderer, no
// sound device), with test pictures of plain colours in a folder of their own:
//   white (100 × 100), white_wide (200 × 100), blue_half (100 × 100, blue at alpha 0.5),
//   quarters (100 × 100, a disc of four coloured quarters on a transparent ground).
class OffscreenFixture : public EngineFixture {
  public:
    // Each colour channel within `tolerance` of the expected one.
    static testing::AssertionResult Near(Rgba pixel, Rgba expected, int tolerance = 3);
    // Two draws of the same picture differ by no more than this in any channel.
    static constexpr int kSamePictureTolerance = 6;
    // How many of the pixels at the same places in two pictures are not within `tolerance`.
    static size_t Differing(const std::vector<Rgba>& a, const std::vector<Rgba>& b,
                            int tolerance = kSamePictureTolerance);

  protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    OffscreenFixture();
    void SetUp() override;
    void TearDown() override;

    // Replaces the backend with one whose window has this size.
    void OpenWindow(int width, int height);
    engine::SdlBackend& backend() { return *sdl_; }

    // Scene building, positions in canvas units.
    engine::GameObject* Canvas();
    // An object under the canvas with its rectangle centred there.
    engine::GameObject* Placed(const std::string& name, engine::Vec2 center, engine::Vec2 size);
    engine::GameObject* Picture(const std::string& name, engine::Vec2 center, engine::Vec2 size,
                                const std::string& picture = "",
                                engine::Color color = engine::Color::White());
    engine::GameObject* Text(const std::string& name, engine::Vec2 center, engine::Vec2 size,
                             const std::string& text, int fontSize);

    // Draws the current state, as a screenshot or else as a frame among others (`still` false).
    void Capture(bool still = true);
    Rgba PixelAt(engine::Vec2 canvasPoint) const;
    Rgba WindowPixel(int x, int y) const;
    const SDL_Surface& shot() const { return *shot_; }

  private:
    std::filesystem::path previousRoot_;
    std::unique_ptr<engine::SdlBackend> sdl_;
    engine::SurfacePtr shot_;
    engine::GameObject* canvas_ = nullptr;
};

std::ostream& operator<<(std::ostream& out, const Rgba& pixel);

// The pixel of a window capture at a canvas point (canvas units, origin bottom-left).
Rgba CanvasPixel(const SDL_Surface& shot, engine::Vec2 canvasPoint);

// Both pictures have the same size and every pixel the same colour (whatever their formats).
testing::AssertionResult SamePixels(const SDL_Surface& a, const SDL_Surface& b);

// An SDL backend drawing into SDL's offscreen window of this size, with no sound device.
std::unique_ptr<engine::SdlBackend> OpenOffscreenBackend(int width, int height);

}  // namespace testing_support
