#include "companions/window/CharacterTransformUI.h"
#include "companions/window/MagicDollGetUI.h"
#include "companions/window/MagicDollUI.h"
#include "companions/window/TransformGetUI.h"
#include "engine/scene/Registry.h"

namespace vosk {

VOSK_FEATURE(companions_window) {
    registry.Add<MagicDollUI, CharacterTransformUI, MagicDollGetUI, TransformGetUI>();
    registry.Add<CompanionList, CompanionSynthesis, CompanionBless, CompanionExchange>();
}

}  // namespace vosk
