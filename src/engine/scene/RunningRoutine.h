#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/scene/Routine.h"

namespace vosk {

class Component;
class RunningRoutine;

/// The suspended routines, kept by what they wait for, so that a pass reads only the routines that it may resume:
/// those that wait for its kind of pass, and in a frame those whose time has come. Internal to the scene code.
class WaitingRoutines {
public:
    struct Entry {
        uint64_t order;
        RunningRoutine* routine;
        bool operator<(const Entry& other) const { return order < other.order; }
    };
    struct Timed {
        double deadline;
        uint64_t order;
        RunningRoutine* routine;
    };
    /// Where a suspended routine waits: one list a pass (next frame and conditions in the frame's), or a clock.
    enum Place : uint8_t { kFixedStepList, kFrameList, kEndOfFrameList, kGameClock, kRealClock, kNowhere };

    /// The deadline counts only on a clock.
    void Add(RunningRoutine& routine, Place place, double deadline = 0);
    /// Takes out the entries of these routines before they are freed; they must be sorted by address.
    void Forget(const std::vector<RunningRoutine*>& routines);
    /// Moves the live entries whose deadline is at most `limit` from the clock to `due`.
    void TakeDue(Place clock, double limit);

    /// Each list by start order; `arrived` holds the entries added since its pass last ran, in any order.
    std::vector<Entry> lists[3];
    std::vector<Entry> arrived[3];
    /// Heaps with the earliest deadline on top.
    std::vector<Timed> clocks[2];
    /// The start order of freed routines whose entries are still on a clock.
    std::unordered_set<uint64_t> buried;
    /// Reused by the passes.
    std::vector<Entry> scan;
    std::vector<Entry> due;
    /// While a fixed-step pass runs: the index in `scan` of the next routine that it visits.
    std::optional<size_t> fixedStepAt;
};

/// A started routine and what it waits for. Internal to the scene code.
class RunningRoutine : public Referable {
    friend class WaitingRoutines;

public:
    enum class Pass { kFixedStep, kFrame, kEndOfFrame };

    RunningRoutine(Component& owner, Routine routine, std::string_view name);
    /// Makes one that the stage owns.
    static RunningRoutine& Add(Component& owner, Routine routine, std::string_view name);

    const std::string& Name() const { return _name; }
    void Suspend(std::coroutine_handle<> frame, Wait wait);
    void Resume();
    /// The frames stay until the end of the engine's frame, since the routine may be the one that is running.
    void Stop();

    /// Resumes the routines whose wait is over, in the order in which they were started.
    static void RunPass(Pass pass);
    /// Frees the stopped routines and their frames.
    static void FreeStopped();

private:
    friend class WakeSignal;

    bool IsDue(Pass pass) const;
    /// Whether a visit at this step tests the condition of a wait that sleeps when it is false.
    bool TestsSleepingWait(Pass pass) const;
    /// Leaves the lists until one of the wait's signals is told; false, and it tests at every step from then on, once
    /// one of them has gone.
    bool Sleep();
    void Wake();
    /// Resumes it if it is due, and says whether it still waits where it was.
    bool Visit(Pass pass);
    /// The reference pass: asks every routine whether it is due.
    static void ScanAll(Pass pass);

    // What a pass reads of a routine that waits on comes first, so that it takes few cache lines: a crowd's routines
    // are visited at every step.
    int64_t _suspendedInPass = 0;
    int64_t _suspendedInFrame = 0;
    uint64_t _order;
    WaitingRoutines::Place _place = WaitingRoutines::kNowhere;
    /// Out of the lists, waiting for a signal of its wait.
    bool _isAsleep = false;
    Wait _wait{Wait::Kind::kFrame};
    std::coroutine_handle<> _innermost;
    Component& _owner;
    Routine _routine;
    std::string _name;
    /// Its place among the stage's routines.
    size_t _slot = 0;
};

}  // namespace vosk
