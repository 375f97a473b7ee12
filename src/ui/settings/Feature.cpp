#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "ui/settings/GameInfoUI.h"
#include "ui/settings/GameSettingUI.h"
#include "ui/settings/GameSoundNotiUI.h"
#include "ui/settings/GuideAddressTable.h"
#include "ui/settings/SettingUI.h"

namespace vosk {

VOSK_FEATURE(ui_settings) {
    registry.Add<GameInfoUI, GameSettingUI, GameSoundNotiUI, SettingUI>();
    DeclareTable<GuideAddressTableData>(registry, {.file = "GuideAddressTable", .after = "GemBonusBuffTable"});
}

}  // namespace vosk
