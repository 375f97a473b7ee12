#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class ItemSlotUI;
class GemStoneEquipUI : public Component {
    VOSK_COMPONENT(GemStoneEquipUI, Component)

public:
    static inline Ref<GemStoneEquipUI> Instance;
    /// What a slot of the gem bag does.
    static void OnChangeToggle_GemStoneInven(ItemSlotUI& slot);
    void UpdateEquipSlotInfo(int slot) { VOSK_UNBUILT(); }
    void SetEmptySlot(int slot) { VOSK_UNBUILT(); }
};

inline void GemStoneEquipUI::Declare(ClassInfo&) {}

}  // namespace vosk
