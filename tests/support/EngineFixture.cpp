#include "EngineFixture.h"

#include <cstdlib>
#include <filesystem>

#include "engine/backends/sdl/FontMeasurer.h"
#include "engine/io/SettingsStore.h"

namespace testing_support {

namespace {
// Pictures the tests rasterise are kept in a folder of the tests' own, never in the user's cache;
// set before any test runs, so the programs the tests start inherit it too.
const bool kTestCacheFolder = [] {
    auto folder = std::filesystem::temp_directory_path() / "homeward-test-cache";
    return ::setenv("XDG_CACHE_HOME", folder.c_str(), 1) == 0;
}();
// Text is measured with the interface fonts, as the program measures it.
const bool kRealFonts = [] {
    engine::TextMeasurer::Use(&engine::FontMeasurer::Instance());
    return true;
}();
}  // namespace

void EngineFixture::SetUp() {
    engine::World::Reset();
    auto& logger = engine::Logger::Instance();
    logger.SetStderrEnabled(false);
    logger.ClearCapture();
    logger.StartCapture();
    engine::SettingsStore::Instance().UseMemoryOnly();
}

void EngineFixture::TearDown() {
    engine::World::Reset();
    engine::Logger::Instance().StopCapture();
    engine::Logger::Instance().ClearCapture();
}

}  // namespace testing_support
