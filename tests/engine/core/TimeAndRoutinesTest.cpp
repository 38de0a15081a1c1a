/*
 * Checks how frame time is turned into fixed steps, waits and delayed calls, and in what order the
 * scheduler resumes what is due. Frame() and RunSeconds() feed in made-up frame lengths, so the
 * results do not depend on how fast the tests run. A started routine runs to its first wait inside
 * StartCoroutine and is resumed by later frames until it ends, is stopped, or its object is hidden
 * or destroyed. Scaled waits follow game time, real waits follow the clock times the world pace,
 * and fixed-step waits follow the steps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EngineFixture.h"
#include "engine/core/Time.h"

using engine::GameObject;
using engine::Time;

namespace {

// A step counter shows how much game time was turned into whole fixed steps, whatever the frame
// length was.
class FixedCounter : public engine::Component {
  public:
    void FixedUpdate() override { ++steps; }
    int steps = 0;
};

// Overrides no hook. It is there to own routines and delayed calls, which belong to a component
// and end with its object.
class Host : public engine::Component {};

class TimeAndRoutinesTest : public testing_support::EngineFixture {
  protected:
    Host* host = nullptr;
    void SetUp() override {
        // The base set-up runs first, before the first object is created.
        EngineFixture::SetUp();
        host = GameObject::Create("Host")->AddComponent<Host>();
    }
};

TEST_F(TimeAndRoutinesTest, FixedStepsFollowScaledTime) {
    auto* counter = GameObject::Create("Physics")->AddComponent<FixedCounter>();
    // A hundred frames of 0.01 seconds make 1.0 second of game time, and at 0.02 seconds a step
    // that is 50 steps, one in every second frame.
    RunSeconds(1.0, 0.01);
    EXPECT_EQ(counter->steps, 50);
    Time::SetTimeScale(0.0f);
    RunSeconds(1.0, 0.01);
    EXPECT_EQ(counter->steps, 50) << "time scale 0 stops fixed steps";
    Time::SetTimeScale(1.0f);
    // Another 0.1 second adds 5 steps and no more, so the second spent at scale 0 was not saved up
    // and caught up on.
    RunSeconds(0.1, 0.01);
    EXPECT_EQ(counter->steps, 55);
}

// Notes the delta it is given in each fixed step, in a call and a routine of the step, and in
// the frame's update.
class DeltaRecorder : public engine::Component {
  public:
    // Both hooks read the same deltaTime(), whose value depends on the phase it is read in.
    void FixedUpdate() override { fixed.push_back(Time::deltaTime()); }
    void Update() override { update.push_back(Time::deltaTime()); }
    std::vector<float> fixed;
    std::vector<float> update;
};

TEST_F(TimeAndRoutinesTest, EveryFixedStepOfAFrameSeesTheFixedDeltaAndTheUpdateTheFrames) {
    auto* recorder = GameObject::Create("Recorder")->AddComponent<DeltaRecorder>();
    Frame(0.04);  // Start, and two whole steps
    std::vector<float> inCalls;
    // Due after the second of the three steps to come, so it runs in the middle of the frame's
    // steps, not at their end.
    host->InvokeAfterFixedSteps([&] { inCalls.push_back(Time::deltaTime()); }, 2);
    auto stepping = [&]() -> engine::Routine {
        co_await engine::FixedStep();
        inCalls.push_back(Time::deltaTime());
    };
    host->StartCoroutine(stepping());
    // Drops the two steps and the one update of the first frame, so that the sizes compared below
    // belong to the second frame alone.
    recorder->fixed.clear();
    recorder->update.clear();
    Frame(0.06);  // three steps
    EXPECT_EQ(recorder->fixed, (std::vector<float>(3, Time::fixedDeltaTime())));
    // One entry comes from the routine after the first step and one from the call after the
    // second. Both see the fixed delta, so it holds for all that runs within a step and not just
    // for FixedUpdate.
    EXPECT_EQ(inCalls, (std::vector<float>(2, Time::fixedDeltaTime())));
    EXPECT_EQ(recorder->update, (std::vector<float>{0.06f}));
}

TEST_F(TimeAndRoutinesTest, FrameDeltaIsCappedAtAThirdOfASecond) {
    Frame(2.0);
    // The game sees a third of a second of the long frame, while the real clock below takes in the
    // full 2.0 seconds.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 2.0);
}

TEST_F(TimeAndRoutinesTest, FrozenTimeHoldsScaledWaitsAndDelayedCallsWhileRealWaitsRunOut) {
    bool scaledDone = false, realDone = false, invoked = false;
    // A coroutine lambda keeps its captures in the lambda object, not in the routine's own frame.
    // It therefore needs a named variable that lives as long as the routine can still resume;
    // called as a temporary, its captures would dangle after the first wait.
    auto routine1 = [&]() -> engine::Routine {
        co_await engine::Seconds{0.5f};
        scaledDone = true;
    };
    host->StartCoroutine(routine1());
    auto routine2 = [&]() -> engine::Routine {
        co_await engine::RealSeconds{0.5f};
        realDone = true;
    };
    host->StartCoroutine(routine2());
    host->Invoke([&] { invoked = true; }, 0.5f);
    // Set before any frame has run, so none of the 0.5 second has passed for the scaled wait and
    // the delayed call when time freezes.
    Time::SetTimeScale(0.0f);
    RunSeconds(1.0);
    EXPECT_TRUE(realDone);
    EXPECT_FALSE(scaledDone);
    EXPECT_FALSE(invoked);
    Time::SetTimeScale(1.0f);
    // The full 0.5 second is still left to wait, and 0.6 second of running time covers it.
    RunSeconds(0.6);
    EXPECT_TRUE(scaledDone);
    EXPECT_TRUE(invoked);
}

TEST_F(TimeAndRoutinesTest, APaceRunsScaledTimeAndRealWaitsFasterButNotTheClock) {
    // A negative start value makes a routine that never resumed fail the comparison instead of
    // passing as a time near 0.
    double scaledDoneAt = -1.0, realDoneAt = -1.0;
    auto scaled = [&]() -> engine::Routine {
        co_await engine::Seconds{1.0f};
        scaledDoneAt = Time::realtimeSinceStartup();
    };
    auto real = [&]() -> engine::Routine {
        co_await engine::RealSeconds{1.0f};
        realDoneAt = Time::realtimeSinceStartup();
    };
    auto* counter = GameObject::Create("Physics")->AddComponent<FixedCounter>();
    Time::SetWorldPace(4.0f);
    host->StartCoroutine(scaled());
    host->StartCoroutine(real());
    RunSeconds(0.5, 0.01);

    // At pace 4 a frame of 0.01 second brings 0.04 second of game time, so 1.0 second takes 25
    // frames, or 0.25 on the clock. The tolerance leaves room for resuming a frame later.
    EXPECT_NEAR(scaledDoneAt, 0.26, 0.011) << "a second of game time in a quarter of one";
    EXPECT_NEAR(realDoneAt, 0.26, 0.011) << "real-time waits keep up with the game";
    EXPECT_NEAR(Time::time(), 2.0, 1e-6);
    EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), 0.5) << "the clock keeps its own pace";
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.01f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.04f);
    // The 50 frames give 2.0 seconds of game time, which is 100 steps of 0.02 second: a faster
    // pace means more steps, not longer ones.
    EXPECT_EQ(counter->steps, 100);

    Time::SetTimeScale(0.0f);
    RunSeconds(0.5, 0.01);
    EXPECT_NEAR(Time::time(), 2.0, 1e-6) << "a frozen world stays frozen at any pace";

    Time::SetWorldPace(0.0f);
    // The refused value leaves the former pace in place; it does not fall back to 1.
    EXPECT_FLOAT_EQ(Time::worldPace(), 4.0f) << "a pace of 0 is refused";
    Time::SetWorldPace(1.0f);
    Time::SetTimeScale(1.0f);
    RunSeconds(0.5, 0.01);
    // The earlier 2.0 seconds plus 0.5 at pace 1, with nothing added for the frozen stretch.
    EXPECT_NEAR(Time::time(), 2.5, 1e-6) << "back at the clock's pace";
}

TEST_F(TimeAndRoutinesTest, ZeroSecondWaitResumesOnTheNextFrame) {
    std::vector<uint64_t> frames;
    auto routine3 = [&]() -> engine::Routine {
        frames.push_back(Time::frameCount());
        co_await engine::Seconds{0.0f};
        frames.push_back(Time::frameCount());
        co_await engine::RealSeconds{0.0f};
        frames.push_back(Time::frameCount());
    };
    host->StartCoroutine(routine3());
    Frame();
    Frame();
    // The routine runs at once when started, before any frame, hence the 0. Each wait of zero
    // seconds then costs exactly one frame, so a loop over such waits cannot keep a frame from
    // ending.
    EXPECT_EQ(frames, (std::vector<uint64_t>{0, 1, 2}));
}

TEST_F(TimeAndRoutinesTest, AwaitingARoutineRunsItToItsEndFirst) {
    std::vector<std::string> order;
    auto inner = [&]() -> engine::Routine {
        order.push_back("inner starts");
        co_await engine::Seconds{0.1f};
        order.push_back("inner ends");
    };
    auto routine4 = [&]() -> engine::Routine {
        order.push_back("outer starts");
        // The inner routine's wait holds up the outer one as well, so the outer goes on only after
        // the inner has passed its own 0.1 second.
        co_await inner();
        order.push_back("outer goes on");
    };
    host->StartCoroutine(routine4());
    RunSeconds(0.2);
    EXPECT_EQ(order, (std::vector<std::string>{"outer starts", "inner starts", "inner ends",
                                               "outer goes on"}));
}

TEST_F(TimeAndRoutinesTest, UntilWaitsForItsCondition) {
    bool open = false, passed = false;
    auto routine5 = [&]() -> engine::Routine {
        // The condition looks at the variable by reference and is asked again as frames go by, so
        // a change made outside the routine is noticed in the next frame.
        co_await engine::Until{[&] { return open; }};
        passed = true;
    };
    host->StartCoroutine(routine5());
    RunSeconds(0.5);
    EXPECT_FALSE(passed);
    open = true;
    Frame();
    EXPECT_TRUE(passed);
}

TEST_F(TimeAndRoutinesTest, FixedStepWaitResumesAfterTheFixedUpdates) {
    auto* counter = GameObject::Create("Physics")->AddComponent<FixedCounter>();
    // Starts at -1 to tell a routine that never resumed from one that resumed before the counter's
    // FixedUpdate, which would read 0.
    int seen = -1;
    auto routine6 = [&]() -> engine::Routine {
        co_await engine::FixedStep{};
        seen = counter->steps;
    };
    host->StartCoroutine(routine6());
    Frame(0.02);
    EXPECT_EQ(seen, 1);
}

// Routines stopped, finished or deactivated while they wait (for a fixed step or for anything
// else) leave the others waiting for a fixed step in place, and a routine that waits again after
// its step gets the next.
TEST_F(TimeAndRoutinesTest, FixedStepWaitersComeAndGoIndependently) {
    std::vector<std::string> heard;
    // The name is taken by value because a coroutine copies such parameters into its own frame; a
    // reference to the caller's temporary string would dangle after the first wait.
    auto stepper = [&](std::string name, int steps) -> engine::Routine {
        for (int step = 1; step <= steps; ++step) {
            co_await engine::FixedStep{};
            heard.push_back(name + std::to_string(step));
        }
    };
    Host* hidden = GameObject::Create("Hidden")->AddComponent<Host>();
    engine::CoroutineHandle stopped = host->StartCoroutine(stepper("stopped", 3));
    hidden->StartCoroutine(stepper("hidden", 3));
    host->StartCoroutine(stepper("short", 1));
    host->StartCoroutine(stepper("long", 3));
    engine::CoroutineHandle sleeping =
        host->StartCoroutine([]() -> engine::Routine { co_await engine::Seconds{5.0f}; }());
    host->StopCoroutine(stopped);
    host->StopCoroutine(sleeping);
    // Hiding the object ends its waiting routine without a handle. With the two stopped above,
    // only "short" and "long" are left for the first step.
    hidden->gameObject().SetActive(false);
    Frame(0.02);
    EXPECT_EQ(heard, (std::vector<std::string>{"short1", "long1"}));
    host->StartCoroutine(stepper("late", 1));
    Frame(0.02);
    Frame(0.02);
    // In the second step "long" comes ahead of "late" because it began to wait again during the
    // first step, before "late" was started.
    EXPECT_EQ(heard, (std::vector<std::string>{"short1", "long1", "long2", "late1", "long3"}));
    EXPECT_EQ(engine::World::Instance().scheduler().RunningCount(), 0u);
}

// A later call that falls due before the calls already waiting runs first, in scaled time and in
// fixed steps alike; calls scheduled by a call that runs wait for their own time.
TEST_F(TimeAndRoutinesTest, ACallScheduledLaterButDueSoonerRunsFirst) {
    std::vector<std::string> heard;
    host->Invoke([&] { heard.push_back("slow"); }, 0.5f);
    host->InvokeAfterFixedSteps([&] { heard.push_back("slow step"); }, 20);
    // Brings game time to 0.1 second and 5 steps. "quick" is then due at 0.2, ahead of "slow" at
    // 0.5, and "quick step" after step 7, ahead of "slow step" after step 20.
    RunSeconds(0.1, 0.01);
    host->Invoke(
        [&] {
            heard.push_back("quick");
            // Scheduled with no delay from inside a running call; it is a call of its own and
            // comes after "quick" in the order.
            host->Invoke([&] { heard.push_back("chained"); }, 0.0f);
        },
        0.1f);
    host->InvokeAfterFixedSteps([&] { heard.push_back("quick step"); }, 2);
    RunSeconds(0.05, 0.01);
    // At 0.15 second 7 steps are done, so the step call has run while "quick" still has 0.05
    // second to go.
    EXPECT_EQ(heard, std::vector<std::string>{"quick step"});
    RunSeconds(0.1, 0.01);
    EXPECT_EQ(heard, (std::vector<std::string>{"quick step", "quick", "chained"}));
    // Ends at 0.6 second. Step 20 falls at 0.4, before the 0.5 of "slow", so the step call comes
    // first although it was made second.
    RunSeconds(0.35, 0.01);
    EXPECT_EQ(heard,
              (std::vector<std::string>{"quick step", "quick", "chained", "slow step", "slow"}));
}

// The same for routines: a wait begun later that ends sooner, in scaled and in real time, and
// a shorter wait begun by a routine as it resumes, each resume when their time comes.
TEST_F(TimeAndRoutinesTest, ARoutineStartedLaterButDueSoonerResumesFirst) {
    std::vector<std::string> heard;
    auto waiting = [&](std::string name, float seconds, bool real) -> engine::Routine {
        if (real) {
            co_await engine::RealSeconds{seconds};
        } else {
            co_await engine::Seconds{seconds};
        }
        heard.push_back(name);
    };
    auto twice = [&]() -> engine::Routine {
        co_await engine::Seconds{0.15f};
        heard.push_back("twice1");
        // Begun at about 0.25 second and due at about 0.3, this wait has to be placed ahead of
        // "slow" and "slow real", which have been waiting since the start.
        co_await engine::Seconds{0.05f};
        heard.push_back("twice2");
    };
    host->StartCoroutine(waiting("slow", 0.5f, false));
    host->StartCoroutine(waiting("slow real", 0.6f, true));
    RunSeconds(0.1, 0.01);
    host->StartCoroutine(waiting("quick", 0.1f, false));
    host->StartCoroutine(waiting("quick real", 0.15f, true));
    host->StartCoroutine(twice());
    // Ends at 0.22 second: "quick" was due at 0.2, while "quick real" and the first wait of
    // "twice" are due at 0.25.
    RunSeconds(0.12, 0.01);
    EXPECT_EQ(heard, (std::vector<std::string>{"quick"}));
    RunSeconds(0.2, 0.01);
    // "quick real" and "twice1" fall due at the same time, and the one started first comes first.
    EXPECT_EQ(heard, (std::vector<std::string>{"quick", "quick real", "twice1", "twice2"}));
    RunSeconds(0.3, 0.01);
    EXPECT_EQ(heard, (std::vector<std::string>{"quick", "quick real", "twice1", "twice2", "slow",
                                               "slow real"}));
}

// A routine that ends, stops a later one and starts another while the routines of a frame run:
// the others of the frame still run in starting order, the stopped one does not, and the new
// one waits for the next frame.
TEST_F(TimeAndRoutinesTest, ARoutineThatEndsStopsAndStartsOthersLeavesTheFrameInOrder) {
    std::vector<std::string> heard;
    // Declared ahead of the routines that capture it and filled in once "third" is started. The
    // first routine reads it only on the next frame, when it holds the real handle.
    engine::CoroutineHandle third;
    auto waiter = [&](std::string name) -> engine::Routine {
        for (;;) {
            co_await engine::NextFrame{};
            heard.push_back(name);
        }
    };
    auto first = [&]() -> engine::Routine {
        co_await engine::NextFrame{};
        heard.push_back("first");
        host->StopCoroutine(third);
        // The new routine runs to its first wait right here, in the middle of the frame's pass,
        // and still must not be resumed by that same pass.
        host->StartCoroutine(waiter("late"));
    };
    host->StartCoroutine(first());
    host->StartCoroutine(waiter("second"));
    third = host->StartCoroutine(waiter("third"));
    host->StartCoroutine(waiter("fourth"));
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "fourth"}));
    Frame();
    // "late" comes last: it takes its place behind the routines started before it and does not
    // inherit that of the one that ended.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"first", "second", "fourth", "second", "fourth", "late"}));
}

// A routine started from inside another runs up to its first wait at once; each then waits on
// its own, and both go on on the next frame in starting order.
TEST_F(TimeAndRoutinesTest, ARoutineStartedFromAnotherWaitsOnItsOwnAndTheOtherGoesOn) {
    std::vector<std::string> heard;
    auto inner = [&]() -> engine::Routine {
        heard.push_back("inner starts");
        co_await engine::NextFrame{};
        heard.push_back("inner goes on");
    };
    auto outer = [&]() -> engine::Routine {
        heard.push_back("outer starts");
        host->StartCoroutine(inner());
        heard.push_back("outer after starting");
        // A different kind of wait from the inner routine's, yet both end on the next frame and
        // have to share one order.
        co_await engine::Seconds{0.0f};
        heard.push_back("outer goes on");
    };
    host->StartCoroutine(outer());
    EXPECT_EQ(heard,
              (std::vector<std::string>{"outer starts", "inner starts", "outer after starting"}));
    Frame();
    // The inner routine reached its wait first, but the outer one goes on first: the order is that
    // in which the routines were started, not that in which they began to wait.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"outer starts", "inner starts", "outer after starting",
                                        "outer goes on", "inner goes on"}));
    EXPECT_FALSE(Logged("Exception", engine::LogLevel::Error));
    EXPECT_EQ(engine::World::Instance().scheduler().RunningCount(), 0u);
}

// Deactivating an object from inside one of its routines stops that routine at its next wait
// and the object's other routines, started before it or after; another object's go on.
TEST_F(TimeAndRoutinesTest, AnObjectDeactivatedByItsOwnRoutineStopsAllOfItsRoutines) {
    Host* other = GameObject::Create("Other")->AddComponent<Host>();
    std::vector<std::string> heard;
    auto ticker = [&](std::string name) -> engine::Routine {
        for (;;) {
            co_await engine::NextFrame{};
            heard.push_back(name);
        }
    };
    auto hider = [&]() -> engine::Routine {
        co_await engine::NextFrame{};
        heard.push_back("hiding");
        // The routine is still running while its object is hidden, so it cannot be torn down on
        // the spot; it goes on to its next wait and is not resumed from there.
        host->gameObject().SetActive(false);
        co_await engine::NextFrame{};
        heard.push_back("hider goes on");
    };
    other->StartCoroutine(ticker("other"));
    host->StartCoroutine(ticker("host before"));
    host->StartCoroutine(hider());
    // Started after the hider, so it would have had its turn later in the same frame; its missing
    // entry shows that the stop works at once.
    host->StartCoroutine(ticker("host after"));
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"other", "host before", "hiding"}));
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"other", "host before", "hiding", "other"}));
    // Only the ticker of the other object is left.
    EXPECT_EQ(engine::World::Instance().scheduler().RunningCount(), 1u);
}

TEST_F(TimeAndRoutinesTest, StoppingARoutineFromInsideItselfIsSafe) {
    int steps = 0;
    engine::CoroutineHandle handle;
    auto routine7 = [&]() -> engine::Routine {
        for (;;) {
            ++steps;
            // The count is 1 during StartCoroutine, before the handle has been assigned. At 2 a
            // frame has passed and the handle names this routine.
            if (steps == 2) {
                host->StopCoroutine(handle);
            }
            // The stopped routine still gets as far as this wait and stays there, which keeps the
            // count at 2 for the rest of the run.
            co_await engine::NextFrame{};
        }
    };
    handle = host->StartCoroutine(routine7());
    RunSeconds(0.1);
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(engine::World::Instance().scheduler().IsRunning(handle));
}

// The scheduler reuses what it kept for an ended routine: nothing of a routine that was
// stopped while it ran carries over to the next one started.
TEST_F(TimeAndRoutinesTest, ARoutineStartedAfterOneStoppedWhileItRanRunsToItsEnd) {
    engine::CoroutineHandle first;
    auto stopsItself = [&]() -> engine::Routine {
        co_await engine::NextFrame{};
        host->StopCoroutine(first);
        co_await engine::NextFrame{};
    };
    int frames = 0;
    auto countsThree = [&]() -> engine::Routine {
        for (; frames < 3; ++frames) {
            co_await engine::NextFrame{};
        }
    };
    first = host->StartCoroutine(stopsItself());
    Frame();
    // The first routine has to be over here; otherwise there would be nothing for the next one to
    // reuse.
    ASSERT_FALSE(engine::World::Instance().scheduler().IsRunning(first));
    host->StartCoroutine(countsThree());
    // The count goes from 0 to 3 in three frames and the routine ends in the third. A stop left
    // over from the first routine would end it at a wait and keep the count below 3.
    Frame();
    Frame();
    Frame();
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(engine::World::Instance().scheduler().RunningCount(), 0u);
}

TEST_F(TimeAndRoutinesTest, AnExceptionInARoutineIsLoggedWithItsObject) {
    auto routine8 = []() -> engine::Routine {
        // The wait puts the throw into a frame, where the scheduler resumes the routine, and not
        // into the StartCoroutine call.
        co_await engine::NextFrame{};
        throw std::runtime_error("routine failed");
    };
    host->StartCoroutine(routine8());
    Frame();
    Frame();
    EXPECT_TRUE(Logged("routine failed", engine::LogLevel::Error));
    EXPECT_EQ(LogEntries().back().context, "Host");
    // A routine that throws is ended and no longer counted.
    EXPECT_EQ(engine::World::Instance().scheduler().RunningCount(), 0u);
}

TEST_F(TimeAndRoutinesTest, DelayedCallsRepeatAndCancelByName) {
    int ticks = 0;
    // The first delay and the interval are both 0.1 second, so 0.35 second holds the ticks at 0.1,
    // 0.2 and 0.3.
    host->InvokeRepeating([&] { ++ticks; }, 0.1f, 0.1f, "tick");
    RunSeconds(0.35, 0.01);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(host->IsInvoking("tick"));
    host->CancelInvoke("tick");
    RunSeconds(0.3, 0.01);
    EXPECT_EQ(ticks, 3);
    // Asked without a name, it covers every call of the component, so nothing at all is left
    // waiting.
    EXPECT_FALSE(host->IsInvoking());
}

// Calls due on the same frame run in the order they were made, one cancelled by an earlier one
// of them does not run, and those left waiting, a repeating one among them, keep their order.
TEST_F(TimeAndRoutinesTest, CallsDueTogetherRunInTheOrderMadeAndTheOthersKeepTheirs) {
    std::vector<std::string> heard;
    // The returned function holds its own copy of the name, since the parameter is gone by the
    // time the call runs.
    auto note = [&](std::string name) { return [&heard, name] { heard.push_back(name); }; };
    host->Invoke(
        [&] {
            heard.push_back("a");
            // "c" is due in this same frame but was made later, so it can still be cancelled.
            host->CancelInvoke("c");
        },
        0.05f);
    host->InvokeRepeating(note("r"), 0.05f, 0.05f, "r");
    host->Invoke(note("b"), 0.17f);
    host->Invoke(note("c"), 0.05f, "c");
    host->Invoke(note("d"), 0.17f);
    host->Invoke(note("e"), 0.05f);
    RunSeconds(0.06, 0.01);
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "r", "e"}));
    RunSeconds(0.12, 0.01);
    // In the second stretch "r" runs at 0.10 and 0.15, then "b" and "d" at 0.17 in the order they
    // were made, although calls around them were removed or put back in between.
    EXPECT_EQ(heard, (std::vector<std::string>{"a", "r", "e", "r", "r", "b", "d"}));
    EXPECT_TRUE(host->IsInvoking("r"));
}

TEST_F(TimeAndRoutinesTest, DestroyingTheOwnerEndsItsRoutinesAndCalls) {
    bool resumed = false, invoked = false;
    auto routine9 = [&]() -> engine::Routine {
        co_await engine::Seconds{0.2f};
        resumed = true;
    };
    host->StartCoroutine(routine9());
    host->Invoke([&] { invoked = true; }, 0.2f);
    // The destroy is carried out at the end of the first frame, long before the 0.2 second is up.
    // The host pointer must not be used from then on.
    engine::Destroy(&host->gameObject());
    RunSeconds(0.5);
    EXPECT_FALSE(resumed);
    EXPECT_FALSE(invoked);
    EXPECT_EQ(engine::World::Instance().scheduler().RunningCount(), 0u);
}

TEST_F(TimeAndRoutinesTest, ARoutineCannotStartOnAnInactiveObject) {
    host->gameObject().SetActive(false);
    auto handle = host->StartCoroutine([]() -> engine::Routine { co_return; }());
    // The handle comes back empty and a warning is logged; nothing is thrown, so a caller who
    // needs the routine has to check the handle.
    EXPECT_FALSE(handle);
    EXPECT_TRUE(Logged("inactive", engine::LogLevel::Warning));
}

// Starts one routine when it wakes, and notes the frame it starts on and the frame it goes on.
class WaitsOnWaking : public engine::Component {
  public:
    // Static because AddComponent takes no arguments and runs OnEnable before it returns, so a
    // member of the new component could not be set in time.
    static inline std::function<engine::Routine(WaitsOnWaking&)> wait;
    void OnEnable() override {
        // Noted before the routine starts, since the routine runs to its first wait inside the
        // next call.
        startedOn = Time::frameCount();
        StartCoroutine(wait(*this));
    }
    uint64_t startedOn = 0;
    // Zero stands for "not resumed yet", which works because the frame count is already 1 during
    // the first frame.
    uint64_t resumedOn = 0;
};

// The name becomes part of the test's name, where the test library wants letters, digits or
// underscores and no duplicates.
struct WaitCase {
    const char* name;
    std::function<engine::Routine(WaitsOnWaking&)> wait;
};

// The fixture it derives from is already a test class, so only the parameter interface is added,
// not the library's combined base, which would bring in the test class a second time.
class WaitDuringALoadTest : public TimeAndRoutinesTest,
                            public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitDuringALoadTest, ResumesOnALaterFrame) {
    // Has to be set before the scene is loaded, because the waiter calls it as soon as it is
    // enabled.
    WaitsOnWaking::wait = GetParam().wait;
    engine::SceneManager::Get().AddToBuildList("Waiting", [](engine::Scene&) {
        GameObject::Create("Waiter")->AddComponent<WaitsOnWaking>();
    });
    Frame();
    engine::SceneManager::LoadScene("Waiting");
    // The scene is loaded within this frame and the waiter starts its wait there. A wait that is
    // already over must still not be resumed by what is left of the frame.
    Frame();
    auto* waiter = engine::FindObjectOfType<WaitsOnWaking>();
    ASSERT_NE(waiter, nullptr);
    EXPECT_EQ(waiter->resumedOn, 0u) << "resumed in the frame of the load";
    Frame();
    EXPECT_GT(waiter->resumedOn, waiter->startedOn);
}

// One generic routine for every kind of wait. The wait is passed by value and so lives in the
// routine's frame, and since the lambda captures nothing it need not outlive the call.
constexpr auto NoteAfter = [](WaitsOnWaking& waiter, auto wait) -> engine::Routine {
    co_await wait;
    waiter.resumedOn = Time::frameCount();
};

INSTANTIATE_TEST_SUITE_P(
    Waits, WaitDuringALoadTest,
    ::testing::Values(
        WaitCase{"NextFrame", [](WaitsOnWaking& w) { return NoteAfter(w, engine::NextFrame{}); }},
        WaitCase{"ZeroSeconds",
                 [](WaitsOnWaking& w) { return NoteAfter(w, engine::Seconds{0.0f}); }},
        WaitCase{"ZeroRealSeconds",
                 [](WaitsOnWaking& w) { return NoteAfter(w, engine::RealSeconds{0.0f}); }},
        WaitCase{"AConditionAlreadyTrue",
                 [](WaitsOnWaking& w) { return NoteAfter(w, engine::Until{[] { return true; }}); }},
        WaitCase{"ADelayedCallOfZeroSeconds",
                 [](WaitsOnWaking& w) -> engine::Routine {
                     // This case tests a delayed call instead of an awaited wait: the routine
                     // itself ends at once and the call does the noting. The captured reference
                     // leads to the component, not to the routine's frame.
                     w.Invoke([&w] { w.resumedOn = Time::frameCount(); }, 0.0f);
                     // Makes the lambda a coroutine, which it has to be to return a Routine
                     // without awaiting anything.
                     co_return;
                 }}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts its fixed steps; on the first one it starts a routine that waits for a fixed step.
class StepWaiter : public engine::Component {
  public:
    void FixedUpdate() override {
        ++steps;
        // One routine is enough: a new one in every step would overwrite the noted count again and
        // again.
        if (steps == 1) {
            StartCoroutine(WaitOneStep());
        }
    }
    // A member coroutine works on its component after the wait, so it relies on being ended
    // together with that component.
    engine::Routine WaitOneStep() {
        co_await engine::FixedStep{};
        // By the time it is resumed the FixedUpdate of that step has run, so the count already
        // includes the step.
        stepsWhenResumed = steps;
    }
    int steps = 0;
    int stepsWhenResumed = 0;
};

TEST_F(TimeAndRoutinesTest, AFixedStepAwaitedInsideFixedUpdateResumesAfterTheNextStep) {
    auto* waiter = GameObject::Create("Stepper")->AddComponent<StepWaiter>();
    Frame(0.02);
    ASSERT_EQ(waiter->steps, 1);
    EXPECT_EQ(waiter->stepsWhenResumed, 0) << "resumed after the step it was started in";
    Frame(0.02);
    // Started in step 1 and resumed after step 2. A value of 1 would mean that the step under way
    // had been taken for the one waited for.
    EXPECT_EQ(waiter->stepsWhenResumed, 2);
}

}  // namespace
