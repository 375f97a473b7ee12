/*
 * Registers the loading screens and the tip table, and ties ResourceManager's hooks to the
 * screens. Thus ResourceManager can report progress, the prologue and the end of the download
 * without naming a screen.
 */
#include "engine/scene/Registry.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/tables/TableDeclaration.h"
#include "ui/loading/DataDownloadUI.h"
#include "ui/loading/DownLoadingBookUI.h"
#include "ui/loading/LoadingTipTable.h"
#include "ui/loading/LoadingUI.h"
#include "ui/loading/LoginLoadingUI.h"

namespace vosk {

VOSK_FEATURE(ui_loading) {
    registry.Add<DataDownloadUI, DownLoadingBookUI, LoadingUI, LoginLoadingUI>();
    registry.AddSetUp([] {
        // Each hook looks up its screen when it is called, so the screens need not exist at
        // set-up.
        ResourceManager::ShowProgress.Declare([] { DataDownloadUI::Instance->Show(); });
        ResourceManager::ShowPrologue.Declare([] { DownLoadingBookUI::Instance->Show(); });
        ResourceManager::Downloaded.Declare([] { DataDownloadUI::Instance->DownloadComplete(); });
    });
    DeclareTable<LoadingTipTableData>(registry, {.file = "LoadingTipTable", .after = "NPCDropTable"});
}

}  // namespace vosk
