#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class ItemExchangeSettlementUI : public Component {
    VOSK_COMPONENT(ItemExchangeSettlementUI, Component)

public:
    static inline Ref<ItemExchangeSettlementUI> Instance;
    void Send_C2S_Item_Exchange_Settlement(bool isWaitSend) { VOSK_UNBUILT(); }
};

inline void ItemExchangeSettlementUI::Declare(ClassInfo&) {}

}  // namespace vosk
