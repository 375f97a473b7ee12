/*
 * Shows the items lying in the world and lets the player collect them. Lists from the server
 * create and remove the drops in _dropItemList. GetDropItem then picks one as the target, and
 * ProcessGetDropItem walks to it and asks the server for it. The answer carries only a result
 * code, so the requested drop is remembered in _requestedDrop until a success comes back. Anything
 * that destroys drops goes through DestroyDropsIf, which also cleans the list.
 */
#include <unordered_set>

#include "combat/sleep/SleepModeInventoryUI.h"
#include "engine/text/Markup.h"
#include "foundation/resources/ResourceManager.h"
#include "items/data/ItemTable.h"
#include "items/inventory/ItemInven.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "social/chat/ChattingUI.h"
#include "social/party/Party.h"
#include "ui/pad/VirtualPadUI.h"
#include "ui/settings/SettingUI.h"
#include "ui/shared/Messages.h"
#include "wire/SocialMessages.h"
#include "wire/WorldMessages.h"
#include "world/actor/Character.h"
#include "world/actor/Surroundings.h"
#include "world/drops/DropItem.h"
#include "world/drops/PickUpRules.h"
#include "world/manager/WorldManager.h"

namespace vosk {
namespace {

using enum CharacterStateType;

/// In cells.
constexpr int32_t kPickUpReach = 1, kDropSearchRange = 14;
constexpr double kPickUpInterval = 1;
/// The share of the inventory, in percent, that the refusal names.
constexpr int kInventoryFullRate = 85;

constexpr ResultText kPickUpFailures[] = {
    {2, "kWorldMap_DropItem_Get_Result_NoAcquisitionRights"},
    {4, "kWorldMap_DropItem_Get_Result_ItemInvenFull"},
};
/// The refusals of a siege have no message keys; they read the same in every language.
constexpr ResultText kSiegePickUpTexts[] = {
    {5, "길드 마스터만 습득할 수 있습니다."},
    {6, "공성 시간이 초과되었습니다."},
    {7, "공성 공격 엔트리에 존재하지 않습니다."},
    {8, "공격 길드가 아닙니다."},
    {9, "잘못된 접근입니다."},
};
/// By the party's item rule.
constexpr ResultText kLootLines[] = {{1, "Party_Distribution_RandomResult"}, {2, "Party_Distribution_TurnResult"}};

/// Says why not.
bool CanCarry(const ItemTableData* item) {
    const ItemInven* inventory = ItemInven::Instance;
    if (!inventory) return true;
    if (inventory->IsInventoryFull() && !(item && item->IsStack && inventory->GetItemInfoFromTableID(item->ID))) {
        Toast("CantPickupItem_InventoryFull", kInventoryFullRate);
        return false;
    }
    if (inventory->GetTotalWeightRate() > 100) {
        Toast("Weight_CantDropGet");
        return false;
    }
    return true;
}

}  // namespace

void WorldManager::HandleDropMessages() {
    VOSK_HANDLE(S2C_WorldMap_DropItemList);
    VOSK_HANDLE(S2C_WorldMap_DropItem_RemoveList);
    VOSK_HANDLE(S2C_WorldMap_DropItem_Remove);
    VOSK_HANDLE(S2C_WorldMap_DropItem_Get);
    VOSK_HANDLE(S2C_Party_Member_ItemGet);
}

DropItem* WorldManager::TargetDropItem() const { return _targetDropItem; }

void WorldManager::SetTargetDropItem(DropItem* drop) { _targetDropItem = drop; }

DropItem* WorldManager::FindDropItem(int64_t uid) const {
    for (DropItem* drop : _dropItemList) {
        if (drop && drop->_info._uid == uid) return drop;
    }
    return nullptr;
}

void WorldManager::Recv_S2C_WorldMap_DropItemList(std::vector<DropItemInfo> list) {
    // The uids in view, known once for the whole list.
    std::unordered_set<int64_t> shown;
    for (const DropItem* drop : _dropItemList) {
        if (drop) shown.insert(drop->_info._uid);
    }
    for (const DropItemInfo& info : list) {
        const ItemTableData* item = ItemTable::GetProperty(info._itemTableID);
        // Skips items without a table row, drops already shown and cells off the grid.
        if (!item || shown.contains(info._uid) || !AStar::Astar::IsInside({info._x, info._z})) continue;
        SceneObject* model = surroundings::CopyTemplate(ResourceManager::DropItemPath() + item->ResDropItem);
        if (!model) continue;
        model->SetPosition(GetPositionNavPos(Vec3(info._x, 0, info._z)));
        DropItem& drop = model->GetOrAdd<DropItem>();
        drop.SetDropItem(info);
        _dropItemList.emplace_back(drop);
        // Added at once, so a uid that appears twice in the same message yields one model.
        shown.insert(info._uid);
    }
}

void WorldManager::Recv_S2C_WorldMap_DropItem_RemoveList(std::vector<int64_t> uids) {
    // One pass over the drops for the whole list.
    const std::unordered_set<int64_t> removed(uids.begin(), uids.end());
    DestroyDropsIf([&](const DropItem& drop) { return removed.contains(drop._info._uid); });
}

void WorldManager::RemoveDropItem(int64_t uid) {
    DestroyDropsIf([uid](const DropItem& drop) { return drop._info._uid == uid; });
}

void WorldManager::RemoveAllDropItem() {
    DestroyDropsIf([](const DropItem&) { return true; });
}

// Destroys the matches first and shortens the list afterwards, so the list keeps its size while it
// is walked. Destroyed entries read as null, and the last step removes them.
void WorldManager::DestroyDropsIf(const std::function<bool(const DropItem&)>& matches) {
    for (DropItem* drop : _dropItemList) {
        if (drop && matches(*drop)) drop->Object().DestroyNow();
    }
    std::erase_if(_dropItemList, [](const DropItem* drop) { return !drop; });
}

// Choosing a drop.

void WorldManager::GetDropItem(int32_t equipGrade, bool isAuto, int32_t otherGrade) {
    // A target already chosen is kept until it is picked up, given up or gone.
    if (_targetDropItem) return;
    _targetDropItem = GetFindDropItem(equipGrade, otherGrade, isAuto);
    if (_targetDropItem) RemoveTarget();
}

// The nearest drop that is wanted and can be reached, or null. The tests run from cheap to costly,
// so a path is searched only for a drop that would beat the best so far.
DropItem* WorldManager::GetFindDropItem(int32_t equipGrade, int32_t otherGrade, bool isAuto) {
    if (!_playerCharacter || !SettingUI::Instance || !ItemInven::Instance) return nullptr;
    DropItem* best = nullptr;
    // One more than the range, so that a drop 14 cells away still passes the test below and one at
    // 15 does not. Of two at the same distance the earlier in the list stays.
    int32_t bestDistance = kDropSearchRange + 1;
    for (DropItem* drop : _dropItemList) {
        if (!drop || !drop->_itemData) continue;
        const int32_t distance = CellsTo(drop->_curPos);
        if (distance >= bestDistance) continue;
        // By hand only the lowest grade counts; the automatic search leaves the decision to the
        // pick-up rules.
        if (isAuto ? !IsWorthAutoPickUp(*drop, equipGrade, otherGrade) : drop->_itemData->Grade < equipGrade) continue;
        if (!_astar.FindPath(OwnCell(), Cell::Of(drop->_curPos))) continue;
        // Nothing nearer is worth looking for, as this one can be taken without a step.
        if (distance <= kPickUpReach) return drop;
        best = drop;
        bestDistance = distance;
    }
    return best;
}

// Picking up.

void WorldManager::ProcessGetDropItem() {
    if (_playerCharacter->IsDead()) return;
    // Beyond one cell the player walks, otherwise it picks up. Both return false when the drop is
    // out of the question, and a hunting player then gives it up and looks for another target. The
    // own actor and a target drop must exist.
    const bool goesOn = CellsTo(_targetDropItem->_curPos) > kPickUpReach ? ApproachDrop() : PickUpDrop();
    if (goesOn || !IsHunting()) return;
    _targetDropItem = nullptr;
    VirtualPadUI::Instance->OnClick_TargetChange();
}

bool WorldManager::ApproachDrop() {
    const Cell goal = _astar.ApproachCell(OwnCell(), Cell::Of(_targetDropItem->_curPos));
    // Already on the way there, so the path is kept instead of being searched anew on each call.
    if (goal.ToVec2() == _playerMoveDestPos && _playerCharacter->IsMoveState()) return true;
    _isTouchMove = false;
    _path = _astar.FindPath(OwnCell(), goal);
    // The destination changes only with a path found; otherwise the empty path makes the caller
    // give up.
    if (_path) _playerMoveDestPos = goal.ToVec2();
    return _path.has_value();
}

bool WorldManager::PickUpDrop() {
    // True means not yet: the drop stays the target, and the next call tries again once the actor
    // is free.
    if (IsOwnActorIn({eMove, eAttack, eSkill, eStun})) return true;
    if (!CanCarry(_targetDropItem->_itemData)) return false;
    if (TakeTurn(_lastDropItemGetSendTime, kPickUpInterval)) {
        // Copied, because the drop itself may be removed before the answer arrives.
        _requestedDrop = _targetDropItem->_info;
        Network::Send(PacketHelper::C2S_WorldMap_DropItem_Get_Send, _requestedDrop->_uid);
    }
    ClearMovePath();
    return true;
}

void WorldManager::Recv_S2C_WorldMap_DropItem_Get(uint8_t result) {
    if (result != 0) {
        const std::string_view text = ResultKey(kSiegePickUpTexts, result);
        // The messages with keys are tried first, and the fixed siege texts serve only codes
        // without one. Code 4 shows the full inventory, code 6 the siege text.
        if (!ToastResult(kPickUpFailures, result) && !text.empty()) ToastText(text);
        return;
    }
    // Taken out and emptied in one step, so one request is counted only once in the sleep mode
    // list.
    const std::optional<DropItemInfo> taken = std::exchange(_requestedDrop, std::nullopt);
    if (taken && SettingUI::Instance && SettingUI::Instance->IsSleepModeStarted()) {
        SleepModeInventoryUI::Instance->AddItemList(*taken);
    }
}

void WorldManager::Recv_S2C_Party_Member_ItemGet(uint8_t, int64_t uid, int32_t itemTID, int64_t) {
    const Party* party = Party::Instance;
    const ItemTableData* item = ItemTable::GetProperty(itemTID);
    if (!party || party->_partyUID <= 0 || uid <= 0 || !item || !ChattingUI::Instance) return;
    // Only item rules 1 and 2 have a line. Any other rule gives an empty key, and nothing is
    // written to the chat.
    const std::string_view key = ResultKey(kLootLines, static_cast<int>(party->_itemGetType));
    const auto& members = party->memberInfoList;
    const auto member = std::find_if(members.begin(), members.end(), [&](auto& row) { return row->_chrUID == uid; });
    if (key.empty() || member == members.end()) return;
    // The name is the member's own writing: it must not colour or link the line.
    const std::string name = StripAllMarkup((*member)->_nickname);
    ChattingUI::Instance->AddSystemMessage(GetText(key, name, item->GetNameNonColor()));
}

}  // namespace vosk
