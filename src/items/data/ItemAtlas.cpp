/*
 * Chooses an item's icon atlas by its subtype first and its atlas number second;
 * `LinkObject::Instance` must exist by then.
 */
#include "items/data/ItemAtlas.h"

#include "items/data/ItemTable.h"

namespace vosk {

AtlasPtr GetItemSubTypeAtlas(const ItemTableData& data) {
    const LinkObject& link = *LinkObject::Instance;
    if (data.ItemSubType == kItemSubType_Transform) return link.TransformCard_Atlas;
    if (data.ItemSubType == kItemSubType_MagicDoll) return link.MagicDoll_Atlas;
    // Numbers count from 1, so 1 reads element 0, while 0 or a number past the end gives null.
    const bool exists = data.IconAtlasNum >= 1 && data.IconAtlasNum <= std::ssize(link.ItemIcon_Atlas);
    return exists ? link.ItemIcon_Atlas[data.IconAtlasNum - 1] : nullptr;
}

AtlasPtr GetItemSubTypePopupAtlas(const ItemTableData& data) {
    const bool isCard = data.ItemSubType == kItemSubType_Transform || data.ItemSubType == kItemSubType_MagicDoll;
    const bool isCurrency = data.ID >= 1000 && data.ID <= 9999;
    // Gold, 1001, uses the interface atlas, but a card with an ID in that range keeps its card
    // atlas.
    return isCurrency && !isCard ? LinkObject::Instance->UIVosk_Atlas : GetItemSubTypeAtlas(data);
}

}  // namespace vosk
