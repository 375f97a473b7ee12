/*
 * Opens the game's window through SDL with an OpenGL ES 3 context, and turns SDL's events into
 * calls on Input and Screen. PollEvents drains the queue: window events change the screen size or
 * the returned flags, and mouse, finger, key and text events go on to Input. SDL measures from the
 * upper left in points or fractions, while positions leave here in drawable pixels from the lower
 * left. The screen size lives outside the window, so Screen can answer without one, and Screen's
 * other calls check g_window first.
 */
#include "platform/Window.h"

#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include "platform/Input.h"
#include "platform/RunState.h"

namespace vosk {
namespace {

struct ScreenSize {
    int width = 1280, height = 720;
};

RunState<ScreenSize> g_screen;
// Not an owner. The constructor sets it as its last step and the destructor clears it first, so
// Screen's functions cannot reach a half-built or half-destroyed window.
Window* g_window = nullptr;

// Tries the name that the layout gives the key, then the name of its position, and takes the first
// that the table knows. Empty names are skipped, and a key found under neither name becomes None.
KeyCode FromSystemKey(SDL_Keysym key) {
#define VOSK_KEY_PAIR(name, number, systemName) {systemName, KeyCode::name},
    // Built on the first call and kept. The string_view keys make find compare the characters of
    // SDL's names, not their addresses.
    static const std::unordered_map<std::string_view, KeyCode> kKeys = {VOSK_KEYS(VOSK_KEY_PAIR)};
    // Under a non-Latin layout the key's position names it.
    for (const char* name : {SDL_GetKeyName(key.sym), SDL_GetScancodeName(key.scancode)})
        if (const auto found = kKeys.find(name); *name && found != kKeys.end()) return found->second;
    return KeyCode::None;
}

KeyCode FromMouseButton(int button) {
    // Indexed by SDL's button number, which counts from 1 and puts the middle button before the
    // right one: 2 gives Mouse2 and 3 gives Mouse1. Numbers past the end give None.
    constexpr KeyCode kButtons[] = {KeyCode::None,   KeyCode::Mouse0, KeyCode::Mouse2,
                                    KeyCode::Mouse1, KeyCode::Mouse3, KeyCode::Mouse4};
    return button < std::ssize(kButtons) ? kButtons[button] : KeyCode::None;
}

/// From fractions of the window, origin upper left.
glm::vec2 ToPixels(float x, float y) { return glm::vec2(x, 1 - y) * Screen::Size(); }

/// A graphics driver that is unloaded with its window loses the memory it meant to keep, and loads slowly again.
void KeepLoadedLibraries() {
    // The names are gathered first and opened after the walk, so that dlopen does not run inside
    // dl_iterate_phdr's callback.
    std::vector<std::string> names;
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* list) {
            static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
            // Zero lets the walk go on to the next library.
            return 0;
        },
        &names);
    for (const std::string& name : names) {
        // RTLD_NOLOAD gives a handle only for a library that is already in memory, and
        // RTLD_NODELETE marks it to stay there. The mark outlasts the handle, so dlclose just
        // gives back the extra reference.
        if (void* library = dlopen(name.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(library);
    }
}

}  // namespace

struct Window::Native {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    // The index is the touch number that Input sees. An empty entry is free for the next finger,
    // and the list never shrinks, so the numbers of fingers still down do not shift.
    std::vector<std::optional<SDL_FingerID>> fingers;  ///< the system's id for each of ours
    // The last position in pixels from the lower left. While the cursor is locked it is the
    // running sum of the movements.
    glm::vec2 mouse{0};
    // Kept between polls, so that a later focus gain can be told apart as a return from the
    // minimized state.
    bool minimized = false;

    // The context goes before the window it was made for, and both before the video subsystem. The
    // checks cover a constructor that threw before either was made.
    ~Native() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    void UpdateScreenSize() const {
        int width, height;
        SDL_GL_GetDrawableSize(window, &width, &height);
        Screen::SetSize(width, height);
    }

