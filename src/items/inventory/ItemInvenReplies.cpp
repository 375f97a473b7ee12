/*
 * Applies the server's inventory replies to the client's item list and then brings the windows
 * that show it up to date. OnCreate registers the handlers. A handler whose message carries a
 * result code deals with refusals first, mostly through the tables below, and changes items only
 * on 0. Equip changes go through SetEquipSlot, which stamps both the item and the inventory, and
 * then to RecheckCollections and ShowEquipChange. Items are looked up by UID in `_itemList`, and a
 * UID that is not found is tolerated.
 */
#include "combat/quickslots/QuickSlotUI.h"
#include "companions/data/CompanionTables.h"
#include "companions/window/CharacterTransformUI.h"
#include "foundation/sdk/AttributionManager.h"
#include "items/detail/ItemDetailInfoUI.h"
#include "items/equipment/ItemEquipInfoUI.h"
#include "items/inventory/InventoryUI.h"
#include "items/inventory/ItemInven.h"
#include "items/warehouse/WarehouseUI.h"
#include "maps/character/CharacterInfoUI.h"
#include "maps/character/CharacterStatInfoUI.h"
#include "network/PacketManager.h"
#include "social/chat/ChattingUI.h"
#include "trade/npcshop/NPCShopUI.h"
#include "trade/sellshop/SellShopUI.h"
#include "ui/frontend/CharacterSelectUI.h"
#include "ui/hud/MainUI.h"
#include "ui/shared/Messages.h"
#include "upgrades/gems/GemStoneEquipUI.h"
#include "wire/CompanionMessages.h"
#include "wire/ItemMessages.h"
#include "wire/WorldMessages.h"
#include "world/actor/Character.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

/// The message of a result code. With a `level`, the text names that limit of the item's template.
struct Refusal {
    int code;
    std::string_view key;
    // Points at the template field whose value fills the text; null means the text takes no
    // number.
    int32_t ItemTableData::*level = nullptr;
};

// Code 7 is the one row with a limit: for an item whose LevelMax is 30, the toast is given 30.
// Codes without a row show nothing.
constexpr Refusal kEquipRefusals[] = {
    {1, "kItem_Equip_Result_NotFoundItem"},    {2, "kItem_Equip_Result_NotEquipItem"},
    {3, "kItem_Equip_Result_AlreadyEquip"},    {4, "kItem_Equip_Result_LowLevel"},
    {5, "kItem_Equip_Result_NotUseableClass"}, {7, "kItem_Equip_Result_OverLevel", &ItemTableData::LevelMax},
};

constexpr Refusal kUseRefusals[] = {
    {1, "kItem_Use_Result_CantUse_InventoryFull"},
    {2, "kItem_Use_Result_CantUse_LowLevel"},
    {3, "kItem_Use_Result_CantUse_NotUseableClass"},
    {4, "kItem_Use_Result_CantUse_IsLock"},
    {5, "WaitUseTime"},
    {6, "kItem_Use_Result_CantUse_AlreadyLearnSkill"},
    {7, "kItem_Use_Result_CantUse_AlreadyBUffPotion"},
    {8, "kItem_Use_Result_CantUse_PotionLock"},
    {9, "kItem_Use_Result_CantUse_RandomTeleportZone"},
    {10, "kItem_Use_Result_CantUse_OverLevel", &ItemTableData::LevelMax},
    {11, "kItem_Use_Result_CantUse_State"},
    {12, "kItem_Use_Result_CantUse_MaxLawful"},
    {13, "kItem_Use_Result_CantUse_NotFoundGuildHouse"},
    {14, "kItem_Use_Result_CantUse_DungeonTimeNotTimeOver"},
    {15, "NoticeMessage_Dungeon_CantChargeCount"},
    {16, "NoticeMessage_Dungeon_CantChargeTime"},
    {17, "kItem_Use_Result_CantUse_GuildHouseExpireTime"},
    {18, "Msg_Dungeon_ChargeTimeMax"},
};

// The limits are read from the scroll's template, since the handler passes the scroll as the item.
constexpr Refusal kSummonRefusals[] = {
    {1, "kSummon_MagicDoll_Result_NotEnoughScroll"},
    {2, "kSummon_MagicDoll_Result_OverUseItemLevel", &ItemTableData::LevelMax},
    {3, "kSummon_MagicDoll_Result_LowUserItemLevel", &ItemTableData::LevelMin},
};

