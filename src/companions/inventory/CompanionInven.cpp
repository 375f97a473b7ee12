/*
 * Applies the server's replies to the owned stacks and the pending draws, and passes the changes
 * on to the windows. What differs between dolls and cards is reached through `_family`, so SetUp
 * has to run before a reply is handled. Owned stacks enter through AddItem and pending draws
 * through AddDraw, which also keeps the exchange panel's marks. A draw turns into a stack in
 * RecvDrawKept. A routine counts down the draws' seconds between replies.
 */
#include "companions/inventory/CompanionInven.h"

#include <algorithm>

#include "companions/collection/CompanionCollectionTables.h"
#include "companions/data/CompanionTables.h"
#include "companions/inventory/CompanionFamily.h"
#include "companions/window/CompanionGetUI.h"
#include "companions/window/CompanionUI.h"
#include "foundation/sdk/AttributionManager.h"
#include "items/data/ClientItemInfo.h"
#include "items/inventory/ItemInven.h"
#include "network/Network.h"
#include "ui/shared/Messages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr int kFirstCountedGrade = 4;

// Result 0 is absent because RecvReroll handles success before it looks here.
constexpr ResultText kRerollFailures[] = {
    {1, "kMagicDollTemp_Change_NotEnoughCostItem"},
    {2, "kMagicDollTemp_Change_TimeOver"},
    {3, "kMagicDollTemp_Change_RetryCountOver"},
    {4, "kMagicDollTemp_Change_CantGrade"},
};

// Success has a row too, as RecvFailReward shows a toast for either outcome.
constexpr ResultText kFailRewardResults[] = {
    {0, "kMagicDoll_GetSynthesisFailReward_Result_Success"},
    {1, "kMagicDoll_GetSynthesisFailReward_Result_LowCount"},
};

void RemoveOnce(std::vector<int64_t>& uids, int64_t uid) {
    if (const auto found = std::ranges::find(uids, uid); found != uids.end()) uids.erase(found);
}

// A uid without a mark is left alone, so callers need not check first.
void Unmark(CompanionExchange& panel, int64_t uid) {
    RemoveOnce(panel._Newuid, uid);
    RemoveOnce(panel._NewuidForCollection, uid);
}

void RedrawList(CompanionList& list) {
    list.UpdateSlotInfo();
    list.RefleshList();
}

}  // namespace

void CompanionInven::Declare(ClassInfo&) {}

// Keeps addresses, not copies: the family and both flags must outlive this object, and a flag
// cleared by the subclass is seen at the next reply.
void CompanionInven::SetUp(const CompanionFamily& family, bool& hasOwnedList, bool& hasPendingList) {
    _family = &family;
    _hasOwnedList = &hasOwnedList;
    _hasPendingList = &hasPendingList;
}

// Returns the first match in order of arrival, or null. The count is not looked at, so a stack of
// 0 is found too.
CompanionInven::Item CompanionInven::GetItemFromTableID(int64_t tableID) const {
    const auto found = std::ranges::find_if(_items, [&](const Item& item) { return item->_info._tableID == tableID; });
    return found == _items.end() ? nullptr : *found;
}

CompanionInven::Item CompanionInven::GetItemFromUID(int64_t uid) const {
    const auto found = std::ranges::find_if(_items, [&](const Item& item) { return item->_info._uid == uid; });
    return found == _items.end() ? nullptr : *found;
}

int64_t CompanionInven::SynthesisFailCount(int grade) const {
    // Grade 4 gives index 0 and grade 6 gives index 2; grade 3 gives -1 and grade 7 gives 3, which
    // both fall outside and return 0.
    const int64_t index = int64_t{grade} - kFirstCountedGrade;
    return index >= 0 && index < std::ssize(_failCounts) ? _failCounts[index] : 0;
}

void CompanionInven::SetFailCounts(int64_t fails4, int64_t fails5, int64_t fails6) {
    _failCounts = {fails4, fails5, fails6};
}

