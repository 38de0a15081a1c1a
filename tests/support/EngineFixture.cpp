#include "EngineFixture.h"

#include "engine/io/SettingsStore.h"

namespace testing_support {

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
