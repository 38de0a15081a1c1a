#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/core/Time.h"

namespace {

class HeadlessClockTest : public testing_support::EngineFixture {};

// A batch runner may make a new backend for each run; time must go on as in one long run.
TEST_F(HeadlessClockTest, ALaterBackendCarriesOnFromTheWorldsClock) {
    RunSeconds(2.0);
    engine::HeadlessBackend later;
    EXPECT_DOUBLE_EQ(later.now(), backend.now());
    double before = engine::Time::time();
    later.Frame(0.25);
    EXPECT_NEAR(engine::Time::time() - before, 0.25, 1e-9);
    EXPECT_NEAR(later.now(), 2.25, 1e-6);
    EXPECT_TRUE(later.RunUntil([] { return engine::Time::time() >= 3.0; }, 1.0));
}

TEST_F(HeadlessClockTest, RunUntilGivesUpAfterItsLimitCountedFromNow) {
    RunSeconds(5.0);
    double start = backend.now();
    EXPECT_FALSE(backend.RunUntil([] { return false; }, 0.5));
    EXPECT_NEAR(backend.now() - start, 0.5, 1.0 / 60.0);
}

}  // namespace
