#pragma once

#include <exception>
#include <string_view>

namespace vosk {

void LogException(std::string_view where, const std::exception& error);

/// Runs a callback, routine step or handler so that an exception ends only it and is logged as an error.
template <class Action>
void Guarded(std::string_view where, Action&& action) {
    try {
        action();
    } catch (const std::exception& error) {
        LogException(where, error);
    }
}

}  // namespace vosk
