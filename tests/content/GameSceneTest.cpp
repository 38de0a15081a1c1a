#include <gtest/gtest.h>

#include "GameFixture.h"
#include "content/profiles/Profiles.h"
#include "content/profiles/Seating.h"
#include "content/scenes/SceneList.h"
#include "content/simulation/MatchDriver.h"
#include "content/simulation/MatchRecord.h"
#include "engine/core/Random.h"
#include "game/scenes/Pause.h"

namespace {

using content::SeatKind;

class GameSceneTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        content::RestoreAuthoredProfiles();
        content::RegisterScenes(engine::World::Instance().scenes());
    }
    void TearDown() override {
        content::RestoreAuthoredProfiles();
        GameFixture::TearDown();
    }
};

TEST_F(GameSceneTest, Explore) {
    engine::Random::SetSeed(3);
    game::Pause::ShouldPauseWorkNow = false;
    content::SeatTheMatch({SeatKind::Bot, SeatKind::Bot, SeatKind::Bot, SeatKind::Bot});
    content::MatchRecord record;
    int lines = 0;
    content::MatchDriver driver(backend, [&](const nlohmann::ordered_json& event) {
        record.Add(event);
        if (lines++ > 0) std::printf("%s\n", event.dump().c_str());
    });
    bool ended = driver.Play(36000);
    std::printf("%s now=%f\n", record.Line(1).c_str(), backend.now());
    for (auto& e : LogEntries()) {
        if (e.level != engine::LogLevel::Info) std::printf("LOG %d %s [%s]\n", (int)e.level, e.text.c_str(), e.context.c_str());
    }
    EXPECT_TRUE(ended);
}

}  // namespace
