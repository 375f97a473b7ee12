/*
 * Keeps the records of item, doll and card collections and the option totals that the complete
 * ones grant. The three kinds share the templates at the top, each called with its own table,
 * record list and totals map. A full list from the server replaces the records and a single update
 * goes through StoreSlots; both then rebuild the totals with SumOptions. The getters read the
 * stored totals, so a list must not change without its map.
 */
#include <algorithm>

#include "companions/collection/CompanionCollectionTables.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "quests/quest/PopupMission.h"
#include "upgrades/collection/ItemCollectionTable.h"
#include "wire/CompanionMessages.h"
#include "wire/UpgradeMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

using OptionTotals = std::map<OptionTypeEnum, int32_t>;

/// A record has one byte for its slots.
constexpr int kMaxSlots = 8;

// These overloads hide the differences between the two row types, so that the templates below work
// for both.
int SlotCount(const ItemCollectionTableData& row) { return static_cast<int>(row.CollectionItemList.size()); }
int SlotCount(const CompanionCollectionData& row) { return static_cast<int>(row.Members.size()); }

// An item collection can be complete and still grant nothing, if its row says so; the others have
// no such switch.
bool GrantsOptions(const ItemCollectionTableData& row) { return row.Application; }
bool GrantsOptions(const CompanionCollectionData&) { return true; }

// Returns null when there is no record. The pointer leads into the vector, so it is valid only
// until the list grows or is replaced.
auto* FindRecord(auto& records, int32_t tableID) {
    const auto found = std::ranges::find_if(records, [&](const auto& record) { return record.tableID == tableID; });
    return found == records.end() ? nullptr : &*found;
}

bool HasSlot(const auto* record, int slot) {
    // The shift binds before the `&`. With data 5, binary 101, slots 0 and 2 are filled and slot 1
    // is not. A missing record or a slot outside the byte counts as empty.
    return record && slot >= 0 && slot < kMaxSlots && (record->collectionData >> slot & 1);
}

// A row with 3 slots needs data 7; data 3 lacks slot 2. Without a row nothing is complete, and a
// row with more than 8 slots can never be, since HasSlot refuses the ninth. A null record is
// allowed and has no filled slot.
bool Completes(const auto* record, const auto* row) {
    if (!row) return false;
    for (int slot = 0; slot < SlotCount(*row); ++slot) {
        if (!HasSlot(record, slot)) return false;
    }
    return true;
}

template <class Rows>
bool IsComplete(const auto& records, int32_t tableID) {
    return Completes(FindRecord(records, tableID), Rows::GetProperty(tableID));
}

template <class Rows>
OptionTotals SumOptions(const auto& records) {
    OptionTotals totals;
    for (const auto& record : records) {
        const auto* row = Rows::GetProperty(record.tableID);
        // The order matters: Completes is false for a null row, so the row is dereferenced only
        // when it exists.
        if (!Completes(&record, row) || !GrantsOptions(*row)) continue;
        // Values of the same type add up over the collections: 2 from one and 3 from another give
        // 5.
        for (const OptionInfo& option : row->OptionList) totals[option.OptionType] += option.OptionValue;
    }
    return totals;
}

// Looks the type up without inserting it; one that no complete collection grants gives 0.
int32_t TotalOf(const OptionTotals& totals, OptionTypeEnum type) {
    const auto found = totals.find(type);
    return found == totals.end() ? 0 : found->second;
}

/// True when this has completed the collection.
template <class Rows>
bool StoreSlots(auto& records, OptionTotals& totals, int32_t tableID, uint8_t data) {
    // Has to be read before the record is overwritten, or the change to complete could not be
    // told.
    const bool wasComplete = IsComplete<Rows>(records, tableID);
    auto* record = FindRecord(records, tableID);
    // A collection without a record so far gets a new one at the end; its ID is filled in below.
    if (!record) record = &records.emplace_back();
    record->tableID = tableID;
    record->collectionData = data;
    // Rebuilt from all records rather than added to, so storing the same data twice does not count
    // an option twice.
    totals = SumOptions<Rows>(records);
    // With 3 slots, going from 3 to 7 returns true; storing 7 again returns false, so a repeated
    // update is not announced twice.
    return !wasComplete && IsComplete<Rows>(records, tableID);
}

void Announce(PopupMission::Type type, int32_t tableID) {
    if (PopupMission::Instance) PopupMission::Instance->AddCompleteInfo({type, tableID});
}

}  // namespace

// Called from OnCreate, so the handlers are in place as soon as the component is created.
void MyCharacterInfo::HandleCollectionMessages() {
    VOSK_HANDLE(S2C_Item_Collection_Info);
    VOSK_HANDLE(S2C_MagicDoll_Collection_Info);
    VOSK_HANDLE(S2C_TransformCard_Collection_Info);
}

void MyCharacterInfo::Send_C2S_Item_Collection_Info() { Network::Request(PacketHelper::C2S_Item_Collection_Info_Send); }

