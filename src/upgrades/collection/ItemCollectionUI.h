#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class ItemCollectionUI : public WindowUI {
    VOSK_COMPONENT(ItemCollectionUI, WindowUI)

public:
    static inline Ref<ItemCollectionUI> Instance;
};

inline void ItemCollectionUI::Declare(ClassInfo&) {}

}  // namespace vosk
