#pragma once

#include <cstdint>

namespace vosk {

/// The outcome of one enchant attempt, as the server reports it.
enum Item_Enchant_Result : int16_t {
    kItem_Enchant_Result_Success,
    /// The item broke.
    kItem_Enchant_Result_Fail,
    kItem_Enchant_Result_AttributeEnchant_Success,
    kItem_Enchant_Result_AttributeEnchant_Fail,
    kItem_Enchant_Result_Lock,
    kItem_Enchant_Result_CantCurse,
    kItem_Enchant_Result_DontEnchant,
    kItem_Enchant_Result_IsLock,
    kItem_Enchant_Result_NotSameAttribute,
    kItem_Enchant_Result_AttributeMax,
    kItem_Enchant_Result_CantEnchantNotFoundEquipItem,
    kItem_Enchant_Result_ProtectEnchantCantProgress,
    /// The protect stone kept the item.
    kItem_Enchant_Result_ProtectEnchantFail,
    kItem_Enchant_Result_DontChange_NotAttributeItem,
    kItem_Enchant_Result_DontChange_SameAttribute,
    kItem_Enchant_Result_Success_AttributeChange,
    kItem_Enchant_Result_NotEnoughCostItem,
};

}  // namespace vosk
