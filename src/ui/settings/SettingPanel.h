#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "ui/shared/StoredToggleGroup.h"

namespace vosk {

/// One tab of the settings window. Its fields are the settings in force, readable whether the window is open or not.
/// Each is bound to its stored key and to the control that carries the key as its name; a change is saved at once.
class SettingPanel : public Component {
    VOSK_COMPONENT(SettingPanel, Component)

public:
    /// Reads the stored settings into the fields.
    virtual void Initialized() {}
    /// The controls show what is stored, even while a raid or a fight overrides a field.
    virtual void Show();
    void Hide() { SetActive(false); }
    /// A number without a page hides them all.
    void ShowSideTab(int sideTab);
    /// The captions of the side pages.
    virtual std::vector<std::string> GetSideTabLabel() const { return {}; }

protected:
    using Changed = std::function<void()>;

    /// A row of toggles. The first stands for the stored value `first`.
    void BindChoice(const std::string& key, int& field, int fallback, Changed changed = {}, int first = 0);
    /// An on and an off toggle, stored as the index of the chosen one: 0 is on.
    void BindPair(const std::string& key, bool& field, bool fallback, Changed changed = {});
    /// A check box, stored as 1 for on, and on by default.
    void BindSwitch(const std::string& key, bool& field);
    /// A slider stored as a float from 0 to 1, shown as a percentage.
    void BindRate(const std::string& key, float& field, float fallback, Changed changed = {});
    /// A slider stored as a whole number from 0 to 100, shown through the message `noteKey`.
    void BindThreshold(const std::string& key, int& field, int fallback, const std::string& noteKey);

    /// A row of toggles that shows `read()`, and tells `write` the index that the player chooses.
    void BindToggles(const std::string& name, std::function<int()> read, std::function<void(int)> write);

private:
    template <class T>
    T& Control(const std::string& name) const;
    void BindSlider(const std::string& name, std::function<float()> read, std::function<void(float)> write,
                    std::function<std::string()> note);
    void Refresh();
    StoredToggleGroup& BindStored(StoredToggleGroup::Key key, std::function<void(int index)> changed);

    std::vector<Ref<SceneObject>> Objs_SideTabs;
    std::vector<std::function<void()>> _refreshers;
    std::deque<StoredToggleGroup> _storedGroups;
    /// Until the first refresh is over, and during each, the controls' notifications are not the player's.
    bool _isListening = false;
};

}  // namespace vosk
