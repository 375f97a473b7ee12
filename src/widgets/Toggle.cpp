/*
 * Keeps on/off states, with at most one member of a numbered group on. Taps and code enter through
 * SetValue, which switches the others off, stores the new state with its visuals and then runs the
 * handlers. The members that are on stand in a table shared by all groups, while ToggleGroup
 * numbers its toggles and turns their changes into one selection event.
 */
#include "widgets/Toggle.h"

#include "platform/RunState.h"
#include "widgets/HitBox.h"
#include "widgets/Skin.h"

namespace vosk {
namespace {

struct Toggles {
    Ref<Toggle> current;
    /// By group, those that were on when last heard of.
    std::unordered_map<int, std::vector<Ref<Toggle>>> on;
    int lastPrivateGroup = 0;
};
RunState<Toggles> toggles;

// Stale entries go here, when a group is read: a toggle that dies, switches off or changes group
// does not remove itself. The loop in SetValue ends because of this, as each Store(false) takes
// its toggle out of the next lookup.
std::vector<Ref<Toggle>>& MembersOn(int group) {
    std::vector<Ref<Toggle>>& members = toggles->on[group];
    std::erase_if(members, [&](const Ref<Toggle>& it) { return !it || !it->Value() || it->Group() != group; });
    return members;
}

}  // namespace

void Toggle::Declare(ClassInfo& type) {
    type.Requires<HitBox>();
    type.Field("change", &Toggle::onChange);
    type.Field("on", &Toggle::_isOn);
    type.Field("group", &Toggle::_group);
    type.Field("allowNone", &Toggle::_allowsNone);
    type.Field("mark", &Toggle::_mark, true);
    type.Field("shows", &Toggle::_shows, true);
    type.Field("hides", &Toggle::_hides, true);
    type.Attribute("toggleEnabled", &Toggle::SetEnabled);
}

Toggle* Toggle::Current() { return toggles->current; }

void Toggle::ClearCurrent() { toggles->current = nullptr; }

Toggle* Toggle::OnInGroup(int group) {
    const std::vector<Ref<Toggle>>& members = MembersOn(group);
    return members.empty() ? nullptr : members.front().Get();
}

void Toggle::SetValue(bool on) {
    _wasSet = true;
    if (on == _isOn) return;
    if (on && _group != 0) {
        // A copy, since the handlers run by SetValue(false) may look up the same group and so
        // shrink or extend its list.
        for (const Ref<Toggle>& other : std::vector(MembersOn(_group))) {
            if (other) other->SetValue(false);
        }
        // One of those handlers may have switched this one on already, which leaves nothing to
        // store.
        if (_isOn) return;
        // Whatever those handlers switched on loses to this one.
        while (Toggle* other = OnInGroup(_group)) other->Store(false);
    }
    Store(on);
    Notify();
}

void Toggle::ResetSilently() {
    _wasSet = true;
    Store(false);
}

void Toggle::SetGroup(int group) {
    if (std::exchange(_group, group) != group) Enlist();
}

void Toggle::Enlist() {
    if (!_isOn || _group == 0 || Object().IsDormant()) return;
    std::vector<Ref<Toggle>>& members = MembersOn(_group);
    if (std::find(members.begin(), members.end(), this) == members.end()) members.emplace_back(this);
}

void Toggle::Store(bool on) {
    _isOn = on;
    Enlist();
    if (_mark) _mark->SetAlpha(on ? 1 : 0);
    for (const Ref<SceneObject>& object : _shows) {
        if (object) object->SetActive(on);
    }
    for (const Ref<SceneObject>& object : _hides) {
        if (object) object->SetActive(!on);
    }
    Skin::Refresh(Object());
}

void Toggle::Notify() {
    // A change made from within a handler is stored but stays silent, unless the handler calls
    // ClearCurrent first, so toggles that set each other do not recurse.
    if (toggles->current) return;
    toggles->current = this;
    onChange.Invoke(*this);
    ClearCurrent();
}

void Toggle::OnCreate() {
    // Its window's code may have chosen another member before this one was created.
    const Toggle* chosen = _isOn && !_wasSet && _group != 0 ? OnInGroup(_group) : nullptr;
    // Gives way only to a member that code has set and that has the same parent; beside any other
    // it stays on.
    Store(_isOn && !(chosen && chosen->_wasSet && chosen->Object().Parent() == Object().Parent()));
}

void Toggle::OnStart() {
    if (!std::exchange(_wasSet, true)) Notify();
}

void Toggle::OnEnable() { Skin::Refresh(Object()); }

void Toggle::OnDisable() { Skin::Refresh(Object()); }

void Toggle::OnAfterClick(const PointerEvent&) {
    if (!_isOn || _group == 0 || _allowsNone) SetValue(!_isOn);
}

void ToggleGroup::Declare(ClassInfo& type) {
    type.Field("group", &ToggleGroup::_group);
    type.Field("select", &ToggleGroup::onSelect);
    type.State(&ToggleGroup::_members);
}

int ToggleGroup::SelectedIndex() const {
    const auto found =
        std::find_if(_members.begin(), _members.end(), [](const Ref<Toggle>& it) { return it && it->Value(); });
    return found == _members.end() ? -1 : static_cast<int>(found - _members.begin());
}

void ToggleGroup::Select(int index) {
    if (index >= 0 && index < std::ssize(_members)) return _members[index]->SetValue(true);
    if (const int selected = SelectedIndex(); selected >= 0) _members[selected]->SetValue(false);
}

void ToggleGroup::Number() {
    // Private numbers run -1, -2 and so on, one per call, clear of positive numbers set in fields.
    const int group = _group != 0 ? _group : --toggles->lastPrivateGroup;
    for (const Ref<Toggle>& member : _members) {
        if (member) member->SetGroup(group);
    }
}

void ToggleGroup::OnBuild() {
    for (Toggle* toggle : Object().GetAllInChildren<Toggle>()) {
        // Toggles that already have a number, from their field or from a group built earlier, stay
        // out.
        if (toggle->Group() == 0) _members.emplace_back(toggle);
    }
    Number();
}

void ToggleGroup::OnCreate() {
    // A copy must not share the private number of its original.
    Number();
    for (const Ref<Toggle>& member : _members) {
        if (!member) continue;
        // Moving between members notifies for the old one going off, then for the new one; only
        // the second passes the check.
        member->onChange.Add(this, [this, member] {
            if (member && member->Value()) onSelect.Invoke(*this);
        });
    }
}

}  // namespace vosk
