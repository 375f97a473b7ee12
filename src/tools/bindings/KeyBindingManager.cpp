/*
 * Keeps named actions with a primary and a secondary binding, and answers whether one is held or
 * how far its axis stands. At start the bindings read from the scene fill keyMaps, stored settings
 * override them, and the result is written back. Queries and rebinding look actions up in that
 * same map, so a new binding counts from the next query on. The free functions in KeyBindings pass
 * their calls to the manager that OnCreate puts in singleton; actions can be found only after
 * OnStart.
 */
#include "tools/bindings/KeyBindingManager.h"

#include <charconv>

#include "engine/scene/Time.h"
#include "engine/scene/Values.h"
#include "engine/text/Xml.h"
#include "platform/Input.h"
#include "platform/Settings.h"
#include "platform/Window.h"
#include "tools/bindings/KeyBindingUI.h"

namespace vosk {
namespace {

constexpr std::string_view kPrimaryPrefix = "settings_bindings_";
constexpr std::string_view kSecondaryPrefix = "settings_bindings_sec_";
constexpr float kMouseAxisPerPixel = 0.1f;

// Joins key name and kind number with a caret, the form LoadBinding splits again: a key named W is
// stored as W^0.
std::string StoredBinding(KeyCode key, int kind) { return fmt::format("{}^{}", KeyCodeName(key), kind); }

// Wheel kinds ignore keyTest, so GetKey and GetKeyDown answer alike for them: both are true while
// the wheel reports movement in that direction. Mouse-axis kinds are never held; GetAxis reads
// them instead.
bool IsHeldBy(KeyCode key, int kind, bool (*keyTest)(KeyCode)) {
    switch (static_cast<BindingKind>(kind)) {
        case BindingKind::kKey:
            return key != KeyCode::None && keyTest(key);
        case BindingKind::kWheelUp:
            return Input::Wheel() > 0;
        case BindingKind::kWheelDown:
            return Input::Wheel() < 0;
        default:
            return false;
    }
}

// Throws rather than returning null, so the KeyBindings functions can use the result unchecked.
KeyBindingManager* Manager() {
    if (!KeyBindingManager::singleton) throw std::logic_error("there is no key-binding manager in the scene");
    return KeyBindingManager::singleton.Get();
}

}  // namespace

Vec2 MouseAxes() { return Input::MouseDelta() * kMouseAxisPerPixel; }

// Kinds 1 to 4 have fixed texts that ignore the key. For kind 0 the first matching word decides,
// which is why Mouse0 to Mouse2 are tested before the bare Mouse: LeftShift becomes "Left Shift",
// Keypad7 becomes "Keypad 7" and Mouse3 becomes "Mouse 3".
std::string BindingDisplayName(KeyCode key, int kind) {
    switch (kind) {
        case 1:
            return "Mouse Wheel Up";
        case 2:
            return "Mouse Wheel Down";
        case 3:
            return "Mouse X";
        case 4:
            return "Mouse Y";
        default:
            break;
    }
    std::string name(KeyCodeName(key));
    if (kind != 0) return name;
    const auto replace = [&](std::string_view word, std::string_view by) {
        const size_t at = name.find(word);
        return name.replace(at, word.size(), by);
    };
    const auto contains = [&](std::string_view word) { return name.find(word) != std::string::npos; };
    if (contains("Alpha")) return replace("Alpha", "");
    if (contains("Keypad")) return replace("Keypad", "Keypad ");
    if (contains("Left")) return replace("Left", "Left ");
    if (contains("Right")) return replace("Right", "Right ");
    if (contains("Up")) return replace("Up", "Up ");
    if (contains("Down")) return replace("Down", "Down ");
    if (contains("Mouse0")) return "Left Click";
    if (contains("Mouse1")) return "Right Click";
    if (contains("Mouse2")) return "Middle Click";
    if (contains("Mouse")) return "Mouse " + replace("Mouse", "");
    return name;
}

void KeyBindingManager::Declare(ClassInfo& type) {
    type.Element("Binding", &Self::ReadInput);
    type.State(&Self::inputs);
    VOSK_METHODS(SaveBindings);
}

// An unknown key name throws, while an attribute with any other name is passed over and a missing
// one leaves its default.
void KeyBindingManager::ReadInput(const XmlNode& node) {
    givenInputs input;
    const auto readKey = [](const std::string& text) {
        const std::optional<KeyCode> key = ParseKeyCode(text);
        if (!key) throw std::invalid_argument(fmt::format("there is no key {}", text));
        return *key;
    };
    for (const auto& [name, value] : node.attributes) {
        if (name == "keyName") input.keyName = value;
        if (name == "primaryKeycode") input.primaryKeycode = readKey(value);
        if (name == "secondaryKeycode") input.secondaryKeycode = readKey(value);
        if (name == "axisType") ParseValue(value, input.axisType);
        if (name == "axisType2") ParseValue(value, input.axisType2);
    }
    inputs.push_back(std::move(input));
}

void KeyBindingManager::OnCreate() { singleton = *this; }

void KeyBindingManager::OnStart() {
    // Works on a copy, so inputs stays as configured. An axis type above 0 drops the key code on
    // that side, since wheel and mouse bindings hold none.
    for (givenInputs input : inputs) {
        if (input.axisType > 0) input.primaryKeycode = KeyCode::None;
        if (input.axisType2 > 0) input.secondaryKeycode = KeyCode::None;
        const auto [at, added] = keyMaps.try_emplace(input.keyName, input.keyName, input.primaryKeycode,
                                                     input.secondaryKeycode, input.axisType, input.axisType2);
        // A repeated name stays out of _order as well, so each action is loaded and saved once.
        if (!added) {
            Debug::LogError("The action {} is configured twice; the first stays", input.keyName);
            continue;
        }
        _order.push_back(input.keyName);
    }
    LoadBindings();
}

bool KeyBindingManager::LoadBinding(const std::string& key, KeyCode& code, int& kind) {
    const std::string text = Settings::GetString(key);
    // Without a caret, substr takes the whole text as the key name and the kind stays 0.
    const size_t caret = text.find('^');
    const std::optional<KeyCode> parsed = ParseKeyCode(std::string_view(text).substr(0, caret));
    int parsedKind = 0;
    bool readable = parsed.has_value();
    if (readable && caret != std::string::npos) {
        const std::string_view digits = std::string_view(text).substr(caret + 1);
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), parsedKind);
        // The number must fill the rest of the text: W^1 gives kind 1, while W^ and W^1x are
        // unreadable.
        readable = error == std::errc() && end == digits.data() + digits.size() && !digits.empty();
    }
    if (!readable) {
        Debug::LogWarning("Unreadable: {} keeps its configured binding", key);
        return false;
    }
    // Assigned only after both parts have parsed, so a failed read never leaves half a binding
    // behind.
    code = *parsed;
    kind = parsedKind;
    return true;
}

