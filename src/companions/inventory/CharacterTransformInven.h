/*
 * Gives card code its own names for the lookups and checks that CompanionInven does; the stacks
 * and pending draws stay in the base class.
 */
#pragma once

#include "companions/inventory/CompanionInven.h"

namespace vosk {

/// The player's transformation cards.
class CharacterTransformInven : public CompanionInven {
    VOSK_COMPONENT(CharacterTransformInven, CompanionInven)

public:
    static inline Ref<CharacterTransformInven> Instance;

    void OnCreate() override;

    void Send_C2S_TransformItemInven();
    void Send_C2S_TransformTempInven();

    Item GetTransformItemFromTableID(int32_t tableID) const { return GetItemFromTableID(tableID); }
    Item GetTransformItemFromUID(int64_t uid) const { return GetItemFromUID(uid); }
    bool IsTFTempInfoEmpty() const { return PendingDraws().empty(); }
    void TransformCollectionAllCheck() const { CollectionAllCheck(); }

    // True once the owned list has come, and not while it is awaited.
    bool IsFirstReceiveTransformInven = false;
    bool IsFirstReceiveTransformTempInven = false;
};

}  // namespace vosk
