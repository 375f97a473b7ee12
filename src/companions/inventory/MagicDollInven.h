/*
 * Gives the shared companion inventory its doll-specific names. The inline getters pass straight
 * through to CompanionInven, so the stacks and the pending draws live in the base and nothing here
 * keeps a second copy.
 */
#pragma once

#include "companions/inventory/CompanionInven.h"

namespace vosk {

/// The player's companion dolls.
class MagicDollInven : public CompanionInven {
    VOSK_COMPONENT(MagicDollInven, CompanionInven)

public:
    static inline Ref<MagicDollInven> Instance;

    void OnCreate() override;

    void Send_C2S_MagicDollItemInven();
    void Send_C2S_MagicDollTempInven();

    Item GetMagicDollItemFromTableID(int32_t tableID) const { return GetItemFromTableID(tableID); }
    Item GetMagicDollItemFromUID(int64_t uid) const { return GetItemFromUID(uid); }
    // True when no draw waits to be re-rolled or kept.
    bool IsMDTempInfoEmpty() const { return PendingDraws().empty(); }
    void MagicDollCollectionAllCheck() const { CollectionAllCheck(); }

    bool IsFirstReceiveMagicDollInven = false;
    bool IsFirstReceiveMagicDollTempInven = false;
};

}  // namespace vosk
