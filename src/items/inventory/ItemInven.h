#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class ClientItemInfo;
class ItemInven : public Component {
    VOSK_COMPONENT(ItemInven, Component)

public:
    static inline Ref<ItemInven> Instance;
    std::shared_ptr<ClientItemInfo> GetItemInfoFromTableID(int32_t tableID) const {
        VOSK_UNBUILT();
        return {};
    }
};

inline void ItemInven::Declare(ClassInfo&) {}

}  // namespace vosk
