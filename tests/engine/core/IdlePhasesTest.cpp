/*
 * Checks which components a pass over a phase visits when some of them idle, are disabled or are
 * woken, partly while the pass is running. Three workers write their hooks into a shared journal,
 * and a test compares what one frame with one fixed step adds to it. An action placed in a
 * worker's fixed step makes changes in mid-pass. The last tests use the same workers to delay
 * calls by a number of fixed steps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Time.h"

using engine::Component;
using engine::GameObject;

namespace {

// Shared by the workers and the delayed calls, so that their relative order shows.
std::vector<std::string> journal;

// Writes each hook it runs into the journal and does what the test asks in its fixed step.
class Worker : public Component {
  public:
    std::string label;
    std::function<void()> duringFixedStep;

    void FixedUpdate() override {
        // Written before the action runs, so a worker that idles itself has still logged this
        // step.
        journal.push_back(label + " fixed");
        if (duringFixedStep) {
            duringFixedStep();
        }
    }
    void Update() override { journal.push_back(label + " update"); }
    // Lets a test or another worker idle this one from outside.
    void Idle(unsigned phases, bool idle) { SetPhasesIdle(phases, idle); }
};

class IdlePhasesTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        journal.clear();
        // SetUp also runs several times within one test, so the earlier workers must not stay in
        // front of the new ones.
        workers.clear();
        // The order of creation is the order of turns: index 0 is A, 1 is B and 2 is C.
        for (const char* label : {"A", "B", "C"}) {
            auto* worker = GameObject::Create(label)->AddComponent<Worker>();
            worker->label = label;
            workers.push_back(worker);
        }
        Frame(0.0);  // their Start
        journal.clear();
    }

    // One frame holding exactly one fixed step.
    std::vector<std::string> Step() {
        journal.clear();
        Frame(engine::Time::kFixedDeltaTime);
        // Returned as a copy, which a later step leaves as it is.
        return journal;
    }

    std::vector<Worker*> workers;
};

using Journal = std::vector<std::string>;

TEST_F(IdlePhasesTest, AnIdlePhaseCostsNothingUntilTheComponentComesBackInItsPlace) {
    Worker* b = workers[1];
    b->Idle(Component::kFixedUpdatePhase, true);
    EXPECT_EQ(Step(), (Journal{"A fixed", "C fixed", "A update", "B update", "C update"}));
    // The fixed phase is idle already; adding the update phase leaves B without work in a frame,
    // so only A and C are counted.
    b->Idle(Component::kFixedUpdatePhase | Component::kUpdatePhase, true);
    EXPECT_EQ(engine::World::Instance().PerFrameComponentCount(), 2u);
    b->Idle(Component::kFixedUpdatePhase | Component::kUpdatePhase, false);
    EXPECT_EQ(Step(),
              (Journal{"A fixed", "B fixed", "C fixed", "A update", "B update", "C update"}));
}

TEST_F(IdlePhasesTest, WokenWithinAPassItRunsIfItsTurnHasNotYetCome) {
    Worker* a = workers[0];
    Worker* c = workers[2];
    c->Idle(Component::kFixedUpdatePhase, true);
    a->duringFixedStep = [c] { c->Idle(Component::kFixedUpdatePhase, false); };
    // Entries 0 and 1 are A and B; had C stayed idle, entry 2 would be "A update".
    EXPECT_EQ(Step()[2], "C fixed") << "woken by an earlier component";

    // Cleared so that A no longer wakes C in the second half.
    a->duringFixedStep = nullptr;
    a->Idle(Component::kFixedUpdatePhase, true);
    c->duringFixedStep = [a] { a->Idle(Component::kFixedUpdatePhase, false); };
    Journal woken = Step();
    EXPECT_EQ(woken[0], "B fixed") << "woken by a later one: its turn has passed";
    c->duringFixedStep = nullptr;
    EXPECT_EQ(Step()[0], "A fixed");
}

TEST_F(IdlePhasesTest, APassWalksOnWhenHooksDisableIdleOrEnableOthers) {
    struct Case {
        const char* name;
        // Runs within A's fixed step, after A's entry is written and before B and C have their
        // turns.
        std::function<void(std::vector<Worker*>&)> inAsStep;
        Journal fixedSteps;
    };
    const Case cases[] = {
        {"A disables B", [](auto& w) { w[1]->SetEnabled(false); }, {"A fixed", "C fixed"}},
        {"A idles B and C",
         [](auto& w) {
             w[1]->Idle(Component::kFixedUpdatePhase, true);
             w[2]->Idle(Component::kFixedUpdatePhase, true);
         },
         {"A fixed"}},
        {"A disables and enables B again: B keeps its turn",
         [](auto& w) {
             w[1]->SetEnabled(false);
             w[1]->SetEnabled(true);
         },
         {"A fixed", "B fixed", "C fixed"}},
        {"A idles itself",
         [](auto& w) { w[0]->Idle(Component::kFixedUpdatePhase, true); },
         {"A fixed", "B fixed", "C fixed"}},
    };
    for (const Case& current : cases) {
        // Each case starts from three enabled workers with no idle phase.
        SetUp();
        workers[0]->duringFixedStep = [&] { current.inAsStep(workers); };
        Journal all = Step();
        // Only fixed entries are compared, since disabling a worker also takes away its update.
        Journal fixed;
        for (const std::string& entry : all) {
            if (entry.ends_with("fixed")) {
                fixed.push_back(entry);
            }
        }
        EXPECT_EQ(fixed, current.fixedSteps) << current.name;
    }
}

TEST_F(IdlePhasesTest, OneEnabledDuringAPassWaitsForTheNext) {
    Worker* b = workers[1];
    b->SetEnabled(false);
    workers[0]->duringFixedStep = [b] { b->SetEnabled(true); };
    // B's place comes right after A, yet it is passed over: being enabled in mid-pass differs from
    // being woken from idling, which still gets its turn.
    EXPECT_EQ(Step()[1], "C fixed");
    workers[0]->duringFixedStep = nullptr;
    EXPECT_EQ(Step()[1], "B fixed");
}

TEST_F(IdlePhasesTest, IdlingOutlastsDeactivation) {
    Worker* b = workers[1];
    b->Idle(Component::kFixedUpdatePhase, true);
    // Off and on again must not clear the idle phase; only B's update comes back.
    b->gameObject().SetActive(false);
    b->gameObject().SetActive(true);
    EXPECT_EQ(Step(), (Journal{"A fixed", "C fixed", "A update", "B update", "C update"}));
}

TEST_F(IdlePhasesTest, ACallCountedInFixedStepsRunsAfterTheHooksOfItsStep) {
    Worker* a = workers[0];
    a->InvokeAfterFixedSteps([] { journal.push_back("call"); }, 2, "later");
    EXPECT_TRUE(a->IsInvoking("later"));
    // Entries 0 to 2 are the fixed steps, so a call made in this step would stand at index 3.
    EXPECT_EQ(Step()[3], "A update") << "one step too early";
    engine::Time::SetTimeScale(0.0f);
    RunSeconds(1.0);
    EXPECT_TRUE(a->IsInvoking("later")) << "frozen time takes no steps";
    engine::Time::SetTimeScale(1.0f);
    Journal second = Step();
    // Stops the test before index 3 is read from a journal that is too short.
    ASSERT_GE(second.size(), 4u);
    EXPECT_EQ(second[3], "call");
    EXPECT_FALSE(a->IsInvoking("later"));
}

TEST_F(IdlePhasesTest, ACallCountedInFixedStepsTakesAtLeastOneAndCanBeCancelled) {
    Worker* a = workers[0];
    int calls = 0;
    // A count of zero is treated as one: the call waits for the next step.
    a->InvokeAfterFixedSteps([&] { ++calls; }, 0, "now");
    // Adds ten, so a cancelled call that ran all the same would show as eleven.
    a->InvokeAfterFixedSteps([&] { calls += 10; }, 1, "dropped");
    a->CancelInvoke("dropped");
    Step();
    EXPECT_EQ(calls, 1);
    // A second step shows that the call is made once and not repeated.
    Step();
    EXPECT_EQ(calls, 1);
}

}  // namespace
