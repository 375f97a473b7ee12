#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class ItemSlotUI;
class ClientItemInfo;
class ItemEnchantUI : public WindowUI {
    VOSK_COMPONENT(ItemEnchantUI, WindowUI)

public:
    static inline Ref<ItemEnchantUI> Instance;
    // What the list's and the equipment's slots do.
    static void OnClick_EnchantListItem(ItemSlotUI& slot);
    static void OnClick_EnchantEquipSlot(ItemSlotUI& slot);
    void SetStoneSlotInfo(std::shared_ptr<ClientItemInfo> item) { VOSK_UNBUILT(); }
    void SetEuipItemSlotInfo(std::shared_ptr<ClientItemInfo> item) { VOSK_UNBUILT(); }
    void OnClick_ItemEnchantList(ItemSlotUI& slot) { VOSK_UNBUILT(); }
    void OnBtnEquipItemSlotClick_Multiple(ItemSlotUI& slot) { VOSK_UNBUILT(); }
    void SetParticleSystem(bool on) { VOSK_UNBUILT(); }
    /// The first slot of the list whose item is worn in that place, or null.
    ItemSlotUI* FindSlotFromEquipType(int equipSlotType) const {
        VOSK_UNBUILT();
        return nullptr;
    }
    /// The list is placed again.
    bool IsRepositioning() const {
        VOSK_UNBUILT();
        return false;
    }
    bool _isShowResult = false;
};

inline void ItemEnchantUI::Declare(ClassInfo&) {}

}  // namespace vosk