    // Drawable pixels for each window point, 2 when a 640x360 window has a 1280x720 surface. The
    // divisor is at least 1, and so is the Screen size, so the result is finite and above zero and
    // SetTextInput can divide by it.
    glm::vec2 PixelsPerPoint() const {
        int width, height;
        SDL_GetWindowSize(window, &width, &height);
        return Screen::Size() / glm::vec2(std::max(width, 1), std::max(height, 1));
    }

    // Scales points to pixels, then flips y. With 2 pixels to a point and a height of 720, the
    // point (100, 50) becomes (200, 100) and then (200, 620).
    glm::vec2 MouseAt(int x, int y) const {
        const glm::vec2 position = glm::vec2(x, y) * PixelsPerPoint();
        return {position.x, Screen::Size().y - position.y};
    }

    void OnMouseMotion(const SDL_MouseMotionEvent& motion) {
        // A locked cursor has no edges to stop at.
        mouse = SDL_GetRelativeMouseMode() ? mouse + glm::vec2(motion.xrel, -motion.yrel) : MouseAt(motion.x, motion.y);
        Input::PushTouchMove(0, mouse);
    }

    // The left button acts as touch 0, the others as keys. With a locked cursor the press keeps
    // the summed position, since the event's own coordinates do not follow it.
    void OnMouseButton(const SDL_MouseButtonEvent& button) {
        const bool down = button.state == SDL_PRESSED;
        if (button.button != SDL_BUTTON_LEFT) return Input::PushKey(FromMouseButton(button.button), down);
        if (!SDL_GetRelativeMouseMode()) mouse = MouseAt(button.x, button.y);
        (down ? Input::PushTouchDown : Input::PushTouchUp)(0, mouse);
    }

    void OnFinger(const SDL_TouchFingerEvent& finger) {
        // Touchpads report fingers too, but not as points on the screen, so only direct devices
        // such as touch screens count.
        if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        auto slot = std::ranges::find(fingers, std::optional(finger.fingerId));
        if (slot == fingers.end()) {
            // A move or release of a finger whose press was not seen here is dropped, so Input
            // gets no touch that never began.
            if (finger.type != SDL_FINGERDOWN) return;
            // The lowest free number is reused: if fingers 0 and 1 are down and 0 lifts, the next
            // finger becomes 0 while 1 keeps its number.
            slot = std::ranges::find(fingers, std::optional<SDL_FingerID>());
            if (slot == fingers.end()) slot = fingers.emplace(slot);
            *slot = finger.fingerId;
        }
        const auto id = static_cast<int>(slot - fingers.begin());
        const glm::vec2 position = ToPixels(finger.x, finger.y);
        if (finger.type == SDL_FINGERDOWN) return Input::PushTouchDown(id, position);
        if (finger.type == SDL_FINGERMOTION) return Input::PushTouchMove(id, position);
        Input::PushTouchUp(id, position);
        // Freed only after the release is pushed. The finger's number may go to another finger
        // from here on.
        slot->reset();
    }

    void OnWindowEvent(const SDL_WindowEvent& event, Events& events) {
        if (event.event == SDL_WINDOWEVENT_SIZE_CHANGED) UpdateScreenSize();
        if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::PushCancel();
        if (event.event == SDL_WINDOWEVENT_MINIMIZED) minimized = events.suspended = true;
        // The exchange clears the flag as it reads it, so one minimizing gives one resume, and a
        // focus gain without a minimizing before it reports nothing.
        if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED && std::exchange(minimized, false)) events.resumed = true;
    }

