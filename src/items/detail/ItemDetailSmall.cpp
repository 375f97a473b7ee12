/*
 * Fills a compact item view that is hidden again when the item has no record or no template. Show
 * binds the item and then draws it.
 */
#include "items/detail/ItemDetailSmall.h"

#include "items/data/ClientItemInfo.h"

namespace vosk {

void ItemDetailSmall::Declare(ClassInfo&) {}

void ItemDetailSmall::Show(ItemPtr item) {
    WindowUI::Show();
    if (!item) return;
    const ItemTableData* data = item->_itemInfo ? ItemTable::GetProperty(item->TableID()) : nullptr;
    if (!data) {
        Hide();
        return;
    }
    Bind(std::move(item), data);
    UpdateInfo();
}

// Redraws the bound item without binding it again, so the scroll position stays.
void ItemDetailSmall::UpdateInfo() {
    if (IsActive() && _itemData) DrawDescription(true);
}

}  // namespace vosk
