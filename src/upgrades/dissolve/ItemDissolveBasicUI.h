#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class ItemSlotUI;
class ItemDissolveBasicUI : public Component {
    VOSK_COMPONENT(ItemDissolveBasicUI, Component)

public:
    static inline Ref<ItemDissolveBasicUI> Instance;
    // What the bag's and the list's slots do.
    static void OnClick_DissolveInvenItem(ItemSlotUI& slot);
    static void OnClick_DissolveListItem(ItemSlotUI& slot);
    void OnClick_DissolveInvenSlot(ItemSlotUI& slot) { VOSK_UNBUILT(); }
    void OnClick_DissolveListSlot(ItemSlotUI& slot) { VOSK_UNBUILT(); }
};

inline void ItemDissolveBasicUI::Declare(ClassInfo&) {}

}  // namespace vosk
