#include "platform/Application.h"

#include <SDL.h>

#include "platform/Log.h"
#include "platform/RunState.h"
#include "platform/Window.h"

namespace vosk {
namespace {

struct State {
    Application::Request request = Application::Request::kNone;
    std::function<void(const std::string&)> browser;
    std::string clipboard;
};

RunState<State> g_state;

/// What follows "http://" or "https://"; empty for another scheme.
std::string_view AfterWebScheme(std::string_view address) {
    for (std::string_view scheme : {"http://", "https://"})
        if (address.size() > scheme.size() && SDL_strncasecmp(address.data(), scheme.data(), scheme.size()) == 0)
            return address.substr(scheme.size());
    return {};
}

}  // namespace

bool IsWebAddress(std::string_view address) {
    return !AfterWebScheme(address).empty() &&
           std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7F; });
}

bool IsLoopbackAddress(std::string_view address) {
    const std::string_view rest = AfterWebScheme(address);
    const std::string_view host = rest.substr(0, rest.find_first_of(":/"));
    return host == "127.0.0.1" || host == "localhost";
}

void Application::Quit() { g_state->request = Request::kQuit; }

void Application::Restart() { g_state->request = std::max(g_state->request, Request::kRestart); }

Application::Request Application::Requested() { return g_state->request; }

bool Application::OpenUrl(std::string_view address) {
    if (!IsWebAddress(address)) {
        Debug::LogWarning("Refused to open something that is not a web address");
        return false;
    }
    if (g_state->browser) {
        g_state->browser(std::string(address));
    } else if (SDL_OpenURL(std::string(address).c_str()) != 0) {
        Debug::LogError("Cannot open the browser: {}", SDL_GetError());
        return false;
    }
    return true;
}

void Application::SetBrowser(std::function<void(const std::string&)> browser) { g_state->browser = std::move(browser); }

std::string Application::GetClipboard() {
    if (!Window::Current()) return g_state->clipboard;
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Application::SetClipboard(const std::string& text) {
    g_state->clipboard = text;
    if (Window::Current()) SDL_SetClipboardText(text.c_str());
}

}  // namespace vosk
