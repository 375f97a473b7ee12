#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class ToggleGroup;

/// A row of toggles whose choice lives in the settings store under one key. It shows the stored choice, and stores
/// and saves the player's at once; what it shows itself is never stored.
class StoredToggleGroup {
public:
    struct Key {
        std::string name;
        /// The value while nothing is stored.
        int fallback = 0;
        /// The stored value of the first toggle; the others count up from it.
        int first = 0;
        /// A value that no toggle stands for chooses the last toggle, as in an on and an off pair; else none.
        bool elseLast = false;
    };

    explicit StoredToggleGroup(Key key) : _key(std::move(key)) {}

    /// `changed` runs with the index of the player's choice, after it is stored.
    void Bind(Component& owner, ToggleGroup& group, std::function<void(int index)> changed = {});
    /// Switches on the stored choice.
    void Show();

    /// The stored value, or the fallback.
    int Value() const;
    /// The index of the stored choice among `count` toggles, or -1 for none.
    int Index(int count) const;

private:
    void Store(int index) const;

    Key _key;
    Ref<ToggleGroup> _group;
    std::function<void(int)> _changed;
    /// Until the first showing is over, and during each, the group's notifications are not the player's.
    bool _isListening = false;
};

}  // namespace vosk
