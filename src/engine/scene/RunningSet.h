#pragma once

#include <algorithm>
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

    /// Calls `step` of those that are members now, each guarded on its own.
    void Run(void (T::*step)()) {
        std::erase(_members, nullptr);
        for (size_t i = 0, count = _members.size(); i < count; ++i) {
            if (i + kFetchAhead < count) FetchAhead(_members[i + kFetchAhead]);
            if (T* member = _members[i]) Guarded(T::kClassName, [&] { (member->*step)(); });
        }
    }

private:
    std::vector<T*> _members;
};

}  // namespace vosk