void KeyBindingManager::LoadBindings() {
    for (const std::string& name : _order) {
        BoundAction& action = keyMaps.at(name);
        for (const bool secondary : {false, true}) {
            const std::string key = std::string(secondary ? kSecondaryPrefix : kPrimaryPrefix) + name;
            if (!Settings::HasKey(key)) {
                Debug::Log("Not Found: {}", key);
                continue;
            }
            if (secondary) {
                LoadBinding(key, action.keyInput2, action.keyWheelState2);
            } else {
                LoadBinding(key, action.keyInput, action.keyWheelState);
            }
        }
    }
    // Puts the configured binding into the settings wherever the stored one was absent or
    // unreadable.
    SaveBindings();
}

void KeyBindingManager::SaveBindings() {
    for (const std::string& name : _order) {
        const BoundAction& action = keyMaps.at(name);
        Settings::SetString(std::string(kPrimaryPrefix) + name, StoredBinding(action.keyInput, action.keyWheelState));
        Settings::SetString(std::string(kSecondaryPrefix) + name,
                            StoredBinding(action.keyInput2, action.keyWheelState2));
    }
    Settings::Save();
}

const BoundAction* KeyBindingManager::Find(const std::string& name) const {
    const auto found = keyMaps.find(name);
    return found == keyMaps.end() ? nullptr : &found->second;
}

// Unlike Find, this logs an unknown name. The insert succeeds only for a name not yet reported, so
// a query repeated every frame logs one line.
BoundAction* KeyBindingManager::Action(const std::string& name) {
    const auto found = keyMaps.find(name);
    if (found != keyMaps.end()) return &found->second;
    if (_reportedNames.insert(name).second) Debug::LogError("There is no binding for the action {}", name);
    return nullptr;
}

bool KeyBindingManager::IsHeld(const std::string& name, bool (*keyTest)(KeyCode)) {
    const BoundAction* action = Action(name);
    if (!action) return false;
    return IsHeldBy(action->keyInput, action->keyWheelState, keyTest) ||
           IsHeldBy(action->keyInput2, action->keyWheelState2, keyTest);
}

bool KeyBindingManager::GetKey(const std::string& name) { return IsHeld(name, Input::GetKey); }

