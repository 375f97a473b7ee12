#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class ItemSlotUI;
class ItemCreateUI : public WindowUI {
    VOSK_COMPONENT(ItemCreateUI, WindowUI)

public:
    static inline Ref<ItemCreateUI> Instance;
    /// What a long press on a slot of the recipe opens.
    static void ShowSlotDetail(ItemSlotUI& slot);
    void Show() override { VOSK_UNBUILT(); }
    void SetSerchID(int32_t id, const std::string& text) { VOSK_UNBUILT(); }
};

inline void ItemCreateUI::Declare(ClassInfo&) {}

}  // namespace vosk
