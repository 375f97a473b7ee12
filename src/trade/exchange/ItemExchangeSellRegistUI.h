#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class ItemExchangeSellRegistUI : public Component {
    VOSK_COMPONENT(ItemExchangeSellRegistUI, Component)

public:
    static inline Ref<ItemExchangeSellRegistUI> Instance;
    bool IsMaxRegist() const {
        VOSK_UNBUILT();
        return {};
    }
    void SetSellRegistEnable(bool isEnabled) { VOSK_UNBUILT(); }
};

inline void ItemExchangeSellRegistUI::Declare(ClassInfo&) {}

}  // namespace vosk
