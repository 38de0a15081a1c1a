/*
 * Builds small scenes on a canvas, draws them through the SDL backend into an offscreen window and
 * reads pixels back for comparison. SetUp points the resource root at a folder of generated
 * pictures and opens the window. A test then places objects, calls Capture and reads from the shot
 * that is kept until the next one. Capture has to come before any pixel is read, because the shot
 * starts out empty. TearDown drops the shot and the backend and restores the former root.
 */
#include "OffscreenFixture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <ostream>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/ScreenMapping.h"
#include "engine/canvas/Sprite.h"
#include "engine/io/Resources.h"

namespace testing_support {

namespace {
// The fill is pasted into the rectangle as raw attribute text, so it can carry an opacity as well
// as a colour. The folder must exist, since an output stream creates no directories and fails
// without an exception.
void WriteSvg(const std::filesystem::path& folder, const std::string& name, int width, int height,
              const std::string& fill) {
    std::ofstream(folder / (name + ".svg"))
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << width << "\" height=\"" << height
        << "\" viewBox=\"0 0 " << width << ' ' << height << "\"><rect x=\"0\" y=\"0\" "
        << "width=\"" << width << "\" height=\"" << height << "\" " << fill << "/></svg>\n";
}

// Removed when the test program ends.
struct TemporaryFolder {
    std::filesystem::path path;
    ~TemporaryFolder() {
        // The overload with an error code does not throw on a failed removal; an exception leaving
        // a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// Made once per test run: the test pictures, and the game's fonts beside them.
const std::filesystem::path& TestAssets() {
    // The lambda runs at the first call only. Its path goes straight into the one static object,
    // so no temporary folder object is destroyed on the way, which would delete the files.
    static const TemporaryFolder folder{[] {
        auto root = TemporaryPath("e2e-assets");
        std::filesystem::create_directories(root / "pictures");
        // The root must still be the game's own here. SetUp keeps to that, because the argument
        // TestAssets() is evaluated before SetRoot changes the root.
        std::filesystem::copy(engine::Resources::Root() / "fonts", root / "fonts",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
        WriteSvg(root / "pictures", "white", 100, 100, "fill=\"#ffffff\"");
        WriteSvg(root / "pictures", "white_wide", 200, 100, "fill=\"#ffffff\"");
        WriteSvg(root / "pictures", "blue_half", 100, 100, "fill=\"#0000ff\" fill-opacity=\"0.5\"");
        // Each path goes from the centre to the rim, along a quarter arc of radius 50 and back:
        // red upper right, green upper left, yellow lower left, blue lower right. The corners stay
        // transparent: (2, 2) is about 68 from the centre.
        std::ofstream(root / "pictures" / "quarters.svg")
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" "
               "viewBox=\"0 0 100 100\"><path d=\"M50 50 L100 50 A50 50 0 0 0 50 0 Z\" "
               "fill=\"#ff0000\"/><path d=\"M50 50 L50 0 A50 50 0 0 0 0 50 Z\" "
               "fill=\"#00c000\"/><path d=\"M50 50 L0 50 A50 50 0 0 0 50 100 Z\" "
               "fill=\"#ffff00\"/><path d=\"M50 50 L50 100 A50 50 0 0 0 100 50 Z\" "
               "fill=\"#0000ff\"/></svg>\n";
        return root;
    }()};
    return folder.path;
}
Rgba SurfacePixel(const SDL_Surface& shot, int x, int y) {
    // The pitch is the row length in bytes and can include padding, so rows are not assumed to be
    // width times 4. The point must lie inside the surface, as nothing clamps it.
    const auto* row = static_cast<const Uint8*>(shot.pixels) + y * shot.pitch;
    const Uint8* pixel = row + x * 4;  // RGBA32: the bytes in this order
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}
}  // namespace

std::unique_ptr<engine::SdlBackend> OpenOffscreenBackend(int width, int height) {
    // Without a display and without sound, whoever runs the tests (ctest sets them too).
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The last argument 0 keeps a value that is already set. Both variables must be in place
    // before the backend is made, since SDL looks at them when it starts video and audio.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::SdlBackendSettings settings;
    settings.window.offscreen = true;
    settings.window.width = width;
    settings.window.height = height;
    settings.iconPicture.clear();
    return std::make_unique<engine::SdlBackend>(settings);
}

OffscreenFixture::OffscreenFixture() = default;

void OffscreenFixture::SetUp() {
    EngineFixture::SetUp();
    previousRoot_ = engine::Resources::Root();
    engine::Resources::SetRoot(TestAssets());
    // Cleared after each change of root, so that a sprite loaded under one root is not handed out
    // under the other.
    engine::Sprite::ClearCache();
    OpenWindow(kWidth, kHeight);
}

void OffscreenFixture::TearDown() {
    // Undone in the reverse order of SetUp: the picture goes before the backend that made it, and
    // the base fixture comes last.
    shot_.reset();
    sdl_.reset();
    engine::Resources::SetRoot(previousRoot_);
    engine::Sprite::ClearCache();
    EngineFixture::TearDown();
}

void OffscreenFixture::OpenWindow(int width, int height) {
    // Without this line the new backend would be constructed while the old one still existed,
    // because an assignment destroys the old object only after its right side is evaluated.
    sdl_.reset();
    sdl_ = OpenOffscreenBackend(width, height);
}

engine::GameObject* OffscreenFixture::Canvas() {
    // Made at the first request. The test framework builds a new fixture object for each test, so
    // the pointer starts as null every time and never refers to an earlier test's world.
    if (canvas_ == nullptr) {
        canvas_ = engine::GameObject::Create("Canvas");
        canvas_->AddComponent<engine::Canvas>();
    }
    return canvas_;
}

engine::GameObject* OffscreenFixture::Placed(const std::string& name, engine::Vec2 center,
                                             engine::Vec2 size) {
    engine::GameObject* object = engine::GameObject::Create(name, Canvas());
    // Turns a point counted from the canvas's bottom-left corner into an offset from its middle:
    // half the reference size gives (0, 0). The same point can then be passed to PixelAt.
    object->transform().SetAnchoredPosition(
        center -
        engine::Vec2{engine::Canvas::kReferenceWidth, engine::Canvas::kReferenceHeight} * 0.5f);
    object->transform().SetSizeDelta(size);
    return object;
}

engine::GameObject* OffscreenFixture::Picture(const std::string& name, engine::Vec2 center,
                                              engine::Vec2 size, const std::string& picture,
                                              engine::Color color) {
    engine::GameObject* object = Placed(name, center, size);
    auto* image = object->AddComponent<engine::Image>();
    if (!picture.empty()) {
        image->sprite = engine::Sprite::Load(picture);
    }
    image->color = color;
    return object;
}

engine::GameObject* OffscreenFixture::Text(const std::string& name, engine::Vec2 center,
                                           engine::Vec2 size, const std::string& text,
                                           int fontSize) {
    engine::GameObject* object = Placed(name, center, size);
    auto* label = object->AddComponent<engine::Label>();
    label->SetText(text);
    label->fontSize = fontSize;
    return object;
}

void OffscreenFixture::Capture(bool still) {
    shot_ = sdl_->Capture(still);
}

Rgba OffscreenFixture::WindowPixel(int x, int y) const {
    return SurfacePixel(*shot_, x, y);
}

Rgba OffscreenFixture::PixelAt(engine::Vec2 canvasPoint) const {
    return CanvasPixel(*shot_, canvasPoint);
}

Rgba CanvasPixel(const SDL_Surface& shot, engine::Vec2 canvasPoint) {
    // The mapping follows the shot's own size, so it also holds after OpenWindow with other
    // measures. The casts below drop the fraction: 12.9 lies in pixel 12.
    auto mapping =
        engine::ScreenMapping::ForWindow(static_cast<float>(shot.w), static_cast<float>(shot.h));
    engine::Vec2 pixel = mapping.CanvasToWindow(canvasPoint);
    return SurfacePixel(shot, static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

testing::AssertionResult OffscreenFixture::Near(Rgba pixel, Rgba expected, int tolerance) {
    // Alpha is left out of the comparison, though the failure message prints it. With a tolerance
    // of 3, 250 matches 253 and 249 does not.
    if (std::abs(pixel.r - expected.r) <= tolerance &&
        std::abs(pixel.g - expected.g) <= tolerance &&
        std::abs(pixel.b - expected.b) <= tolerance) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "the pixel is " << pixel << ", not within " << tolerance << " of " << expected;
}

size_t OffscreenFixture::Differing(const std::vector<Rgba>& a, const std::vector<Rgba>& b,
                                   int tolerance) {
    size_t differing = 0;
    // Only places that both lists have are compared; a caller that cares about a surplus must
    // check the sizes itself.
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        differing += Near(a[i], b[i], tolerance) ? 0 : 1;
    }
    return differing;
}

testing::AssertionResult SamePixels(const SDL_Surface& a, const SDL_Surface& b) {
    if (a.w != b.w || a.h != b.h) {
        return testing::AssertionFailure() << "the pictures differ in size";
    }
    // Both are converted to one format so that a single 32-bit comparison covers all four
    // channels, alpha included. The conversion yields new surfaces and leaves the arguments as
    // they were.
    engine::SurfacePtr left(
        SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&a), SDL_PIXELFORMAT_RGBA32, 0));
    engine::SurfacePtr right(
        SDL_ConvertSurfaceFormat(const_cast<SDL_Surface*>(&b), SDL_PIXELFORMAT_RGBA32, 0));
    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < left->h; ++y) {
        // The pitch is in bytes and the pointer steps in 4-byte pixels: a pitch of 2160 moves it
        // on by 540.
        const auto* rowA = static_cast<const Uint32*>(left->pixels) + y * left->pitch / 4;
        const auto* rowB = static_cast<const Uint32*>(right->pixels) + y * right->pitch / 4;
        for (int x = 0; x < left->w; ++x) {
            // The increment runs only for a pixel that differs, and its old value is 0 just once,
            // so the position kept is the first one in row order.
            if (rowA[x] != rowB[x] && differing++ == 0) {
                firstX = x;
                firstY = y;
            }
        }
    }
    if (differing == 0) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << differing << " pixels differ, the first at (" << firstX << ", " << firstY << ")";
}

std::ostream& operator<<(std::ostream& out, const Rgba& pixel) {
    return out << "rgba(" << pixel.r << ", " << pixel.g << ", " << pixel.b << ", " << pixel.a
               << ")";
}

}  // namespace testing_support
