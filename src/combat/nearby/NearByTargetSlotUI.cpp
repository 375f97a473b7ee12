#include "combat/nearby/NearByTargetSlotUI.h"

namespace vosk {

void NearByTargetSlotUI::InNBTSlot_Decide_Damage_Tweening(bool IsTween) { VOSK_UNBUILT(); }

}  // namespace vosk
