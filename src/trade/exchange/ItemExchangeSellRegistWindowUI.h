#pragma once

#include "ui/shell/WindowUI.h"

namespace vosk {

class ClientItemInfo;
class ItemExchangeSellRegistWindowUI : public WindowUI {
    VOSK_COMPONENT(ItemExchangeSellRegistWindowUI, WindowUI)

public:
    static inline Ref<ItemExchangeSellRegistWindowUI> Instance;
    using WindowUI::Show;
    void Show(std::shared_ptr<ClientItemInfo> item, int32_t price) { VOSK_UNBUILT(); }
};

inline void ItemExchangeSellRegistWindowUI::Declare(ClassInfo&) {}

}  // namespace vosk
