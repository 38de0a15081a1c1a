/*
 * Checks which listeners an event calls, in what order, and which it drops. Plain receivers write
 * strings into one list, so the order of calls can be compared; component receivers live on engine
 * objects, so a test can destroy them without unsubscribing and then read the listener count.
 * Further tests change the listeners during an invoke or let some of them throw, and check that
 * the remaining ones still run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Event.h"

using engine::GameObject;

namespace {

// A plain struct and no engine object: each test declares its receivers before the event, so they
// outlive it.
struct Receiver {
    // Receivers may share one list, which puts their calls in a single order.
    std::vector<std::string>* calls;
    void Hear(int value) { calls->push_back("hear " + std::to_string(value)); }
    void Other(int value) { calls->push_back("other " + std::to_string(value)); }
};

TEST(EventTest, AuthoredListenersRunFirstAndSurviveRemoveAll) {
    std::vector<std::string> calls;
    Receiver receiver{&calls};
    engine::Event<int> event;
    // Added before the authored listener, so the order of calls cannot simply be the order of
    // adding.
    event.AddListener(&receiver, &Receiver::Hear);
    event.AddAuthoredListener([&](int v) { calls.push_back("authored " + std::to_string(v)); });
    event.Invoke(1);
    event.RemoveAllListeners();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"authored 1", "hear 1", "authored 2"}));
}

TEST(EventTest, ListenersAreIdentifiedByReceiverAndOperation) {
    std::vector<std::string> calls;
    Receiver first{&calls}, second{&calls};
    engine::Event<int> event;
    event.AddListener(&first, &Receiver::Hear);
    event.AddListener(&first, &Receiver::Other);
    event.AddListener(&second, &Receiver::Hear);
    // Takes away one pairing only: the same receiver's Other and the second receiver's Hear
    // remain.
    event.RemoveListener(&first, &Receiver::Hear);
    event.RemoveListener(&first, &Receiver::Hear);  // no longer there: nothing happens
    event.Invoke(5);
    // Both receivers write the same text, so the position tells them apart: this "hear 5" follows
    // "other 5" and comes from second.
    EXPECT_EQ(calls, (std::vector<std::string>{"other 5", "hear 5"}));
}

TEST(EventTest, ChangesDuringAnInvokeTakeEffectFromTheNextList) {
    std::vector<std::string> calls;
    Receiver late{&calls};
    engine::Event<int> event;
    // An authored listener adds a run-time one, which runs in the same invoke; a run-time one
    // removes a later one, which still runs this time, and adds one, which waits for the next.
    event.AddAuthoredListener([&](int) { event.AddListener(&late, &Receiver::Hear); });
    event.AddListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        // Exactly one "other 1" is expected. None would mean the removal took hold at once, two
        // that the entry added on the next line already ran.
        event.RemoveListener(&late, &Receiver::Other);
        event.AddListener(&late, &Receiver::Other);
    });
    event.AddListener(&late, &Receiver::Other);
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "other 1", "hear 1"}));
    EXPECT_EQ(event.ListenerCount(), 4u);  // the authored one, "first", "hear" and "other"

    calls.clear();
    // Drops the "hear" entry of the first invoke; the authored listener adds a new one during the
    // second, which is heard once.
    event.RemoveAllListeners();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"hear 2"}));
}

class Listening : public engine::Component {
  public:
    void Hear(int value) { heard.push_back(value); }
    // Throws an exception with a text, where another listener below throws a bare int: the two are
    // logged differently.
    void Fail(int) { throw std::runtime_error("listener broke"); }
    std::vector<int> heard;
};

class EngineReceiverTest : public testing_support::EngineFixture {
  protected:
    // A listening component on an object of its own, and a second one that stays.
    void SetUp() override {
        EngineFixture::SetUp();
        doomed = GameObject::Create("Doomed")->AddComponent<Listening>();
        staying = GameObject::Create("Staying")->AddComponent<Listening>();
    }
    Listening* doomed = nullptr;
    Listening* staying = nullptr;
    engine::Event<int> event;
};

struct Ending {
    const char* name;
    // May only ask for a destroy at the end of the frame, so the caller runs a frame before it
    // looks at the outcome.
    std::function<void(Listening&)> end;
};

class GoneReceiverTest : public EngineReceiverTest, public ::testing::WithParamInterface<Ending> {};

// The receiver goes away without unsubscribing: its listeners, authored or added at run time,
// must neither run nor stay.
TEST_P(GoneReceiverTest, ItsListenerIsSkippedAndDropped) {
    // The same receiver joins as authored and as run-time listener, so the first invoke reaches it
    // twice.
    event.AddAuthoredListener(doomed, &Listening::Hear);
    event.AddListener(doomed, &Listening::Hear);
    event.AddListener(staying, &Listening::Hear);
    event.Invoke(1);
    EXPECT_EQ(doomed->heard, (std::vector<int>{1, 1}));
    GetParam().end(*doomed);
    // Carries out the endings that wait for the end of the frame. From here on doomed must not be
    // used.
    Frame();
    event.Invoke(2);
    EXPECT_EQ(staying->heard, (std::vector<int>{1, 2}));
    // Three listeners joined; both of the receiver that is gone have been dropped.
    EXPECT_EQ(event.ListenerCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, GoneReceiverTest,
    ::testing::Values(Ending{"ObjectDestroyedAtOnce",
                             [](Listening& receiver) {
                                 engine::World::Instance().DestroyImmediate(&receiver.gameObject());
                             }},
                      Ending{"ObjectDestroyedAtTheEndOfTheFrame",
                             [](Listening& receiver) { engine::Destroy(&receiver.gameObject()); }},
                      Ending{"ComponentDestroyed",
                             [](Listening& receiver) { engine::Destroy(&receiver); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EngineReceiverTest, AReceiverGoneBeforeAnyInvokeIsDroppedWhenTheNextListenerJoins) {
    // Nothing is invoked here, so the dropping has to happen on joining; otherwise the count would
    // end at four.
    for (int i = 0; i < 3; ++i) {
        auto* passing = GameObject::Create("Passing")->AddComponent<Listening>();
        event.AddListener(passing, &Listening::Hear);
        engine::World::Instance().DestroyImmediate(&passing->gameObject());
    }
    event.AddListener(staying, &Listening::Hear);
    EXPECT_EQ(event.ListenerCount(), 1u);
}

TEST_F(EngineReceiverTest, AFailingListenerIsLoggedWithItsObjectAndTheOthersStillRun) {
    int authoredCalls = 0;
    // The failing one comes first, so the counter after it shows that the authored listeners go
    // on.
    event.AddAuthoredListener([](int) { throw std::runtime_error("authored broke"); });
    event.AddAuthoredListener([&](int) { ++authoredCalls; });
    event.AddListener(doomed, &Listening::Fail);
    // An int is no std::exception and has no text to log, hence the general message looked for
    // below.
    event.AddListener([](int) { throw 7; });
    event.AddListener(staying, &Listening::Hear);
    event.Invoke(3);
    EXPECT_EQ(authoredCalls, 1);
    EXPECT_EQ(staying->heard, std::vector<int>{3});
    EXPECT_TRUE(Logged("authored broke", engine::LogLevel::Error));
    EXPECT_TRUE(Logged("Unknown exception in a listener", engine::LogLevel::Error));
    bool namedItsObject = false;
    for (const auto& entry : LogEntries()) {
        // Level, object name and text have to match within the same entry, not spread over
        // several.
        namedItsObject |= entry.level == engine::LogLevel::Error && entry.context == "Doomed" &&
                          entry.text.find("listener broke") != std::string::npos;
    }
    EXPECT_TRUE(namedItsObject);
    // Two authored and three run-time listeners, of which three threw.
    EXPECT_EQ(event.ListenerCount(), 5u) << "a failing listener stays subscribed";
}

}  // namespace
