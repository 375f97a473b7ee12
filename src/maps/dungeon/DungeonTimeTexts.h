#pragma once

#include <optional>
#include <string>

namespace vosk {

struct DungeonTimeInfo;
struct DungeonTimeResetTableData;

/// How a dungeon group's time rules and the player's allowance are worded. `time` is null when the server has sent no
/// record for the group.
namespace DungeonTimeTexts {

std::string ResetRule(const DungeonTimeResetTableData& rules);
/// Nothing for an unknown cycle.
std::optional<std::string> BasicTime(const DungeonTimeResetTableData& rules);
std::string LargestAllowance(const DungeonTimeResetTableData& rules);
std::string ResetAmount(const DungeonTimeResetTableData& rules);
std::string RemainingTime(const DungeonTimeInfo* time);
std::string ChargesLeft(const DungeonTimeResetTableData& rules, const DungeonTimeInfo* time);

}  // namespace DungeonTimeTexts
}  // namespace vosk
