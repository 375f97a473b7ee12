/*
 * Registers the table component and declares four tables, each tying a row type to its file.
 * `after` names the table that a declaration follows, which matters because a row's `Finish` may
 * use only tables loaded earlier.
 */
#include "engine/scene/Registry.h"
#include "foundation/tables/GlobalTable.h"
#include "foundation/tables/InGameMessageTable.h"
#include "foundation/tables/InGameSystemMessageTable.h"
#include "foundation/tables/PrologueTable.h"
#include "foundation/tables/TableDeclaration.h"
#include "foundation/tables/XmlDataTable.h"

namespace vosk {

VOSK_FEATURE(foundation_tables) {
    registry.Add<XmlDataTable>();
    DeclareTable<GameMessage>(registry, {.file = "InGameMessageTable", .row = "GameMessage", .list = "InGameMessage"});
    DeclareTable<GlobalTableData>(registry, {.file = "GlobalTable", .row = "GlobalTable", .after = "MagicDollTable"});
    // Designated initializers must keep the order of the members they name, so new ones cannot go
    // just anywhere.
    DeclareTable<InGameSystemMessageData>(registry, {.file = "InGameSystemMessageTable",
                                                     .row = "InGameSystemMessageData",
                                                     .after = "BundleTable",
                                                     .downloaded = false});
    // Gives no `row`, so the declaration's default applies.
    DeclareTable<PrologueTableData>(
        registry, {.file = "PrologueTable", .after = "InGameSystemMessageTable", .downloaded = false});
}

}  // namespace vosk
