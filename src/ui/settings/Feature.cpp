#include "engine/scene/Registry.h"
#include "ui/settings/GameSettingUI.h"
#include "ui/settings/SettingUI.h"

namespace vosk {

VOSK_FEATURE(ui_settings) {
    registry.Add<GameSettingUI>();
    registry.Add<SettingUI>();
}

}  // namespace vosk
