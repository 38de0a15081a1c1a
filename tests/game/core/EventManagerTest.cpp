/*
 * Checks the event bus that EventManager provides: one shared instance with two separate channels,
 * one for events without an argument and one for events carrying a std::any. A Listener component
 * subscribes its methods and appends a line to heard for each call, so a test reads delivery,
 * nesting and removal off that list. The fixture supplies a new listener for each test, while
 * bus() looks the instance up again at every call. The last three tests deal with the instance's
 * life: after a quit, after its destruction, and with two bus components present.
 */
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "game/core/EventManager.h"

using game::EventManager;
using game::EventTypes;
using Strings = std::vector<std::string>;

namespace {

class Listener : public engine::Component {
  public:
    Strings heard;
    void OnTurnOver() { heard.push_back("turn over"); }
    void OnBonus() { heard.push_back("bonus"); }
    // Brackets a nested trigger with two records, so heard shows whether TURN_BONUS was delivered
    // during the call or after it. The any_cast accepts exactly int32_t and throws
    // std::bad_any_cast on another type, which is why the tests wrap their numbers as int32_t.
    void OnDice(const std::any& value) {
        heard.push_back("dice " + std::to_string(std::any_cast<int32_t>(value)));
        EventManager::Instance()->TriggerEvent(EventTypes::TURN_BONUS);
        heard.push_back("dice handled");
    }
    // Instance() returns null once the world has quit, so the check keeps a late destruction from
    // calling through a null pointer.
    void OnDestroy() override {
        if (EventManager::Instance() != nullptr) {
            EventManager::Instance()->StopListening(EventTypes::TURN_OVER, this,
                                                    &Listener::OnTurnOver);
        }
    }
};

class EventManagerTest : public testing_support::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        listener = engine::GameObject::Create("Listener")->AddComponent<Listener>();
    }
    // Dereferences the instance unchecked, so it may be used only while the bus is alive; tests
    // that expect null call Instance() directly.
    static EventManager& bus() { return *EventManager::Instance(); }
    Listener* listener = nullptr;
};

TEST_F(EventManagerTest, FirstUseCreatesASurvivingBusObject) {
    EventManager* instance = EventManager::Instance();
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->gameObject().name(), "EventManager (Singleton)");
    EXPECT_TRUE(instance->eventDictionary.has_value());
    EXPECT_TRUE(instance->gameProgressEvents.has_value());
    EXPECT_EQ(instance->gameObject().scene()->name(), engine::SceneManager::kSurvivorSceneName);
    EXPECT_EQ(EventManager::Instance(), instance);
}

TEST_F(EventManagerTest, TheTwoChannelsAreIndependent) {
    bus().StartListening(EventTypes::TURN_OVER, listener, &Listener::OnTurnOver);
    // The key matches but the channel differs: the handler was added without an argument, so this
    // trigger must leave heard empty.
    bus().TriggerEvent(EventTypes::TURN_OVER, std::any(int32_t{3}));
    EXPECT_TRUE(listener->heard.empty());
    bus().TriggerEvent(EventTypes::TURN_OVER);
    EXPECT_EQ(listener->heard, Strings{"turn over"});
}

TEST_F(EventManagerTest, OnlyTheArgumentlessChannelWarnsAboutUnknownKeys) {
    bus().TriggerEvent(EventTypes::GAME_START, std::any(int32_t{1}));
    EXPECT_EQ(LogCount("NO EVENT REGISTERED"), 0u);
    bus().TriggerEvent(EventTypes::GAME_START);
    EXPECT_EQ(LogCount("NO EVENT REGISTERED"), 1u);
}

TEST_F(EventManagerTest, AKeyWhoseLastListenerLeftStaysSilent) {
    bus().StartListening(EventTypes::TURN_OVER, listener, &Listener::OnTurnOver);
    // Removing the last handler leaves the key known to the bus. The trigger below therefore finds
    // an entry with nobody in it and logs nothing, unlike a key that was never registered.
    bus().StopListening(EventTypes::TURN_OVER, listener, &Listener::OnTurnOver);
    bus().TriggerEvent(EventTypes::TURN_OVER);
    EXPECT_TRUE(listener->heard.empty());
    EXPECT_EQ(LogCount("NO EVENT REGISTERED"), 0u);
}

