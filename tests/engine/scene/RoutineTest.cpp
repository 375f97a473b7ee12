/*
 * Checks in which frame or fixed step each kind of wait resumes a routine, how routines end, and
 * that the engine's waiting lists resume them just as a plain scan over all of them would. The
 * routines write frame numbers and counters through pointers into the test that starts them, so
 * they have to be stopped, or the engine destroyed, before those variables go. StartRoutine runs a
 * routine up to its first wait at once; the rest happens as frames are run. Many tests compare a
 * wait under test with a simple polling loop or with a run that has scanAllRoutines set.
 */
#include <memory>
#include <random>

#include "engine/scene/Stage.h"
#include "tests/support/EngineTest.h"

namespace vosk::test {
namespace {

class Worker : public Component {
    VOSK_COMPONENT(Worker, Component)
};

void Worker::Declare(ClassInfo&) {}

// The first count comes inside StartRoutine, before any frame. The function is taken by value, so
// it lives as long as the routine does, while `steps` has to be kept alive by the caller.
Routine Count(int* steps, std::function<void()> eachStep = {}) {
    while (true) {
        ++*steps;
        if (eachStep) eachStep();
        co_await NextFrame();
    }
}

// Callers start `frame` at a value that shows whether the wait has ended, mostly -1.
Routine Await(Wait wait, int64_t* frame) {
    co_await wait;
    *frame = Time::FrameCount();
}

Routine FailAfterAFrame() {
    co_await NextFrame();
    throw std::runtime_error("boom");
}

// An exception from the inner routine comes out of the co_await, so the count goes up only when
// the inner one ends normally.
Routine Nest(Routine inner, int* steps) {
    co_await inner;
    ++*steps;
}

class Routines : public EngineTest {
protected:
    void SetUp() override {
        StartEngine<Worker>();
        _worker = SceneObject::Create("worker").Add<Worker>();
    }

