#pragma once

#include <cstdint>

namespace vosk {

/// What a gem enchant reply says.
enum Item_GemStoneEnchant_Result : int16_t {
    kItem_GemStoneEnchant_Result_Success,
    /// The gem stays as it was; the scroll is used.
    kItem_GemStoneEnchant_Result_Fail,
    kItem_GemStoneEnchant_Result_GemStoneLock,
    kItem_GemStoneEnchant_Result_ScrollLock,
    kItem_GemStoneEnchant_Result_DontEnchant,
    kItem_GemStoneEnchant_Result_CantEnchantNotFoundEquipItem,
    kItem_GemStoneEnchant_Result_DontHaveCostItem,
};

/// What a reply to a re-roll of a gem's additional options says.
enum Item_GemStoneReproduction_Result : int16_t {
    kItem_GemStoneReproduction_Result_Success,
    kItem_GemStoneReproduction_Result_GemStoneLock,
    kItem_GemStoneReproduction_Result_ScrollLock,
    kItem_GemStoneReproduction_Result_DontReproduction,
    kItem_GemStoneReproduction_Result_CantReproductionNotFoundEquipItem,
    kItem_GemStoneReproduction_Result_DontHaveCostItem,
    /// Every option was locked; the client shows nothing for it.
    kItem_GemStoneReproduction_Result_AllLock,
};

/// What a rank-up reply says.
enum Item_GemStoneRankUp_Result : int16_t {
    Item_GemStoneRankUp_Result_Success,
    Item_GemStoneRankUp_Result_NotFoundItem,
    Item_GemStoneRankUp_Result_NotEnoughCost,
    Item_GemStoneRankUp_Result_CantRankUp,
    Item_GemStoneRankUp_Result_GemStoneLock,
    Item_GemStoneRankUp_Result_SrcGemStoneLock,
};

}  // namespace vosk