// Updates the stack with this uid in place, so holders of the shared item see the change, or
// appends a new one. The info replaces the old one whole: its count is a total, not an amount to
// add.
CompanionInven::Item CompanionInven::AddItem(const MagicDollInfo& info, bool checkAdjust) {
    Item item = GetItemFromUID(info._uid);
    if (!item) {
        item = _items.emplace_back(std::make_shared<ClientMagicDollItem>());
        // Until the first full list has come, nothing can be told apart as new, so neither the
        // mark nor the red dot is set.
        item->SetNew(*_hasOwnedList);
        if (*_hasOwnedList) _family->window().ShowRedDot(CompanionUI::Info);
    }
    item->SetInfo(info);
    const CompanionTableData* row = _family->row(info._tableID);
    // Reports once per call, whatever the stack's count; a table ID without a row has no grade to
    // report.
    if (checkAdjust && row) (*AttributionManager::Instance.*_family->reportGain)(row->Grade);
    return item;
}

void CompanionInven::AddGains(const Stacks& stacks, const Draws& draws) {
    // Stacks go in before draws because AddDraw checks which kinds are owned. A draw of a kind
    // that came as a stack in the same reply thus gets no collection mark.
    for (const MagicDollInfo& stack : stacks) AddItem(stack, true);
    if (draws.empty()) return;
    for (const MagicDollTempInfo& draw : draws) AddDraw(draw, *_hasPendingList, *_hasPendingList);
    RestartCountdown();
    _family->checkHudButton();
    _family->window().ShowRedDot(CompanionUI::Exchange);
}

void CompanionInven::Spend(const Spent& spent) {
    for (const MDSynthesisInfo& used : spent) {
        const Item item = GetItemFromUID(used._uid);
        if (!item) continue;
        int64_t& count = item->_info._itemCount;
        // Takes off at most what is there: 5 used from a count of 3 leaves 0, and a negative use
        // takes nothing. The inner max keeps the upper bound from falling below the lower one,
        // which std::clamp does not allow.
        count -= std::clamp<int64_t>(used._count, 0, std::max<int64_t>(count, 0));
    }
}

void CompanionInven::CollectionAllCheck() const {
    for (const Item& item : _items) Register(item->_info);
}

void CompanionInven::CollectionCheck(int64_t uid) const {
    if (const Item item = GetItemFromUID(uid)) Register(item->_info);
}

// Sends one message for each collection that has a place for this kind and does not have it
// registered yet, so a single stack can cause several.
void CompanionInven::Register(const MagicDollInfo& stack) const {
    for (const CompanionCollectionData* collection : _family->collections()) {
        const uint8_t slot = collection->GetCollectionSlot(stack._tableID);
        if (slot == CompanionCollectionData::kNoSlot) continue;
        if ((*MyCharacterInfo::Instance.*_family->isRegistered)(collection->ID, slot)) continue;
        Network::Send(_family->registration, collection->ID, slot, stack._uid);
    }
}

void CompanionInven::AddDraw(MagicDollTempInfo draw, bool markNew, bool markForCollection) {
    // CountDown treats 0 as run out, so a negative time is stored as 0.
    draw._retryEndSeconds = std::max<int64_t>(draw._retryEndSeconds, 0);
    _draws.push_back(draw);
    CompanionExchange& panel = *_family->window()._exchange;
    if (markNew) panel._Newuid.push_back(draw._uid);
    if (markForCollection && !CheckEqualTIDInInven(draw._tableID)) panel._NewuidForCollection.push_back(draw._uid);
}

void CompanionInven::RemoveDraw(int64_t uid) {
    const auto draw = std::ranges::find(_draws, uid, &MagicDollTempInfo::_uid);
    if (draw == _draws.end()) return;
    // Erased before the dot is decided, so that an empty list means this was the last draw.
    _draws.erase(draw);

    CompanionUI& window = _family->window();
    CompanionExchange& panel = *window._exchange;
    // Read before Unmark below takes the uid out of the list.
    const bool wasNew = std::ranges::count(panel._Newuid, uid) > 0;
    if (_draws.empty() || (wasNew && !panel.CheckRedDotType(CompanionExchange::CheckType_ObjRedDot))) {
        window.HideRedDot(CompanionUI::Exchange);
    }
    Unmark(panel, uid);
}

