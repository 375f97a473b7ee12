#include "engine/scene/Registry.h"
#include "foundation/tables/XmlDataTable.h"

namespace vosk {

VOSK_FEATURE(foundation_tables) { registry.Add<XmlDataTable>(); }

}  // namespace vosk
