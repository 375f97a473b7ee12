#include "world/drops/PickUpRules.h"

#include "combat/settings/HunttingSettingUI.h"
#include "items/data/ItemTable.h"
#include "items/inventory/ItemInven.h"
#include "social/party/Party.h"
#include "world/drops/DropItem.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

/// For so many seconds a drop is left to its owner.
constexpr double kOwnersHeadStart = 6;
/// The grade setting that takes nothing.
constexpr int kNoGrade = 5;

bool IsOurs(const DropItem& drop) {
    const int64_t party = Party::Instance ? Party::Instance->_partyUID : -1;
    return drop._info._chrUID == (party == -1 ? MyCharacterInfo::Instance->GetCharacterUID() : party);
}

/// One piece counts, whatever the drop holds. Without a capacity anything that weighs is beyond every limit (and
/// nothing over nothing, a NaN, is within it).
float WeightRateWith(const ItemTableData& item) {
    const float weight = static_cast<float>(ItemInven::Instance->GetTotalWeight()) + static_cast<float>(item.Weight);
    return weight * 100 / static_cast<float>(MyCharacterInfo::Instance->GetMaxWeight());
}

}  // namespace

bool IsWorthAutoPickUp(const DropItem& drop, int32_t equipGrade, int32_t otherGrade) {
    const HunttingSettingUI& hunting = *HunttingSettingUI::Instance;
    const ItemTableData& item = *drop._itemData;
    if (hunting.HasWeightLimit() && WeightRateWith(item) > hunting.WeightLimit()) return false;
    if (!IsOurs(drop) && drop.Age() < kOwnersHeadStart) return false;

    const bool isFull = ItemInven::Instance->IsInventoryFull();
    if (item.IsEquipment()) return hunting.ItemPickupAutolGrade() != kNoGrade && !isFull && item.Grade >= equipGrade;
    return hunting.ItemPickupOthersGrade() != kNoGrade && item.Grade >= otherGrade &&
           hunting.FilterItemPickUpSetting(item.ItemSubType) && (!isFull || item.IsStack);
}

}  // namespace vosk
