/*
 * Tests small components that react to an object being activated or deactivated. Listeners append
 * words to a local string, so one comparison checks which events ran, how often and in what order.
 * Objects start inactive, because the listeners have to be registered before the first activation
 * raises anything.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "game/ui/EnableDisableEvents.h"
#include "game/ui/EnablingAnotherObjectWhenEnabled.h"
#include "game/ui/InvokingActionOnCreation.h"
#include "game/ui/ShowingAndHidingAllChildren.h"

using engine::GameObject;

namespace {

using LifecycleHelpersTest = testing_support::UiFixture;

TEST_F(LifecycleHelpersTest, ActionsRegisteredOnAnInactiveObjectRunOnceInOrderWhenItFirstComesUp) {
    GameObject* toggle = MakeInactive("Toggle");
    auto* onCreation = toggle->AddComponent<game::InvokingActionOnCreation>();
    std::string ran;
    onCreation->OnCreation.AddListener([&ran] { ran += "state "; });
    onCreation->OnCreation.AddListener([&ran] { ran += "handler "; });
    EXPECT_EQ(ran, "");

    toggle->SetActive(true);
    // The second activation must add nothing: the actions belong to the first time the object
    // comes up, not to each one.
    toggle->SetActive(false);
    toggle->SetActive(true);
    EXPECT_EQ(ran, "state handler ");
}

TEST_F(LifecycleHelpersTest, EveryChildIsCreatedOnceAndThenStartsHidden) {
    GameObject* parent = MakeInactive("Panels");
    std::string created;
    for (const char* name : {"One", "Two", "Three"}) {
        GameObject* child = GameObject::Create(name, parent);
        // Each child is switched off itself, so activating the parent alone would not bring it up.
        // The parent's component has to turn it on, which runs its creation action, and then off
        // again.
        child->SetActive(false);
        child->AddComponent<game::InvokingActionOnCreation>()->OnCreation.AddListener(
            [&created, name] { created += std::string(name) + " "; });
    }
    parent->AddComponent<game::ShowingAndHidingAllChildren>();
    parent->SetActive(true);
    EXPECT_EQ(created, "One Two Three ");
    for (const auto& child : parent->children()) {
        EXPECT_FALSE(child->activeSelf()) << child->name();
    }
}

TEST_F(LifecycleHelpersTest, EnableAndDisableRaiseTheirEventsAndBringUpTheOtherObject) {
    GameObject* other = MakeInactive("Other");
    GameObject* object = MakeInactive("Panel");
    auto* events = object->AddComponent<game::EnableDisableEvents>();
    object->AddComponent<game::EnablingAnotherObjectWhenEnabled>()->ObjectToBeEnabled = other;
    std::string raised;
    events->OnEnabled.AddListener([&raised] { raised += "on "; });
    events->OnDisabled.AddListener([&raised] { raised += "off "; });

    object->SetActive(true);
    EXPECT_TRUE(other->activeSelf());
    // The other object is switched off by hand so that the second activation has to bring it up
    // again; otherwise the last check would pass on the first one's result.
    other->SetActive(false);
    object->SetActive(false);
    // Toggling the component while its object is inactive must raise nothing. The string therefore
    // holds one entry for each real change of the object: "on " at first, "off " when it is
    // deactivated and "on " when it returns.
    events->SetEnabled(false);
    events->SetEnabled(true);
    object->SetActive(true);
    EXPECT_EQ(raised, "on off on ") << "a disabled component on an inactive object stays quiet";
    EXPECT_TRUE(other->activeSelf());
    // The world is torn down after this body; its disable must not reach the local text.
    events->OnEnabled.RemoveAllListeners();
    events->OnDisabled.RemoveAllListeners();
}

}  // namespace
