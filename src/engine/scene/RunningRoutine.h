#pragma once

#include <string>

#include "engine/scene/Routine.h"

namespace vosk {

class Component;

/// A started routine and what it waits for. Internal to the scene code.
class RunningRoutine : public Referable {
public:
    enum class Pass { kFixedStep, kFrame, kEndOfFrame };

    RunningRoutine(Component& owner, Routine routine, std::string_view name);

    const std::string& Name() const { return _name; }
    void Suspend(std::coroutine_handle<> frame, Wait wait);
    void Resume();
    /// The frames stay until the end of the engine's frame, since the routine may be the one that is running.
    void Stop();

    /// Resumes the routines whose wait is over.
    static void RunPass(Pass pass);

private:
    bool IsDue(Pass pass) const;

    Component& _owner;
    Routine _routine;
    std::string _name;
    std::coroutine_handle<> _innermost;
    Wait _wait{Wait::Kind::kFrame};
    int64_t _suspendedInFrame = 0;
    int64_t _suspendedInPass = 0;
};

}  // namespace vosk
