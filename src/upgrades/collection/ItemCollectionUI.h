#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class ItemCollectionUI : public WindowUI {
    VOSK_COMPONENT(ItemCollectionUI, WindowUI)

public:
    static inline Ref<ItemCollectionUI> Instance;
    void Send_C2S_Item_Collection_Substitute(int64_t itemUID) { VOSK_UNBUILT(); }
    bool _bLateInit = false;
    void ShowRedDot(int tab) { VOSK_UNBUILT(); }
};

inline void ItemCollectionUI::Declare(ClassInfo&) {}

}  // namespace vosk