constexpr Refusal kTransformRefusals[] = {
    {1, "kUse_TransformScroll_Result_NotEnoughScroll"},
    {2, "kUse_TransformScroll_Result_LowLevel"},
    {3, "kUse_TransformScroll_Result_NotFoundTransform"},
    {5, "kUse_TransformScroll_Result_OverUseItemLeve", &ItemTableData::LevelMax},
    {6, "kUse_TransformScroll_Result_LowUseItemLeve", &ItemTableData::LevelMin},
};

// These texts take no item limit, so plain ResultText rows and ToastResult are enough, here and
// for deletion.
constexpr ResultText kExpandRefusals[] = {
    {1, "kItemInven_Expand_Result_IsMax"}, {2, "NotEnoughRuby"}, {3, "InvalidAccess"}};

constexpr ResultText kDeleteRefusals[] = {
    {1, "Toast_ItemDelete_LockItem"}, {2, "Toast_ItemDelete_NotDeleteItem"}, {3, "Toast_ItemDelete_EquipItem"},
    {4, "Toast_ItemDelete_Error"},    {5, "Msg_ItemDelete_OverCount"},
};

// A text that names a limit is skipped when the item or its template is missing, because there
// would be no number to put in it.
void ToastRefusal(std::span<const Refusal> refusals, int result, const ItemPtr& item) {
    const auto found = std::ranges::find(refusals, result, &Refusal::code);
    if (found == refusals.end()) return;
    if (!found->level) {
        Toast(found->key);
    } else if (item && item->TableData()) {
        Toast(found->key, item->TableData()->*found->level);
    }
}

// Accepts 0 up to kEquipSlotMax - 1, so a negative slot is turned away as well.
bool IsEquipSlot(int slot) { return slot >= 0 && slot < kEquipSlotMax; }

bool IsSkillBook(const ItemTableData& data) {
    return data.ItemSubType == kItemSubType_MagicBook || data.ItemSubType == kItemSubType_KnightSkillBook ||
           data.ItemSubType == kItemSubType_ElfSkillBook;
}

/// Returns the item's template id, or 0 without an item.
int32_t SetEquipSlot(const ItemPtr& item, int16_t slot) {
    // The 0 lets callers pass the result straight to RecheckCollections: the list stays non-empty,
    // so the check does not widen to all collections.
    if (!item) return 0;
    item->_itemInfo->_equipSlot = slot;
    item->SetLastUpdateTime();
    // What is worn changes what the windows over the inventory list.
    if (ItemInven::Instance) ItemInven::Instance->SetChangeTime();
    return item->TableID();
}

// Call it after the item's slot and MyCharacterInfo have been updated, since the windows are
// refreshed at once.
void ShowEquipChange(int slot) {
    ItemDetailInfoUI::Instance->UpdateInfo();
    const auto character = CharacterInfoUI::Instance;
    // The equipment and accessory panels are refreshed together, and the gem window only along
    // with them and while it is active.
    if (character && character->_itemEquipInfoUI && character->_accessoryInfoUI) {
        character->_itemEquipInfoUI->UpdateEquipSlotInfo(slot);
        character->_accessoryInfoUI->UpdateEquipSlotInfo(slot);
        if (GemStoneEquipUI::Instance && GemStoneEquipUI::Instance->IsActive()) {
            GemStoneEquipUI::Instance->UpdateEquipSlotInfo(slot);
        }
    }
    if (CharacterStatInfoUI::Instance) CharacterStatInfoUI::Instance->UpdateStatInfo();
}

void PostSystemLine(std::string_view text) {
    if (ChattingUI::Instance) ChattingUI::Instance->AddSystemMessage(text);
}

}  // namespace

// Each message pairs with the Recv_ method of the same name. S2C_Use_Arrow_Count and
// S2C_Item_Count have theirs inline in the class, where both just set a count.
void ItemInven::OnCreate() {
    VOSK_HANDLE(S2C_ItemInven);
    VOSK_HANDLE(S2C_Item_Equip);
    VOSK_HANDLE(S2C_Item_UnEquip);
    VOSK_HANDLE(S2C_Item_Use);
    VOSK_HANDLE(S2C_Use_Arrow_Count);
    VOSK_HANDLE(S2C_Item_Lock);
    VOSK_HANDLE(S2C_Summon_MagicDoll);
    VOSK_HANDLE(S2C_Item_Get);
    VOSK_HANDLE(S2C_Get_Gold);
    VOSK_HANDLE(S2C_Get_Ruby);
    VOSK_HANDLE(S2C_Use_TransformScroll);
    VOSK_HANDLE(S2C_Item_Count);
    VOSK_HANDLE(S2C_ItemInven_Expand);
    VOSK_HANDLE(S2C_Item_Delete);
}

