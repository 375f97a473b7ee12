#include "upgrades/gems/GemStoneEquipUI.h"

#include "items/slot/ItemSlotUI.h"

namespace vosk {

void GemStoneEquipUI::OnChangeToggle_GemStoneInven(ItemSlotUI& slot) {
    slot.FollowSelection([&slot] { slot.OfferUse(); });
}

}  // namespace vosk
