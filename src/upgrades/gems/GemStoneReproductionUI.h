#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class ItemSlotUI;
class ClientItemInfo;
class GemStoneReproductionUI : public Component {
    VOSK_COMPONENT(GemStoneReproductionUI, Component)

public:
    static inline Ref<GemStoneReproductionUI> Instance;
    /// What a slot of the list does.
    static void OnClick_GemStoneReproductionListItem(ItemSlotUI& slot);
    void SetScrollSlotInfo(std::shared_ptr<ClientItemInfo> item) { VOSK_UNBUILT(); }
    void OnClick_GemStoneReproductionList(ItemSlotUI& slot) { VOSK_UNBUILT(); }
};

inline void GemStoneReproductionUI::Declare(ClassInfo&) {}

}  // namespace vosk
