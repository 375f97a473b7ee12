#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class QuickSlotUI : public Component {
    VOSK_COMPONENT(QuickSlotUI, Component)

public:
    static inline Ref<QuickSlotUI> Instance;
    void Show() { VOSK_UNBUILT(); }
    void Hide() { VOSK_UNBUILT(); }
    void SetHpPotionPanelDepth(int depth) { VOSK_UNBUILT(); }
};

inline void QuickSlotUI::Declare(ClassInfo&) {}

}  // namespace vosk
