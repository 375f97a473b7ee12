/*
 * Adds both search pop-ups and the substitute list's row component to the registry.
 */
#include "engine/scene/Registry.h"
#include "items/search/PopupItemSearchList.h"
#include "items/search/PopupItemSubstituteList.h"

namespace vosk {

VOSK_FEATURE(items_search) { registry.Add<ItemSubstituteSlotUI, PopupItemSearchList, PopupItemSubstituteList>(); }

}  // namespace vosk
