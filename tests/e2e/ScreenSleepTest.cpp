/*
 * Checks that SDL's screen saver setting follows the static screen sleep switch of Platform after
 * the next frame; teardown turns sleep back on, so that a changed setting does not reach later
 * tests.
 */
#include <gtest/gtest.h>

#include "OffscreenFixture.h"
#include "engine/core/Platform.h"

namespace {

class ScreenSleepTest : public testing_support::OffscreenFixture {
  protected:
    void TearDown() override {
        engine::Platform::SetScreenSleepEnabled(true);
        OffscreenFixture::TearDown();
    }
};

TEST_F(ScreenSleepTest, TheWindowFollowsTheGamesWishToKeepTheScreenAwake) {
    engine::Platform::SetScreenSleepEnabled(false);
    backend().Frame();
    EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_FALSE);
    engine::Platform::SetScreenSleepEnabled(true);
    backend().Frame();
    EXPECT_EQ(SDL_IsScreenSaverEnabled(), SDL_TRUE);
}

}  // namespace
