#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class ItemSlotUI;
class LocalMapUI : public Component {
    VOSK_COMPONENT(LocalMapUI, Component)

public:
    static inline Ref<LocalMapUI> Instance;
    /// What a slot of the drop list does while the map is shown.
    static void OnClick_DropItem(ItemSlotUI& slot);
    void SetDropItemDetail(ItemSlotUI& slot) { VOSK_UNBUILT(); }
};

inline void LocalMapUI::Declare(ClassInfo&) {}

}  // namespace vosk
