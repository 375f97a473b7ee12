#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class GemStoneEquipUI : public Component {
    VOSK_COMPONENT(GemStoneEquipUI, Component)

public:
    static inline Ref<GemStoneEquipUI> Instance;
    void UpdateEquipSlotInfo(int slot) { VOSK_UNBUILT(); }
    void SetEmptySlot(int slot) { VOSK_UNBUILT(); }
};

inline void GemStoneEquipUI::Declare(ClassInfo&) {}

}  // namespace vosk
