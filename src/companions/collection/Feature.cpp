/*
 * Registers the components of the collection feature and declares its two tables, each with its
 * file name and the name of a table it comes after.
 */
#include "companions/collection/CharacterTransformCollection.h"
#include "companions/collection/CompanionCollection.h"
#include "companions/collection/CompanionCollectionPreview.h"
#include "companions/collection/CompanionCollectionTables.h"
#include "companions/collection/MagicDollCollection.h"
#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"

namespace vosk {

VOSK_FEATURE(companions_collection) {
    registry.Add<CompanionCollection, CompanionCollectionSlot, MagicDollCollection, CharacterTransformCollection>();
    registry.Add<CompanionCollectionPreview, MagicDollCollectionPreview, TransformCollectionPreview>();
    // RetryTable is the name under which companions_data declares its own table; the tie is plain
    // text, so a rename has to be made in both places.
    DeclareTable<MagicDollCollectionTableData>(registry, {.file = "MagicDollCollectionTable", .after = "RetryTable"});
    DeclareTable<TransformCollectionTableData>(
        registry, {.file = "TransformCollectionTable", .after = "AdditionalOptionResetTable"});
}

}  // namespace vosk
