#include "guild/divide/GuildDivideRegistWindowUI.h"

#include "items/slot/ItemSlotUI.h"
#include "items/slot/SelectSlotNameUI.h"

namespace vosk {

void GuildDivideRegistWindowUI::OnClick_DivideInvenItem(ItemSlotUI& slot) {
    if (!slot.ItemData()) return;
    Instance->Show(slot._item);
    SelectSlotNameUI::Instance->Hide();
}

}  // namespace vosk
