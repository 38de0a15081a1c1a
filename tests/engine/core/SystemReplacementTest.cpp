#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EngineFixture.h"

namespace {

class SystemReplacementTest : public testing_support::EngineFixture {
  protected:
    void TearDown() override {
        engine::World::Instance().AddSystem("replacing", {});  // no work left for other tests
        EngineFixture::TearDown();
    }
};

// A system's phase that replaces the system, and adds others, while it runs: the running phase
// finishes on what it captured, and from the next frame on the new phases run.
TEST_F(SystemReplacementTest, ASystemReplacedWhileItRunsFinishesAndItsSuccessorRunsNextFrame) {
    std::vector<std::string> heard;
    engine::World::Phases first;
    auto note = std::make_shared<std::string>("first");
    first.input = [&heard, note] {
        engine::World::Phases second;
        second.input = [&heard] { heard.push_back("second"); };
        engine::World::Instance().AddSystem("replacing", std::move(second));
        for (int i = 0; i < 20; ++i) {
            engine::World::Instance().AddSystem("joiner" + std::to_string(i), {});
        }
        heard.push_back(*note);  // still alive after its own replacement
    };
    engine::World::Instance().AddSystem("replacing", std::move(first));
    note.reset();
    Frame();
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second"}));
    for (int i = 0; i < 20; ++i) {
        engine::World::Instance().AddSystem("joiner" + std::to_string(i), {});
    }
}

// What the replaced phases hold is let go of as soon as the pass that ran them is over.
TEST_F(SystemReplacementTest, ASystemReplacedWhileItRunsIsLetGoOfAtTheEndOfItsPass) {
    auto held = std::make_shared<int>(0);
    std::weak_ptr<int> watch = held;
    engine::World::Phases first;
    first.endOfFrame = [held] { engine::World::Instance().AddSystem("replacing", {}); };
    engine::World::Instance().AddSystem("replacing", std::move(first));
    held.reset();
    ASSERT_FALSE(watch.expired());
    Frame();
    EXPECT_TRUE(watch.expired());
}

// A phase that adds a system and replaces one further down the list: in the same pass the added
// system and the replacement run in their places; the next frame runs the systems as they are.
TEST_F(SystemReplacementTest, SystemsAddedOrReplacedFurtherOnRunInTheSamePass) {
    std::vector<std::string> heard;
    engine::World& world = engine::World::Instance();
    auto named = [&heard](std::string name) {
        engine::World::Phases phases;
        phases.tweens = [&heard, name] { heard.push_back(name); };
        return phases;
    };
    engine::World::Phases changing;
    changing.tweens = [&] {
        heard.push_back("changing");
        if (heard.size() == 1) {
            engine::World::Instance().AddSystem("added", named("added"));
            engine::World::Instance().AddSystem("later", named("later, replaced"));
        }
    };
    world.AddSystem("replacing", std::move(changing));
    world.AddSystem("later", named("later"));
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"changing", "later, replaced", "added"}));
    heard.clear();
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"changing", "later, replaced", "added"}));
    for (const char* name : {"later", "added"}) {
        world.AddSystem(name, {});
    }
}

}  // namespace
