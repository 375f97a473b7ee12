#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class ClientSkillInfo;
class ItemSlotUI;
class ItemEnchantResultUI : public WindowUI {
    VOSK_COMPONENT(ItemEnchantResultUI, WindowUI)

public:
    static inline Ref<ItemEnchantResultUI> Instance;
    void SetBeforeOption(const ItemSlotUI& slot) { VOSK_UNBUILT(); }
    void SetResultItem(const std::shared_ptr<ClientSkillInfo>& skill, bool isEnchantSuccess, bool isProtectEnchant) {
        VOSK_UNBUILT();
    }
};

inline void ItemEnchantResultUI::Declare(ClassInfo&) {}

}  // namespace vosk
