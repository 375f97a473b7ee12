#pragma once

#include "items/detail/ItemDetailWindow.h"

namespace vosk {

/// An item's description without actions. A window holds its own beside its list, as a widget that it places and
/// sizes: `<ItemDetailSmall name="_detail" width="340" height="420"/>`.
class ItemDetailSmall : public ItemDetailWindow {
    VOSK_COMPONENT(ItemDetailSmall, ItemDetailWindow)

public:
    using WindowUI::Show;
    /// An item that has left the inventory, or has no template, closes it.
    void Show(std::shared_ptr<ClientItemInfo> item);
    void UpdateInfo();
};

}  // namespace vosk
