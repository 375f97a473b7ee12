#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vosk {

/// Whether it is an http or https address with no blank or control character.
bool IsWebAddress(std::string_view address);
/// Whether it is an http address of this machine.
bool IsLoopbackAddress(std::string_view address);

/// What the game asks of the system that it runs on.
class Application {
public:
    enum class Request { kNone, kRestart, kQuit };

    /// Both take effect after this frame. A restart begins a new run from the start-up scene; quitting wins over it.
    static void Quit();
    static void Restart();
    static Request Requested();

    /// Opens the system browser. Anything but a web address is refused.
    static bool OpenUrl(std::string_view address);
    /// Replaces the system browser for this run.
    static void SetBrowser(std::function<void(const std::string&)> browser);

    /// Without a window the clipboard is this run's own.
    static std::string GetClipboard();
    static void SetClipboard(const std::string& text);
};

}  // namespace vosk
