/*
 * Keeps the character's items and answers lookups, counts, weights and cooldowns about them.
 * Server records are merged by UID, so a known item keeps its object and whoever shares it sees
 * the new values. Changes to the list end in SetChangeTime, whose stamp tells the bag and the
 * equipment slots to look again. The Send methods only ask the server and leave the list as it is.
 * Adding and removing items also keeps the collection window and its red dots up to date.
 */
#include "items/inventory/ItemInven.h"

#include <unordered_set>

#include "combat/skills/SkillTable.h"
#include "foundation/tables/GlobalTable.h"
#include "items/data/Currencies.h"
#include "items/equipment/ItemEquipInfoUI.h"
#include "maps/character/CharacterInfoUI.h"
#include "network/Network.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/shared/Messages.h"
#include "upgrades/collection/ItemCollection.h"
#include "upgrades/collection/ItemCollectionTable.h"
#include "upgrades/collection/ItemCollectionUI.h"
#include "upgrades/gems/GemStoneEquipUI.h"
#include "wire/ItemMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

// Returns the first match in list order, or null.
template <class Predicate>
ItemPtr First(const std::vector<ItemPtr>& items, Predicate matches) {
    const auto found = std::ranges::find_if(items, matches);
    return found == items.end() ? nullptr : *found;
}

template <class Predicate>
std::vector<ItemPtr> All(const std::vector<ItemPtr>& items, Predicate matches) {
    std::vector<ItemPtr> found;
    std::ranges::copy_if(items, std::back_inserter(found), matches);
    return found;
}

// Skips items without a record, which have no table ID to compare.
auto IsOf(int32_t tableID) {
    return [=](const ItemPtr& item) { return item->_itemInfo && item->TableID() == tableID; };
}

// Narrower than IsOf: an item that may not be spent is passed over, so counts of materials can be
// lower than counts of owned items.
auto IsMaterial(int32_t tableID) {
    return [=](const ItemPtr& item) { return item->TableID() == tableID && item->IsSpendable(); };
}

void TakeOff(int equipSlot) {
    const auto character = CharacterInfoUI::Instance;
    // Both panels get the number, and the one without such a slot ignores it.
    if (character && character->_itemEquipInfoUI && character->_accessoryInfoUI) {
        character->_itemEquipInfoUI->SetEmptySlot(equipSlot);
        character->_accessoryInfoUI->SetEmptySlot(equipSlot);
        if (GemStoneEquipUI::Instance) GemStoneEquipUI::Instance->SetEmptySlot(equipSlot);
    }
    // Done even when the character window does not exist, so the record does not go on listing a
    // removed item.
    MyCharacterInfo::Instance->UpdateEquipInfo(equipSlot, -1);
}

}  // namespace

void ItemInven::Declare(ClassInfo&) {}

// Finishes setting up the collections once both the inventory and the collection record have
// arrived, in whichever order. Until then it returns and tries again on the next update.
void ItemInven::OnUpdate() {
    const auto window = ItemCollectionUI::Instance;
    if (!window || window->_bLateInit || !IsFirstReceiveItemInven) return;
    if (!MyCharacterInfo::Instance->IsFirstReceive_ItemCollectionInfo) return;
    // Set before the work, so this runs once for a window.
    window->_bLateInit = true;
    if (ItemCollection::Instance) ItemCollection::Instance->LateInitCreate();
    RecheckCollections();
}

ItemPtr ItemInven::GetItemInfoFromUID(int64_t uid) const {
    return First(_itemList, [=](const ItemPtr& item) { return item->UID() == uid; });
}

ItemPtr ItemInven::GetItemInfoFromTableID(int32_t tableID) const { return First(_itemList, IsOf(tableID)); }

ItemPtr ItemInven::GetItemInfoFromItemSubType(ItemSubTypeEnum subType) const {
    return First(_itemList,
                 [=](const ItemPtr& item) { return item->TableData() && item->TableData()->ItemSubType == subType; });
}

ItemPtr ItemInven::GetItemInfo_Material(int32_t tableID) const { return First(_itemList, IsMaterial(tableID)); }

