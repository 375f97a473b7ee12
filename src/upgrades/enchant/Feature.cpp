#include "engine/scene/Registry.h"
#include "ui/shell/WindowStack.h"
#include "upgrades/enchant/ItemEnchantResultUI.h"
#include "upgrades/enchant/ItemEnchantUI.h"

namespace vosk {

VOSK_FEATURE(upgrades_enchant) {
    registry.Add<ItemEnchantUI>();
    registry.Add<ItemEnchantResultUI>();
    registry.AddSetUp([] { BackKey::Declare(BackRank::kPopUp, 60, BackKey::CloseWhenVisible<ItemEnchantResultUI>); });
}

}  // namespace vosk
