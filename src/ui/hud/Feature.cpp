/*
 * Registers the HUD's components and its menu table, then adds a set-up step that ties the HUD to
 * screen changes, the back key, logging out and the menu list. The callbacks look up
 * MainUI::Instance when they run, not when they are declared, so declaring them does not need an
 * existing HUD.
 */
#include "engine/scene/Registry.h"
#include "foundation/app/PlatformHelper.h"
#include "foundation/tables/TableDeclaration.h"
#include "ui/hud/HudMenuButtonUI.h"
#include "ui/hud/HudMenus.h"
#include "ui/hud/MainUI.h"
#include "ui/hud/MenuInfoTable.h"
#include "ui/pad/VignettingUI.h"
#include "ui/pad/VirtualPadUI.h"
#include "ui/shell/TopInfoUI.h"

namespace vosk {

namespace {

// Btn_Community names no window, so a tap on it only closes the extended menu. The other two name
// a MainUI method in `open`, which must also stand in MainUI's VOSK_METHODS list to be found.
constexpr HudMenuButton kMenus[] = {
    {.name = "Btn_Community",
     .place = HudMenuButton::kExtendedMenu,
     .order = 220,
     .icon = "Icon_Link",
     .caption = "Btn_Main_Community",
     .sound = HudMenuButton::kNoSound},
    // It asks first.
    {.name = "Btn_Restart",
     .place = HudMenuButton::kExtendedMenu,
     .order = 240,
     .icon = "Menu_Restart",
     .caption = "Btn_Main_ReStart",
     .label = "Label_ReStart",
     .window = &MainUI::Instance,
     .open = "OnClick_Btn_Restart",
     .sound = HudMenuButton::kNoSound,
     .closesMenu = false},
    {.name = "Obj_BtnSpecialAttendance",
     .place = HudMenuButton::kLeftMenu,
     .order = 40,
     .icon = "Icon_Gift",
     .caption = "Btn_Main_SpecialAttendance",
     .window = &MainUI::Instance,
     .open = "OnClick_BtnSpecialAttendance",
     .sound = HudMenuButton::kNoSound,
     .closesMenu = false},
};

}  // namespace

VOSK_FEATURE(ui_hud) {
    registry.Add<MainUI, HudMenuButtonUI, VirtualPadUI, VignettingUI>();
    DeclareTable<MenuInfoTableData>(registry,
                                    {.file = "MenuInfoTable", .row = "MenuInfoTable", .after = "DungeonSubTabTable"});
    registry.AddSetUp([] {
        TopInfoUI::DeclareScreenStep(TopInfoUI::kServerSelectUI, 10, [] { MainUI::Instance->Hide(); });
        TopInfoUI::DeclareScreenStep(TopInfoUI::kMainUI, 40, [] { MainUI::Instance->Show(); });
        BackKey::DeclareQuitPrompt([] { MainUI::Instance->PushMessageBoxExitGame(); });
        // The entries are copied, but their string views still point at these literals, which live
        // as long as the program.
        AddHudMenus(kMenus);
        PlatformHelper::LoggingOut.Declare([] { MainUI::Instance->ShowCharacterSelect(); });
    });
}

}  // namespace vosk
