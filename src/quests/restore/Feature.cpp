#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "quests/restore/DeathPenaltyUI.h"
#include "quests/restore/ExpRestoreUI.h"
#include "quests/restore/RestoreEventUI.h"
#include "quests/restore/RestoreTicketTables.h"
#include "quests/restore/RestoreUI.h"

namespace vosk {

VOSK_FEATURE(quests_restore) {
    registry.Add<ExpRestoreUI>();
    registry.Add<RestoreUI>();
    registry.Add<RestoreEventUI>();
    registry.Add<DeathPenaltyUI>();
    DeclareTable<EventRestoreItemSubTabTableData>(
        registry, {.file = "EventRestoreItemSubTabTable", .after = "ItemRandomBoxClientTable"});
    DeclareTable<RestoreTicketMainTabTableData>(registry,
                                                {.file = "RestoreTicketMainTabTable", .after = "SiegeBuffTable"});
    DeclareTable<RestoreTicketSubTabTableData>(
        registry, {.file = "RestoreTicketSubTabTable", .after = "RestoreTicketMainTabTable"});
    DeclareTable<RestoreTicketCostTableData>(registry,
                                             {.file = "RestoreTicketCostTable", .after = "RestoreTicketSubTabTable"});
}

}  // namespace vosk