void ItemInven::Recv_S2C_ItemInven(const std::vector<ItemInfo>& records) {
    _itemList.clear();
    // Starts empty to match the cleared list and lasts for this call only. It lets Merge find a
    // repeated UID without searching the list for every record.
    UidIndex index;
    for (const ItemInfo& record : records) {
        const ItemTableData* data = Merge(record, index)->TableData();
        // The flag is set only after this loop, so skill books in the first list raise no event.
        if (IsFirstReceiveItemInven && data && IsSkillBook(*data) && AttributionManager::Instance) {
            AttributionManager::Instance->Event_GetSkillBook(data->Grade);
        }
    }
    // Being stable, the sort keeps items that SortItemInvenList ranks as equal in the order they
    // were received.
    std::ranges::stable_sort(_itemList, SortItemInvenList);
    if (CharacterSelectUI::Instance && CharacterSelectUI::Instance->_loginCharacter) {
        QuickSlotUI::Instance->LoadQuickSlotData(true);
    }
    IsFirstReceiveItemInven = true;
    InventoryUI::Instance->OnClick_MoveCancel();
    // The stamp comes after merging and sorting, so windows that watch it find the finished list.
    // Any item may have changed, hence the check of all collections that follows.
    SetChangeTime();
    RecheckCollections();
}

void ItemInven::Recv_S2C_Item_Equip(int16_t result, int64_t itemUID, int16_t equipSlot, int64_t unequipItem) {
    if (result != 0) {
        ToastRefusal(kEquipRefusals, result, GetItemInfoFromUID(itemUID));
        return;
    }
    // A slot out of range ends the handling before any item or character data is touched.
    if (!IsEquipSlot(equipSlot)) return;
    const int32_t putOn = SetEquipSlot(GetItemInfoFromUID(itemUID), equipSlot);
    MyCharacterInfo::Instance->UpdateEquipInfo(equipSlot, itemUID);
    // If `unequipItem` matches nothing in the list, no item changes and `takenOff` is 0. Otherwise
    // both templates are rechecked in one call.
    const int32_t takenOff = SetEquipSlot(GetItemInfoFromUID(unequipItem), kEquipSlot_None);
    RecheckCollections({putOn, takenOff});
    ShowEquipChange(equipSlot);
}

void ItemInven::Recv_S2C_Item_UnEquip(int16_t result, int16_t unEquipSlot, int64_t itemUID) {
    if (result == 1) Toast("kItem_UnEquip_Result_NotFoundItem");
    // Any non-zero result stops here, though only 1 has a text.
    if (result != 0 || !IsEquipSlot(unEquipSlot)) return;
    if (const ItemPtr item = GetItemInfoFromUID(itemUID)) RecheckCollections({SetEquipSlot(item, kEquipSlot_None)});
    // The character's slot is emptied with -1 even when the item is not in the list.
    MyCharacterInfo::Instance->UpdateEquipInfo(unEquipSlot, -1);
    ShowEquipChange(unEquipSlot);
}

void ItemInven::Recv_S2C_Item_Use(uint8_t result, int64_t itemUID, int64_t itemCount) {
    const ItemPtr item = GetItemInfoFromUID(itemUID);
    if (result != 0) ToastRefusal(kUseRefusals, result, item);
    // The lookup comes before this test because a refusal may need the item's level limit for its
    // toast.
    if (result != 0 || !item) return;

    const ItemTableData* data = item->TableData();
    if (data && !data->EffectID.empty() && WorldManager::Instance && WorldManager::Instance->_playerCharacter) {
        WorldManager::Instance->_playerCharacter->CharacterAddEffect(data->EffectID);
    }
    // `itemCount` is the new count, not the amount used: with 10 held and 9 in the reply, the item
    // is set to 9.
    item->SetCount(itemCount);
    if (!MainUI::Instance) return;
    MainUI::Instance->UpdateLabelInventory();
    const bool leavesMap =
        data && (data->ItemSubType == kItem_ReturnTown || data->ItemSubType == kItemSubType_Teleport);
    // Both subtypes move the character elsewhere, so the raid setting is switched off if a raid
    // had been entered.
    if (leavesMap && MainUI::Instance->IsEnteredRaid) MainUI::Instance->WorldBossOptimization(false);
}

