#include "upgrades/gems/GemStoneRankUpUI.h"

#include "items/slot/ItemSlotUI.h"

namespace vosk {

void GemStoneRankUpUI::OnClick_GemStoneRankUpListItem(ItemSlotUI& slot) {
    slot.ShowName();
    Instance->OnClick_GemStoneRankUpList(slot);
}

}  // namespace vosk
