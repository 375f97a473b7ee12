#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "ui/hud/MainUI.h"
#include "ui/hud/MenuInfoTable.h"
#include "ui/pad/VignettingUI.h"
#include "ui/pad/VirtualPadUI.h"
#include "ui/shell/TopInfoUI.h"

namespace vosk {

VOSK_FEATURE(ui_hud) {
    registry.Add<MainUI, VirtualPadUI, VignettingUI>();
    DeclareTable<MenuInfoTableData>(registry,
                                    {.file = "MenuInfoTable", .row = "MenuInfoTable", .after = "DungeonSubTabTable"});
    registry.AddSetUp([] {
        TopInfoUI::DeclareScreenStep(TopInfoUI::kServerSelectUI, 10, [] { MainUI::Instance->Hide(); });
        TopInfoUI::DeclareScreenStep(TopInfoUI::kMainUI, 40, [] { MainUI::Instance->Show(); });
        BackKey::DeclareQuitPrompt([] { MainUI::Instance->PushMessageBoxExitGame(); });
    });
}

}  // namespace vosk
