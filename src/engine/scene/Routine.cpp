#include "engine/scene/Routine.h"

#include "engine/scene/Component.h"
#include "engine/scene/Guard.h"
#include "engine/scene/RunningRoutine.h"
#include "engine/scene/Stage.h"

namespace vosk {

std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame frame) noexcept {
    const std::coroutine_handle<> caller = frame.promise().caller;
    return caller ? caller : std::noop_coroutine();
}

Routine::~Routine() {
    if (_frame) _frame.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    _frame.promise().caller = caller;
    _frame.promise().running = caller.promise().running;
    return _frame;
}

void Routine::await_resume() const {
    if (_frame.promise().error) std::rethrow_exception(_frame.promise().error);
}

Wait::Wait(Kind kind, double deadline, std::function<bool()> condition)
    : _kind(kind), _deadline(deadline), _condition(std::move(condition)) {}

bool Wait::await_ready() const { return _kind == Kind::kCondition && _condition(); }

void Wait::await_suspend(Routine::Frame frame) { frame.promise().running->Suspend(frame, std::move(*this)); }

Wait NextFrame() { return Wait(Wait::Kind::kFrame); }
Wait EndOfFrame() { return Wait(Wait::Kind::kEndOfFrame); }
Wait NextFixedStep() { return Wait(Wait::Kind::kFixedStep); }
Wait Seconds(double seconds) { return Wait(Wait::Kind::kGameTime, Time::Now() + seconds); }
Wait RealSeconds(double seconds) { return Wait(Wait::Kind::kRealTime, Time::RealNow() + seconds); }
Wait Until(std::function<bool()> condition) { return Wait(Wait::Kind::kCondition, 0, std::move(condition)); }

void RoutineHandle::Stop() {
    if (_routine) _routine->Stop();
}

Wait RoutineHandle::Ended() const {
    return Until([routine = _routine] { return !routine; });
}

RunningRoutine::RunningRoutine(Component& owner, Routine routine, std::string_view name)
    : _owner(owner), _routine(std::move(routine)), _name(name), _innermost(_routine._frame) {
    _routine._frame.promise().running = this;
    _owner._routines.push_back(this);
}

void RunningRoutine::Suspend(std::coroutine_handle<> frame, Wait wait) {
    _innermost = frame;
    _wait = std::move(wait);
    _suspendedInFrame = Time::FrameCount();
    _suspendedInPass = Stage::Get().routinePass;
}

void RunningRoutine::Resume() {
    _innermost.resume();
    if (!_routine._frame.done()) return;
    Stop();
    Guarded(_owner.ClassName(), [&] { _routine.await_resume(); });
}

void RunningRoutine::Stop() {
    if (IsDestroyed()) return;
    EmptyReferences();
    std::erase(_owner._routines, this);
}

bool RunningRoutine::IsDue(Pass pass) const {
    if (IsDestroyed() || _suspendedInPass == Stage::Get().routinePass) return false;
    if (_wait._kind == Wait::Kind::kFixedStep) return pass == Pass::kFixedStep;
    if (_wait._kind == Wait::Kind::kEndOfFrame) return pass == Pass::kEndOfFrame;
    if (pass != Pass::kFrame || _suspendedInFrame == Time::FrameCount()) return false;
    switch (_wait._kind) {
        case Wait::Kind::kGameTime:
            return Time::Now() + Stage::kTimeTolerance >= _wait._deadline;
        case Wait::Kind::kRealTime:
            return Time::RealNow() + Stage::kTimeTolerance >= _wait._deadline;
        case Wait::Kind::kCondition:
            return _wait._condition();
        default:
            return true;
    }
}

void RunningRoutine::RunPass(Pass pass) {
    Stage& stage = Stage::Get();
    ++stage.routinePass;
    for (size_t i = 0; i < stage.routines.size(); ++i) {
        RunningRoutine& routine = *stage.routines[i];
        try {
            // The condition itself may stop the routine.
            if (routine.IsDue(pass) && !routine.IsDestroyed()) routine.Resume();
        } catch (const std::exception& error) {
            routine.Stop();
            LogException(routine._owner.ClassName(), error);
        }
    }
}

}  // namespace vosk