// Once a kind is owned, the other pending draws of that kind are no longer new to the collection,
// so their marks go as well.
void CompanionInven::ClearCollectionMarks(int32_t tableID) {
    CompanionExchange& panel = *_family->window()._exchange;
    for (const MagicDollTempInfo& draw : _draws) {
        if (draw._tableID != tableID) continue;
        std::erase(panel._NewuidForCollection, draw._uid);
        panel.HideCollectionRedDot(draw._uid);
    }
}

void CompanionInven::RestartCountdown() {
    // Two routines at once would take two seconds off each draw per second. Starting again is also
    // needed because the old routine may have ended when no time was left.
    _countdown.Stop();
    _countdown = StartRoutine(CountDown());
}

// Ends by itself after a pass that finds no time left. A single draw at 2 goes to 1, then to 0,
// and the third pass ends the loop. A draw at 0 stays in the list.
Routine CompanionInven::CountDown() {
    for (bool anyRunning = true; anyRunning;) {
        // The wait stands outside the loop over the draws, so replies may add or erase draws
        // meanwhile without breaking an iterator.
        co_await Seconds(1);
        anyRunning = false;
        for (MagicDollTempInfo& draw : _draws) {
            if (draw._retryEndSeconds <= 0) continue;
            --draw._retryEndSeconds;
            anyRunning = true;
        }
    }
}

// Replaces the whole list with fresh items, which drops used-up stacks; an item that someone still
// holds from before is no longer updated.
void CompanionInven::RecvOwnedList(Stacks stacks, int64_t fails4, int64_t fails5, int64_t fails6) {
    _items.clear();
    SetFailCounts(fails4, fails5, fails6);
    // These are not gains, so none is reported, and the mark that AddItem sets on a repeated list
    // is taken back.
    for (const MagicDollInfo& stack : stacks) AddItem(stack, false)->SetNew(false);
    *_hasOwnedList = true;
    _family->window()._synthesis->UpdateSynthesisFailCountLabel();
    SetChangeTime();
}

void CompanionInven::RecvPendingList(Draws draws) {
    _draws.clear();
    if (_family->renewsMarks) {
        CompanionExchange& panel = *_family->window()._exchange;
        panel._Newuid.clear();
        panel._NewuidForCollection.clear();
    }
    // The flag is set only after this loop, so draws of the first list are not marked as new. The
    // collection marks compare with the owned stacks, so they are meaningful only if the owned
    // list came first.
    for (const MagicDollTempInfo& draw : draws) AddDraw(draw, _family->renewsMarks && *_hasPendingList, true);
    *_hasPendingList = true;
    RestartCountdown();
}

// The result window opens before the gains are added, so that it can tell which kinds are new.

void CompanionInven::RecvBoxDraw(int64_t boxUID, int64_t boxCount, Stacks stacks, Draws draws) {
    // If the box is no longer in the inventory, the result window stays closed, but the gains are
    // still added.
    if (const ItemPtr box = ItemInven::Instance->GetItemInfoFromUID(boxUID)) {
        const int32_t boxTableID = box->TableID();
        box->SetCount(boxCount);
        _family->resultWindow().Show_Get_RandomBox_UseItem(boxTableID, stacks, draws);
    }
    AddGains(stacks, draws);
}

void CompanionInven::RecvShopDraw(int32_t shopTableID, Stacks stacks, Draws draws) {
    _family->resultWindow().Show_Get_RandomBox_ShopBuy(shopTableID, stacks, draws);
    AddGains(stacks, draws);
}

void CompanionInven::RecvSynthesis(uint8_t grade, Spent spent, Stacks stacks, Draws draws, int64_t fails4,
                                   int64_t fails5, int64_t fails6) {
    SetFailCounts(fails4, fails5, fails6);
    _family->resultWindow().Show_Get_Synthesis(grade, stacks, draws);
    // Spending comes first because AddItem then writes the server's total. Say a stack of 5 loses
    // 4 and comes back with count 2: this order gives 1, then 2, while the reverse would give 2,
    // then 0.
    Spend(spent);
    AddGains(stacks, draws);
    // One report per result, kept or pending: 3 stacks and 1 draw make 4. The gain of a pending
    // draw is reported only when it is kept.
    for (size_t i = 0; i < stacks.size() + draws.size(); ++i) {
        (*AttributionManager::Instance.*_family->reportSynthesis)();
    }
    _family->window().RefleshUI(false);
}

