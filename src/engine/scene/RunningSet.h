#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/scene/FetchAhead.h"
#include "engine/scene/Guard.h"

namespace vosk {

/// The components that a frame step visits. They join in `OnEnable` and leave in `OnDisable`, also during a visit.
template <class T>
class RunningSet {
public:
    void Add(T& member) { _members.push_back(&member); }
    void Remove(T& member) {
        const auto found = std::find(_members.rbegin(), _members.rend(), &member);
        if (found != _members.rend()) *found = nullptr;
    }

    /// The member whose step runs now leaves, without a search: for one that leaves as it steps, often, in a crowd.
    void RemoveStepping() { _members.at(_stepping) = nullptr; }

    /// Calls `step` of those that are members now, each guarded on its own.
    void Run(void (T::*step)()) {
        std::erase(_members, nullptr);
        for (size_t i = 0, count = _members.size(); i < count; ++i) {
            if (i + kFetchAhead < count) FetchAhead(_members[i + kFetchAhead]);
            if (T* member = _members[i]) {
                _stepping = i;
                Guarded(T::kClassName, [&] { (member->*step)(); });
            }
        }
        _stepping = SIZE_MAX;
    }

private:
    std::vector<T*> _members;
    size_t _stepping = SIZE_MAX;
};

}  // namespace vosk
