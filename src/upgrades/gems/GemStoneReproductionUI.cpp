#include "upgrades/gems/GemStoneReproductionUI.h"

#include "items/slot/ItemSlotUI.h"

namespace vosk {

void GemStoneReproductionUI::OnClick_GemStoneReproductionListItem(ItemSlotUI& slot) {
    slot.ShowName();
    Instance->OnClick_GemStoneReproductionList(slot);
}

}  // namespace vosk
