#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "ui/hud/HudMenus.h"
#include "ui/settings/GameInfoUI.h"
#include "ui/settings/GameSettingUI.h"
#include "ui/settings/GameSoundNotiUI.h"
#include "ui/settings/GuideAddressTable.h"
#include "ui/settings/SettingUI.h"

namespace vosk {

namespace {

constexpr HudMenuButton kMenus[] = {
    {.name = "Btn_Setting",
     .place = HudMenuButton::kExtendedMenu,
     .order = 230,
     .icon = "Menu_Setting",
     .caption = "Btn_Main_Setting",
     .label = "Label_Setting",
     .window = &SettingUI::Instance},
};

}  // namespace

VOSK_FEATURE(ui_settings) {
    registry.Add<GameInfoUI, GameSettingUI, GameSoundNotiUI, SettingUI>();
    DeclareTable<GuideAddressTableData>(registry, {.file = "GuideAddressTable", .after = "GemBonusBuffTable"});
    registry.AddSetUp([] { AddHudMenus(kMenus); });
}

}  // namespace vosk
