#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "MatchSceneFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

using content::SeatKind;

// Where the screen shows an object: its centre and its turn, in canvas units and degrees.
engine::Vec2 CentreOf(const std::string& name) {
    return engine::World::Instance().Find(name, true)->transform().position();
}

float UprightError(const std::string& name) {
    float turn =
        std::fmod(engine::World::Instance().Find(name, true)->transform().rotation(), 360.0f);
    return std::min(std::fabs(turn), 360.0f - std::fabs(turn));
}

class GameSceneLayoutTest : public testing_support::MatchSceneFixture {};

TEST_F(GameSceneLayoutTest, WheelMarksTurnRoundWithTheWheelButStayUpright) {
    LoadGameScene({SeatKind::Human, SeatKind::Bot});
    const char* const marks[] = {"wheel_mark_red", "wheel_mark_green", "wheel_mark_yellow",
                                 "wheel_mark_blue"};
    engine::RectTransform& wheel = engine::World::Instance().Find("Wheel")->transform();
    engine::Vec2 centre = wheel.position();
    for (float turn : {45.0f, 135.0f, -45.0f, 90.0f}) {
        SCOPED_TRACE(testing::Message() << "wheel turned by " << turn);
        std::vector<engine::Vec2> before;
        for (const char* mark : marks) {
            before.push_back(CentreOf(mark) - centre);
        }
        wheel.localRotation += turn;
        Frame();
        float radians = turn * 3.14159265f / 180.0f;
        for (size_t i = 0; i < std::size(marks); ++i) {
            engine::Vec2 expected{
                before[i].x * std::cos(radians) - before[i].y * std::sin(radians),
                before[i].x * std::sin(radians) + before[i].y * std::cos(radians)};
            engine::Vec2 now = CentreOf(marks[i]) - centre;
            EXPECT_NEAR(now.x, expected.x, 0.5f) << marks[i];
            EXPECT_NEAR(now.y, expected.y, 0.5f) << marks[i];
            EXPECT_NEAR(UprightError(marks[i]), 0.0f, 0.01f) << marks[i];
        }
    }
}

}  // namespace
