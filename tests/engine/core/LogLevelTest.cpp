#include <gtest/gtest.h>

#include "EngineFixture.h"

using engine::Logger;
using engine::LogLevel;

namespace {

class LogLevelTest : public testing_support::EngineFixture {
  protected:
    void TearDown() override {
        Logger::Instance().SetMinimumStderrLevel(LogLevel::Info);
        Logger::Instance().SetStderrEnabled(false);
        EngineFixture::TearDown();
    }
};

TEST_F(LogLevelTest, AnEntryIsWantedOnlyWhereSomethingReadsIt) {
    Logger& log = Logger::Instance();
    log.StopCapture();
    log.SetStderrEnabled(true);
    log.SetMinimumStderrLevel(LogLevel::Error);
    EXPECT_FALSE(log.Wants(LogLevel::Info));
    EXPECT_FALSE(log.Wants(LogLevel::Warning));
    EXPECT_TRUE(log.Wants(LogLevel::Error));
    log.SetStderrEnabled(false);
    EXPECT_FALSE(log.Wants(LogLevel::Error));

    log.StartCapture();
    EXPECT_TRUE(log.Wants(LogLevel::Info)) << "a capture reads every level";
    engine::Log("kept for the capture");
    EXPECT_TRUE(Logged("kept for the capture"));
}

}  // namespace
