/*
 * Checks three small engine services: events with two sorts of listeners, seeded random numbers,
 * and text resources looked up by name. The event tests have listeners write to a shared list, so
 * one comparison shows both who was called and in what order. The random generator and the
 * resources root are global state, so the random tests set a seed first and the resources test
 * puts the old root back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/io/Resources.h"

namespace {

struct Receiver {
    // Not owned. Several receivers may point to the same list, which then shows the order of calls
    // across them.
    std::vector<std::string>* calls;
    void Hear(int value) { calls->push_back("hear " + std::to_string(value)); }
    void Other(int value) { calls->push_back("other " + std::to_string(value)); }
};

TEST(EventTest, AuthoredListenersRunFirstAndSurviveRemoveAll) {
    std::vector<std::string> calls;
    Receiver receiver{&calls};
    engine::Event<int> event;
    event.AddListener(&receiver, &Receiver::Hear);
    // Added after the ordinary listener, yet expected before it in the list, so the order does not
    // come from the order of adding.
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

TEST(RandomTest, TheSameSeedGivesTheSameSequence) {
    auto draw = [] {
        std::vector<int> values;
        for (int i = 0; i < 20; ++i) {
            values.push_back(engine::Random::Range(1, 7));
        }
        // Draws from a fresh generator too, so the comparison also shows that new generators
        // follow from the seed.
        values.push_back(static_cast<int>(engine::Random::NewGenerator()()));
        return values;
    };
    engine::Random::SetSeed(42);
    auto first = draw();
    engine::Random::SetSeed(42);
    EXPECT_EQ(draw(), first);
    engine::Random::SetSeed(43);
    EXPECT_NE(draw(), first);
}

TEST(RandomTest, RangesStayInsideTheirBounds) {
    engine::Random::SetSeed(7);
    bool sawMin = false, sawMax = false;
    for (int i = 0; i < 2000; ++i) {
        int value = engine::Random::Range(1, 7);
        ASSERT_GE(value, 1);
        // For integers the upper bound is left out: Range(1, 7) gives 1 to 6, like a die. The
        // float form below may reach its upper bound.
        ASSERT_LE(value, 6);
        sawMin |= value == 1;
        sawMax |= value == 6;
        float real = engine::Random::Range(-1.0f, 1.0f);
        ASSERT_GE(real, -1.0f);
        ASSERT_LE(real, 1.0f);
    }
    EXPECT_TRUE(sawMin && sawMax);
    // An empty range gives its lower bound.
    EXPECT_EQ(engine::Random::Range(3, 3), 3);
    EXPECT_EQ(engine::Random::Range(2.5f, 2.5f), 2.5f);
}

TEST(ResourcesTest, TextsLoadByNameAndNamesCannotLeaveTheAssetsFolder) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / "homeward-resources-test";
    fs::create_directories(root / "languages");
    std::ofstream(root / "languages" / "English.xml") << "<resources/>";
    // Placed just beside the root, so that "../outside" and the absolute path both name a file
    // that exists. The refusals below are then due to the name and not to an absent file.
    std::ofstream(root.parent_path() / "outside.txt") << "secret";
    fs::path shippedRoot = engine::Resources::Root();
    engine::Resources::SetRoot(root);

    EXPECT_EQ(engine::Resources::LoadText("languages/English"), "<resources/>");
    EXPECT_EQ(engine::Resources::LoadText("languages/English.xml"), "<resources/>");
    EXPECT_FALSE(engine::Resources::LoadText("languages/Klingon"));
    EXPECT_FALSE(engine::Resources::LoadText("../outside"));
    EXPECT_FALSE(engine::Resources::LoadText((root.parent_path() / "outside.txt").string()));
    engine::Resources::SetRoot(shippedRoot);
    fs::remove_all(root);
    fs::remove(root.parent_path() / "outside.txt");
}

}  // namespace
