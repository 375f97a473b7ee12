#pragma once

#include "items/data/ItemEnums.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class ItemExchangeUI : public WindowUI {
    VOSK_COMPONENT(ItemExchangeUI, WindowUI)

public:
    static inline Ref<ItemExchangeUI> Instance;
    void Show() override { VOSK_UNBUILT(); }
    void ShowItemSearch(int32_t tableID, ItemSubTypeEnum subType) { VOSK_UNBUILT(); }
    std::function<void(int32_t)> _actionRecvLastPrice;
};

inline void ItemExchangeUI::Declare(ClassInfo&) {}

}  // namespace vosk
