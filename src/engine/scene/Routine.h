#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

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

/// What a routine waits for; made by the functions below.
class [[nodiscard]] Wait {
public:
    enum class Kind { kFrame, kEndOfFrame, kFixedStep, kGameTime, kRealTime, kCondition, kFixedStepCondition };

    explicit Wait(Kind kind, double deadline = 0, std::function<bool()> condition = {});

    bool await_ready() const;
    void await_suspend(Routine::Frame frame);
    void await_resume() const {}

private:
    friend class RunningRoutine;
    Kind _kind;
    double _deadline;
    std::function<bool()> _condition;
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
