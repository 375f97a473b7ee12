#include "items/inventory/ItemUse.h"

#include "platform/Log.h"

namespace vosk {

ItemUseOutcome UseConsumable(const ItemPtr& item, bool isAuto) {
    VOSK_UNBUILT();
    return ItemUseOutcome::kRefused;
}

void EnchantWithStone(const ItemPtr& stone) { VOSK_UNBUILT(); }

}  // namespace vosk
