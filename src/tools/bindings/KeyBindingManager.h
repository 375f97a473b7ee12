#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/KeyCode.h"

namespace vosk {

class KeyBindingUI;
struct XmlNode;

/// What a binding listens to. A key binding holds a key code; the others hold `KeyCode::None`.
enum class BindingKind { kKey = 0, kWheelUp = 1, kWheelDown = 2, kMouseX = 3, kMouseY = 4 };

/// One action at run time: a primary and a secondary binding, and the action's axis value.
struct BoundAction {
    BoundAction(std::string name, KeyCode key, KeyCode key2, int wheelState, int wheelState2)
        : keyName(std::move(name)),
          keyInput(key),
          keyInput2(key2),
          keyWheelState(wheelState),
          keyWheelState2(wheelState2) {}

    std::string keyName;
    KeyCode keyInput;
    KeyCode keyInput2;
    /// The binding kinds, as `BindingKind` numbers.
    int keyWheelState;
    int keyWheelState2;
    float keyValue = 0;
};

/// Named actions of a test scene, bound to keys, mouse buttons, the wheel or the mouse axes, and kept in the stored
/// settings under "settings_bindings_" and "settings_bindings_sec_" followed by the action's name.
class KeyBindingManager : public Component {
    VOSK_COMPONENT(KeyBindingManager, Component)

public:
    /// One configured action, as the scene gives it.
    struct givenInputs {
        std::string keyName;
        KeyCode primaryKeycode = KeyCode::None;
        KeyCode secondaryKeycode = KeyCode::None;
        int axisType = 0;
        int axisType2 = 0;
    };

    static inline Ref<KeyBindingManager> singleton;

    void OnCreate() override;
    void OnStart() override;

    // A name without an action is the caller's error: it is logged once, and the action is neither held nor moves.
    bool GetKey(const std::string& name);
    bool GetKeyDown(const std::string& name);
    float GetAxis(const std::string& positive, const std::string& negative, float gravity);
    std::string GetKeyName(const std::string& name, bool secondary);

    /// Binds the next key or wheel movement to the action, in place of its primary or secondary binding.
    void StartRebind(const std::string& name, bool secondary, KeyBindingUI* from);
    /// The Delete key clears the binding.
    void Rebind(const std::string& name, KeyCode key, int kind);
    void SaveBindings();

    void MouseLock(bool locked);
    void MouseVisble(bool visible);

    /// The action of that name, or null.
    const BoundAction* Find(const std::string& name) const;

    std::vector<givenInputs> inputs;
    std::map<std::string, BoundAction, std::less<>> keyMaps;
    std::string currentRebind;
    bool replaceSecond = false;
    Ref<KeyBindingUI> currentBindFrom;

private:
    void ReadInput(const XmlNode& node);
    void LoadBindings();
    /// Reads one stored binding; false, with one line in the log, when it cannot be read.
    static bool LoadBinding(const std::string& key, KeyCode& code, int& kind);
    BoundAction* Action(const std::string& name);
    bool IsHeld(const std::string& name, bool (*keyTest)(KeyCode));
    Routine WaitForRebind();

    /// In the order of the configuration, which is the order of loading and saving.
    std::vector<std::string> _order;
    std::set<std::string, std::less<>> _reportedNames;
};

/// The entry points of the key-binding layer, each answered by the manager of the scene.
namespace KeyBindings {
bool GetKey(const std::string& name);
bool GetKeyDown(const std::string& name);
float GetAxis(const std::string& positive, const std::string& negative, float gravity);
std::string GetKeyName(const std::string& name, bool secondary);
void StartRebind(const std::string& name, bool secondary, KeyBindingUI* from);
void MouseLock(bool locked);
void MouseVisble(bool visible);
}  // namespace KeyBindings

/// The text that a binding button shows for a key code and a binding kind.
std::string BindingDisplayName(KeyCode key, int kind);

/// The mouse's movement in this frame, as the axes that bindings and cameras read: a tenth of its pixels.
Vec2 MouseAxes();

}  // namespace vosk
