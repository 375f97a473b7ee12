#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class ItemSlotUI;
class GemStoneRankUpUI : public Component {
    VOSK_COMPONENT(GemStoneRankUpUI, Component)

public:
    static inline Ref<GemStoneRankUpUI> Instance;
    /// What a slot of the list does.
    static void OnClick_GemStoneRankUpListItem(ItemSlotUI& slot);
    void OnClick_GemStoneRankUpList(ItemSlotUI& slot) { VOSK_UNBUILT(); }
};

inline void GemStoneRankUpUI::Declare(ClassInfo&) {}

}  // namespace vosk