    Ref<Worker> _worker;
    int _steps = 0;
};

// A frame takes 0.02 seconds of real time and, at half scale, 0.01 of game time. A fixed step of
// 0.02 thus comes in frame 2, 0.1 seconds of game time end in frame 10 and of real time in frame
// 5. A condition that already holds does not wait at all and gives 0, and the wait for another
// routine's end is over in the same frame as that routine.
TEST_F(Routines, EachWaitEndsInItsFrame) {
    Time::SetScale(0.5f);
    int64_t next = -1, end = -1, fixed = -1, game = -1, real = -1, ready = -1, until = -1, ended = -1;
    _worker->StartRoutine(Await(NextFrame(), &next));
    _worker->StartRoutine(Await(EndOfFrame(), &end));
    _worker->StartRoutine(Await(NextFixedStep(), &fixed));
    _worker->StartRoutine(Await(Seconds(0.1f), &game));
    const RoutineHandle handle = _worker->StartRoutine(Await(RealSeconds(0.1f), &real));
    _worker->StartRoutine(Await(handle.Ended(), &ended));
    _worker->StartRoutine(Await(Until([] { return true; }), &ready));
    _worker->StartRoutine(Await(Until([] { return Time::FrameCount() >= 7; }), &until));
    RunFrames(20);
    EXPECT_EQ((std::vector{next, end, fixed, game, real, ended, ready, until}),
              (std::vector<int64_t>{1, 1, 2, 10, 5, 5, 0, 7}));
}

// Counts 1 at its start and then one more at each fixed step, so the number of steps passed is one
// less than the count.
Routine CountFixedSteps(int* steps) {
    while (true) {
        ++*steps;
        co_await NextFixedStep();
    }
}

/// Wakes at every fixed step until `condition` holds, three times over, and notes the frame and step of each end.
Routine PollFixedSteps(std::function<bool()> condition, const int* steps, std::vector<std::pair<int64_t, int>>* ends) {
    for (int i = 0; i < 3; ++i) {
        // Waits before it tests, so a condition that holds at the start is not noticed until the
        // next step, as with the wait it is compared to.
        do co_await NextFixedStep();
        while (!condition());
        ends->emplace_back(Time::FrameCount(), *steps);
    }
}

Routine AwaitFixedSteps(std::function<bool()> condition, const int* steps, std::vector<std::pair<int64_t, int>>* ends,
                        int* wakes) {
    for (int i = 0; i < 3; ++i) {
        co_await UntilFixedStep(condition);
        ++*wakes;
        ends->emplace_back(Time::FrameCount(), *steps);
    }
}

TEST_F(Routines, AFixedStepConditionEndsAtTheStepOfAPollingLoopWithoutWakingBefore) {
    for (const bool scanAll : {false, true}) {
        Stage::Get().scanAllRoutines = scanAll;
        int steps = 0, wakes = 0, tests = 0;
        std::vector<std::pair<int64_t, int>> polled, awaited;
        // It holds at once, which a fixed-step wait tests only from the next step on.
        const auto everyThird = [&] { return steps % 3 == 1; };
        const auto counted = [&] { return ++tests, everyThird(); };
        // Started first, so that it has counted the step by the time the routines after it read
        // the count in the same step.
        _worker->StartRoutine(CountFixedSteps(&steps), "steps");
        _worker->StartRoutine(PollFixedSteps(everyThird, &steps, &polled));
        _worker->StartRoutine(AwaitFixedSteps(counted, &steps, &awaited, &wakes));
        // From no fixed step in a frame to three.
        for (int frame = 0; frame < 40; ++frame) {
            Clock::Advance(0.005 * (frame * 7 % 13));
            _engine->RunFrame();
        }
        EXPECT_EQ(polled.size(), 3u);
        EXPECT_EQ(awaited, polled) << "scanning all: " << scanAll;
        EXPECT_EQ(wakes, 3);
        // The count is 1 at the start, and the waits end at 4, 7 and 10. That is three tests for
        // each of the three waits.
        EXPECT_EQ(tests, 9) << "one test a fixed step";
        // The routines point to variables of this pass of the loop, so they have to be gone before
        // it ends.
        _worker->StopAllRoutines();
    }
}

/// A value that routines wait on, with the signal that tells of its changes.
struct Watched {
    int value = 0;
    WakeSignal signal;
    // The value is written before the signal tells, so that a test made on waking finds the new
    // one. The signal tells even if the value stays the same.
    void Set(int to) {
        value = to;
        signal.Tell();
    }
};

Routine ChangeAtFixedSteps(Watched* watched, std::mt19937* random) {
    while (true) {
        co_await NextFixedStep();
        if ((*random)() % 3 == 0) watched->Set(static_cast<int>((*random)() % 3));
    }
}

/// Notes the frame and step at which `watched` is 1 at a fixed step, by waking at each one.
Routine PollForOne(const Watched* watched, const int* steps, std::vector<std::pair<int64_t, int>>* ends) {
    while (true) {
        do co_await NextFixedStep();
        while (watched->value != 1);
        ends->emplace_back(Time::FrameCount(), *steps);
    }
}

Routine SleepUntilOne(Watched* watched, const int* steps, std::vector<std::pair<int64_t, int>>* ends, int* tests) {
    while (true) {
        // Each round builds a new wait, which has to test at the next step without being told: the
        // value may still be 1 from before, and the polling loop notes such steps as well. The
        // null signal is simply passed over.
        Wait wait = UntilFixedStep([=] { return ++*tests, watched->value == 1; }, {&watched->signal, nullptr});
        co_await wait;
        ends->emplace_back(Time::FrameCount(), *steps);
    }
}

// Changes come from routines before and after the waiting ones within a fixed step, and from outside the steps.
TEST_F(Routines, AConditionThatSleepsUntilItsSignalEndsAtTheStepsOfAPollingLoop) {
    for (const bool scanAll : {false, true}) {
        Stage::Get().scanAllRoutines = scanAll;
        Watched watched;
        std::mt19937 random(7);
        int steps = 0, tests = 0;
        std::vector<std::pair<int64_t, int>> polled, slept;
        _worker->StartRoutine(CountFixedSteps(&steps), "steps");
        // The same routine is started on both sides of the waiting ones, so that a change may come
        // just before or just after their turn in a step.
        _worker->StartRoutine(ChangeAtFixedSteps(&watched, &random));
        _worker->StartRoutine(PollForOne(&watched, &steps, &polled));
        _worker->StartRoutine(SleepUntilOne(&watched, &steps, &slept, &tests));
        _worker->StartRoutine(ChangeAtFixedSteps(&watched, &random));
        for (int frame = 0; frame < 300; ++frame) {
            if (random() % 5 == 0) watched.Set(static_cast<int>(random() % 3));
            Clock::Advance(0.005 * (frame * 7 % 13));
            _engine->RunFrame();
        }
        EXPECT_GT(polled.size(), 50u);
        EXPECT_EQ(slept, polled) << "scanning all: " << scanAll;
        if (scanAll) {
            EXPECT_EQ(tests, steps - 1) << "the reference tests at every step";
        } else {
            // Each of the two changing routines lets a step pass with a chance of 2/3, so in about
            // 4/9 of the steps neither of them tells the signal.
            EXPECT_LT(tests, steps * 3 / 4) << "asleep while nothing changes";
        }
        _worker->StopAllRoutines();
    }
}

TEST_F(Routines, AWaitTakesTwoSignalsAtMost) {
    WakeSignal a, b, c;
    // The error comes as the wait is built, before any routine awaits it. Null entries do not
    // count towards the limit, as the next line shows.
    EXPECT_THROW((void)UntilFixedStep([] { return true; }, {&a, &b, &c}), std::invalid_argument);
    EXPECT_NO_THROW((void)UntilFixedStep([] { return true; }, {&a, nullptr, &b}));
}

// A signal may go without telling, as one of a component removed before it ever started does: its sleepers wake as it
// goes, whether asleep then or woken by another signal, and end where a wait that tests at every step ends.
TEST_F(Routines, AWaitWhoseSignalGoesTestsAtEveryStepFromThen) {
    for (const bool toldBefore : {false, true}) {
        bool ready = false;
        int64_t slept = -1, polled = -1;
        auto going = std::make_unique<WakeSignal>();
        WakeSignal staying;
        _worker->StartRoutine(Await(UntilFixedStep([&] { return ready; }, {going.get(), &staying}), &slept));
        _worker->StartRoutine(Await(UntilFixedStep([&] { return ready; }), &polled));
        RunFrames(3);
        // Wakes the sleeper through its other signal just before the first one goes, with no step
        // in between.
        if (toldBefore) staying.Tell();
        going.reset();
        // Gives the sleeper steps at which its condition fails, after which it must not go back to
        // sleep for good.
        RunFrames(3);
        ASSERT_EQ(slept, -1);
        // No signal tells of this change, so only a test at each step can notice it.
        ready = true;
        RunFrames(3);
        EXPECT_GT(polled, 0);
        EXPECT_EQ(slept, polled) << "told before it went: " << toldBefore;
        _worker->StopAllRoutines();
    }
}

// The count is 1 at the start and 2 in the first frame, where the routine ends itself from within
// its own step. It then still runs on to its wait, but nothing resumes it.
TEST_F(Routines, ARoutineMayEndItselfInAnyWay) {
    const std::function<void()> endings[] = {
        [&] { _worker->StopRoutine("count"); },
        [&] { _worker->StopAllRoutines(); },
        [&] { _worker->SetActive(false), _worker->SetActive(true); },
        [&] { _worker->Object().DestroyNow(); },
    };
    for (const auto& end : endings) {
        _steps = 0;
        const auto endAtSecondStep = [&] { _steps == 2 ? end() : void(); };
        const RoutineHandle handle = _worker->StartRoutine(Count(&_steps, endAtSecondStep), "count");
        RunFrames(5);
        EXPECT_EQ(_steps, 2);
        EXPECT_FALSE(handle);
    }
}

// One count at the start and two in the frames while disabled make 3. The start on the inactive
// object runs nothing and yields an empty handle, and showing the object again brings nothing
// back.
TEST_F(Routines, TheyOutliveDisablingButNeverStartOnAnInactiveObject) {
    RoutineHandle handle = _worker->StartRoutine(Count(&_steps));
    _worker->SetEnabled(false);
    RunFrames(2);
    handle.Stop();
    _worker->SetActive(false);
    EXPECT_FALSE(_worker->StartRoutine(Count(&_steps)));
    _worker->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(_steps, 3);
}

// The first inner routine ends after two frames of 0.02 seconds, and its caller goes on in the
// same frame. The second throws in the first frame, which ends its caller too and is reported
// once, under the class of the component.
TEST_F(Routines, AnInnerRoutineReturnsToItsCallerOrEndsItByThrowing) {
    int64_t frame = 0;
    _worker->StartRoutine(Nest(Await(Seconds(0.04), &frame), &_steps));
    _worker->StartRoutine(Nest(FailAfterAFrame(), &_steps));
    RunFrames(2);
    EXPECT_EQ(_steps, 1);
    EXPECT_EQ(TakeErrors("Worker: boom"), 1);
}

/// Routines that wait at random, stop each other and start more; each records its steps in the order they run.
struct Crowd {
    // One generator serves all the routines, so a single one resumed out of turn changes the draws
    // of those after it, and the recorded steps drift apart.
    std::mt19937 random;
    std::vector<Ref<Worker>> workers;
    std::vector<RoutineHandle> handles;
    std::vector<std::string> steps;
    int started = 0;

