#pragma once

#include "wire/DeathPenaltyExpInfo.h"
#include "wire/DeathPenaltyItemInfo.h"
#include "wire/ItemInfo.h"

namespace vosk::sandbox {

/// How long the server keeps what a death took, and how many experience restores a day are free.
inline constexpr int64_t kLossKeepSeconds = 86'400;
inline constexpr uint8_t kDailyFreeRestores = 3;

/// What one death took, kept until `deleteAt` (a time of `Clock::Now`).
struct LostExp {
    DeathPenaltyExpInfo info;
    double deleteAt = 0;
};
struct LostItem {
    DeathPenaltyItemInfo info;
    ItemInfo item;
    double deleteAt = 0;
};

}  // namespace vosk::sandbox
