/*
 * Checks scene loading by name, the menu's seat counts and the request to quit. The tested
 * components sit on one object that survives loads, so a single pointer to each stays valid while
 * the scenes around it are replaced. Loads are requested first and take effect by the next
 * Frame(), so each step calls one before looking at the loaded scenes. The player and bot counts
 * are static values in GameConfig, which the menu rewrites on its first frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/core/SceneManager.h"
#include "game/core/GameConfig.h"
#include "game/scenes/MenuController.h"
#include "game/scenes/Quitting.h"
#include "game/scenes/SceneNavigation.h"

using engine::GameObject;
using engine::SceneManager;
using game::GameConfig;
using Names = std::vector<std::string>;

namespace {

// Three scenes, each a root named after it; the navigation and menu components live on a
// survivor so that they outlast every load.
class SceneFlowTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        for (const char* name : {"Menu", "Game", "Tutorial"}) {
            // The lambda copies the pointer, not the characters. That works because the names are
            // string literals, which exist for the whole run.
            SceneManager::Get().AddToBuildList(
                name, [name](engine::Scene&) { GameObject::Create(std::string(name) + "Root"); });
        }
        GameObject* keeper = GameObject::Create("Keeper");
        engine::DontDestroyOnLoad(keeper);
        navigation = keeper->AddComponent<game::SceneNavigation>();
        controller = keeper->AddComponent<game::MenuController>();
        quitting = keeper->AddComponent<game::Quitting>();
    }
    static Names Loaded() {
        Names names;
        for (engine::Scene* scene : SceneManager::Get().LoadedScenes()) {
            // The scene holding the surviving objects is listed as loaded too; it is left out so
            // that the tests see only the scenes they asked for.
            if (scene->name() != SceneManager::kSurvivorSceneName) {
                names.push_back(scene->name());
            }
        }
        return names;
    }

    game::SceneNavigation* navigation = nullptr;
    game::MenuController* controller = nullptr;
    game::Quitting* quitting = nullptr;
};

TEST_F(SceneFlowTest, NavigationLoadsByNameReplacingOrOnTopAndRestartsTheActiveScene) {
    navigation->LoadSceneByName("Menu");
    Frame();
    navigation->LoadSceneByNameInAdditiveMode("Tutorial");
    Frame();
    EXPECT_EQ(Loaded(), (Names{"Menu", "Tutorial"}));
    // The reference follows this one object and turns false once it is destroyed, even though the
    // restarted scene creates another root with the same name.
    engine::Ref<GameObject> menuRoot = engine::Find("MenuRoot");
    // Restart replaces everything with the active scene, which is still Menu after the additive
    // load, so Tutorial disappears.
    navigation->Restart();
    Frame();
    EXPECT_EQ(Loaded(), (Names{"Menu"}));
    EXPECT_FALSE(menuRoot) << "the restarted scene is built afresh";
    navigation->LoadSceneByName("Game");
    Frame();
    EXPECT_EQ(Loaded(), (Names{"Game"}));
}

TEST_F(SceneFlowTest, TheMenuResetsTheCountsOnItsFirstFrameAndLoadsTheGame) {
    // The opposite of the expected 3 and 1, so the reset cannot be mistaken for values left
    // untouched.
    GameConfig::NumberOfPlayers = 1;
    GameConfig::NumberOfBots = 3;
    Frame();
    EXPECT_EQ(GameConfig::NumberOfPlayers, 3);
    EXPECT_EQ(GameConfig::NumberOfBots, 1);
    controller->LoadGame();
    Frame();
    EXPECT_EQ(Loaded(), (Names{"Game"}));
}

TEST_F(SceneFlowTest, SeatCountOperationsFollowTheBotSwitch) {
    struct Case {
        bool botsDisabled;
        int quantityOfBots;  // -1: from the switch
        int players;
        int expectedBots;
    };
    // With -1 the switch decides: no bots when they are disabled, 2 for two players when they are
    // enabled. An explicit quantity wins over the switch, so {true, 3, 1, 3} gives 3 bots although
    // they are disabled.
    for (Case c :
         {Case{true, -1, 2, 0}, Case{false, -1, 2, 2}, Case{false, 1, 3, 1}, Case{true, 3, 1, 3}}) {
        SCOPED_TRACE(std::to_string(c.botsDisabled) + " " + std::to_string(c.quantityOfBots));
        GameConfig::NumberOfPlayers = c.players;
        controller->EnableOrDisableBots(c.botsDisabled, c.quantityOfBots);
        EXPECT_EQ(controller->ShouldBotsBeDisabled, c.botsDisabled);
        EXPECT_EQ(GameConfig::NumberOfBots, c.expectedBots);
    }
    controller->ShouldBotsBeDisabled = true;
    // With the switch on, the bot count is recomputed from the player count: 4 - 1 = 3.
    controller->SetNumberOfPlayers(1);
    EXPECT_EQ(GameConfig::NumberOfBots, 3) << "the bots take the remaining seats of four";
    controller->ShouldBotsBeDisabled = false;
    // With the switch off only the player count changes, so the 3 from the step above remains.
    controller->SetNumberOfPlayers(2);
    EXPECT_EQ(GameConfig::NumberOfPlayers, 2);
    EXPECT_EQ(GameConfig::NumberOfBots, 3) << "unchanged while bots are enabled";
}

TEST_F(SceneFlowTest, QuittingAsksTheWorldToStop) {
    quitting->Quit();
    // Quit only leaves a request in the world and returns, so the test can go on and read it.
    EXPECT_TRUE(engine::World::Instance().quitRequested());
}

}  // namespace
