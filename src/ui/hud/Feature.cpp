#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "ui/hud/MainUI.h"
#include "ui/hud/MenuInfoTable.h"
#include "ui/pad/VignettingUI.h"
#include "ui/pad/VirtualPadUI.h"

namespace vosk {

VOSK_FEATURE(ui_hud) {
    registry.Add<MainUI, VirtualPadUI, VignettingUI>();
    DeclareTable<MenuInfoTableData>(registry,
                                    {.file = "MenuInfoTable", .row = "MenuInfoTable", .after = "DungeonSubTabTable"});
}

}  // namespace vosk
