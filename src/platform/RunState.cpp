/*
 * Keeps the shutdown actions as a stack and runs them from the top until none is left.
 */
#include "platform/RunState.h"

#include <vector>

namespace vosk {
namespace {

std::vector<std::function<void()>>& Actions() {
    static std::vector<std::function<void()>> actions;
    return actions;
}

}  // namespace

void AtShutdown(std::function<void()> action) { Actions().push_back(std::move(action)); }

void ResetRunState() {
    while (!Actions().empty()) {
        // Taken off before it runs, as an action may itself add others and so reallocate the
        // vector.
        const auto action = std::move(Actions().back());
        Actions().pop_back();
        action();
    }
}

}  // namespace vosk
