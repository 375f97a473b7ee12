#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class ItemSlotUI;
class ClientItemInfo;
class GemStoneEnchantUI : public Component {
    VOSK_COMPONENT(GemStoneEnchantUI, Component)

public:
    static inline Ref<GemStoneEnchantUI> Instance;
    /// What a slot of the list does.
    static void OnClick_GemStoneEnchantListItem(ItemSlotUI& slot);
    void SetGemStoneSlotInfo(std::shared_ptr<ClientItemInfo> item) { VOSK_UNBUILT(); }
    void SetScrollSlotInfo(std::shared_ptr<ClientItemInfo> item) { VOSK_UNBUILT(); }
    void OnClick_GemStoneEnchantList(ItemSlotUI& slot) { VOSK_UNBUILT(); }
};

inline void GemStoneEnchantUI::Declare(ClassInfo&) {}

}  // namespace vosk
