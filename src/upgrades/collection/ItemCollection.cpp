#include "upgrades/collection/ItemCollection.h"

#include <algorithm>
#include <bitset>

#include "items/data/ClientItemInfo.h"
#include "items/data/OptionDiscriptionTable.h"
#include "items/data/StringManager.h"
#include "items/inventory/ItemInven.h"
#include "upgrades/collection/ItemCollectionTable.h"
#include "upgrades/collection/ItemCollectionUI.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

void ItemCollection::Declare(ClassInfo&) {}

void ItemCollection::LateInitCreate() {
    if (std::exchange(isCreate, true)) return;
    for (const ItemCollectionTableData& row : ItemCollectionTable::TableList()) {
        for (const OptionInfo& option : row.OptionList) {
            const OptionDiscription* wording = OptionDiscriptionTable::GetPropertyFromOptionType(option.OptionType);
            if (StringManager::IsShown(wording) && std::ranges::count(_allOption, wording) == 0)
                _allOption.push_back(wording);
        }
        for (int32_t slot = 0; slot < std::ssize(row.CollectionItemList); ++slot) {
            for (int32_t tid : row.CollectionItemList[slot]) tempDic[tid].push_back({row.ID, slot, row.MainTapID});
        }
    }
}

void ItemCollection::EqualItemCheckInInven(const std::vector<int32_t>& changedTIDs) const {
    const auto isListed = [this](int32_t tid) { return tempDic.contains(tid); };
    if (!changedTIDs.empty() && std::ranges::none_of(changedTIDs, isListed)) return;

    std::bitset<ItemCollectionUI::kTabCount> canRegister;
    for (const ItemPtr& item : ItemInven::Instance->_itemList) {
        const auto slots = tempDic.find(item->TableID());
        if (slots == tempDic.end() || !item->IsSpendable()) continue;
        for (const CollectionItemIDList& slot : slots->second) {
            if (slot.GroupID < 1 || slot.GroupID > ItemCollectionUI::kTabCount || canRegister[slot.GroupID - 1])
                continue;
            canRegister[slot.GroupID - 1] =
                !MyCharacterInfo::Instance->CheckItemCollectionSlot(slot.TableID, slot.SlotNum);
        }
    }
    for (int tab = 0; tab < ItemCollectionUI::kTabCount; ++tab)
        ItemCollectionUI::Instance->SetRedDot(tab, canRegister[tab]);
}

}  // namespace vosk
