/*
 * Base fixture for driving the engine by hand: a test advances it by one frame, for a span of time
 * or until a condition holds, and then reads what was logged. SetUp and TearDown both reset the
 * world, so a derived fixture that overrides them has to call these versions too.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace testing_support {

// A fresh world on a fake clock, with the log captured instead of printed.
class EngineFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    void Frame(double seconds = engine::HeadlessBackend::kDefaultFrameSeconds) {
        backend.Frame(seconds);
    }
    void RunSeconds(double seconds,
                    double frameSeconds = engine::HeadlessBackend::kDefaultFrameSeconds) {
        backend.Run(seconds, frameSeconds);
    }
    template <class Predicate>
    bool RunUntil(Predicate&& done, double limitSeconds) {
        return backend.RunUntil(std::forward<Predicate>(done), limitSeconds);
    }

    static bool Logged(const std::string& text, engine::LogLevel level = engine::LogLevel::Info) {
        return engine::Logger::Instance().Contains(text, level);
    }
    static size_t LogCount(const std::string& exactText) {
        return engine::Logger::Instance().Count(exactText);
    }
    // The entries belong to the logger and are cleared in TearDown, so copy what must last longer.
    static const std::vector<engine::LogEntry>& LogEntries() {
        return engine::Logger::Instance().Captured();
    }

    // Built with the fixture object, one for each test, and therefore in place before SetUp runs.
    engine::HeadlessBackend backend;
};

}  // namespace testing_support
