/*
 * Checks how sprites are loaded by name from SVG pictures, how they compare, and how an image
 * takes its size from one. The fixture points the engine's resource root at a temporary directory,
 * tests write small SVG files into its pictures folder, and Sprite::Load finds them there. The
 * resource root and the sprite cache outlive a single test, so the fixture resets both before and
 * after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Sprite.h"
#include "engine/io/Resources.h"

using engine::Sprite;
using engine::Vec2;

namespace {

class SpriteTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        previousRoot = engine::Resources::Root();
        // The process id keeps test processes that run at the same time out of each other's
        // directories.
        root = std::filesystem::temp_directory_path() /
               ("homeward-sprites-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "pictures");
        engine::Resources::SetRoot(root);
        Sprite::ClearCache();
    }
    void TearDown() override {
        engine::Resources::SetRoot(previousRoot);
        Sprite::ClearCache();
        std::filesystem::remove_all(root);
        EngineFixture::TearDown();
    }
    void WritePicture(const std::string& name, const std::string& svg) {
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before a test loads it.
        std::ofstream(root / "pictures" / (name + ".svg")) << svg;
    }

    std::filesystem::path previousRoot;
    std::filesystem::path root;
};

TEST_F(SpriteTest, NativeSizeComesFromTheSvg) {
    struct Case {
        const char* name;
        const char* svg;
        Vec2 size;
    };
    // Covers a plain number, a px suffix, a viewBox with a comma in it, and percentages, which
    // give no size of their own.
    const Case cases[] = {
        {"sized",
         R"(<svg xmlns="http://www.w3.org/2000/svg" width="120" height="80px"/>)",
         {120, 80}},
        {"viewbox", R"(<svg viewBox="0,0 1000 2000"/>)", {1000, 2000}},
        {"percent size falls back to the view box",
         R"(<svg width="100%" height="100%" viewBox="0 0 64 32"/>)",
         {64, 32}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WritePicture(c.name, c.svg);
        Sprite sprite = Sprite::Load(c.name);
        EXPECT_EQ(sprite.name(), c.name);
        EXPECT_EQ(sprite.nativeSize(), c.size);
    }
}

TEST_F(SpriteTest, LoadsAreCachedAndEqualByName) {
    WritePicture("token", R"(<svg width="10" height="10"/>)");
    Sprite first = Sprite::Load("token");
    // With the file gone, the loads below can only succeed from the cache.
    std::filesystem::remove(root / "pictures" / "token.svg");
    EXPECT_EQ(Sprite::Load("token"), first);
    EXPECT_EQ(Sprite::Load("token").nativeSize(), (Vec2{10, 10}));
}

// Sprites share one record per name and size: a sprite of another size is a record of its own, and
// a sprite keeps its name and size after the cache of loaded pictures is cleared.
TEST_F(SpriteTest, EachSpriteKeepsItsOwnNameAndSize) {
    WritePicture("avatar", R"(<svg width="256" height="128"/>)");
    Sprite loaded = Sprite::Load("avatar");
    Sprite smaller("avatar", {64, 32});
    Sprite again("avatar", {64, 32});
    Sprite other("avatar_2", {64, 32});
    Sprite::ClearCache();
    std::filesystem::remove(root / "pictures" / "avatar.svg");
    EXPECT_EQ(loaded.name(), "avatar");
    EXPECT_EQ(loaded.nativeSize(), (Vec2{256, 128}));
    EXPECT_EQ(smaller.nativeSize(), (Vec2{64, 32}));
    EXPECT_EQ(other.name(), "avatar_2");
    EXPECT_EQ(other.nativeSize(), (Vec2{64, 32}));
    // Equality goes by name and ignores size: 256x128 equals 64x32 here, while avatar_2 differs at
    // the same size.
    EXPECT_EQ(loaded, smaller);
    EXPECT_EQ(smaller, again);
    EXPECT_FALSE(smaller == other);
    EXPECT_EQ(Sprite(), Sprite("", {}));
    // An empty name makes the sprite empty, whatever size comes with it.
    EXPECT_TRUE(Sprite("", {5, 5}).empty());
    EXPECT_EQ(Sprite().nativeSize(), (Vec2{}));
}

TEST_F(SpriteTest, BadNamesAndUnreadablePicturesGiveTheEmptySprite) {
    WritePicture("nosize", "<svg/>");
    WritePicture("broken", "<svg width=");
    // A well-formed picture outside the pictures folder, so "../secret" has to fail for its name
    // and not for its content.
    std::ofstream(root / "secret.svg") << R"(<svg width="1" height="1"/>)";
    for (const char* name :
         {"", "missing", "nosize", "broken", "../secret", "pictures/x", "a\\b"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Sprite::Load(name).empty());
    }
    EXPECT_TRUE(Logged("Picture", engine::LogLevel::Warning));
}

TEST_F(SpriteTest, ImageTakesTheSpritesNativeSize) {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    auto* image = engine::GameObject::Create("Picture", canvas)->AddComponent<engine::Image>();
    // Anchors at opposite corners stretch the image over its parent, so the first size expected is
    // that of the canvas.
    image->transform().SetAnchorMin({0, 0});
    image->transform().SetAnchorMax({1, 1});
    image->SetNativeSize();  // no sprite: unchanged
    EXPECT_EQ(image->transform().Size(), (Vec2{1180, 2020}));
    // No picture is written for this name; the size comes from the constructor alone.
    image->sprite = Sprite("board", {900, 900});
    image->SetNativeSize();
    EXPECT_EQ(image->transform().Size(), (Vec2{900, 900}));
}

}  // namespace
