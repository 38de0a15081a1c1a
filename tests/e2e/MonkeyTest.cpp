/*
 * Plays the game with seeded input events and checks that the same seed gives the same run, that
 * the run reaches the whole build list and that it stops early only when the game quits. A second
 * test swaps in a scene of two tiny buttons to show which objects aimed taps leave out. Both run
 * the monkey on the fixture's backend and judge it by the figures it returns.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "app/GameStartup.h"
#include "app/Monkey.h"
#include "content/kit/UiKit.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"

namespace {

// The whole game from its first scene, played by the monkey.
class MonkeyTest : public testing_support::GameFixture {
  protected:
    Monkey::Figures Play(uint64_t seed, long events) {
        // The test framework has already called SetUp before the test body and calls TearDown
        // after it, so tearing down first keeps the calls in pairs and lets a second Play start
        // anew.
        GameFixture::TearDown();
        GameFixture::SetUp();
        LaunchOptions options;
        options.seed = seed;
        EXPECT_EQ(GameStartup::Prepare(options, GameStartup::Settings::MemoryOnly), std::nullopt);
        return Monkey(seed, {"QuitButton", "QuitPanel"}).Run(backend, events);
    }
};

TEST_F(MonkeyTest, TheSameSeedPlaysTheSameRunAndReachesEveryScene) {
    Monkey::Figures first = Play(11, 600);
    Monkey::Figures again = Play(11, 600);
    EXPECT_EQ(first.events, again.events);
    EXPECT_EQ(first.frames, again.frames);
    EXPECT_EQ(first.scenes, again.scenes);
    EXPECT_EQ(first.errors, again.errors);
    EXPECT_TRUE(first.quit || first.events == 600) << "it plays every event unless the game quits";
    EXPECT_GT(first.frames, first.events) << "waits let the game play on";
    std::set<std::string> buildList;
    auto& scenes = engine::World::Instance().scenes();
    for (size_t i = 0; i < scenes.buildCount(); ++i) {
        buildList.insert(scenes.BuildName(static_cast<int>(i)));
    }
    // The sets must be equal, so a scene missed and a scene outside the build list both fail.
    EXPECT_EQ(first.scenes, buildList) << "taps and scene jumps reach every scene, on top too";

    Monkey::Figures other = Play(12, 600);
    EXPECT_NE(other.frames, first.frames) << "another seed, another run";
}

TEST_F(MonkeyTest, AimedTapsSpareTheNamedObjectsAndWhatIsBelowThem) {
    // Two tiny buttons far apart: the monkey's random points all but never hit them, its aimed
    // taps do. The seed fixes the run, so the counts are the same every time.
    static int sparedClicks = 0;
    static int aimedClicks = 0;
    // The click listeners hold references to these counters, and statics outlive the test body.
    // They also keep their values when the test is repeated in one process, hence the reset.
    sparedClicks = aimedClicks = 0;
    auto addButton = [](engine::GameObject& canvas, const char* name, engine::Vec2 at,
                        int& clicks) {
        engine::GameObject* object = engine::GameObject::Create(name, &canvas);
        object->transform().SetSizeDelta({2.0f, 2.0f});
        object->transform().SetAnchoredPosition(at);
        object->AddComponent<engine::Image>();
        object->AddComponent<engine::Button>()->onClick.AddListener([&clicks] { ++clicks; });
    };
    // The builder captures addButton by reference, so the scene may be built only while this test
    // body runs.
    engine::World::Instance().scenes().AddToBuildList("Buttons", [&](engine::Scene&) {
        engine::GameObject* canvas = content::MakeCanvas("Canvas");
        engine::GameObject* panel = engine::GameObject::Create("SparedPanel", canvas);
        addButton(*panel, "Inside", {-400.0f, 800.0f}, sparedClicks);
        addButton(*canvas, "Aimed", {400.0f, -800.0f}, aimedClicks);
    });
    engine::SceneManager::LoadScene("Buttons");
    backend.Frame();
    Monkey::Figures figures = Monkey(5, {"SparedPanel"}).Run(backend, 400);
    EXPECT_EQ(figures.events, 400);
    EXPECT_GT(aimedClicks, 50);
    // Only the panel's name was given to the monkey, so zero clicks on its child shows that
    // sparing reaches down the tree.
    EXPECT_EQ(sparedClicks, 0);
}

}  // namespace
