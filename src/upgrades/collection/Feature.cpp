#include "engine/scene/Registry.h"
#include "upgrades/collection/ItemCollection.h"
#include "upgrades/collection/ItemCollectionPreview.h"
#include "upgrades/collection/ItemCollectionUI.h"

namespace vosk {

VOSK_FEATURE(upgrades_collection) { registry.Add<ItemCollectionUI, ItemCollection, ItemCollectionPreview>(); }

}  // namespace vosk
