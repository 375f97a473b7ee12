#pragma once

#include "sandbox/rules/World.h"

namespace vosk::sandbox {

/// Puts a monster or townsperson on a cell. It stays there unless it is provoked, and does not return after its death.
Npc& Spawn(World& world, const NPCTableData& row, Map& map, Cell cell);
/// Adds monsters that stroll within `range` of `home` and return after their death.
void AddLair(World& world, const NPCTableData& row, Map& map, Cell home, int range, int count);

/// Lets every monster stroll, hunt, decay and return.
void StepNpcs(World& world);

}  // namespace vosk::sandbox