    unsigned Roll(unsigned sides) { return random() % sides; }
};

void StartWanderer(Crowd* crowd);

Wait AnyWait(Crowd* crowd) {
    switch (crowd->Roll(8)) {
        case 0:
            return NextFrame();
        case 1:
            return EndOfFrame();
        case 2:
            return NextFixedStep();
        case 3:
            return Seconds(0.01 * crowd->Roll(12));
        case 4:
            return RealSeconds(0.01 * crowd->Roll(12));
        case 5:
            // The condition draws a number at each test, so the two ways of running have to agree
            // on how often and in what order conditions are tested, not just on when they end.
            return Until([crowd] { return crowd->Roll(3) == 0; });
        case 6:
            return UntilFixedStep([crowd] { return crowd->Roll(3) == 0; });
        default:
            // Handles are never taken off the list, so this may wait for a routine that has long
            // ended, or for the one that is asking.
            return crowd->handles.empty() ? NextFrame() : crowd->handles[crowd->Roll(crowd->handles.size())].Ended();
    }
}

// Notes its frame, id and step before it draws anything. Then, out of 100, 5 draws stop some
// routine, 2 stop by name, 8 start another and the rest go straight to the wait.
Routine Wander(Crowd* crowd, int id) {
    for (int step = 0; step < 30; ++step) {
        crowd->steps.push_back(std::to_string(Time::FrameCount()) + " " + std::to_string(id) + " " +
                               std::to_string(step));
        const unsigned roll = crowd->Roll(100);
        if (roll < 5) {
            crowd->handles[crowd->Roll(crowd->handles.size())].Stop();
        } else if (roll < 7) {
            crowd->workers[crowd->Roll(crowd->workers.size())]->StopRoutine(crowd->Roll(2) ? "even" : "odd");
        } else if (roll < 15) {
            StartWanderer(crowd);
        }
        co_await AnyWait(crowd);
    }
}

void StartWanderer(Crowd* crowd) {
    Worker& worker = *crowd->workers[crowd->Roll(crowd->workers.size())];
    // The number is used up even if the routine does not start because its object is inactive, so
    // ids may have gaps in the record.
    const int id = crowd->started++;
    if (RoutineHandle handle = worker.StartRoutine(Wander(crowd, id), id % 2 ? "odd" : "even")) {
        crowd->handles.push_back(handle);
    }
}

class RoutineOrder : public EngineTest {
protected:
    std::vector<std::string> Run(unsigned seed, bool scanAll) {
        _engine.reset();
        StartEngine<Worker>();
        Stage::Get().scanAllRoutines = scanAll;
        Crowd crowd{std::mt19937(seed)};
        for (int i = 0; i < 6; ++i) crowd.workers.push_back(SceneObject::Create("worker").Add<Worker>());
        for (int i = 0; i < 40; ++i) StartWanderer(&crowd);
        // A generator apart from the crowd's, so that what is done from outside is the same in
        // both runs even if the routines draw differently.
        std::mt19937 driver(seed + 1);
        for (int frame = 0; frame < 250; ++frame) {
            if (driver() % 8 == 0) {
                SceneObject& object = crowd.workers[driver() % crowd.workers.size()]->Object();
                // Hiding an object ends the routines on it, and starts on it fail until it is
                // shown again.
                object.SetActive(!object.IsActive());
            }
            if (driver() % 2 == 0) StartWanderer(&crowd);
            // From no fixed step in a frame to three.
            Clock::Advance(0.005 * (driver() % 13));
            _engine->RunFrame();
        }
        // The routines hold pointers to the crowd, so the engine and all its routines go before
        // the crowd does.
        _engine.reset();
        return crowd.steps;
    }
};

TEST_F(RoutineOrder, TheWaitingListsResumeRoutinesInTheOrderOfAScanOverAll) {
    for (const unsigned seed : {1u, 2u, 3u, 4u}) {
        const std::vector<std::string> scanned = Run(seed, true);
        const std::vector<std::string> listed = Run(seed, false);
        // Keeps the comparison from passing on two short records in which little has happened.
        ASSERT_GT(scanned.size(), 2000u);
        EXPECT_EQ(listed, scanned) << "seed " << seed;
    }
}

// With 50 frames a second, the waits of 1, 2 and 3 seconds end in frames 50, 100 and 150, amid
// 2000 long ones that are started and stopped at once.
TEST_F(RoutineOrder, LongWaitsThatAreStoppedLeaveTheClocksWhileTheOthersStillWake) {
    StartEngine<Worker>();
    Worker& worker = SceneObject::Create("worker").Add<Worker>();
    int64_t woke[3] = {-1, -1, -1}, never = -1;
    worker.StartRoutine(Await(Seconds(1), &woke[0]));
    worker.StartRoutine(Await(RealSeconds(2), &woke[1]));
    worker.StartRoutine(Await(Seconds(3), &woke[2]));
    const WaitingRoutines& waiting = Stage::Get().waitingRoutines;
    for (int frame = 0; frame < 200; ++frame) {
        for (int i = 0; i < 10; ++i) worker.StartRoutine(Await(Seconds(1000), &never)).Stop();
        RunFrames();
        // Stopped waits may stay in the clocks for a while, but not pile up: without clearing, ten
        // a frame would pass this bound after 20 frames.
        ASSERT_LT(waiting.clocks[0].size() + waiting.clocks[1].size(), 200u);
    }
    EXPECT_EQ((std::vector<int64_t>(woke, woke + 3)), (std::vector<int64_t>{50, 100, 150}));
    EXPECT_EQ(never, -1);
}

}  // namespace
}  // namespace vosk::test