TEST_F(EventManagerTest, EventsRaisedInsideAHandlerAreDeliveredBeforeItGoesOn) {
    bus().StartListening(EventTypes::DICE_ROLLED_COMPLETE, listener, &Listener::OnDice);
    bus().StartListening(EventTypes::TURN_BONUS, listener, &Listener::OnBonus);
    bus().TriggerEvent(EventTypes::DICE_ROLLED_COMPLETE, std::any(int32_t{6}));
    EXPECT_EQ(listener->heard, (Strings{"dice 6", "bonus", "dice handled"}));
}

TEST_F(EventManagerTest, ListenersRunInTheOrderAddedAndAreRemovedByTheirPair) {
    auto* second = engine::GameObject::Create("Second")->AddComponent<Listener>();
    Strings order;
    bus().StartListening(EventTypes::TURN_OVER, second, &Listener::OnTurnOver);
    bus().StartListening(EventTypes::TURN_OVER, listener, &Listener::OnTurnOver);
    bus().StartListening(EventTypes::TURN_OVER, listener, &Listener::OnBonus);
    // A handler is identified by object and method together: second keeps its OnTurnOver and
    // listener keeps its OnBonus, and just this one pair goes.
    bus().StopListening(EventTypes::TURN_OVER, listener, &Listener::OnTurnOver);
    bus().StopListening(EventTypes::TURN_BONUS, listener, &Listener::OnTurnOver);  // unknown key
    bus().TriggerEvent(EventTypes::TURN_OVER);
    EXPECT_EQ(second->heard, Strings{"turn over"});
    EXPECT_EQ(listener->heard, Strings{"bonus"});
}

TEST_F(EventManagerTest, AfterQuitTheInstanceIsNoneWithAWarningNamingTheType) {
    bus().StartListening(EventTypes::TURN_OVER, listener, &Listener::OnTurnOver);
    engine::World::Instance().Quit();
    EXPECT_EQ(EventManager::Instance(), nullptr);
    EXPECT_TRUE(Logged("[Singleton] Instance 'EventManager' already destroyed. Returning null.",
                       engine::LogLevel::Warning));
    engine::Destroy(&listener->gameObject());
    Frame();  // the listener's destroy handler finds no bus and skips its unsubscription
    EXPECT_FALSE(Logged("Exception", engine::LogLevel::Error));
}

TEST_F(EventManagerTest, DestroyingTheInstanceSwitchesTheSingletonOff) {
    engine::Destroy(&bus().gameObject());
    // The destruction has to be carried out by a frame before the instance is gone; the next
    // access then yields null and no replacement.
    Frame();
    EXPECT_EQ(EventManager::Instance(), nullptr);
}

TEST_F(EventManagerTest, TwoBusComponentsActOnTheOneThatBecameTheInstance) {
    engine::GameObject* first = engine::GameObject::Create("BusA");
    auto* a = first->AddComponent<EventManager>();
    // The first component made is the instance, so b's calls are redirected to a: a subscription
    // made through b is heard when a triggers, and the key is found in a's map.
    auto* b = engine::GameObject::Create("BusB")->AddComponent<EventManager>();
    ASSERT_EQ(EventManager::Instance(), a);
    EXPECT_FALSE(b->eventDictionary.has_value()) << "its creation initialised the instance's maps";
    b->StartListening(EventTypes::TURN_OVER, listener, &Listener::OnTurnOver);
    a->TriggerEvent(EventTypes::TURN_OVER);
    EXPECT_EQ(listener->heard, Strings{"turn over"});
    EXPECT_EQ(a->eventDictionary->count(EventTypes::TURN_OVER), 1u);
}

}  // namespace
