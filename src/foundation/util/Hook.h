#pragma once

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

namespace vosk {

template <class Signature>
class Hook;

/// A call that a lower part of the game makes into a feature that it must not name. The feature declares the answer
/// from its registration's set-up; until then a call does nothing and answers the type's default value.
template <class R, class... Args>
class Hook<R(Args...)> {
public:
    using Answer = R (*)(Args...);

    void Declare(Answer answer) { _answer = answer; }

    R operator()(Args... args) const {
        if (_answer) return _answer(std::forward<Args>(args)...);
        if constexpr (!std::is_void_v<R>) return R{};
    }

private:
    Answer _answer = nullptr;
};

/// The steps that several features take at one event, run in the order they were declared. Declaring a step again,
/// as every engine start does, changes nothing.
template <class... Args>
class Hooks {
public:
    using Step = void (*)(Args...);

    void Declare(Step step) {
        if (std::ranges::find(_steps, step) == _steps.end()) _steps.push_back(step);
    }

    void operator()(Args... args) const {
        for (const Step step : _steps) step(args...);
    }

private:
    std::vector<Step> _steps;
};

}  // namespace vosk
