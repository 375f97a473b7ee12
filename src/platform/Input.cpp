#include "platform/Input.h"

#include <bitset>

#include "platform/RunState.h"

namespace vosk {
namespace {

struct Event {
    enum class Kind { kTouchDown, kTouchMove, kTouchUp, kKeyDown, kKeyUp, kWheel, kText, kComposition, kCancel };

    Kind kind;
    int fingerId = 0;
    glm::vec2 position{0};
    KeyCode key = KeyCode::None;
    float notches = 0;
    std::string text;
};
using enum Event::Kind;

size_t Bit(KeyCode key) { return static_cast<size_t>(key); }

struct State {
    std::deque<Event> pending;
    std::vector<Touch> touches;
    glm::vec2 mousePosition{0}, mouseDelta{0};
    float wheel = 0;
    std::bitset<256> held, pressed, released;
    std::vector<Keystroke> keystrokes;
    std::string composition;

    Touch* Find(int fingerId) {
        const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
        return found == touches.end() ? nullptr : &*found;
    }

    void ForgetLastFrame() {
        std::erase_if(touches, [](const Touch& touch) { return touch.IsOver(); });
        for (Touch& touch : touches) touch = {touch.fingerId, touch.position, {}, TouchPhase::kStationary};
        mouseDelta = {};
        wheel = 0;
        pressed.reset();
        released.reset();
        keystrokes.clear();
    }

    /// A touch shows one phase a frame, so what follows its press or its release waits for the next.
    bool MustWait(const Event& event) {
        if (event.kind == kCancel)
            return std::ranges::find(touches, TouchPhase::kBegan, &Touch::phase) != touches.end();
        if (event.kind != kTouchDown && event.kind != kTouchMove && event.kind != kTouchUp) return false;
        const Touch* touch = Find(event.fingerId);
        return touch && (touch->phase == TouchPhase::kBegan || touch->IsOver());
    }

    void SetKey(KeyCode key, bool down) {
        if (key == KeyCode::None || held[Bit(key)] == down) return;
        held[Bit(key)] = down;
        (down ? pressed : released).set(Bit(key));
    }

    void ApplyTouch(const Event& event) {
        if (event.fingerId == 0) {
            mouseDelta += event.position - mousePosition;
            mousePosition = event.position;
            if (event.kind != kTouchMove) SetKey(KeyCode::Mouse0, event.kind == kTouchDown);
        }
        Touch* touch = Find(event.fingerId);
        if (!touch) {
            if (event.kind == kTouchDown) touches.push_back({event.fingerId, event.position});
            return;
        }
        if (event.position != touch->position) touch->phase = TouchPhase::kMoved;
        if (event.kind == kTouchUp) touch->phase = TouchPhase::kEnded;
        touch->delta += event.position - touch->position;
        touch->position = event.position;
    }

    void Apply(const Event& event) {
        switch (event.kind) {
            case kTouchDown:
            case kTouchMove:
            case kTouchUp:
                return ApplyTouch(event);
            case kKeyDown:
                SetKey(event.key, true);
                return keystrokes.push_back(
                    {.key = event.key,
                     .control = held[Bit(KeyCode::LeftControl)] || held[Bit(KeyCode::RightControl)],
                     .shift = held[Bit(KeyCode::LeftShift)] || held[Bit(KeyCode::RightShift)]});
            case kKeyUp:
                return SetKey(event.key, false);
            case kWheel:
                wheel += event.notches;
                return;
            case kText:
                composition.clear();
                return keystrokes.push_back({.text = event.text});
            case kComposition:
                composition = event.text;
                return;
            case kCancel:
                for (Touch& touch : touches)
                    if (!touch.IsOver()) touch.phase = TouchPhase::kCanceled;
                held.reset();
                return;
        }
    }
};

RunState<State> g_input;

}  // namespace

std::span<const Touch> Input::Touches() { return g_input->touches; }
const Touch* Input::FindTouch(int fingerId) { return g_input->Find(fingerId); }
glm::vec2 Input::MousePosition() { return g_input->mousePosition; }
glm::vec2 Input::MouseDelta() { return g_input->mouseDelta; }
float Input::Wheel() { return g_input->wheel; }
bool Input::GetKey(KeyCode key) { return g_input->held[Bit(key)]; }
bool Input::GetKeyDown(KeyCode key) { return g_input->pressed[Bit(key)]; }
bool Input::GetKeyUp(KeyCode key) { return g_input->released[Bit(key)]; }
bool Input::AnyKeyDown() { return g_input->pressed.any(); }
std::span<const Keystroke> Input::Keystrokes() { return g_input->keystrokes; }
const std::string& Input::Composition() { return g_input->composition; }
bool Input::HasPendingEvents() { return !g_input->pending.empty(); }

void Input::BeginFrame() {
    State& input = *g_input;
    input.ForgetLastFrame();
    for (; !input.pending.empty() && !input.MustWait(input.pending.front()); input.pending.pop_front())
        input.Apply(input.pending.front());
}

void Input::PushTouchDown(int fingerId, glm::vec2 position) {
    g_input->pending.push_back({kTouchDown, fingerId, position});
}
void Input::PushTouchMove(int fingerId, glm::vec2 position) {
    g_input->pending.push_back({kTouchMove, fingerId, position});
}
void Input::PushTouchUp(int fingerId, glm::vec2 position) {
    g_input->pending.push_back({kTouchUp, fingerId, position});
}
void Input::PushKey(KeyCode key, bool down) {
    g_input->pending.push_back({.kind = down ? kKeyDown : kKeyUp, .key = key});
}
void Input::PushWheel(float notches) { g_input->pending.push_back({.kind = kWheel, .notches = notches}); }
void Input::PushText(std::string text) { g_input->pending.push_back({.kind = kText, .text = std::move(text)}); }
void Input::PushComposition(std::string text) {
    g_input->pending.push_back({.kind = kComposition, .text = std::move(text)});
}
void Input::PushCancel() { g_input->pending.push_back({kCancel}); }

}  // namespace vosk
