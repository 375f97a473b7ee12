/*
 * Registers both settings windows of this folder with the registry in one call.
 */
#include "combat/settings/HunttingSettingUI.h"
#include "combat/settings/NearByTargetSettingUI.h"
#include "engine/scene/Registry.h"

namespace vosk {

VOSK_FEATURE(combat_settings) { registry.Add<HunttingSettingUI, NearByTargetSettingUI>(); }

}  // namespace vosk
