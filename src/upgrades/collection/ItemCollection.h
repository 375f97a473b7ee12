#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class ItemCollection : public Component {
    VOSK_COMPONENT(ItemCollection, Component)

public:
    static inline Ref<ItemCollection> Instance;
    void SetSerchID(int32_t id, const std::string& text) { VOSK_UNBUILT(); }
    void LateInitCreate() { VOSK_UNBUILT(); }
    void UpdatePage() { VOSK_UNBUILT(); }
    void EqualItemCheckInInven(const std::vector<int32_t>& tableIDs) { VOSK_UNBUILT(); }
};

inline void ItemCollection::Declare(ClassInfo&) {}

}  // namespace vosk
