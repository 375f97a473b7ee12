#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class ItemEnchantUI : public WindowUI {
    VOSK_COMPONENT(ItemEnchantUI, WindowUI)

public:
    static inline Ref<ItemEnchantUI> Instance;
};

inline void ItemEnchantUI::Declare(ClassInfo&) {}

}  // namespace vosk
