#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/util/Hook.h"

namespace vosk {

class ClientItemInfo;
class SceneObject;

/// What the pop-ups show of an item and of a companion card, which they do not name: the item slot's feature and the
/// companions declare it.
struct PopupItem {
    using Item = std::shared_ptr<ClientItemInfo>;
    /// A caption and its value.
    using StatLine = std::pair<std::string, std::string>;

    /// Fills the item slot on `slot`, or empties it for no item; `iconOnly` shows the icon alone.
    static inline Hook<void(SceneObject& slot, const Item& item, bool iconOnly)> Show;
    /// The item's name with its enchantment, and its template's own name; empty for no item or template.
    static inline Hook<std::string(const Item& item)> Name, TemplateName;
    /// The classes that may use the item's template; empty without one.
    static inline Hook<std::string(const Item& item)> Classes;
    /// One line for each option of the item's template.
    static inline Hook<std::vector<StatLine>(const Item& item)> StatLines;

    /// What a redraw offers: a doll's or a transformation's card.
    struct Card {
        bool known = false;
        int32_t grade = 0;
        std::string icon, colorName;
    };
    static inline Hook<Card(int32_t tableID, bool isDoll)> FindCard;
    /// What a redraw can give, under a heading for each grade from the lowest up; empty for an unknown redraw.
    static inline Hook<std::optional<std::string>(int32_t retryID, bool isDoll)> PossibleResults;
};

}  // namespace vosk
