#pragma once

#include <fmt/core.h>

#include <cstdio>

namespace vosk::sandbox {

/// One line on standard output for each landmark of a game: a player entering the world, a monster killed. Off unless
/// `vosk-sandbox --events` turns it on, so that a script driving a real client can follow its progress. The lines
/// carry no packet contents.
class Events {
public:
    static void Enable(bool on) { _on = on; }

    template <class... Args>
    static void Say(fmt::format_string<Args...> format, Args&&... args) {
        if (!_on) return;
        fmt::print("event {}\n", fmt::format(format, std::forward<Args>(args)...));
        std::fflush(stdout);
    }

private:
    static inline bool _on = false;
};

}  // namespace vosk::sandbox
