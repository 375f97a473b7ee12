#pragma once

#include <cstdint>

#include "items/data/Currencies.h"

namespace vosk {

/// The fixed numbers of the character model.
enum CharacterInfoEnum : int32_t {
    eCharacterInfoEnum_BonusStatStartLevel = 2,
    eLawful_Max = 50'000,
    eLawful_Min = -50'000,
    eMoveSpeed = 420,

    eGoldItemTableID = kGoldTID,
    eRubyItemTableID = kRubyTID,
    eRedDiaID = kRedDiaTID,
    eHonorItemTableID = 1201,
    eMoxPointTableID = 1401,
    eMoxTokenID = 1501,
    eHonorCoinItemTableID = 2001,
    eBlessingPowderItemTableID = 7001,

    /// In percent of the carrying capacity.
    eCantBattle_WeightRate = 85,
    eCantCharacterRecovery_WeightRate = 50,

    eMaxCharacterDeathDropItem = 3,
    eDeleteChracterLevel = 40,
    kPartyUIDStart = 1'000'000'000,
};

}  // namespace vosk
