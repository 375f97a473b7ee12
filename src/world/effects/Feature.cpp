/*
 * Adds this folder's effect components to the registry and declares the table of effect rows,
 * which the interface animation and projectile code searches by effect id. The table is declared
 * with InGameMessageTable as the one it comes after.
 */
#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "world/effects/EffectInfoTable.h"
#include "world/effects/EffectMotions.h"
#include "world/effects/EffectSurfaces.h"
#include "world/effects/EffectTimers.h"
#include "world/effects/InterfaceAnimationEvent.h"

namespace vosk {

VOSK_FEATURE(world_effects) {
    registry.Add<DestroyTimer, DestroyNoChild, AlphaTimer, TwinkleAlphaTimer>();
    registry.Add<Rotate, FacingCamera, VectorToRotation, EffectScaleMatching, TargetEffect, MultipleObjectsMake,
                 JiggleBoneMax>();
    registry.Add<UVAnimation, WaterAnim, LightningCS>();
    registry.Add<InterfaceAnimationEvent>();
    DeclareTable<EffectInfo>(registry, {.file = "EffectInfoTable", .row = "EffectInfo", .after = "InGameMessageTable"});
}

}  // namespace vosk
