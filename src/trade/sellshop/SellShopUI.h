#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class ItemSlotUI;
class ClientItemInfo;
class SellShopUI : public WindowUI {
    VOSK_COMPONENT(SellShopUI, WindowUI)

public:
    static inline Ref<SellShopUI> Instance;
    // What the bag's slots do in the shop.
    static void OnChangeToggle_SellShopInvenItem(ItemSlotUI& slot);
    static void OnClick_SellShopInvenItem(ItemSlotUI& slot);
    static void ShowSlotDetail(ItemSlotUI& slot);
    void ShowItemDetailInfo(std::shared_ptr<ClientItemInfo> item) { VOSK_UNBUILT(); }
    void OnClick_ItemInvenSlot(ItemSlotUI& slot) { VOSK_UNBUILT(); }
    void UpdateInvenCount() { VOSK_UNBUILT(); }
    bool IsInSellList(int64_t itemUID) const {
        VOSK_UNBUILT();
        return {};
    }
    void Show(int64_t npcUID) { VOSK_UNBUILT(); }
    using WindowUI::Show;
};

inline void SellShopUI::Declare(ClassInfo&) {}

}  // namespace vosk
