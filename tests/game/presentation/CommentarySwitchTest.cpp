#include <gtest/gtest.h>

#include <optional>

#include "GameFixture.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Input.h"
#include "engine/io/SettingsStore.h"
#include "game/presentation/SavingSetingsOfComments.h"
#include "game/ui/ButtonWithDifferentFunctional.h"

using engine::GameObject;

namespace {

constexpr const char* kKey = "KeyInPlayerPrefsForSavingSettingsOfComments";

// The commentary button as a scene wires it: odd presses hide the commentary layer, even presses
// show it again; the preference component keeps the choice.
class CommentarySwitchTest : public testing_support::GameFixture {
  protected:
    void BuildScene() {
        engine::World& world = engine::World::Instance();
        world.BeginDeferredWake();
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        commentaryLayer = GameObject::Create("CommentaryLayer", canvas);
        button = GameObject::Create("CommentaryButton", canvas);
        button->AddComponent<engine::Image>();
        button->AddComponent<engine::Button>();
        auto* alternating = button->AddComponent<game::ButtonWithDifferentFunctional>();
        alternating->OnClickIfOddTime.AddAuthoredListener(
            [this] { commentaryLayer->SetActive(false); });
        alternating->OnClickIfEvenTime.AddAuthoredListener(
            [this] { commentaryLayer->SetActive(true); });
        GameObject::Create("CommentarySettings", canvas)
            ->AddComponent<game::SavingSetingsOfComments>()
            ->ButtonForComments = alternating;
        world.EndDeferredWake(canvas->scene()->roots());
        Frame();
    }
    void Press() {
        engine::Input::TapObject(*button);
        Frame();
    }
    static std::optional<int> Stored() {
        auto& store = engine::SettingsStore::Instance();
        return store.HasKey(kKey) ? std::optional<int>(store.GetInt(kKey)) : std::nullopt;
    }

    GameObject* commentaryLayer = nullptr;
    GameObject* button = nullptr;
};

struct SwitchCase {
    const char* what;
    std::optional<int> storedBefore;
    int storedAtStart;
    bool shownAtStart;
    int storedAfterPress;
    bool shownAfterPress;
};

TEST_F(CommentarySwitchTest, TheChoicePersistsAndTheNextPressUndoesIt) {
    const SwitchCase cases[] = {
        {"first launch", std::nullopt, 1, true, 0, false},
        {"chosen on", 1, 1, true, 0, false},
        {"chosen off", 0, 0, false, 1, true},
        {"anything but 1 counts as off", 2, 0, false, 1, true},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.what);
        engine::World::Reset();
        engine::SettingsStore::Instance().DeleteAll();
        if (c.storedBefore) {
            engine::SettingsStore::Instance().SetInt(kKey, *c.storedBefore);
        }
        BuildScene();
        EXPECT_EQ(Stored(), c.storedAtStart);
        EXPECT_EQ(commentaryLayer->activeSelf(), c.shownAtStart);
        Press();
        EXPECT_EQ(Stored(), c.storedAfterPress);
        EXPECT_EQ(commentaryLayer->activeSelf(), c.shownAfterPress);
    }
}

TEST_F(CommentarySwitchTest, PressesKeepAlternating) {
    BuildScene();
    for (int expected : {0, 1, 0, 1}) {
        Press();
        EXPECT_EQ(Stored(), expected);
    }
}

}  // namespace