// Replaces all records, so a collection missing from the new list loses its options. The totals
// are summed from the member because `records` has been moved from. Collections that arrive
// complete are not announced.
void MyCharacterInfo::Recv_S2C_Item_Collection_Info(std::vector<ItemCollectionInfo> records) {
    _itemCollectionList = std::move(records);
    _itemCollectionOptionDic = SumOptions<ItemCollectionTable>(_itemCollectionList);
    IsFirstReceive_ItemCollectionInfo = true;
}

// Null means that no record exists for the collection. Do not keep the pointer across an update,
// which may move the records.
const ItemCollectionInfo* MyCharacterInfo::GetItemCollectionInfo(int32_t tableID) const {
    return FindRecord(_itemCollectionList, tableID);
}

bool MyCharacterInfo::CheckItemCollectionSlot(int32_t tableID, int slot) const {
    return HasSlot(GetItemCollectionInfo(tableID), slot);
}

bool MyCharacterInfo::CheckCollectionComplete(int32_t tableID) const {
    return IsComplete<ItemCollectionTable>(_itemCollectionList, tableID);
}

int32_t MyCharacterInfo::GetItemCollectionOption(OptionTypeEnum optionType) const {
    return TotalOf(_itemCollectionOptionDic, optionType);
}

// Completing an item collection updates the totals but shows no popup from here, unlike dolls and
// cards.
void MyCharacterInfo::UpdateItemCollectionData(int32_t tableID, uint8_t data) {
    StoreSlots<ItemCollectionTable>(_itemCollectionList, _itemCollectionOptionDic, tableID, data);
}

void MyCharacterInfo::Send_C2S_MagicDoll_Collection_Info() {
    Network::Request(PacketHelper::C2S_MagicDoll_Collection_Info_Send);
}

void MyCharacterInfo::Recv_S2C_MagicDoll_Collection_Info(std::vector<MagicDollCollectionInfo> records) {
    _magicDollCollectionList = std::move(records);
    _magicDollCollectionOptionDic = SumOptions<MagicDollCollectionTable>(_magicDollCollectionList);
    IsFirstReceive_MagicDollCollectionInfo = true;
}

const MagicDollCollectionInfo* MyCharacterInfo::GetMagicDollCollectionInfo(int32_t tableID) const {
    return FindRecord(_magicDollCollectionList, tableID);
}

bool MyCharacterInfo::CheckMagicDollCollectionSlot(int32_t tableID, int slot) const {
    return HasSlot(GetMagicDollCollectionInfo(tableID), slot);
}

bool MyCharacterInfo::CheckMagicDollCollectionComplete(int32_t tableID) const {
    return IsComplete<MagicDollCollectionTable>(_magicDollCollectionList, tableID);
}

int32_t MyCharacterInfo::GetMagicDollCollectionOption(OptionTypeEnum optionType) const {
    return TotalOf(_magicDollCollectionOptionDic, optionType);
}

void MyCharacterInfo::UpdateMagicDollCollectionData(int32_t tableID, uint8_t data) {
    // Records and totals are already up to date when the popup is told.
    if (StoreSlots<MagicDollCollectionTable>(_magicDollCollectionList, _magicDollCollectionOptionDic, tableID, data)) {
        Announce(PopupMission::Type::MagicDollCollection, tableID);
    }
}

void MyCharacterInfo::Send_C2S_TransformCard_Collection_Info() {
    Network::Request(PacketHelper::C2S_TransformCard_Collection_Info_Send);
}

void MyCharacterInfo::Recv_S2C_TransformCard_Collection_Info(std::vector<MagicDollCollectionInfo> records) {
    _transformCardCollectionList = std::move(records);
    _transformCollectionOptionDic = SumOptions<TransformCollectionTable>(_transformCardCollectionList);
    IsFirstReceive_TransformCollectionInfo = true;
}

// Cards use the same record type as dolls but have their own list, so the same table ID can stand
// for a different collection in each.
const MagicDollCollectionInfo* MyCharacterInfo::GetTransformCollectionInfo(int32_t tableID) const {
    return FindRecord(_transformCardCollectionList, tableID);
}

bool MyCharacterInfo::CheckTransformCollectionSlot(int32_t tableID, int slot) const {
    return HasSlot(GetTransformCollectionInfo(tableID), slot);
}

bool MyCharacterInfo::CheckTransformCollectionComplete(int32_t tableID) const {
    // Judged by the card table: the record holds only the filled slots, and the row says how many
    // are needed.
    return IsComplete<TransformCollectionTable>(_transformCardCollectionList, tableID);
}

int32_t MyCharacterInfo::GetTransformCollectionOption(OptionTypeEnum optionType) const {
    return TotalOf(_transformCollectionOptionDic, optionType);
}

void MyCharacterInfo::UpdateTransformCardCollectionData(int32_t tableID, uint8_t data) {
    // True only for the update that fills the last open slot, so the popup gets one entry for it.
    if (StoreSlots<TransformCollectionTable>(_transformCardCollectionList, _transformCollectionOptionDic, tableID,
                                             data)) {
        Announce(PopupMission::Type::TransformCollection, tableID);
    }
}

}  // namespace vosk