void CompanionInven::RecvBlessSynthesis(uint8_t grade, Spent spent, Stacks stacks) {
    _family->resultWindow().Show_Get_Synthesis(grade, stacks, {});
    Spend(spent);
    AddGains(stacks, {});
    _family->window()._bless->_beforBlessType = CompanionBless::Synthesis;
    _family->window().RefleshUI(false);
}

// The draw leaves first, so that only other draws of its kind are left to clear. The collection
// check comes after AddItem, since it goes through the owned stacks.
void CompanionInven::RecvDrawKept(int64_t drawUID, MagicDollInfo stack) {
    RemoveDraw(drawUID);
    _family->window()._exchange->Temp_Confirm(drawUID);
    AddItem(stack, true);
    ClearCollectionMarks(stack._tableID);
    CollectionAllCheck();
}

void CompanionInven::RecvReroll(uint8_t result, MagicDollTempInfo changed) {
    // A refusal leaves the draw, its marks and its time as they were.
    if (result != 0) {
        ToastResult(kRerollFailures, result);
        return;
    }
    CompanionUI& window = _family->window();
    CompanionExchange& panel = *window._exchange;
    if (const auto draw = std::ranges::find(_draws, changed._uid, &MagicDollTempInfo::_uid); draw != _draws.end()) {
        // The time to decide runs on.
        draw->_tableID = changed._tableID;
        draw->_retryCount = changed._retryCount;
        // The old marks belonged to the former kind. Removing them first also keeps the uid from
        // standing twice in the new list.
        Unmark(panel, changed._uid);
        panel._Newuid.push_back(changed._uid);
        if (_family->renewsMarks && !CheckEqualTIDInInven(changed._tableID)) {
            panel._NewuidForCollection.push_back(changed._uid);
        }
    }
    _family->resultWindow().Show_Get_Temp_Change(changed);
    panel.UpdateSlotInfo(changed._uid);
    if (panel.CheckRedDotType(CompanionExchange::CheckType_ObjRedDot)) window.ShowRedDot(CompanionUI::Exchange);
}

void CompanionInven::RecvRegistration(int32_t collectionID, uint8_t slots) {
    (*MyCharacterInfo::Instance.*_family->setRegistered)(collectionID, slots);
}

void CompanionInven::RecvFailReward(uint8_t result, int64_t fails4, int64_t fails5, int64_t fails6) {
    // The counts are taken over whatever the result is.
    SetFailCounts(fails4, fails5, fails6);
    ToastResult(kFailRewardResults, result);
    _family->window()._synthesis->UpdateSynthesisFailCountLabel();
}

void CompanionInven::RecvLock(int32_t tableID, bool isLock) {
    const Item item = GetItemFromTableID(tableID);
    if (!item) return;
    item->_info._isLock = isLock;
    _family->window()._list->SetLock(tableID, isLock);
}

void CompanionInven::RecvDecomposition(Spent spent, Stacks stacks) {
    // Spent before the totals below are written, for the same reason as in RecvSynthesis.
    Spend(spent);
    for (const MagicDollInfo& stack : stacks) {
        if (const Item item = GetItemFromUID(stack._uid)) {
            // Only the count changes for a known stack, which keeps the rest of its info and is
            // not reported as a gain.
            item->_info._itemCount = stack._itemCount;
        } else {
            AddItem(stack, true);
        }
    }
    CompanionUI& window = _family->window();
    window.RefleshUI(true);
    window._bless->SetAllEmptyDeComposition(true);
    CollectionAllCheck();
    RedrawList(*window._list);
    Toast("Msg_MagicDoll_DeComposition");
}

void CompanionInven::RecvItemBox(Stacks stacks) {
    for (const MagicDollInfo& stack : stacks) {
        AddItem(stack, true);
        // Looks the stack up by uid, so it has to follow AddItem.
        CollectionCheck(stack._uid);
        if (const CompanionTableData* row = _family->row(stack._tableID)) Toast(_family->gainText, row->GetColorName());
    }
    CompanionUI& window = _family->window();
    // The stacks are already up to date here; only the redraw is skipped for a closed window.
    if (!window.IsActive()) return;
    window.RefleshUI(true);
    if (window._list->IsActive()) RedrawList(*window._list);
}

}  // namespace vosk
