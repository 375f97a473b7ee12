#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "ui/loading/LoadingTipTable.h"
#include "ui/loading/LoadingUI.h"
#include "ui/loading/LoginLoadingUI.h"

namespace vosk {

VOSK_FEATURE(ui_loading) {
    registry.Add<LoadingUI, LoginLoadingUI>();
    DeclareTable<LoadingTipTableData>(registry, {.file = "LoadingTipTable", .after = "NPCDropTable"});
}

}  // namespace vosk
