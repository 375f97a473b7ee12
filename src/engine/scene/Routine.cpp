/*
 * Runs coroutines as the components' routines and decides when each goes on. Awaiting a wait hands
 * the frame to `Suspend`, which files the routine by what it waits for; `RunPass` later gathers
 * the entries of its pass, visits them in start order and resumes those that are due. A resumed
 * routine files itself again or ends in `Stop`, which leaves its memory in place until
 * `FreeStopped`. The queues hold plain pointers, so `Forget` must clear them before a routine is
 * freed, and `FreeStopped` must not run inside a pass. With `scanAllRoutines` set, nothing is
 * filed and `ScanAll` asks every routine.
 */
#include "engine/scene/Routine.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "engine/scene/Component.h"
#include "engine/scene/Guard.h"
#include "engine/scene/RunningRoutine.h"
#include "engine/scene/Stage.h"

namespace vosk {

// A finished routine passes control straight to the one that awaited it. The outermost has no
// caller, and the no-op handle returns to whoever called `resume`.
std::coroutine_handle<> Routine::ReturnToCaller::await_suspend(Frame frame) noexcept {
    const std::coroutine_handle<> caller = frame.promise().caller;
    return caller ? caller : std::noop_coroutine();
}

Routine::~Routine() {
    if (_frame) _frame.destroy();
}

// The awaited routine has not begun yet: it learns its caller and the running routine here, before
// the returned handle starts it, since a wait inside it reaches `Suspend` through `running`.
std::coroutine_handle<> Routine::await_suspend(Frame caller) {
    _frame.promise().caller = caller;
    _frame.promise().running = caller.promise().running;
    return _frame;
}

// Rethrows in the awaiting routine, so an error climbs one `co_await` at a time;
// `RunningRoutine::Resume` does the same for the outermost.
void Routine::await_resume() const {
    if (_frame.promise().error) std::rethrow_exception(_frame.promise().error);
}

Wait::Wait(Kind kind, double deadline, std::function<bool()> condition)
    : _kind(kind), _deadline(deadline), _condition(std::move(condition)) {}

// Only `Until` can go on without suspending. A fixed-step condition is left untested here, as its
// first test belongs to a later step.
bool Wait::await_ready() const { return _kind == Kind::kCondition && _condition(); }

void Wait::await_suspend(Routine::Frame frame) { frame.promise().running->Suspend(frame, std::move(*this)); }

Wait NextFrame() { return Wait(Wait::Kind::kFrame); }
Wait EndOfFrame() { return Wait(Wait::Kind::kEndOfFrame); }
Wait NextFixedStep() { return Wait(Wait::Kind::kFixedStep); }
// The deadline counts from this call, not from the `co_await`: made at 10 s, `Seconds(2)` is due
// at 12 s however late it is awaited.
Wait Seconds(double seconds) { return Wait(Wait::Kind::kGameTime, Time::Now() + seconds); }
Wait RealSeconds(double seconds) { return Wait(Wait::Kind::kRealTime, Time::RealNow() + seconds); }
Wait Until(std::function<bool()> condition) { return Wait(Wait::Kind::kCondition, 0, std::move(condition)); }
Wait UntilFixedStep(std::function<bool()> condition) {
    return Wait(Wait::Kind::kFixedStepCondition, 0, std::move(condition));
}

Wait UntilFixedStep(std::function<bool()> condition, std::initializer_list<WakeSignal*> signals) {
    Wait wait(Wait::Kind::kFixedStepCondition, 0, std::move(condition));
    size_t count = 0;
    for (WakeSignal* signal : signals) {
        // Null signals take no slot. If all are null the count stays 0, and the condition is
        // tested at every step.
        if (!signal) continue;
        if (count == Wait::kMaxSignals) throw std::invalid_argument("a wait takes two signals at most");
        wait._signals[count++] = signal;
    }
    wait._signalCount = count;
    return wait;
}

void WakeSignal::WakeAll() {
    // Waking puts no routine to sleep, so the list is handed back emptied: a walker that wakes and sleeps again at
    // every turn of its path then takes no memory for it.
    std::vector<Ref<RunningRoutine>> sleepers = std::exchange(_sleepers, {});
    for (const Ref<RunningRoutine>& sleeper : sleepers) {
        // A sleeper that has stopped gives null here, and `Wake` passes over one that another
        // signal woke before.
        if (RunningRoutine* routine = sleeper.Get()) routine->Wake();
    }
    sleepers.clear();
    if (_sleepers.empty()) _sleepers.swap(sleepers);
}

void RoutineHandle::Stop() {
    if (_routine) _routine->Stop();
}

Wait RoutineHandle::Ended() const {
    // The lambda copies the reference, so the wait outlives the handle. For an empty handle or an
    // ended routine the condition is true at once, and nothing suspends.
    return Until([routine = _routine] { return !routine; });
}

namespace {

// The standard heap functions put the greatest element on top; the reversed comparison makes that
// the earliest deadline.
bool Later(const WaitingRoutines::Timed& a, const WaitingRoutines::Timed& b) { return a.deadline > b.deadline; }

}  // namespace

void WaitingRoutines::Add(RunningRoutine& routine, Place place, double deadline) {
    routine._place = place;
    if (place < kGameClock) {
        // New entries go to `arrived` and not to `lists`, so that a routine may suspend while a
        // pass is filling the sorted list.
        arrived[place].push_back({routine._order, &routine});
        return;
    }
    std::vector<Timed>& heap = clocks[place - kGameClock];
    heap.push_back({deadline, routine._order, &routine});
    std::push_heap(heap.begin(), heap.end(), Later);
}

void WaitingRoutines::Forget(const std::vector<RunningRoutine*>& routines) {
    bool places[kNowhere] = {};
    for (const RunningRoutine* routine : routines) {
        // A routine that sleeps, or that stopped during its own visit, has no entry to take out.
        if (routine->_place == kNowhere) continue;
        places[routine->_place] = true;
        // A clock drops the entry when it comes due, which spares a search through the heap.
        if (routine->_place >= kGameClock) buried.insert(routine->_order);
    }
    // Long waits that are stopped over and over would fill the clocks, so once half their entries are dead they go.
    if (buried.size() > 64 && buried.size() * 2 > clocks[0].size() + clocks[1].size()) {
        // With 65 buried among 129 entries, 130 exceeds 129 and both clocks are swept; among 130
        // they would stay. Erasing breaks the heap order, so each heap is built anew.
        for (std::vector<Timed>& heap : clocks) {
            std::erase_if(heap, [&](const Timed& entry) { return buried.contains(entry.order); });
            std::make_heap(heap.begin(), heap.end(), Later);
        }
        buried.clear();
    }
    const auto gone = [&](const Entry& entry) {
        return std::binary_search(routines.begin(), routines.end(), entry.routine);
    };
    for (int place = kFixedStepList; place <= kEndOfFrameList; ++place) {
        if (!places[place]) continue;
        std::erase_if(lists[place], gone);
        std::erase_if(arrived[place], gone);
    }
}

void WaitingRoutines::TakeDue(Place clock, double limit) {
    std::vector<Timed>& heap = clocks[clock - kGameClock];
    while (!heap.empty() && heap.front().deadline <= limit) {
        std::pop_heap(heap.begin(), heap.end(), Later);
        const Timed entry = heap.back();
        heap.pop_back();
        // A buried entry's routine may be freed already, so it is known by its start order alone
        // and its pointer is never followed.
        if (buried.empty() || buried.erase(entry.order) == 0) due.push_back({entry.order, entry.routine});
    }
}

RunningRoutine::RunningRoutine(Component& owner, Routine routine, std::string_view name)
    : _order(Stage::Get().startedRoutines++), _owner(owner), _routine(std::move(routine)), _name(name) {
    // The first `Resume` enters the outermost frame; from then on `Suspend` sets the frame that
    // waits, which may be a nested one.
    _innermost = _routine._frame;
    _routine._frame.promise().running = this;
    _owner._routines.push_back(this);
}

RunningRoutine& RunningRoutine::Add(Component& owner, Routine routine, std::string_view name) {
    auto& routines = Stage::Get().routines;
    RunningRoutine& running = *routines.emplace_back(std::make_unique<RunningRoutine>(owner, std::move(routine), name));
    // `FreeStopped` finds the routine by this index without a search, so whatever moves an element
    // of `routines` must update it.
    running._slot = routines.size() - 1;
    return running;
}

void RunningRoutine::Suspend(std::coroutine_handle<> frame, Wait wait) {
    Stage& stage = Stage::Get();
    _innermost = frame;
    _wait = std::move(wait);
    _suspendedInFrame = Time::FrameCount();
    // The pass number keeps the routine from being due again in the pass that it suspends in.
    _suspendedInPass = stage.routinePass;
    _isAsleep = false;
    // One that was stopped from inside still reaches its next wait, but is not filed and so never
    // resumes.
    if (IsDestroyed() || stage.scanAllRoutines) return;
    switch (_wait._kind) {
        case Wait::Kind::kFixedStep:
        case Wait::Kind::kFixedStepCondition:
            return stage.waitingRoutines.Add(*this, WaitingRoutines::kFixedStepList);
        case Wait::Kind::kEndOfFrame:
            return stage.waitingRoutines.Add(*this, WaitingRoutines::kEndOfFrameList);
        case Wait::Kind::kGameTime:
            return stage.waitingRoutines.Add(*this, WaitingRoutines::kGameClock, _wait._deadline);
        case Wait::Kind::kRealTime:
            return stage.waitingRoutines.Add(*this, WaitingRoutines::kRealClock, _wait._deadline);
        default:
            return stage.waitingRoutines.Add(*this, WaitingRoutines::kFrameList);
    }
}

void RunningRoutine::Resume() {
    _innermost.resume();
    // Not done means that it has suspended at another wait. Once done, it is stopped first, so
    // that handles to it test false before its error is rethrown under the guard.
    if (!_routine._frame.done()) return;
    Stop();
    Guarded(_owner.ClassName(), [&] { _routine.await_resume(); });
}

void RunningRoutine::Stop() {
    // Stopping twice must not queue it twice, or `FreeStopped` would empty its slot a second time.
    if (IsDestroyed()) return;
    EmptyReferences();
    std::erase(_owner._routines, this);
    Stage::Get().stoppedRoutines.push_back(this);
}

bool RunningRoutine::IsDue(Pass pass) const {
    if (IsDestroyed() || _suspendedInPass == Stage::Get().routinePass) return false;
    if (_wait._kind == Wait::Kind::kFixedStep) return pass == Pass::kFixedStep;
    if (_wait._kind == Wait::Kind::kFixedStepCondition) return pass == Pass::kFixedStep && _wait._condition();
    if (_wait._kind == Wait::Kind::kEndOfFrame) return pass == Pass::kEndOfFrame;
    // Timed waits and conditions need a later frame. `Seconds(0)` awaited in a fixed step is
    // already past its deadline in the same frame's pass, yet goes back on the clock until the
    // next.
    if (pass != Pass::kFrame || _suspendedInFrame == Time::FrameCount()) return false;
    switch (_wait._kind) {
        case Wait::Kind::kGameTime:
            // The tolerance must match the limit that `RunPass` gives to `TakeDue`, or entries
            // would leave the clock only to be put back.
            return Time::Now() + Stage::kTimeTolerance >= _wait._deadline;
        case Wait::Kind::kRealTime:
            return Time::RealNow() + Stage::kTimeTolerance >= _wait._deadline;
        case Wait::Kind::kCondition:
            return _wait._condition();
        default:
            return true;
    }
}

// One that suspended in this very pass is excluded: `IsDue` turns it down without testing the
// condition, so that answer is no reason to sleep.
bool RunningRoutine::TestsSleepingWait(Pass pass) const {
    return pass == Pass::kFixedStep && _wait._kind == Wait::Kind::kFixedStepCondition && _wait._signalCount > 0 &&
           _suspendedInPass != Stage::Get().routinePass;
}

bool RunningRoutine::Sleep() {
    const auto signals = std::span(_wait._signals).first(_wait._signalCount);
    // With a signal gone, a change could pass untold. Setting the count to 0 makes the wait test
    // at every step instead.
    if (!std::ranges::all_of(signals, [](const Ref<WakeSignal>& signal) { return bool(signal); })) {
        _wait._signalCount = 0;
        return false;
    }
    _isAsleep = true;
    for (const Ref<WakeSignal>& signal : signals) {
        std::vector<Ref<RunningRoutine>>& sleepers = signal->_sleepers;
        // One that woke through another signal and fell asleep again is still listed.
        if (std::ranges::find(sleepers, this, &Ref<RunningRoutine>::Get) == sleepers.end()) sleepers.emplace_back(this);
    }
    return true;
}

void RunningRoutine::Wake() {
    if (!_isAsleep || IsDestroyed()) return;
    _isAsleep = false;
    WaitingRoutines& waiting = Stage::Get().waitingRoutines;
    if (waiting.fixedStepAt) {
        // A routine that the running pass has not reached yet would have found its condition true in it.
        std::vector<WaitingRoutines::Entry>& scan = waiting.scan;
        // The entry before `next` is the routine being visited. With orders 3, 7 and 9 in the scan
        // and 7 running, `next` is at index 2: a woken 8 goes in there and runs in this step,
        // while a woken 5 is behind and waits for the next.
        const auto next = scan.begin() + static_cast<std::ptrdiff_t>(*waiting.fixedStepAt);
        const bool isBehind = next != scan.begin() && std::prev(next)->order > _order;
        if (!isBehind) {
            _place = WaitingRoutines::kFixedStepList;
            // This may move the scan's storage; `RunPass` reads it by index and holds no reference
            // to an entry during a visit.
            scan.insert(std::lower_bound(next, scan.end(), WaitingRoutines::Entry{_order, this}), {_order, this});
            return;
        }
    }
    waiting.Add(*this, WaitingRoutines::kFixedStepList);
}

bool RunningRoutine::Visit(Pass pass) {
    // The pass has taken the entry out, so the place is cleared until the outcome is known:
    // `Suspend` sets a new one on resuming, and a routine that waits on gets the old one back.
    const WaitingRoutines::Place place = std::exchange(_place, WaitingRoutines::kNowhere);
    try {
        const bool mightSleep = TestsSleepingWait(pass);
        if (!IsDue(pass)) {
            // The condition itself may stop the routine.
            if (IsDestroyed()) return false;
            if (mightSleep && Sleep()) return false;
            _place = place;
            return true;
        }
        if (!IsDestroyed()) Resume();
    } catch (const std::exception& error) {
        // A throw in the routine's body is kept in its promise; one from the wait's condition
        // arrives here and ends the routine.
        Stop();
        LogException(_owner.ClassName(), error);
    }
    return false;
}

void RunningRoutine::RunPass(Pass pass) {
    Stage& stage = Stage::Get();
    if (stage.scanAllRoutines) return ScanAll(pass);
    ++stage.routinePass;
    WaitingRoutines& waiting = stage.waitingRoutines;
    // The values of `Pass` and the first three of `Place` must stay in the same order, as one
    // indexes the other's lists.
    const size_t list = static_cast<size_t>(pass);
    std::vector<WaitingRoutines::Entry>& kept = waiting.lists[list];
    std::vector<WaitingRoutines::Entry>& arrived = waiting.arrived[list];
    std::vector<WaitingRoutines::Entry>& scan = waiting.scan;
    std::vector<WaitingRoutines::Entry>& due = waiting.due;

    // Routines that suspend during the pass arrive in the list for the next one.
    if (!std::is_sorted(arrived.begin(), arrived.end())) std::sort(arrived.begin(), arrived.end());
    scan.resize(kept.size() + arrived.size());
    std::merge(kept.begin(), kept.end(), arrived.begin(), arrived.end(), scan.begin());
    // Emptied now and refilled during the visits, which go in start order, so the list stays
    // sorted without another sort.
    kept.clear();
    arrived.clear();
    due.clear();
    if (pass == Pass::kFrame) {
        waiting.TakeDue(WaitingRoutines::kGameClock, Time::Now() + Stage::kTimeTolerance);
        waiting.TakeDue(WaitingRoutines::kRealClock, Time::RealNow() + Stage::kTimeTolerance);
        std::sort(due.begin(), due.end());
    }

    // Both lists in start order, merged: the order of a scan over every routine.
    size_t i = 0, j = 0;
    while (i < scan.size() || j < due.size()) {
        // With 2 and 6 in the scan and 4 due, the visits go 2, 4, 6, whatever the deadlines are.
        const bool fromList = j == due.size() || (i < scan.size() && scan[i].order < due[j].order);
        RunningRoutine& routine = *(fromList ? scan[i++] : due[j++]).routine;
        // `i` is already past the routine visited, as `Wake` expects. It is reset after the visit,
        // so that a signal told outside one files its sleepers for the next step.
        if (pass == Pass::kFixedStep) waiting.fixedStepAt = i;
        const bool waitsOn = routine.Visit(pass);
        waiting.fixedStepAt.reset();
        if (!waitsOn) continue;
        if (fromList) {
            kept.push_back({routine._order, &routine});
        } else {
            // A timed routine that was not due after all returns to its clock with the same
            // deadline; the clocks are not read again in this pass.
            waiting.Add(routine, routine._place, routine._wait._deadline);
        }
    }
    scan.clear();
    due.clear();
}

void RunningRoutine::ScanAll(Pass pass) {
    Stage& stage = Stage::Get();
    ++stage.routinePass;
    // Those that start during the pass wait for the next one.
    std::vector<RunningRoutine*> all;
    // The pointers are copied because a resumed routine may start others and so grow `routines`.
    // They stay valid, as stopping frees nothing.
    for (const auto& routine : stage.routines) all.push_back(routine.get());
    std::sort(all.begin(), all.end(), [](auto* a, auto* b) { return a->_order < b->_order; });
    for (RunningRoutine* routine : all) {
        try {
            // The condition itself may stop the routine.
            if (routine->IsDue(pass) && !routine->IsDestroyed()) routine->Resume();
        } catch (const std::exception& error) {
            routine->Stop();
            LogException(routine->_owner.ClassName(), error);
        }
    }
}

void RunningRoutine::FreeStopped() {
    Stage& stage = Stage::Get();
    if (stage.stoppedRoutines.empty()) return;
    // Routines that the destructors below stop go into the emptied list and wait for the next
    // call.
    std::vector<RunningRoutine*> stopped = std::exchange(stage.stoppedRoutines, {});
    // Sorted by address first, for the binary search in `Forget`.
    std::sort(stopped.begin(), stopped.end());
    stage.waitingRoutines.Forget(stopped);
    // Freed in the order they were started. Freeing a routine's frame runs destructors, which may start routines or
    // stop more.
    std::sort(stopped.begin(), stopped.end(), [](auto* a, auto* b) { return a->_order < b->_order; });
    std::vector<std::unique_ptr<RunningRoutine>> ended;
    ended.reserve(stopped.size());
    auto& routines = stage.routines;
    for (const RunningRoutine* routine : stopped) {
        const size_t slot = routine->_slot;
        ended.push_back(std::move(routines[slot]));
        // The last routine fills the gap: of five, freeing slot 1 moves the one in slot 4 there
        // and changes its index to match. This scrambles `routines`, which is why `ScanAll` sorts.
        if (slot + 1 != routines.size()) {
            routines[slot] = std::move(routines.back());
            routines[slot]->_slot = slot;
        }
        routines.pop_back();
    }
    // The frames go only now, when `routines` and its slots agree again and destructors may change
    // them.
    ended.clear();
}

}  // namespace vosk
