/*
 * Ties controls, stored keys and fields together for the settings tabs. A binding finds its
 * control by name, adds a refresher that sets the control from the current value, and listens for
 * changes; those that take a field also load it straight away. Show activates the panel and runs
 * the refreshers in the order of binding. Fields are captured by reference, so they have to
 * outlive the bindings, as members of the panel do.
 */
#include "ui/settings/SettingPanel.h"

#include "platform/Settings.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Slider.h"
#include "widgets/Toggle.h"

namespace vosk {
namespace {

void Store(const std::string& key, int value) {
    Settings::SetInt(key, value);
    Settings::Save();
}

// Limits a stored rate to the range 0 to 1: 1.4 gives 1 and -0.2 gives 0. NaN fails the comparison
// and gives 0 too.
float StoredRate(const std::string& key, float fallback) {
    const float rate = Settings::GetFloat(key, fallback);
    return rate >= 0 ? std::min(rate, 1.0f) : 0;
}

}  // namespace

// Optional because a panel may have no side pages; ShowSideTab then loops over nothing.
void SettingPanel::Declare(ClassInfo& type) { VOSK_OPTIONAL_FIELDS(Objs_SideTabs); }

void SettingPanel::Show() {
    SetActive(true);
    Refresh();
}

void SettingPanel::ShowSideTab(int sideTab) {
    for (int i = 0; i < std::ssize(Objs_SideTabs); ++i) {
        Objs_SideTabs[i]->SetActive(i == sideTab);
        // Hidden pages are reset as well, so none keeps an old scroll position for its next
        // showing.
        if (auto* view = Objs_SideTabs[i]->Get<ScrollView>()) view->ResetPosition();
    }
}

// Moving a toggle from code can notify just as a click does. With the flag off, BindToggles and
// BindSwitch drop such notices; otherwise opening a tab could save, or send to the server, values
// that nobody chose.
void SettingPanel::Refresh() {
    _isListening = false;
    for (const auto& refresh : _refreshers) refresh();
    _isListening = true;
}

// Finds the T under the object called name. A missing one throws while the panel is being bound,
// not later when the player uses it.
template <class T>
T& SettingPanel::Control(const std::string& name) const {
    SceneObject* object = Object().Find(name);
    T* control = object ? object->GetInChildren<T>() : nullptr;
    if (!control) throw std::logic_error("there is no control for " + name);
    return *control;
}

void SettingPanel::BindToggles(const std::string& name, std::function<int()> read, std::function<void(int)> write) {
    ToggleGroup& group = Control<ToggleGroup>(name);
    // Calls read on each refresh, so the group follows values that change elsewhere, such as the
    // character's record.
    _refreshers.emplace_back([&group, read] { group.Select(read()); });
    group.onSelect.Add(this, [this, &group, write] {
        // A negative index names no toggle and is not passed on.
        if (_isListening && group.SelectedIndex() >= 0) write(group.SelectedIndex());
    });
}

StoredToggleGroup& SettingPanel::BindStored(StoredToggleGroup::Key key, std::function<void(int index)> changed) {
    // Has to come before the next line, which moves from key.
    ToggleGroup& group = Control<ToggleGroup>(key.name);
    // The refresher below holds a reference to this element. A deque leaves its elements in place
    // when it grows at the end, whereas a vector could move them and leave the reference dangling.
    StoredToggleGroup& stored = _storedGroups.emplace_back(std::move(key));
    stored.Bind(*this, group, std::move(changed));
    _refreshers.emplace_back([&stored] { stored.Show(); });
    return stored;
}

// With first at 1, choosing the third toggle gives index 2 and sets the field to 3. The field is
// set before changed runs, so the action can read it.
void SettingPanel::BindChoice(const std::string& key, int& field, int fallback, Changed changed, int first) {
    const StoredToggleGroup& stored = BindStored({key, fallback, first}, [=, &field](int index) {
        field = index + first;
        if (changed) changed();
    });
    field = stored.Value();
}

// The fallback becomes a toggle index, true giving 0 and false giving 1. On loading, an index
// other than 0 means off.
void SettingPanel::BindPair(const std::string& key, bool& field, bool fallback, Changed changed) {
    const StoredToggleGroup& stored = BindStored({key, fallback ? 0 : 1, 0, true}, [=, &field](int index) {
        field = index == 0;
        if (changed) changed();
    });
    field = stored.Index(2) == 0;
}

void SettingPanel::BindSwitch(const std::string& key, bool& field) {
    // 1 is on and any other stored number is off, unlike in BindPair, where 0 is on.
    field = Settings::GetInt(key, 1) == 1;
    Toggle& toggle = Control<Toggle>(key);
    _refreshers.emplace_back([&] { toggle.SetValue(field); });
    toggle.onChange.Add(this, [this, key, &toggle, &field] {
        if (_isListening) Store(key, field = toggle.Value());
    });
}

// The label is looked up at the slider's name plus "/Note" and is as mandatory as the slider.
// After a change, write runs before note, so that the text shows the new value.
void SettingPanel::BindSlider(const std::string& name, std::function<float()> read, std::function<void(float)> write,
                              std::function<std::string()> note) {
    Slider& slider = Control<Slider>(name);
    Label& label = Control<Label>(name + "/Note");
    _refreshers.emplace_back([&slider, &label, read, note] {
        slider.SetValue(read());
        label.SetText(note());
    });
    slider.onChange.Add(this, [&slider, &label, write, note] {
        write(slider.Value());
        label.SetText(note());
    });
    // Saving waits for the release, so that a drag does not write the file in every frame.
    slider.onRelease.Add(Settings::Save);
}

// The slider and its note read Settings and not the field, so they show the stored rate even if
// the field holds something else. A stored 0.456 appears as 46%.
void SettingPanel::BindRate(const std::string& key, float& field, float fallback, Changed changed) {
    const auto read = [=] { return StoredRate(key, fallback); };
    const auto write = [=, &field](float value) {
        Settings::SetFloat(key, field = value);
        if (changed) changed();
    };
    field = read();
    BindSlider(key, read, write, [=] { return Format("{0:F0}%", read() * 100); });
}

// The slider works from 0 to 1 while the field holds whole numbers: a field of 80 places it at
// 0.8, and moving it to 0.25 stores 25.
void SettingPanel::BindThreshold(const std::string& key, int& field, int fallback, const std::string& noteKey) {
    field = Settings::GetInt(key, fallback);
    BindSlider(
        key, [&field] { return static_cast<float>(field) / 100; },
        [key, &field](float value) { Settings::SetInt(key, field = SaturatingCast(value * 100)); },
        [noteKey, &field] { return GetText(noteKey, field); });
}

}  // namespace vosk
