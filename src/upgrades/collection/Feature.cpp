#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"
#include "upgrades/collection/ItemCollection.h"
#include "upgrades/collection/ItemCollectionPreview.h"
#include "upgrades/collection/ItemCollectionTable.h"
#include "upgrades/collection/ItemCollectionUI.h"

namespace vosk {

VOSK_FEATURE(upgrades_collection) {
    registry.Add<ItemCollectionUI, ItemCollection, ItemCollectionPreview>();
    DeclareTable<ItemCollectionTableData>(registry, {.file = "ItemCollectionTable", .after = "ItemCreateTable"});
}

}  // namespace vosk
