/*
 * Loads texts by name from a throwaway assets folder, with or without the file ending, and checks
 * that unknown names and paths leading out of the folder give nothing.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TemporaryPath.h"
#include "engine/io/Resources.h"

namespace {

TEST(ResourcesTest, TextsLoadByNameAndNamesCannotLeaveTheAssetsFolder) {
    namespace fs = std::filesystem;
    fs::path folder = testing_support::TemporaryPath("resources-test");
    fs::path root = folder / "assets";
    fs::create_directories(root / "languages");
    std::ofstream(root / "languages" / "English.xml") << "<resources/>";
    // Really exists beside the root, so the absolute path below is refused for where it points.
    std::ofstream(folder / "outside.txt") << "secret";
    fs::path shippedRoot = engine::Resources::Root();
    engine::Resources::SetRoot(root);

    EXPECT_EQ(engine::Resources::LoadText("languages/English"), "<resources/>");
    EXPECT_EQ(engine::Resources::LoadText("languages/English.xml"), "<resources/>");
    EXPECT_FALSE(engine::Resources::LoadText("languages/Klingon"));
    EXPECT_FALSE(engine::Resources::LoadText("../outside"));
    EXPECT_FALSE(engine::Resources::LoadText((folder / "outside.txt").string()));
    // The root is shared by all tests in the process.
    engine::Resources::SetRoot(shippedRoot);
    fs::remove_all(folder);
}

}  // namespace
