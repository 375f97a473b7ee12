#include "companions/collection/CharacterTransformCollection.h"
#include "companions/collection/CompanionCollectionTables.h"
#include "companions/collection/MagicDollCollection.h"
#include "engine/scene/Registry.h"
#include "foundation/tables/TableDeclaration.h"

namespace vosk {

VOSK_FEATURE(companions_collection) {
    registry.Add<CharacterTransformCollection>();
    registry.Add<MagicDollCollection>();
    DeclareTable<MagicDollCollectionTableData>(registry, {.file = "MagicDollCollectionTable", .after = "RetryTable"});
    DeclareTable<TransformCollectionTableData>(
        registry, {.file = "TransformCollectionTable", .after = "AdditionalOptionResetTable"});
}

}  // namespace vosk
