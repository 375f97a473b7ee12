#pragma once

#include <vector>

#include "sandbox/rules/World.h"
#include "wire/GraceInfo.h"

// Grace: each group climbs from step to step; a level-up is paid for at a chosen rate and may fail.

namespace vosk::sandbox {

enum class GraceResult : uint8_t {
    kSuccess,
    kFail,
    kNotEnoughMaterial,
    kMaxLevel,
    kInvalidAccess,
    kMaterialMismatch,
    kNotEnoughCost,
    kNotFoundRate
};

/// One record per group, in the order of the group table.
std::vector<GraceInfo> ListGrace(const World& world, const Player& player);

struct GraceLevelUp {
    GraceResult result = GraceResult::kInvalidAccess;
    int64_t materialUID = -1;
    /// What is left of the material given.
    int64_t materialCount = 0;
    GraceInfo info{};
};
/// Tries a level-up of the group at the offer of that rate, giving up the material item of that UID (-1 for none).
/// A success grants the new step's buff.
GraceLevelUp LevelUpGrace(World& world, Player& player, int32_t groupID, int64_t materialUID, int32_t rate);

}  // namespace vosk::sandbox
