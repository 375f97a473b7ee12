#pragma once

#include "widgets/Pointer.h"
#include "widgets/Widget.h"

namespace vosk {

/// An on/off state that a tap flips. Of the toggles with the same non-zero group number, in any window, shown or
/// hidden, at most one is on.
class Toggle : public Component, public PointerListener {
    VOSK_COMPONENT(Toggle, Component)

public:
    /// Runs on every change, by tap or by code, and once at the first start unless code has set the value before.
    Event onChange;

    /// The toggle whose handlers are running. While there is one, other changes do not notify.
    static Toggle* Current();
    static void ClearCurrent();
    /// The member of the group that is on, or null.
    static Toggle* OnInGroup(int group);

    bool Value() const { return _isOn; }
    /// Switching on first switches off, and notifies, the group's other member.
    void SetValue(bool on);
    /// Switches off without notifying, so that the next switching on notifies again.
    void ResetSilently();

    int Group() const { return _group; }
    void SetGroup(int group);
    /// Whether a tap may switch off the member of a group that is on. Code always may.
    void SetAllowNone(bool allow) { _allowsNone = allow; }
    /// The widget whose alpha shows the state, or null.
    Widget* Mark() const { return _mark; }

    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterClick(const PointerEvent&) override;

private:
    void Store(bool on);
    void Enlist();
    void Notify();

    bool _isOn = false, _allowsNone = false, _wasSet = false;
    int _group = 0;
    Ref<Widget> _mark;
    std::vector<Ref<SceneObject>> _shows, _hides;
};

/// Makes one group of the toggles below it that have none, as in a tab bar.
class ToggleGroup : public Component {
    VOSK_COMPONENT(ToggleGroup, Component)

public:
    /// Runs when a member notifies that it is on.
    Event onSelect;

    const std::vector<Ref<Toggle>>& Members() const { return _members; }
    /// -1 when none is on.
    int SelectedIndex() const;
    /// An index out of range switches all off.
    void Select(int index);

    void OnBuild() override;
    void OnCreate() override;

private:
    void Number();

    /// 0 takes a number that no other group has.
    int _group = 0;
    std::vector<Ref<Toggle>> _members;
};

}  // namespace vosk
