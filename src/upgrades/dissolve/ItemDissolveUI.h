#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class ItemDissolveUI : public WindowUI {
    VOSK_COMPONENT(ItemDissolveUI, WindowUI)

public:
    static inline Ref<ItemDissolveUI> Instance;
    void Show() override { VOSK_UNBUILT(); }
};

inline void ItemDissolveUI::Declare(ClassInfo&) {}

}  // namespace vosk
