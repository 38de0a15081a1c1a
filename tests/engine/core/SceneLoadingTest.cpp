/*
 * Drives scene loading through whole frames: a test requests a load or unload, runs a frame, then
 * looks at which objects exist, which scene is active and what was journaled. Requests only take
 * effect when the next frame starts, so every check of a result comes after a Frame call. The
 * fixture registers three small scenes, each building one root object with a Probe, and records
 * the names that sceneLoaded reports. Some tests add further scenes whose builders expose the
 * order of building and waking.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "EngineFixture.h"
#include "Journal.h"

using engine::GameObject;
using engine::LoadSceneMode;
using engine::SceneManager;
using testing_support::Probe;
using Strings = std::vector<std::string>;

namespace {

class SceneLoadingTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The journal is static and shared between tests, so entries left by an earlier one would
        // spoil the exact comparisons.
        Probe::Journal().clear();
        auto& scenes = SceneManager::Get();
        // The order here sets the build indices, with Menu at 0, Game at 1 and Tutorial at 2;
        // tests that load by number rely on it.
        for (const char* name : {"Menu", "Game", "Tutorial"}) {
            scenes.AddToBuildList(name, [name](engine::Scene&) {
                GameObject::Create(std::string(name) + "Root")->AddComponent<Probe>();
            });
        }
        scenes.sceneLoaded.AddListener(
            [this](engine::Scene& scene, LoadSceneMode) { loadedNames.push_back(scene.name()); });
    }
    Strings loadedNames;
};

TEST_F(SceneLoadingTest, ALoadRequestedDuringAFrameHappensAtTheStartOfTheNext) {
    SceneManager::LoadScene("Menu");
    EXPECT_EQ(engine::Find("MenuRoot"), nullptr);
    Frame();
    ASSERT_NE(engine::Find("MenuRoot"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
    EXPECT_EQ(loadedNames, Strings{"Menu"});
    EXPECT_EQ(Probe::Journal().front(), "MenuRoot.Awake");
    EXPECT_EQ(testing_support::EntriesEndingWith(".Start"), Strings{"MenuRoot.Start"})
        << "objects built by a load start in the same frame";
}

TEST_F(SceneLoadingTest, ASecondRequestInTheSameFrameReplacesTheFirst) {
    SceneManager::LoadScene("Menu");
    SceneManager::LoadScene(1);
    Frame();
    EXPECT_EQ(loadedNames, Strings{"Game"});
    EXPECT_EQ(engine::Find("MenuRoot"), nullptr);
}

TEST_F(SceneLoadingTest, ReplacingUnloadsEverythingButSurvivors) {
    SceneManager::LoadScene("Menu");
    Frame();
    GameObject* keeper = GameObject::Create("Keeper");
    engine::DontDestroyOnLoad(keeper);
    // A Ref turns false once its object is destroyed, so it can be tested after the load, when a
    // raw pointer to the old root would dangle.
    engine::Ref<GameObject> menuRoot = engine::Find("MenuRoot");
    SceneManager::LoadScene("Game");
    Frame();
    EXPECT_FALSE(menuRoot);
    EXPECT_EQ(engine::Find("Keeper"), keeper);
    EXPECT_NE(engine::Find("GameRoot"), nullptr);
    EXPECT_EQ(SceneManager::Get().LoadedScenes().size(), 2u) << "Game plus the survivors";
}

TEST_F(SceneLoadingTest, AdditiveLoadKeepsTheActiveSceneAndUnloadRemovesOnlyIt) {
    SceneManager::LoadScene("Game");
    Frame();
    SceneManager::LoadScene("Tutorial", LoadSceneMode::Additive);
    Frame();
    EXPECT_NE(engine::Find("GameRoot"), nullptr);
    EXPECT_NE(engine::Find("TutorialRoot"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Game");

    // Unloading is a request too, and the scene's objects are gone after the following frame.
    SceneManager::Get().RequestUnload("Tutorial");
    Frame();
    EXPECT_EQ(engine::Find("TutorialRoot"), nullptr);
    EXPECT_NE(engine::Find("GameRoot"), nullptr);
}

TEST_F(SceneLoadingTest, AnUnknownSceneIsReportedAndNothingChanges) {
    SceneManager::LoadScene("Menu");
    Frame();
    SceneManager::LoadScene("Nowhere");
    // Index 7 is past the three registered scenes. Both errors are expected below, although of two
    // valid requests in one frame only the last would count.
    SceneManager::LoadScene(7);
    Frame();
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Menu");
    EXPECT_TRUE(Logged("'Nowhere' couldn't be loaded", engine::LogLevel::Error));
    EXPECT_TRUE(Logged("build index 7", engine::LogLevel::Error));
}

// Entry gets its component before BuiltLater exists. If AddComponent called Awake at once during a
// build, Find would return null and foundNeighbour would stay false.
TEST_F(SceneLoadingTest, ABuilderSeesNoAwakeUntilTheWholeSceneExists) {
    class NeedsNeighbour : public engine::Component {
      public:
        void Awake() override { foundNeighbour = engine::Find("BuiltLater") != nullptr; }
        bool foundNeighbour = false;
    };
    SceneManager::Get().AddToBuildList("Board", [](engine::Scene&) {
        GameObject::Create("Entry")->AddComponent<NeedsNeighbour>();
        GameObject::Create("BuiltLater");
    });
    SceneManager::LoadScene("Board");
    Frame();
    EXPECT_TRUE(engine::FindObjectOfType<NeedsNeighbour>()->foundNeighbour);
}

TEST_F(SceneLoadingTest, AnObjectMarkedToSurviveWhileASceneIsBuiltIsWokenWithTheScene) {
    SceneManager::Get().AddToBuildList("Lobby", [](engine::Scene&) {
        GameObject* keeper = GameObject::Create("Keeper");
        keeper->AddComponent<Probe>();
        engine::DontDestroyOnLoad(keeper);
        GameObject::Create("Desk")->AddComponent<Probe>();
    });
    SceneManager::LoadScene("Lobby");
    Frame();
    // Keeper has already moved to the survivor scene when the build ends, but must still be woken
    // with Desk, in creation order. Awake and OnEnable run as a pair for each object, while Start,
    // Update and LateUpdate each cover both objects before the next phase begins.
    EXPECT_EQ(Probe::Journal(),
              (Strings{"Keeper.Awake", "Keeper.OnEnable", "Desk.Awake", "Desk.OnEnable",
                       "Keeper.Start", "Desk.Start", "Keeper.Update", "Desk.Update",
                       "Keeper.LateUpdate", "Desk.LateUpdate"}));
    EXPECT_EQ(engine::Find("Keeper")->scene()->name(), SceneManager::kSurvivorSceneName);
}

TEST_F(SceneLoadingTest, AFailingSceneLoadedListenerIsLoggedAndTheOthersStillHear) {
    auto& scenes = SceneManager::Get();
    // Drops the fixture's recording listener so that the throwing one is registered first.
    // Otherwise the name would be recorded before the exception, and the test would prove nothing
    // about later listeners.
    scenes.sceneLoaded.RemoveAllListeners();
    scenes.sceneLoaded.AddListener(
        [](engine::Scene&, LoadSceneMode) { throw std::runtime_error("loaded listener broke"); });
    scenes.sceneLoaded.AddListener(
        [this](engine::Scene& scene, LoadSceneMode) { loadedNames.push_back(scene.name()); });
    SceneManager::LoadScene("Menu");
    Frame();
    EXPECT_EQ(loadedNames, Strings{"Menu"});
    EXPECT_TRUE(Logged("loaded listener broke", engine::LogLevel::Error));
    // The update in the same frame shows that the exception did not cut the frame short.
    EXPECT_EQ(testing_support::EntriesEndingWith(".Update"), Strings{"MenuRoot.Update"});
}

}  // namespace
