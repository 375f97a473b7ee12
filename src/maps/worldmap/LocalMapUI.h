#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class ItemSlotUI;
class LocalMapUI : public Component {
    VOSK_COMPONENT(LocalMapUI, Component)

public:
    static inline Ref<LocalMapUI> Instance;
    void SetDropItemDetail(ItemSlotUI& slot) { VOSK_UNBUILT(); }
};

inline void LocalMapUI::Declare(ClassInfo&) {}

}  // namespace vosk
