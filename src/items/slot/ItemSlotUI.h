#pragma once

#include "engine/scene/Component.h"

namespace vosk {

class ClientItemInfo;

class ItemSlotUI : public Component {
    VOSK_COMPONENT(ItemSlotUI, Component)

public:
    void SetSlotInfo(const std::shared_ptr<ClientItemInfo>& item) { VOSK_UNBUILT(); }
    void SetOnlyIcon() { VOSK_UNBUILT(); }
};

inline void ItemSlotUI::Declare(ClassInfo&) {}

}  // namespace vosk