bool KeyBindingManager::GetKeyDown(const std::string& name) { return IsHeld(name, Input::GetKeyDown); }

// The value lives in the positive action and moves with each call; the negative action is only
// asked whether it is held. Keys ramp it: with gravity 7 and a frame of 0.02 s a step is 0.14, so
// a held key takes it from 0 to 1 in eight calls, the last clamped from 1.12.
float KeyBindingManager::GetAxis(const std::string& positive, const std::string& negative, float gravity) {
    BoundAction* action = Action(positive);
    if (!action || !Action(negative)) return 0;
    // The primary kind of the positive action alone selects the mouse, and that result is neither
    // ramped nor clamped.
    if (action->keyWheelState == 3 || action->keyWheelState == 4) {
        const Vec2 mouse = MouseAxes();
        return action->keyValue = (action->keyWheelState == 3 ? mouse.x : mouse.y) * gravity;
    }
    const float change = Time::Delta() * gravity;
    const bool up = GetKey(positive);
    const bool down = GetKey(negative);
    float& value = action->keyValue;
    if (up) value += change;
    if (down) value -= change;
    // Falls back to 0 without crossing it: 0.1 less a step of 0.14 gives 0, not -0.04. With both
    // keys held the two steps cancel instead, and the value stays.
    if (!up && !down) value = value > 0 ? std::max(value - change, 0.0f) : std::min(value + change, 0.0f);
    return value = std::clamp(value, -1.0f, 1.0f);
}

std::string KeyBindingManager::GetKeyName(const std::string& name, bool secondary) {
    const BoundAction* action = Action(name);
    if (!action) return {};
    return secondary ? BindingDisplayName(action->keyInput2, action->keyWheelState2)
                     : BindingDisplayName(action->keyInput, action->keyWheelState);
}

// The routine takes no arguments: it and Rebind read these fields when the input arrives, so they
// are set before it starts.
void KeyBindingManager::StartRebind(const std::string& name, bool secondary, KeyBindingUI* from) {
    currentBindFrom = from ? Ref<KeyBindingUI>(*from) : nullptr;
    replaceSecond = secondary;
    currentRebind = name;
    StartRoutine(WaitForRebind());
}

Routine KeyBindingManager::WaitForRebind() {
    co_await EndOfFrame();
    while (!Input::AnyKeyDown() && Input::Wheel() == 0) co_await NextFrame();
    // The wheel is looked at first, so a key pressed in the same frame is not bound.
    if (const float wheel = Input::Wheel(); wheel != 0) {
        Debug::Log("{}", wheel);
        Rebind(currentRebind, KeyCode::None, wheel > 0 ? 1 : 2);
        co_return;
    }
    // Every key that went down is bound in turn, so the last of them in their order stays.
    for (const KeyCode key : AllKeyCodes()) {
        if (Input::GetKeyDown(key)) Rebind(currentRebind, key, 0);
    }
}

// The side to replace comes from replaceSecond, as the last StartRebind left it. Delete becomes
// None, which with kind 0 is never held, and the change is stored straight away.
void KeyBindingManager::Rebind(const std::string& name, KeyCode key, int kind) {
    if (key == KeyCode::Delete) key = KeyCode::None;
    BoundAction* action = Action(name);
    if (!action) return;
    if (replaceSecond) {
        action->keyInput2 = key;
        action->keyWheelState2 = kind;
    } else {
        action->keyInput = key;
        action->keyWheelState = kind;
    }
    if (currentBindFrom) currentBindFrom->beingBound = false;
    SaveBindings();
}

void KeyBindingManager::MouseLock(bool locked) { Screen::SetCursorLocked(locked); }

void KeyBindingManager::MouseVisble(bool visible) { Screen::SetCursorVisible(visible); }

namespace KeyBindings {

bool GetKey(const std::string& name) { return Manager()->GetKey(name); }
bool GetKeyDown(const std::string& name) { return Manager()->GetKeyDown(name); }
float GetAxis(const std::string& positive, const std::string& negative, float gravity) {
    return Manager()->GetAxis(positive, negative, gravity);
}
std::string GetKeyName(const std::string& name, bool secondary) { return Manager()->GetKeyName(name, secondary); }
void StartRebind(const std::string& name, bool secondary, KeyBindingUI* from) {
    Manager()->StartRebind(name, secondary, from);
}
void MouseLock(bool locked) { Manager()->MouseLock(locked); }
void MouseVisble(bool visible) { Manager()->MouseVisble(visible); }

}  // namespace KeyBindings

}  // namespace vosk
