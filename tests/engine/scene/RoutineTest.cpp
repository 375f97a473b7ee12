#include "tests/support/EngineTest.h"

namespace vosk::test {
namespace {

class Worker : public Component {
    VOSK_COMPONENT(Worker, Component)
};

void Worker::Declare(ClassInfo&) {}

Routine Count(int* steps, std::function<void()> eachStep = {}) {
    while (true) {
        ++*steps;
        if (eachStep) eachStep();
        co_await NextFrame();
    }
}

Routine Await(Wait wait, int64_t* frame) {
    co_await wait;
    *frame = Time::FrameCount();
}

Routine FailAfterAFrame() {
    co_await NextFrame();
    throw std::runtime_error("boom");
}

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

TEST_F(Routines, AnInnerRoutineReturnsToItsCallerOrEndsItByThrowing) {
    int64_t frame = 0;
    _worker->StartRoutine(Nest(Await(Seconds(0.04), &frame), &_steps));
    _worker->StartRoutine(Nest(FailAfterAFrame(), &_steps));
    RunFrames(2);
    EXPECT_EQ(_steps, 1);
    EXPECT_EQ(TakeErrors("Worker: boom"), 1);
}

}  // namespace
}  // namespace vosk::test
