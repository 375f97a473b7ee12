/*
 * Registers the basket and both item shelves with the component registry.
 */
#include "engine/scene/Registry.h"
#include "items/counter/Basket.h"
#include "items/counter/ItemShelf.h"

namespace vosk {

VOSK_FEATURE(items_counter) { registry.Add<BagShelf, Basket, ItemShelf>(); }

}  // namespace vosk
