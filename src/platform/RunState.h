#pragma once

#include <functional>
#include <optional>

namespace vosk {

/// Runs `action` once, when this run of the client ends. Later actions run first.
void AtShutdown(std::function<void()> action);

/// Ends the run: performs the `AtShutdown` actions, so that the process can start another client.
void ResetRunState();

/// Static state that lasts for one run of the client: made on first use and destroyed at shutdown.
/// Every mutable static of the client is a `RunState` or a `Ref`.
template <class T>
class RunState {
public:
    T& operator*() {
        if (!_value) [[unlikely]] {
            _value.emplace();
            AtShutdown([this] { _value.reset(); });
        }
        return _value->value;
    }
    T* operator->() { return &**this; }

private:
    struct Holder {
        T value{};
    };
    std::optional<Holder> _value;
};

}  // namespace vosk
