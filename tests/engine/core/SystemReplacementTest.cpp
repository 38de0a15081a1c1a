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

}  // namespace
