#pragma once

#include <unordered_map>

#include "engine/scene/Component.h"

namespace vosk {

struct OptionDiscription;

/// The book of item collections. It knows which slots each item template can fill.
class ItemCollection : public Component {
    VOSK_COMPONENT(ItemCollection, Component)

public:
    enum CompleteType { NONE = -1, ALL, InComplete, Complete };

    struct CollectionItemIDList {
        int32_t TableID;
        int32_t SlotNum;
        /// The collection's `MainTapID`.
        int32_t GroupID;
    };

    static inline Ref<ItemCollection> Instance;

    void SetSerchID(int32_t id, const std::string& text) { VOSK_UNBUILT(); }
    void UpdatePage() { VOSK_UNBUILT(); }

    /// Builds the index and the option filter, once.
    void LateInitCreate();
    /// Lights the tabs on which an owned item can be registered. `changedTIDs` that no slot takes change nothing;
    /// without any it always looks.
    void EqualItemCheckInInven(const std::vector<int32_t>& changedTIDs = {}) const;

    /// By item template, for every row, active or not.
    std::unordered_map<int32_t, std::vector<CollectionItemIDList>> tempDic;
    /// The options that the book can be filtered by.
    std::vector<const OptionDiscription*> _allOption;

private:
    bool isCreate = false;
};

}  // namespace vosk
