#include <gtest/gtest.h>

#include <sstream>

#include "MatchRuleWatch.h"
#include "MatchSceneFixture.h"
#include "content/simulation/Simulator.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"

namespace {

using content::SeatKind;
constexpr SeatKind H = SeatKind::Human;
constexpr SeatKind B = SeatKind::Bot;
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HOMEWARD_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(HOMEWARD_ADDRESS_SANITIZER)
// A match costs some six times as much under the sanitizers; a smaller batch still walks the
// paths the large one checks.
constexpr int kMatches = 40;
#else
constexpr int kMatches = 300;
#endif
// A match that hangs fails after this much fake time rather than the default ten hours.
constexpr double kLimitSecondsPerMatch = 3000.0;

struct Batch {
    std::vector<SeatKind> seats;
    uint64_t seed;
};

std::string SeatNames(const Batch& batch) {
    std::string names;
    for (SeatKind seat : batch.seats) {
        names += seat == SeatKind::Bot ? "Bot" : "Human";
    }
    return names;
}

// A batch of simulated matches in which human seats are played by taps, each match watched for
// breaks of the turn rules.
class MixedSeatBatchTest : public testing_support::MatchSceneFixture,
                           public testing::WithParamInterface<Batch> {
  protected:
    // Puts a watch into every game scene the batch loads.
    void OnSceneLoaded(engine::Scene& scene, engine::LoadSceneMode /*mode*/) {
        if (scene.name() != game::GameConfig::GameScene) {
            return;
        }
        auto* watch = engine::GameObject::Create("RuleWatch")
                          ->AddComponent<testing_support::MatchRuleWatch>();
        watch->breaks = breaks;
    }

    bool Simulate(const Batch& batch) {
        engine::Random::SetSeed(batch.seed);
        content::SimulationOptions options;
        options.matches = kMatches;
        options.seats = batch.seats;
        options.limitSecondsPerMatch = kLimitSecondsPerMatch;
        std::ostringstream progress;
        auto& scenes = engine::World::Instance().scenes();
        scenes.sceneLoaded.AddListener(this, &MixedSeatBatchTest::OnSceneLoaded);
        bool allEnded = content::Simulator(options, report, progress).Run();
        scenes.sceneLoaded.RemoveListener(this, &MixedSeatBatchTest::OnSceneLoaded);
        return allEnded;
    }

    std::shared_ptr<testing_support::RuleBreaks> breaks =
        std::make_shared<testing_support::RuleBreaks>();
    std::ostringstream report;
};

TEST_P(MixedSeatBatchTest, EveryMatchIsPlayedToItsEndWithinTheTurnRules) {
    EXPECT_TRUE(Simulate(GetParam())) << report.str();
    EXPECT_EQ(breaks->matches, kMatches);
    EXPECT_EQ(breaks->Total(), 0) << breaks->Described();
}

INSTANTIATE_TEST_SUITE_P(Seatings, MixedSeatBatchTest,
                         testing::Values(Batch{{B, H, H}, 101}, Batch{{H, B, H, B}, 102},
                                         Batch{{B, B, H}, 103}, Batch{{H, H}, 104}),
                         [](const testing::TestParamInfo<Batch>& info) {
                             return SeatNames(info.param);
                         });

}  // namespace
