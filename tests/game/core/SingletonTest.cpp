/*
 * Checks that a singleton first requested inside a scene builder is woken and enabled, and that
 * the same instance goes on updating after another scene is loaded. Registry records its own
 * lifecycle calls for the test to read.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "game/core/Singleton.h"

namespace {

// A process-wide service that notes its own lifecycle.
class Registry : public game::Singleton<Registry> {
  public:
    void Awake() override { woken = true; }
    void OnEnable() override { enabled = true; }
    void Update() override { ++updates; }
    bool woken = false;
    bool enabled = false;
    int updates = 0;
};

class SingletonTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The instance is shared by the whole process, so it is reset on both sides of a test to
        // keep its flags and counter from leaking.
        Registry::ResetForNewProcess();
    }
    void TearDown() override {
        Registry::ResetForNewProcess();
        GameFixture::TearDown();
    }
};

TEST_F(SingletonTest, FirstAskedForWhileASceneIsBuiltItWakesAndKeepsWorkingAcrossLoads) {
    auto& scenes = engine::SceneManager::Get();
    scenes.AddToBuildList("First", [](engine::Scene&) {
        engine::GameObject::Create("Menu");
        Registry::Instance();
    });
    scenes.AddToBuildList("Second", [](engine::Scene&) { engine::GameObject::Create("Board"); });
    engine::SceneManager::LoadScene("First");
    Frame();
    Registry* registry = Registry::Instance();
    ASSERT_NE(registry, nullptr);
    EXPECT_TRUE(registry->woken);
    EXPECT_TRUE(registry->enabled);
    EXPECT_EQ(registry->updates, 1);

    engine::SceneManager::LoadScene("Second");
    Frame();
    EXPECT_EQ(Registry::Instance(), registry);
    // One frame ran in each scene, so a count of 2 shows that the load neither restarted nor
    // stopped the updates.
    EXPECT_EQ(registry->updates, 2);
}

}  // namespace