std::vector<ItemPtr> ItemInven::GetItemInfo_MaterialAll(int32_t tableID) const {
    return All(_itemList, IsMaterial(tableID));
}

std::vector<ItemPtr> ItemInven::GetEquipItemList() const { return All(_itemList, &ClientItemInfo::IsEquipped); }

// Currencies come from the character record. A template that stacks gives the count of its first
// stack, and one that does not gives the number of separate items, so three swords of one template
// count as 3. An unknown template gives 0.
int64_t ItemInven::GetMyItemCount(int32_t tableID) const {
    const ItemTableData* data = ItemTable::GetProperty(tableID);
    if (!data) return 0;
    if (tableID == kGoldTID) return MyCharacterInfo::Instance->GetGoldCount();
    if (tableID == kRubyTID) return MyCharacterInfo::Instance->GetRubyCount();
    if (tableID == kRedDiaTID) return MyCharacterInfo::Instance->GetRedDiaCount();
    if (!data->IsStack) return std::ranges::count_if(_itemList, IsOf(tableID));
    const ItemPtr stack = GetItemInfoFromTableID(tableID);
    return stack ? stack->Count() : 0;
}

// As GetMyItemCount, but for what may be spent: outside gold and rubies, only spendable items
// count.
int64_t ItemInven::GetMaterialItemCount(int32_t tableID) const {
    const ItemTableData* data = ItemTable::GetProperty(tableID);
    if (!data) return 0;
    if (tableID == kGoldTID || tableID == kRubyTID) return GetMyItemCount(tableID);
    if (!data->IsStack) return std::ranges::count_if(_itemList, IsMaterial(tableID));
    const ItemPtr stack = GetItemInfo_Material(tableID);
    return stack ? stack->Count() : 0;
}

bool ItemInven::IsHaveCostItem(const SkillTableData& skill) const {
    const auto has = [&](int32_t tableID, int32_t count) {
        // Table ID 0 means that this cost is not used, so a skill with both at 0 can be paid for
        // with an empty bag.
        if (tableID == 0) return true;
        const ItemPtr item = GetItemInfoFromTableID(tableID);
        return item && item->Count() >= count;
    };
    return has(skill.CostItemID_1, skill.CostItemCount_1) && has(skill.CostItemID_2, skill.CostItemCount_2);
}

bool ItemInven::IsInventoryFull() const {
    // Also true when the bag holds more than its size.
    return CurrentItemCount() >= MyCharacterInfo::Instance->_characterInfo._itemInvenSize;
}

// Adds in floating point and limits the result at the end, so a huge stack cannot overflow the
// integer. Weight 2 with a count of 30 adds 60; an item without a template adds nothing.
int32_t ItemInven::GetTotalWeight() const {
    double total = 0;
    for (const ItemPtr& item : _itemList) {
        if (item->TableData()) total += item->TableData()->Weight * static_cast<double>(item->Count());
    }
    return SaturatingCast<int32_t>(total);
}

int32_t ItemInven::GetTotalWeightRate() const {
    const int32_t maxWeight = MyCharacterInfo::Instance->GetMaxWeight();
    // Avoids dividing by zero when no maximum weight is set.
    if (maxWeight <= 0) return 0;
    // A percentage: 450 of 600 is 0.75 * 100 = 75. It goes above 100 when overloaded.
    return SaturatingCast<int32_t>(static_cast<float>(GetTotalWeight()) / static_cast<float>(maxWeight) * 100);
}

// Sums one option over the worn items, from the template and from the item's own record. A
// template value of 10 with record entries of 5 and 3 of the same type gives 18. The sum is 64-bit
// and is limited only on return.
int32_t ItemInven::GetEquipItemOptionValues(OptionTypeEnum type) const {
    int64_t sum = 0;
    for (const int64_t uid : MyCharacterInfo::Instance->GetEquipItemsUID()) {
        // A UID of -1 marks an equipment slot with nothing in it.
        const ItemPtr item = uid == -1 ? nullptr : GetItemInfoFromUID(uid);
        if (!item || !item->TableData()) continue;
        if (const OptionInfo* option = item->TableData()->GetOptionInfo(type)) sum += option->OptionValue;
        const ItemInfo& record = *item->_itemInfo;
        // An empty first entry means that the record has no options of its own, so the rest are
        // not read.
        if (record._option[0] == eOption_None) continue;
        for (size_t i = 0; i < record._option.size(); ++i) {
            if (record._option[i] == type) sum += record._option_Value[i];
        }
    }
    return SaturatingCast<int32_t>(sum);
}

