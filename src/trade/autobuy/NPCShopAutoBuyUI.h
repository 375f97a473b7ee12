#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class NPCShopAutoBuyUI : public Component {
    VOSK_COMPONENT(NPCShopAutoBuyUI, Component)

public:
    static inline Ref<NPCShopAutoBuyUI> Instance;
    void FillBuyList() { VOSK_UNBUILT(); }
    void ShowSettings() { VOSK_UNBUILT(); }
    void ClearSettings() { VOSK_UNBUILT(); }
};

inline void NPCShopAutoBuyUI::Declare(ClassInfo&) {}

}  // namespace vosk
