#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class ItemCollection : public Component {
    VOSK_COMPONENT(ItemCollection, Component)

public:
    static inline Ref<ItemCollection> Instance;
    void SetSerchID(int32_t id, const std::string& text) { VOSK_UNBUILT(); }
};

inline void ItemCollection::Declare(ClassInfo&) {}

}  // namespace vosk
