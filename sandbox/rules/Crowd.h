#pragma once

#include "sandbox/rules/World.h"

namespace vosk::sandbox {

/// The meadow north of the field's camp, in view of whoever comes through the portal.
inline constexpr Destination kCrowdPlace{2, {48, 22}};

/// Adds `count` actors that keep walking and fighting: half of them players, half monsters.
void AddCrowd(World& world, int count, Destination place = kCrowdPlace);
void StepCrowd(World& world);

}  // namespace vosk::sandbox
