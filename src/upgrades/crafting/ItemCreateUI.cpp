#include "upgrades/crafting/ItemCreateUI.h"

#include "items/detail/ItemDetailInfoUI.h"
#include "items/slot/ItemSlotUI.h"

namespace vosk {

void ItemCreateUI::ShowSlotDetail(ItemSlotUI& slot) { ItemDetailInfoUI::Instance->ShowWithExchange(slot._item); }

}  // namespace vosk
