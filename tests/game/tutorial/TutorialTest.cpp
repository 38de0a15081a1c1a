/*
 * Runs the tutorial as a second scene loaded over the game and checks what opening and closing it
 * do to canvases, back keys and particle effects. One component type serves both ends: the
 * instance on the board canvas opens, the one on the tutorial canvas closes. Canvases and back
 * keys switch inside the call, while the loaded or removed scene is checked after a frame, so the
 * order of calls and frames in the tests matters.
 */
#include <gtest/gtest.h>

#include "../ui/UiFixture.h"
#include "content/kit/UiKit.h"
#include "engine/canvas/Input.h"
#include "engine/canvas/ParticleEffect.h"
#include "engine/core/World.h"
#include "game/scenes/BackButtonInMenuScene.h"
#include "game/scenes/PauseInGameScene.h"
#include "game/tutorial/OpeningAndClosingTutorial.h"

namespace {

using engine::GameObject;
using engine::SceneManager;
using game::OpeningAndClosingTutorial;

// A game scene whose back key opens the pause panel (by pressing "PauseButton"), with an opener
// of the tutorial, a particle effect and a second canvas that is switched off from the start;
// and the tutorial scene, which closes itself with its own objects.
class TutorialTest : public testing_support::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        SceneManager& scenes = engine::World::Instance().scenes();
        // The build functions run when their scene is loaded, so each opening makes new tutorial
        // objects.
        scenes.AddToBuildList("Game", [this](engine::Scene&) { BuildGame(); });
        scenes.AddToBuildList("Tutorial", [](engine::Scene&) {
            GameObject* canvas = content::MakeCanvas("TutorialCanvas", 100);
            auto* closer = canvas->AddComponent<OpeningAndClosingTutorial>();
            // The helper has no parent, so it is listed on its own; deleting the canvas would not
            // take it along.
            closer->ObjectsWhichWillBeDeletedWhenUnloadingTutorial = {
                canvas, GameObject::Create("TutorialHelper")};
        });
        SceneManager::LoadScene("Game");
        Frame();
    }

    void BuildGame() {
        GameObject* board = content::MakeCanvas("BoardCanvas");
        GameObject* hidden = content::MakeCanvas("HelpCanvas", 40);
        // Starts off so that closing can be seen to switch canvases on without regard to their
        // earlier state.
        hidden->GetComponent<engine::Canvas>()->SetEnabled(false);
        auto* backKey = board->AddComponent<game::PauseInGameScene>();
        backKey->BoardCanvas = board;
        backKey->PausePanel = GameObject::Create("PausePanel", board);
        backKey->PausePanel->SetActive(false);
        backKey->PauseButton =
            content::MakeButton(*board, "PauseButton", "icon_pause", {}, {10, 10});
        // The count tells whether a back key press got through to the button.
        backKey->PauseButton->onClick.AddAuthoredListener([this] { ++pausePresses; });
        auto* opener = board->AddComponent<OpeningAndClosingTutorial>();
        opener->PauseInGameScene = backKey;
        GameObject::Create("Sparkles", board)->AddComponent<engine::ParticleEffect>();
    }

    static OpeningAndClosingTutorial& Opener() {
        return *engine::Find("BoardCanvas")->GetComponent<OpeningAndClosingTutorial>();
    }
    // Needs the tutorial scene to be built already, so call it only after the fixture's
    // OpenTutorial(), which runs a frame, and before the frame that follows closing.
    static OpeningAndClosingTutorial& Closer() {
        return *engine::Find("TutorialCanvas")->GetComponent<OpeningAndClosingTutorial>();
    }
    static bool CanvasEnabled(const char* name) {
        return engine::Find(name)->GetComponent<engine::Canvas>()->enabled();
    }
    static bool BackKeyWorks() {
        return engine::FindObjectOfType<game::PauseInGameScene>()->ShouldBackButtonWork;
    }
    // The frame lets the back key components handle the press before a test reads the count.
    void PressBack() {
        engine::Input::BackKey();
        Frame();
    }
    void OpenTutorial() {
        Opener().OpenTutorial();
        Frame();
    }

    int pausePresses = 0;
};

TEST_F(TutorialTest, OpensOnTopWithEverythingBelowSwitchedOffAndTheBackKeyIgnored) {
    // Compared with the count before opening, since the effect may have been started while the
    // scene was built.
    int restartsBefore = engine::FindObjectOfType<engine::ParticleEffect>()->restartCount();
    Opener().OpenTutorial();
    EXPECT_FALSE(CanvasEnabled("BoardCanvas"));
    EXPECT_FALSE(BackKeyWorks());
    EXPECT_EQ(engine::FindObjectOfType<engine::ParticleEffect>()->restartCount(),
              restartsBefore + 1);
    Frame();
    ASSERT_NE(SceneManager::Get().FindLoaded("Tutorial"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Game") << "loaded in addition";
    EXPECT_TRUE(CanvasEnabled("TutorialCanvas"));

    PressBack();
    EXPECT_EQ(pausePresses, 0);
}

TEST_F(TutorialTest, ClosingTurnsEverythingBackOnAndRemovesTheTutorial) {
    OpenTutorial();
    Closer().CloseTutorial();
    EXPECT_TRUE(BackKeyWorks());
    EXPECT_TRUE(CanvasEnabled("BoardCanvas"));
    EXPECT_TRUE(CanvasEnabled("HelpCanvas")) << "switched off before the tutorial opened as well";
    Frame();
    EXPECT_EQ(engine::Find("TutorialCanvas"), nullptr);
    EXPECT_EQ(engine::Find("TutorialHelper"), nullptr);
    EXPECT_EQ(SceneManager::Get().FindLoaded("Tutorial"), nullptr);

    PressBack();
    EXPECT_EQ(pausePresses, 1);
}

TEST_F(TutorialTest, OpeningAgainAfterClosingShowsOneTutorial) {
    for (int opening = 0; opening < 2; ++opening) {
        OpenTutorial();
        Closer().CloseTutorial();
        Frame();
    }
    OpenTutorial();
    // The two scenes are Game and Tutorial. A tutorial left over from the earlier rounds would
    // show up as a third scene or a third component.
    EXPECT_EQ(SceneManager::Get().LoadedScenes().size(), 2u);
    EXPECT_EQ(engine::World::Instance().FindObjectsOfType<OpeningAndClosingTutorial>().size(), 2u)
        << "the opener and one tutorial";
}

TEST_F(TutorialTest, TheMenusBackKeyIsOffWhileTheTutorialIsOpen) {
    auto* menuBackKey =
        GameObject::Create("MenuBackKey")->AddComponent<game::BackButtonInMenuScene>();
    menuBackKey->CanvasWithPropositionToQuit = GameObject::Create("QuitPrompt");
    // The menu's back key is not handed to the opener, which has to find it by itself. With this
    // pointer cleared, the game's key must stay untouched.
    Opener().PauseInGameScene = nullptr;
    OpenTutorial();
    EXPECT_FALSE(menuBackKey->ShouldBackButtonWork);
    EXPECT_TRUE(BackKeyWorks()) << "an opener without the game's back key leaves it alone";
    Closer().CloseTutorial();
    EXPECT_TRUE(menuBackKey->ShouldBackButtonWork);
}

}  // namespace
