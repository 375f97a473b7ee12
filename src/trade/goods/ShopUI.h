#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class ShopUI : public WindowUI {
    VOSK_COMPONENT(ShopUI, WindowUI)

public:
    static inline Ref<ShopUI> Instance;
    void Show() override { VOSK_UNBUILT(); }
    void ShowContents(int mainTab, int subTab) { VOSK_UNBUILT(); }
    /// The object of the first slot that shows this row of the shop, or null.
    SceneObject* FindSlotFromShopID(int32_t shopID) const {
        VOSK_UNBUILT();
        return nullptr;
    }
};

inline void ShopUI::Declare(ClassInfo&) {}

}  // namespace vosk
