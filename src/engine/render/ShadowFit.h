#pragma once

#include "engine/render/FramePlan.h"

namespace vosk {

/// Aims a shadow map of `mapSize` texels at what the list's camera sees within `distance` and above `floorHeight`.
/// The map moves in whole texels and grows in steps, so that shadow edges stand still while the camera travels.
ShadowPlan FitShadowMap(const DrawList& list, Vec3 sunDirection, float distance, float floorHeight, int mapSize);

}  // namespace vosk
