/*
 * Registers the buff components and the buff table with the engine, and gives the window system a
 * callback that hides the buff window.
 */
#include "combat/buffs/BuffIconGrid.h"
#include "combat/buffs/BuffIconUI.h"
#include "combat/buffs/BuffInfoDetailUI.h"
#include "combat/buffs/BuffInfoSlotUI.h"
#include "combat/buffs/BuffInfoUI.h"
#include "combat/buffs/BuffListUI.h"
#include "combat/buffs/BuffTable.h"
#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

VOSK_FEATURE(combat_buffs) {
    registry.Add<BuffIconUI, BuffIconGrid, BuffListUI, BuffInfoUI, BuffInfoSlotUI, BuffInfoDetailUI>();
    DeclareTable<BuffTableData>(registry, {.file = "BuffTable", .after = "GlobalTable"});
    registry.AddSetUp([] {
        WindowUI::FullScreenCovers.Declare([] {
            // The instance is looked up when the callback runs, not at set-up, since the window
            // may not exist yet at that point.
            if (BuffInfoUI::Instance) BuffInfoUI::Instance->Hide();
        });
    });
}

}  // namespace vosk
