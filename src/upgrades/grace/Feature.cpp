#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "upgrades/grace/GracePhaseUI.h"
#include "upgrades/grace/GraceTables.h"
#include "upgrades/grace/GraceUI.h"

namespace vosk {

VOSK_FEATURE(upgrades_grace) {
    registry.Add<GracePhaseUI>();
    registry.Add<GraceUI>();
    DeclareTable<GraceMainTableData>(registry, {.file = "GraceMainTable", .after = "RestoreTicketCostTable"});
    DeclareTable<GraceTableData>(registry, {.file = "GraceTable", .after = "GraceMainTable"});
    DeclareTable<GracePercentTableData>(registry, {.file = "GracePercentTable", .after = "GraceTable"});
}

}  // namespace vosk
