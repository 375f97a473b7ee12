#pragma once

#include <vector>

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

/// What the restore event can give back for tickets: item templates, in the order the server lists them, and the
/// grades of lost transformation cards and companion dolls. A new character starts with a sample of each; an item
/// that a death took and that was not bought back in time joins the templates.
struct RestoreEventState {
    std::vector<int32_t> items = {20104, 20103, 20203, 21203, 21204, 21303, 22203, 22302, 20107, 20207, 21207};
    std::vector<uint8_t> cardGrades = {4, 3};
    std::vector<uint8_t> dollGrades = {3};
};

}  // namespace vosk::sandbox