    void OnInputEvent(const SDL_Event& event) {
        switch (event.type) {
            case SDL_MOUSEMOTION:
                return OnMouseMotion(event.motion);
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                return OnMouseButton(event.button);
            case SDL_MOUSEWHEEL:
                return Input::PushWheel(event.wheel.preciseY);
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                return OnFinger(event.tfinger);
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                return Input::PushKey(FromSystemKey(event.key.keysym), event.type == SDL_KEYDOWN);
            case SDL_TEXTINPUT:
                return Input::PushText(event.text.text);
            case SDL_TEXTEDITING:
                return Input::PushComposition(event.edit.text);
        }
    }
};

// The order matters: SDL reads the hints when video starts, and the OpenGL attributes when the
// window and context are made. A failed step throws with SDL's message, and the already built
// Native then releases what exists.
Window::Window(Mode mode, const std::string& title) : _native(std::make_unique<Native>()) {
    const auto require = [](bool succeeded) {
        if (!succeeded) throw std::runtime_error(fmt::format("Cannot open a window: {}", SDL_GetError()));
    };
    if (mode == Mode::kOffscreen) {
        // The override priority beats a driver chosen through the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Otherwise SDL would also report each finger as a mouse, and one touch would reach Input
    // twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
    require(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0);
    // SDL falls back to this driver, and a game that nobody can see should say so.
    // An empty choice counts as none, for SDL as here.
    const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // Offscreen mode passes because its hint was set above. SDL_GetHint also reports a driver
    // named in the environment, so that counts as a choice too.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen") && (!chosen || !*chosen))
        throw std::runtime_error("Cannot open a window: there is no display");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // The Screen size is taken as points here. On a dense display the surface can have more
    // pixels, so UpdateScreenSize replaces it below.
    _native->window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, Screen::Width(),
                         Screen::Height(), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    require(_native->window);
    _native->context = SDL_GL_CreateContext(_native->window);
    require(_native->context);
    // Runs after the context is made, because the driver's libraries are loaded by then.
    KeepLoadedLibraries();
    SDL_GL_SetSwapInterval(1);
    // SDL can start text input along with video. It stays off until SetTextInput asks for it.
    SDL_StopTextInput();
    _native->UpdateScreenSize();
    g_window = this;
}

Window::~Window() { g_window = nullptr; }

Window* Window::Current() { return g_window; }

// Empties the whole queue. The flags add up over the events, so one result can hold both suspended
// and resumed.
Window::Events Window::PollEvents() {
    Events events;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) events.closed = true;
        if (event.type == SDL_WINDOWEVENT) _native->OnWindowEvent(event.window, events);
        _native->OnInputEvent(event);
    }
    return events;
}

void Window::Present() { SDL_GL_SwapWindow(_native->window); }

int Screen::Width() { return g_screen->width; }

int Screen::Height() { return g_screen->height; }

// A side is never below 1, so code that divides by the size needs no check for zero.
void Screen::SetSize(int width, int height) { *g_screen = {std::max(width, 1), std::max(height, 1)}; }

void Screen::KeepAwake() {
    if (g_window) SDL_DisableScreenSaver();
}

void Screen::SetTextInput(bool on, glm::vec2 caret) {
    if (!g_window) return;
    if (!on) {
        SDL_StopTextInput();
        return Input::PushComposition("");
    }
    // The way back from MouseAt: clamp to the surface, flip y, then turn pixels into points. With
    // 2 pixels to a point and a height of 720, (200, 620) gives (100, 50).
    const glm::vec2 inside = glm::clamp(caret, glm::vec2(0), Size());
    const glm::ivec2 point(glm::vec2(inside.x, Size().y - inside.y) / g_window->_native->PixelsPerPoint());
    SDL_Rect area{point.x, point.y, 1, 1};
    SDL_SetTextInputRect(&area);
    // Calls while typing is on just move the caret's rectangle and do not start the input again.
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void Screen::SetCursorLocked(bool locked) {
    // OnMouseMotion and OnMouseButton ask SDL for this mode at each event, so no copy of it is
    // kept here.
    if (g_window) SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
}

void Screen::SetCursorVisible(bool visible) {
    if (g_window) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace vosk
