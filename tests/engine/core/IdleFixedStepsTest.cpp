#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Time.h"

using engine::Component;
using engine::GameObject;
using engine::Time;

// Fixed steps in which nothing has work are taken without running anything; these tests make
// work appear in the middle of a frame's steps, where it must be seen at the very next step.
namespace {

std::vector<std::string> journal;

uint64_t StepNow() {
    return engine::World::Instance().time().fixedStep;
}

void Note(const std::string& what) {
    journal.push_back(what + " " + std::to_string(StepNow()));
}

// Notes its fixed steps, and does what the case asks in them and in its update.
class Stepper : public Component {
  public:
    std::function<void(Stepper&)> duringFixedStep;
    std::function<void(Stepper&)> duringUpdate;

    void FixedUpdate() override {
        Note("fixed");
        if (duringFixedStep) {
            duringFixedStep(*this);
        }
    }
    void Update() override {
        if (duringUpdate) {
            duringUpdate(*this);
        }
    }
    void IdleFixedSteps(bool idle) { SetPhasesIdle(kFixedUpdatePhase, idle); }
};

// Has no per-frame hook.
class Host : public Component {};

engine::Routine NoteFixedSteps(int count) {
    for (int i = 0; i < count; ++i) {
        co_await engine::FixedStep{};
        Note("routine");
    }
}

struct MidFrameCase {
    const char* name;
    // Sets the started stepper up; the frames run after it.
    std::function<void(Stepper&)> arrange;
    std::vector<std::string> expected;
};

void PrintTo(const MidFrameCase& midFrameCase, std::ostream* out) {
    *out << midFrameCase.name;
}

class IdleFixedStepsTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        journal.clear();
        stepper = GameObject::Create("Stepper")->AddComponent<Stepper>();
        Frame(0.0);  // its Start, and no step
    }

    Stepper* stepper = nullptr;
};

class MidFrameWorkTest : public IdleFixedStepsTest,
                         public ::testing::WithParamInterface<MidFrameCase> {};

// Two frames of five steps each, numbered 1 to 10.
TEST_P(MidFrameWorkTest, WorkThatAppearsDuringAFrameRunsFromTheNextStep) {
    ASSERT_EQ(StepNow(), 0u);
    GetParam().arrange(*stepper);
    Frame(0.1);
    Frame(0.1);
    ASSERT_EQ(StepNow(), 10u);
    EXPECT_EQ(journal, GetParam().expected);
}

// Schedules a call `steps` steps on, which notes itself, then does `then`.
void CallAfter(Component& owner, int steps, std::function<void()> then = {}) {
    owner.InvokeAfterFixedSteps(
        [then] {
            Note("call");
            if (then) {
                then();
            }
        },
        steps);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MidFrameWorkTest,
    ::testing::Values(MidFrameCase{"ACallWakesAnIdleFixedUpdate",
                                   [](Stepper& s) {
                                       s.IdleFixedSteps(true);
                                       CallAfter(s, 3, [&s] { s.IdleFixedSteps(false); });
                                   },
                                   {"call 3", "fixed 4", "fixed 5", "fixed 6", "fixed 7", "fixed 8",
                                    "fixed 9", "fixed 10"}},
                      MidFrameCase{"ACallEnablesADisabledFixedUpdate",
                                   [](Stepper& s) {
                                       s.SetEnabled(false);
                                       CallAfter(*GameObject::Create("Host")->AddComponent<Host>(),
                                                 8, [&s] { s.SetEnabled(true); });
                                   },
                                   {"call 8", "fixed 9", "fixed 10"}},
                      MidFrameCase{"ACallStartsARoutineWaitingForSteps",
                                   [](Stepper& s) {
                                       s.IdleFixedSteps(true);
                                       CallAfter(s, 4,
                                                 [&s] { s.StartCoroutine(NoteFixedSteps(2)); });
                                   },
                                   {"call 4", "routine 5", "routine 6"}},
                      MidFrameCase{"ACallSchedulesTheNextOneStepOn",
                                   [](Stepper& s) {
                                       s.IdleFixedSteps(true);
                                       CallAfter(s, 2, [&s] { CallAfter(s, 1); });
                                   },
                                   {"call 2", "call 3"}},
                      MidFrameCase{"AFixedUpdateThatIdlesItselfLeavesALaterCallOnItsStep",
                                   [](Stepper& s) {
                                       s.duringFixedStep = [](Stepper& self) {
                                           if (StepNow() == 2) {
                                               self.IdleFixedSteps(true);
                                           }
                                       };
                                       CallAfter(s, 4);
                                       CallAfter(s, 9);
                                   },
                                   {"fixed 1", "fixed 2", "call 4", "call 9"}},
                      MidFrameCase{"AFixedUpdateThatIdlesItselfAfterStartingAStepWait",
                                   [](Stepper& s) {
                                       s.duringFixedStep = [](Stepper& self) {
                                           self.StartCoroutine(NoteFixedSteps(1));
                                           self.IdleFixedSteps(true);
                                       };
                                   },
                                   {"fixed 1", "routine 2"}},
                      MidFrameCase{"AnUpdateWakesAnIdleFixedUpdateForTheNextFrame",
                                   [](Stepper& s) {
                                       s.IdleFixedSteps(true);
                                       s.duringUpdate = [](Stepper& self) {
                                           self.IdleFixedSteps(false);
                                           self.duringUpdate = nullptr;
                                       };
                                   },
                                   {"fixed 6", "fixed 7", "fixed 8", "fixed 9", "fixed 10"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The clock of the steps taken without running anything is the sum the steps would have made
// one by one, to the last bit, however the frames fall.
TEST_F(IdleFixedStepsTest, IdleStepsAdvanceTheClockExactlyAsOneByOne) {
    stepper->IdleFixedSteps(true);
    Time::SetWorldPace(3.0f);
    engine::Time reference;
    reference.pace = 3.0f;
    for (int frame = 0; frame < 400; ++frame) {
        // Frames of 1/60 s up to beyond the cap, with a call now and then to break the runs.
        const double seconds = (1 + frame % 23) / 60.0;
        if (frame % 7 == 0) {
            stepper->InvokeAfterFixedSteps([] {}, 1 + frame % 5);
        }
        Frame(seconds);
        reference.Advance(reference.realNow + seconds);
        const double limit = reference.FixedStepLimit();
        while (reference.TakeFixedStep(limit)) {
        }
        ASSERT_EQ(Time::time(), reference.scaledNow) << "frame " << frame;
        ASSERT_EQ(StepNow(), reference.fixedStep) << "frame " << frame;
        ASSERT_EQ(engine::World::Instance().time().fixedNow, reference.fixedNow)
            << "frame " << frame;
    }
}

}  // namespace