// The map holds the time at which each subtype is ready again, so items of one subtype share a
// cooldown. A past time simply counts as ready and needs no removal.
bool ItemInven::IsCooltime(ItemSubTypeEnum subType) const {
    const auto found = _itemCooltime.find(subType);
    return found != _itemCooltime.end() && found->second > Time::RealNow();
}

void ItemInven::StartCooltime(const ItemTableData& data) {
    // UseDelay is in milliseconds and the clock in seconds: 1500 adds 1.5.
    SetCooltime(data.ItemSubType, Time::RealNow() + data.UseDelay / 1000.0);
}

// Updates the object already listed under this UID, or appends a new one. Callers that merge many
// records use the overload with an index, which avoids a search through the list for each.
ItemPtr ItemInven::Merge(const ItemInfo& itemInfo) {
    ItemPtr item = GetItemInfoFromUID(itemInfo._uid);
    if (!item) item = _itemList.emplace_back(std::make_shared<ClientItemInfo>());
    item->SetIteminfo(itemInfo);
    return item;
}

ItemPtr ItemInven::Merge(const ItemInfo& itemInfo, UidIndex& index) {
    // Inserts a null entry if the UID is new, and the next line fills it. A UID that occurs twice
    // in one batch therefore updates one object instead of adding two.
    const auto [entry, isNew] = index.try_emplace(itemInfo._uid);
    if (isNew) entry->second = _itemList.emplace_back(std::make_shared<ClientItemInfo>());
    entry->second->SetIteminfo(itemInfo);
    return entry->second;
}

void ItemInven::AddItemInfos(const std::vector<ItemInfo>& itemInfos) {
    if (itemInfos.empty()) return;
    UidIndex index;
    // On a duplicate UID the first item stays, as in GetItemInfoFromUID.
    for (const ItemPtr& item : _itemList) index.try_emplace(item->UID(), item);
    // A collection's red dots depend only on the template and on what the character has collected.
    std::unordered_set<int32_t> checkedTemplates;
    for (const ItemInfo& itemInfo : itemInfos) {
        // The merge comes before the collection check, which looks for the item in the list.
        Merge(itemInfo, index)->SetNew();
        if (checkedTemplates.insert(itemInfo._tableID).second) FindCollectionItem(itemInfo._tableID);
    }
    if (MainUI::Instance) MainUI::Instance->ShowRedDot(MenuRedDotType::kInventory);
    SetChangeTime();
}

ItemPtr ItemInven::AddItemInfo(const ItemInfo& itemInfo) {
    const ItemPtr item = Merge(itemInfo);
    item->SetNew();
    if (MainUI::Instance) MainUI::Instance->ShowRedDot(MenuRedDotType::kInventory);
    FindCollectionItem(itemInfo._tableID);
    SetChangeTime();
    return item;
}

// Shows a red dot on the tab of each unfinished collection that accepts this template and has it
// registered in none of the accepting slots. If slots 0 and 2 both accept it and slot 2 is
// registered, there is no dot.
void ItemInven::FindCollectionItem(int32_t tableID) const {
    if (!ItemCollectionUI::Instance || !GetItemInfo_Material(tableID)) return;
    const MyCharacterInfo& character = *MyCharacterInfo::Instance;
    for (const ItemCollectionTableData& row : ItemCollectionTable::TableList()) {
        bool isWanted = false, isRegistered = false;
        for (size_t slot = 0; slot < row.CollectionItemList.size(); ++slot) {
            if (std::ranges::count(row.CollectionItemList[slot], tableID) == 0) continue;
            isWanted = true;
            isRegistered |= character.CheckItemCollectionSlot(row.ID, static_cast<int>(slot));
        }
        if (isWanted && !isRegistered && !character.CheckCollectionComplete(row.ID)) {
            // MainTapID counts from 1 and the tabs from 0, so 3 lights tab 2.
            ItemCollectionUI::Instance->ShowRedDot(row.MainTapID - 1);
        }
    }
}