void ItemInven::Recv_S2C_Item_Lock(int16_t result, int64_t itemUID, bool isLock) {
    const ItemPtr item = GetItemInfoFromUID(itemUID);
    if (result != 0 || !item) return;
    item->_itemInfo->_isLock = isLock;
    item->SetLastUpdateTime();
    SetChangeTime();
    Toast(isLock ? "kItem_Lock_Result_Success_Lock" : "kItem_Lock_Result_Success_UnLock");
    ItemDetailInfoUI::Instance->UpdateInfo();
    // A locked item does not count as material, so a lock change can affect collections. No
    // templates are named, so all are checked.
    RecheckCollections();
}

void ItemInven::Recv_S2C_Item_Get(const ItemInfo& getItem) {
    const ItemPtr held = GetItemInfoFromUID(getItem._uid);
    // The record carries the new total, not the gain, so the held count must be read before
    // AddItemInfo merges the record. With 5 held and 8 received the gain is 3; for a new item the
    // held count is 0. Negative counts are treated as 0.
    const int64_t gain = std::max<int64_t>(getItem._itemCount, 0) - std::max<int64_t>(held ? held->Count() : 0, 0);
    const ItemPtr item = AddItemInfo(getItem);
    // Without a template the chat line is left out, but the item stays added.
    if (item->TableData()) {
        PostSystemLine(GetText(gain > 1 ? "SystemMessage_ItemsGet" : "SystemMessage_ItemGet", item->GetName(), gain));
    }
    RecheckCollections({getItem._tableID});
}

// Only writes a chat line; no balance is changed here. The same goes for rubies below.
void ItemInven::Recv_S2C_Get_Gold(int32_t amount) {
    PostSystemLine(GetText("SystemMessage_GetGold", FormatAmount(amount)));
}

void ItemInven::Recv_S2C_Get_Ruby(int32_t amount) {
    PostSystemLine(GetText("SystemMessage_GetRuby", FormatAmount(amount)));
}

void ItemInven::Recv_S2C_Summon_MagicDoll(uint8_t result, int32_t, int64_t scrollUID, int64_t scrollCount) {
    if (result != 0) {
        ToastRefusal(kSummonRefusals, result, GetItemInfoFromUID(scrollUID));
        return;
    }
    // Only the scroll's count is updated here; the doll's template id in the message is not used.
    SetItemCount(scrollUID, scrollCount);
}

void ItemInven::Recv_S2C_Use_TransformScroll(uint8_t result, int64_t useItemUID, int64_t scrollCount) {
    if (result != 0) {
        ToastRefusal(kTransformRefusals, result, GetItemInfoFromUID(useItemUID));
        return;
    }
    SetItemCount(useItemUID, scrollCount);
    // Above grade 3 a card changes the look, which the player has chosen not to see.
    const TransformTableData* card =
        CharacterTransformUI::Instance ? CharacterTransformUI::Instance->SelectedCard() : nullptr;
    // `card` is null when the window does not exist, so it is tested first. Grade 4 gives the
    // notice, grade 3 does not.
    if (card && MyCharacterInfo::Instance->_characterInfo._isTransformShowOriginal && card->Grade > 3) {
        Toast("NoticeMessage_Transform_HideAppearance");
    }
}

void ItemInven::Recv_S2C_ItemInven_Expand(int16_t result, int16_t invenSize) {
    if (result != 0) {
        ToastResult(kExpandRefusals, result);
        return;
    }
    Toast("kItemInven_Expand_Result_Success");
    // The new size is stored before the count labels are refreshed.
    MyCharacterInfo::Instance->_characterInfo._itemInvenSize = invenSize;
    InventoryUI::Instance->UpdateInvenCountLabel();
    const auto refresh = [](const auto& window) {
        if (!window || !window->IsActive()) return false;
        window->UpdateInvenCount();
        return true;
    };
    // Stops at the first active window, in the order NPC shop, sell shop, warehouse, so at most
    // one of them is refreshed.
    if (!refresh(NPCShopUI::Instance) && !refresh(SellShopUI::Instance)) refresh(WarehouseUI::Instance);
    // Offers the next expansion while there is room to grow: a size of 199 leads to another offer,
    // 200 does not.
    if (invenSize < kMaxInvenSize) ItemInventory_Expand(false);
}

void ItemInven::Recv_S2C_Item_Delete(uint8_t result, int64_t deleteItemUID, int64_t deleteItemCount) {
    if (result != 0) {
        ToastResult(kDeleteRefusals, result);
        return;
    }
    // The change to the item is left to the inventory window. The labels are updated after it so
    // that they show the state after the deletion.
    InventoryUI::Instance->UpdateDeleteItem(deleteItemUID, deleteItemCount);
    if (MainUI::Instance) MainUI::Instance->UpdateLabelInventory();
    InventoryUI::Instance->UpdateInvenCountLabel();
}

}  // namespace vosk
