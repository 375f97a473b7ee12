/*
 * Adds the resource manager and declares the bundle table, whose rows that manager reads from a
 * fetched bundle before downloading the bundles they list.
 */
#include "engine/scene/Registry.h"
#include "foundation/resources/BundleTable.h"
#include "foundation/resources/ResourceManager.h"
#include "foundation/tables/TableDeclaration.h"

namespace vosk {

VOSK_FEATURE(foundation_resources) {
    registry.Add<ResourceManager>();
    DeclareTable<BundleProperty>(registry,
                                 {.file = "BundleTable", .row = "Data", .list = "BundleInfo", .downloaded = false});
}

}  // namespace vosk