void ItemInven::RecheckCollections(const std::vector<int32_t>& tableIDs) {
    if (ItemCollection::Instance) ItemCollection::Instance->EqualItemCheckInInven(tableIDs);
}

void ItemInven::RemoveItemFromUID(int64_t uid) {
    if (const ItemPtr item = GetItemInfoFromUID(uid)) {
        // Read now, because the record is gone by the time the collections are checked.
        const int32_t tableID = item->TableID();
        // Has to come before the reset, since both the equipped state and the slot number are
        // needed from the record.
        if (item->IsEquipped()) TakeOff(item->_itemInfo->_equipSlot);
        // Slots and windows may still share this object; the missing record tells them that the
        // item has gone.
        item->_itemInfo.reset();
        item->SetLastUpdateTime();
        std::erase(_itemList, item);
        if (ItemCollection::Instance && ItemCollectionUI::Instance->IsActive()) ItemCollection::Instance->UpdatePage();
        RecheckCollections({tableID});
    }
    SetChangeTime();
}

void ItemInven::SetItemCount(int64_t uid, int64_t count) {
    if (const ItemPtr item = GetItemInfoFromUID(uid)) item->SetCount(count);
}

// Has to follow a change to the list, or views that compare stamps keep showing the old one. The
// stamp is set before the sleepers wake, so they find it newer than their own.
void ItemInven::SetChangeTime() {
    _lastChangeTime = NextChangeStamp();
    ClientItemInfo::WakeSleepers();
    if (MainUI::Instance) MainUI::Instance->UpdateLabelInventory();
}

void ItemInven::AllClearNew() {
    for (const ItemPtr& item : _itemList) item->ClearNew(true);
}

// Orders by server slot number. Both items need a record.
bool ItemInven::SortItemInvenList(const ItemPtr& x, const ItemPtr& y) {
    return x->_itemInfo->_slot < y->_itemInfo->_slot;
}

void ItemInven::Send_C2S_ItemInven() { Network::Request(PacketHelper::C2S_ItemInven_Send); }

void ItemInven::Send_C2S_ItemUse(const ClientItemInfo& item) {
    Network::Send(PacketHelper::C2S_Item_Use_Send, item.UID());
    // The cooldown starts with the request and does not wait for the reply.
    if (item.TableData()) StartCooltime(*item.TableData());
}

void ItemInven::Send_C2S_ItemInven_Expand() { Network::Request(PacketHelper::C2S_ItemInven_Expand_Send); }

void ItemInven::Send_C2S_Item_Delete(int64_t uid, int64_t count) {
    Network::Request(PacketHelper::C2S_Item_Delete_Send, uid, count);
}

// Refuses at the maximum size before any price is shown. The flag only chooses the wording, so
// that asking again after an expansion can read differently; the price is the same, and the
// request is sent only on confirmation.
void ItemInven::ItemInventory_Expand(bool isFirstTime) {
    if (MyCharacterInfo::Instance->_characterInfo._itemInvenSize >= kMaxInvenSize) {
        Toast("kItemInven_Expand_Result_IsMax");
        return;
    }
    const std::string question =
        GetText(isFirstTime ? "Msg_ItemInven_Expand_Question" : "Msg_ItemInven_Expand_Question_Re",
                GlobalTable::Note("ItemInven_Expand_Slot"), kMaxInvenSize);
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kPayment,
                                        .text = question,
                                        .payment = {kRubyTID, GlobalTable::Note("ItemInven_Expand_Ruby")},
                                        .confirmText = isFirstTime ? "" : GetText("Msg_ItemInven_Expand_ReBtn"),
                                        .confirm = [this] { Send_C2S_ItemInven_Expand(); }});
}

}  // namespace vosk
