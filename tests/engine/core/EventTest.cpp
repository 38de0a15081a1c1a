#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace {

struct Receiver {
    std::vector<std::string>* calls;
    void Hear(int value) { calls->push_back("hear " + std::to_string(value)); }
    void Other(int value) { calls->push_back("other " + std::to_string(value)); }
};

TEST(EventTest, AuthoredListenersRunFirstAndSurviveRemoveAll) {
    std::vector<std::string> calls;
    Receiver receiver{&calls};
    engine::Event<int> event;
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
    event.RemoveListener(&first, &Receiver::Hear);
    event.RemoveListener(&first, &Receiver::Hear);  // no longer there: nothing happens
    event.Invoke(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"other 5", "hear 5"}));
}

}  // namespace
