#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class ItemSlotUI;
class ItemExchangeSellRegistUI : public Component {
    VOSK_COMPONENT(ItemExchangeSellRegistUI, Component)

public:
    static inline Ref<ItemExchangeSellRegistUI> Instance;
    // What the bag's slots do on the sale page.
    static void OnChangeToggle_ItemExchangeSellInvenItem(ItemSlotUI& slot);
    static void OnClick_ItemExchangeSellInvenItem(ItemSlotUI& slot);
    bool IsMaxRegist() const {
        VOSK_UNBUILT();
        return {};
    }
    void SetSellRegistEnable(bool isEnabled) { VOSK_UNBUILT(); }
};

inline void ItemExchangeSellRegistUI::Declare(ClassInfo&) {}

}  // namespace vosk
