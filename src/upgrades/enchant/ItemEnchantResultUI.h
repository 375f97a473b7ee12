#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class ItemEnchantResultUI : public WindowUI {
    VOSK_COMPONENT(ItemEnchantResultUI, WindowUI)

public:
    static inline Ref<ItemEnchantResultUI> Instance;
};

inline void ItemEnchantResultUI::Declare(ClassInfo&) {}

}  // namespace vosk
