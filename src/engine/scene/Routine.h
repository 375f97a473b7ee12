#pragma once

#include <array>
#include <coroutine>
#include <exception>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"

namespace vosk {

class RunningRoutine;

/// The return type of a coroutine that a component runs (`Component::StartRoutine`) or another routine awaits.
/// It takes its arguments by value, and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct ReturnToCaller {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame frame) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        RunningRoutine* running = nullptr;
        std::coroutine_handle<> caller;
        std::exception_ptr error;
    };

    Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
    ~Routine();

    bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(Frame caller);
    void await_resume() const;

private:
    friend class RunningRoutine;
    explicit Routine(Frame frame) : _frame(frame) {}

    Frame _frame;
};

/// What a component tells when something that a routine's condition reads may have changed: a routine that waits with
/// `UntilFixedStep(condition, {&signal})` and found its condition false sleeps until the signal is told. A signal that
/// goes away wakes its sleepers as it goes, and from then on their waits test at every step, as nothing tells them any
/// more: a component removed before it ever started says nothing else.
class WakeSignal : public Referable {
public:
    WakeSignal() = default;
    ~WakeSignal() override { Tell(); }

    /// The sleeping routines test their conditions again at the next fixed step, or later in the fixed step that runs
    /// when they come after the routine that told.
    void Tell() {
        if (!_sleepers.empty()) WakeAll();
    }

private:
    friend class RunningRoutine;
    void WakeAll();
    std::vector<Ref<RunningRoutine>> _sleepers;
};

/// What a routine waits for; made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Kind { kFrame, kEndOfFrame, kFixedStep, kGameTime, kRealTime, kCondition, kFixedStepCondition };
    static constexpr size_t kMaxSignals = 2;

    explicit Wait(Kind kind, double deadline = 0, std::function<bool()> condition = {});

    bool await_ready() const;
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    friend class RunningRoutine;
    friend Wait UntilFixedStep(std::function<bool()> condition, std::initializer_list<WakeSignal*> signals);
    Kind _kind;
    double _deadline;
    std::function<bool()> _condition;
    /// The signals that tell of every change of what the condition reads; none for a condition tested at every step.
    std::array<Ref<WakeSignal>, kMaxSignals> _signals{};
    size_t _signalCount = 0;
};

Wait NextFrame();
Wait EndOfFrame();
Wait NextFixedStep();
/// Game time. Like `RealSeconds`, it waits at least until the next frame.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
/// Tests the condition at once, then once a frame.
Wait Until(std::function<bool()> condition);
/// Tests the condition at each fixed step from the next one on, and ends at the first that finds it true: a loop that
/// waits for the next fixed step until the condition holds, without waking its routine at the steps in between.
Wait UntilFixedStep(std::function<bool()> condition);
/// The same for a condition that only what the signals tell of can change (null ones are left out, two at most): a
/// step that finds it false puts the routine to sleep until one of them is told, so that a crowd's routines that wait
/// on cost no step anything. It ends at the same step as the other.
Wait UntilFixedStep(std::function<bool()> condition, std::initializer_list<WakeSignal*> signals);

/// Tests true while its routine runs.
class RoutineHandle {
public:
    RoutineHandle() = default;

    explicit operator bool() const { return static_cast<bool>(_routine); }
    /// Harmless when the routine has ended. From inside the routine, it takes effect at the next wait.
    void Stop();
    /// For `co_await`.
    Wait Ended() const;

private:
    friend class Component;
    Ref<RunningRoutine> _routine;
};

}  // namespace vosk
