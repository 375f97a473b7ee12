/*
 * Ties a toggle group to one stored integer: Show selects from the store, and the handler added by
 * Bind writes the player's choice back. _isListening separates the two, so Bind must come before
 * Show, and choices are ignored until then.
 */
#include "ui/shared/StoredToggleGroup.h"

#include "platform/Settings.h"
#include "widgets/Toggle.h"

namespace vosk {

void StoredToggleGroup::Bind(Component& owner, ToggleGroup& group, std::function<void(int index)> changed) {
    _group = &group;
    _changed = std::move(changed);
    // The handler captures this, so the object must not move or die before the owner.
    group.onSelect.Add(&owner, [this] {
        const int index = _group->SelectedIndex();
        if (!_isListening || index < 0) return;
        Store(index);
        if (_changed) _changed(index);
    });
}

void StoredToggleGroup::Show() {
    _isListening = false;
    _group->Select(Index(static_cast<int>(_group->Members().size())));
    _isListening = true;
}

int StoredToggleGroup::Value() const { return Settings::GetInt(_key.name, _key.fallback); }

int StoredToggleGroup::Index(int count) const {
    const int64_t index = int64_t{Value()} - _key.first;
    if (!_key.elseLast) return SaturatingCast(index);
    // With first = 1 and two toggles, a stored 2 gives index 1, while a stored 7 gives 6, out of
    // range, and so also 1.
    return index >= 0 && index < count ? static_cast<int>(index) : count - 1;
}

void StoredToggleGroup::Store(int index) const {
    Settings::SetInt(_key.name, SaturatingCast(int64_t{index} + _key.first));
    Settings::Save();
}

}  // namespace vosk
