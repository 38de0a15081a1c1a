/*
 * Checks a disk cache of rasterised pictures: entries are found again by content and width, and
 * damaged or replaced ones are made anew. The fixture's Get passes the cache a callback to a fake
 * rasteriser, whose count of runs tells a hit from a miss. Each test starts without a cache
 * folder, and several tests then alter the stored entry between two calls of Get.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "OffscreenFixture.h"
#include "TemporaryPath.h"
#include "engine/backends/sdl/RasterDiskCache.h"

namespace fs = std::filesystem;
using engine::RasterDiskCache;
using engine::SurfacePtr;
using testing_support::SamePixels;

namespace {

// Stands in for the SVG rasteriser: a picture `width` wide and half as high whose pixels follow
// from the content, and a count of how often it ran.
struct FakeRasteriser {
    int runs = 0;
    SurfacePtr Make(const std::string& content, int width) {
        ++runs;
        SurfacePtr picture(
            SDL_CreateRGBSurfaceWithFormat(0, width, width / 2, 32, SDL_PIXELFORMAT_ARGB8888));
        auto* pixels = static_cast<unsigned char*>(picture->pixels);
        // Fills every byte, row padding included. Adding the position, cut to 8 bits, keeps the
        // bytes from merely repeating the content: for "<svg" the first two are 60 and 115 + 1 =
        // 116. The content must not be empty, as its size is the divisor.
        for (int i = 0; i < picture->pitch * picture->h; ++i) {
            pixels[i] =
                static_cast<unsigned char>(content[static_cast<size_t>(i) % content.size()] + i);
        }
        return picture;
    }
};

class RasterDiskCacheTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = testing_support::TemporaryPath("raster-cache");
        // Removed and not created again, so the cache has to make the folder itself and entries
        // from an aborted run cannot count as hits.
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    SurfacePtr Get(RasterDiskCache& cache, const std::string& content, int width) {
        return cache.Get(content, width, [&] { return rasteriser.Make(content, width); });
    }
    fs::path OnlyEntry() const {
        fs::path found;
        for (const auto& entry : fs::directory_iterator(folder)) {
            // A second entry fails the test but does not stop the loop; with no entry at all the
            // returned path is empty.
            EXPECT_TRUE(found.empty()) << "one entry expected";
            found = entry.path();
        }
        return found;
    }

    fs::path folder;
    FakeRasteriser rasteriser;
    const std::string svg = "<svg width='4' height='2'/>";
};

TEST_F(RasterDiskCacheTest, ASecondRunRasterisesNothingAndGetsTheSamePixels) {
    SurfacePtr first;
    {
        // The inner block destroys the first cache before the second opens, so the hit can come
        // only from the disk.
        RasterDiskCache cache(folder);
        first = Get(cache, svg, 40);
    }
    RasterDiskCache later(folder);
    SurfacePtr second = Get(later, svg, 40);
    EXPECT_EQ(rasteriser.runs, 1);
    EXPECT_EQ(later.rasterised(), 0u);
    ASSERT_TRUE(second);
    EXPECT_TRUE(SamePixels(*first, *second));
}

TEST_F(RasterDiskCacheTest, OtherContentOrAnotherWidthIsRasterisedAfresh) {
    RasterDiskCache cache(folder);
    Get(cache, svg, 40);
    SurfacePtr wider = Get(cache, svg, 64);
    SurfacePtr edited = Get(cache, svg + " ", 40);
    EXPECT_EQ(rasteriser.runs, 3);
    EXPECT_EQ(wider->w, 64);
    // This direct call to Make raises the count as well, so the runs are checked before it.
    EXPECT_TRUE(SamePixels(*edited, *rasteriser.Make(svg + " ", 40)));
}

TEST_F(RasterDiskCacheTest, ADamagedEntryIsNeverUsedAndIsWrittenAnew) {
    struct Damage {
        const char* name;
        std::function<void(const fs::path& entry)> apply;
    };
    // The input is closed before the file is truncated, and the temporary output stream closes at
    // the end of its statement, so the cache next meets the complete damaged file.
    auto rewrite = [](const fs::path& entry, const std::function<void(std::string&)>& change) {
        std::ifstream in(entry, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        in.close();
        change(bytes);
        std::ofstream(entry, std::ios::binary | std::ios::trunc) << bytes;
    };
    // Two of these keep the file's length, the changed pixel and the other kind of file, so
    // comparing sizes would not be enough to notice them.
    const Damage damages[] = {
        {"cut short",
         [&](const fs::path& e) { rewrite(e, [](std::string& b) { b.resize(b.size() / 2); }); }},
        {"a pixel changed",
         [&](const fs::path& e) { rewrite(e, [](std::string& b) { b[b.size() - 3] ^= 0x5a; }); }},
        {"a byte too many",
         [&](const fs::path& e) { rewrite(e, [](std::string& b) { b += 'x'; }); }},
        {"another kind of file",
         [&](const fs::path& e) { rewrite(e, [](std::string& b) { b[0] = 'P'; }); }},
        {"emptied", [&](const fs::path& e) { rewrite(e, [](std::string& b) { b.clear(); }); }},
    };
    for (const Damage& damage : damages) {
        // Clears the folder for each kind of damage, so that OnlyEntry finds just the entry made
        // in this round.
        SetUp();
        rasteriser.runs = 0;
        RasterDiskCache cache(folder);
        SurfacePtr original = Get(cache, svg, 40);
        damage.apply(OnlyEntry());
        SurfacePtr again = Get(cache, svg, 40);
        EXPECT_EQ(rasteriser.runs, 2) << damage.name;
        ASSERT_TRUE(again) << damage.name;
        EXPECT_TRUE(SamePixels(*original, *again)) << damage.name;
        // The count stays at 2, one run for the original and one after the damage, only if the
        // second run was stored.
        Get(cache, svg, 40);
        EXPECT_EQ(rasteriser.runs, 2) << damage.name << ": the entry was written anew";
    }
}

TEST_F(RasterDiskCacheTest, AnEntryThatIsNoRegularFileIsLeftAlone) {
    RasterDiskCache cache(folder);
    Get(cache, svg, 40);
    fs::path entry = OnlyEntry();
    // The suffix makes this a sibling of the folder, out of TearDown's reach, so the test removes
    // it itself.
    fs::path target = folder.string() + "-target";
    fs::rename(entry, target);
    // The link leads to an intact entry, so only its being a link can cause the second run.
    fs::create_symlink(target, entry);
    SurfacePtr again = Get(cache, svg, 40);
    EXPECT_EQ(rasteriser.runs, 2) << "a link is not followed";
    ASSERT_TRUE(again);
    EXPECT_TRUE(fs::is_regular_file(target)) << "what the link pointed at is untouched";
    fs::remove(target);
}

TEST_F(RasterDiskCacheTest, WithoutAUsableFolderEveryPictureIsStillMade) {
    RasterDiskCache off{fs::path()};
    EXPECT_TRUE(Get(off, svg, 40));
    EXPECT_TRUE(Get(off, svg, 40));
    std::ofstream(folder) << "a file where the folder should be";
    RasterDiskCache blocked(folder);
    EXPECT_TRUE(Get(blocked, svg, 40));
    EXPECT_TRUE(Get(blocked, svg, 40));
    // Four requests and four runs: neither cache stored anything, yet each request got a picture.
    EXPECT_EQ(rasteriser.runs, 4);
    fs::remove(folder);
}

}  // namespace
