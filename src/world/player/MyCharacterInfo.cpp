/*
 * Stores the character, stat and honor records the server sends and passes each change on to the
 * windows that show it. Requests go out through the Send methods, and the replies arrive in the
 * handlers that OnCreate registers. A handler stores its data first and refreshes the windows
 * afterwards, since these may read it back from here. Most windows may not exist yet, hence the
 * checks on their instances. The character record also drives the level-dependent requests and a
 * countdown routine that writes into the record itself.
 */
#include "world/player/MyCharacterInfo.h"

#include "foundation/tables/GlobalTable.h"
#include "guild/core/GuildUI.h"
#include "guild/join/GuildRequestPresentUI.h"
#include "items/data/ClientItemInfo.h"
#include "items/data/Currencies.h"
#include "items/inventory/ItemInven.h"
#include "maps/character/CharacterInfoUI.h"
#include "maps/character/CharacterStatInfoUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "quests/scenario/ScenarioTables.h"
#include "social/chat/ChattingUI.h"
#include "social/pvp/PVPContentsUI.h"
#include "ui/hud/MainUI.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "wire/CompanionMessages.h"
#include "wire/ConnectionMessages.h"
#include "wire/SocialMessages.h"
#include "wire/WorldMessages.h"
#include "world/player/CharacterTable.h"
#include "world/player/LevelTable.h"

namespace vosk {
namespace {

constexpr ResultText kStatPlusResults[] = {{0, "Msg_ApplyStat"}, {1, "InvalidAccess"}, {2, "StatPlusMsg_OverStat"}};

void RefreshTopBar() {
    if (TopInfoUI::Instance) TopInfoUI::Instance->UpdateCharacterInfoLabel();
}

/// The carrying capacity depends on constitution.
void RefreshWeightLabel() {
    if (MainUI::Instance) MainUI::Instance->UpdateLabelInventory();
}

}  // namespace

void MyCharacterInfo::Declare(ClassInfo&) {}

void MyCharacterInfo::OnCreate() {
    // -1 marks an empty slot, so nothing counts as worn before the first record arrives.
    _characterInfo._equipItem.fill(-1);
    _characterGuildInfo._guildUID = -1;

    VOSK_HANDLE(S2C_CharacterInfo);
    VOSK_HANDLE(S2C_CharacterStatsInfo);
    VOSK_HANDLE(S2C_StatPlus);
    VOSK_HANDLE(S2C_Character_Hp);
    VOSK_HANDLE(S2C_Character_Mp);
    VOSK_HANDLE(S2C_Character_AttackSpeed);
    VOSK_HANDLE(S2C_Honor_Info);
    VOSK_HANDLE(S2C_Honor_Modify);
    HandleGuildMessages();
    HandleCollectionMessages();
    HandleQuestMessages();
}

void MyCharacterInfo::ClearCharacterInfo() {
    _enemyGuildList.clear();
    _allianceGuildList.clear();
    _characterGuildInfo = {};
    // The mark for no guild has to be set again after the reset, as in OnCreate.
    _characterGuildInfo._guildUID = -1;
    _isGuildChannelJoined = false;
    _lastSendChatWorld = Vec3(0);
    _itemCollectionList.clear();
    _magicDollCollectionList.clear();
    _transformCardCollectionList.clear();
    _itemCollectionOptionDic.clear();
    _magicDollCollectionOptionDic.clear();
    _transformCollectionOptionDic.clear();
    _missionList.clear();
    _achievementList.clear();
    // The routine writes into the character record, which is kept here, so it must not run on
    // after leaving.
    _blessCountdown.Stop();
}

void MyCharacterInfo::SetGold(int64_t gold) {
    _characterInfo._gold = gold;
    _currencyStamp = NextChangeStamp();
}

void MyCharacterInfo::Send_C2S_CharacterInfo() { Network::Request(PacketHelper::C2S_CharacterInfo_Send); }

void MyCharacterInfo::Recv_S2C_CharacterInfo(UserCharacterInfo info) {
    _characterInfo = std::move(info);
    // The new record brings its own balances, so the currency windows have to redraw as they do
    // after SetGold.
    _currencyStamp = NextChangeStamp();
    RefreshTopBar();
    if (CharacterStatInfoUI::Instance) CharacterStatInfoUI::Instance->UpdateStatInfo();

    // The exchange sets the flag and yields its old value, so this is true only for the first
    // record after the flag was cleared.
    const bool isFirst = !std::exchange(IsFirstReceiveCharacterInfo, true);
    const CharacterTableData* classRow = CharacterTable::GetProperty(_characterInfo._tableID);
    if (isFirst && classRow && TopInfoUI::Instance) TopInfoUI::Instance->SetClassIcon(classRow->IconID);
    // Asked again with later records until the flag is set. With a join level of 10, a record at
    // level 9 returns early and leaves the flag clear; the one at level 10 asks and sets it.
    if (isFirst || !IsOverGuildJoinLv) AskForGuildInvitations();
    if (!IsOverScenarioJoinLv) AskForScenarioQuest();

    // The old countdown has to end first, or two routines would write the same field. The new one
    // starts from the value just received.
    _blessCountdown.Stop();
    _blessCountdown = StartRoutine(CountBlessDown());
    // Runs last, so that listeners find the record, the stamp and the countdown already up to
    // date.
    _actionUpdateCharacterInfo.Invoke(*this);
}

void MyCharacterInfo::AskForGuildInvitations() {
    if (_characterInfo._guildUID != -1 || _characterInfo._chrLevel < GlobalTable::Note("Guild_Join_Level")) return;
    if (GuildUI::Instance && GuildUI::Instance->_guildRequestPresentUI) {
        GuildUI::Instance->_guildRequestPresentUI->Send_C2S_Guild_InviteList();
        GuildUI::Instance->_guildRequestPresentUI->Send_C2S_Guild_JoinRequestList();
    }
    IsOverGuildJoinLv = true;
}

void MyCharacterInfo::AskForScenarioQuest() {
    const int32_t questID = _scenarioQuestReceiveInfo.questID;
    // Quest ID 0 stands for no quest. A missing quest or chapter row ends the chain with null, and
    // nothing is sent.
    const ScenarioQuestTableData* quest = questID != 0 ? ScenarioQuestTable::GetProperty(questID) : nullptr;
    const ScenarioChapterTableData* chapter = quest ? ScenarioChapterTable::GetDataByGroupID(quest->GroupID) : nullptr;
    if (chapter && _characterInfo._chrLevel >= chapter->Lv) Send_C2S_ScenarioQuestInfo();
}

Routine MyCharacterInfo::CountBlessDown() {
    // A reference, so that the time left in the record itself goes down.
    int64_t& secondsLeft = _characterInfo._expBlessEndTimeSeconds;
    // Counted from the start, so that neither slow frames nor time in the background stretch the blessing.
    const int64_t total = secondsLeft;
    const double start = Time::RealNow();
    while (true) {
        // Comes before the end test so that 0 is shown too; a record without a blessing refreshes
        // the bar once and ends.
        if (TopInfoUI::Instance) TopInfoUI::Instance->UpdateCharacterBlessInfo();
        if (secondsLeft <= 0) co_return;
        // Waits for the next full second since the start, not for a fixed second. With 10 seconds
        // from time 100, the first wait ends at 101. If the routine wakes only at 106.3, 4 seconds
        // are left and the next wait is 0.7, up to 107.
        co_await RealSeconds(start + static_cast<double>(total - secondsLeft + 1) - Time::RealNow());
        secondsLeft = std::max<int64_t>(total - SaturatingCast<int64_t>(Time::RealNow() - start), 0);
    }
}

void MyCharacterInfo::Send_C2S_Set_AutoTransformID(int32_t tableID) {
    Network::Send(PacketHelper::C2S_Set_AutoTransformID_Send, tableID);
}

void MyCharacterInfo::Send_C2S_CharacterStatsInfo() { Network::Request(PacketHelper::C2S_CharacterStatsInfo_Send); }

void MyCharacterInfo::Recv_S2C_CharacterStatsInfo(CharacterStatsInfo stats) {
    _characterStatsInfo = stats;
    IsFirstReceiveCharacterStatsInfo = true;
    UpdateCharacterStatsInfoUI();
}

void MyCharacterInfo::UpdateCharacterStatsInfoUI() {
    RefreshTopBar();
    // The hidden window is skipped here.
    if (CharacterInfoUI* window = CharacterInfoUI::Instance; window && window->IsActiveInHierarchy()) {
        window->UpdateStatInfoUI();
    }
    RefreshWeightLabel();
}

void MyCharacterInfo::Recv_S2C_StatPlus(int16_t result, CharacterStatsInfo stats) {
    // Stored whatever the result code is, so after a refusal too the stats are those the server
    // sent.
    _characterStatsInfo = stats;
    ToastResult(kStatPlusResults, result);
    RefreshTopBar();
    if (CharacterInfoUI::Instance) CharacterInfoUI::Instance->ShowStatInfo();
    RefreshWeightLabel();
}

void MyCharacterInfo::Recv_S2C_Character_Hp(int32_t hp, int32_t maxHp) {
    _characterStatsInfo._hp = hp;
    _characterStatsInfo._maxHp = maxHp;
    RefreshTopBar();
}

void MyCharacterInfo::Recv_S2C_Character_Mp(int32_t mp, int32_t maxMp) {
    _characterStatsInfo._mp = mp;
    _characterStatsInfo._maxMp = maxMp;
    RefreshTopBar();
}

void MyCharacterInfo::Send_Honor_Info() { Network::Request(PacketHelper::C2S_Honor_Info_Send); }

void MyCharacterInfo::Recv_S2C_Honor_Info(int32_t points, int32_t dropPenaltyRate) {
    HonorPoint = points;
    HonorDropPenaltyRate = dropPenaltyRate;
}

void MyCharacterInfo::Recv_S2C_Honor_Modify(int32_t change, int32_t total) {
    // Takes the server's total instead of adding the change, so a missed message cannot make the
    // points drift. The change only serves the text below.
    HonorPoint = total;
    if (PVPContentsUI::Instance) PVPContentsUI::Instance->ShowRedDot(PVPContentsUI::PVPRedDotType::Honor);
    if (change == 0) return;
    // Widened before std::abs, because the positive counterpart of the lowest int32_t, 2147483648,
    // does not fit in 32 bits.
    const std::string text =
        GetText(change > 0 ? "SystemMessage_HonorGet" : "SystemMessage_HonorLose", std::abs(int64_t{change}));
    ToastText(text);
    if (ChattingUI::Instance) ChattingUI::Instance->AddSystemMessage(text);
}

bool MyCharacterInfo::CheckPayment(int32_t paymentItemTableID, int64_t cost) const {
    if (paymentItemTableID == kGoldTID) return GetGoldCount() >= cost;
    if (paymentItemTableID == kRubyTID) return GetRubyCount() >= cost;
    const auto item = ItemInven::Instance->GetItemInfoFromTableID(paymentItemTableID);
    // An item the player does not hold fails even at cost 0, while an empty gold balance passes
    // it.
    return item && item->Count() >= cost;
}

// With 1000 needed for the level, 250 gives 25. The result is not capped at 100. A missing row or
// a need of 0 gives 0 and avoids the division.
float MyCharacterInfo::ExpRateFromCurrentLevel(int64_t exp) const {
    const LevelTableData* level = LevelTable::GetProperty(_characterInfo._chrLevel);
    if (!level || level->LevelUpExp <= 0) return 0;
    return static_cast<float>(static_cast<double>(exp) / static_cast<double>(level->LevelUpExp) * 100);
}

int64_t MyCharacterInfo::GetUIDByEquipSlot(int equipSlot) const {
    const auto& slots = _characterInfo._equipItem;
    return equipSlot >= 0 && equipSlot < std::ssize(slots) ? slots[equipSlot] : -1;
}

void MyCharacterInfo::UpdateEquipInfo(int equipSlot, int64_t equipItemUID) {
    auto& slots = _characterInfo._equipItem;
    if (equipSlot >= 0 && equipSlot < std::ssize(slots)) slots[equipSlot] = equipItemUID;
}

int32_t MyCharacterInfo::GetMaxWeight() const {
    // The capacity comes from the stat window, so it is 0 until that window exists.
    return CharacterStatInfoUI::Instance ? CharacterStatInfoUI::Instance->GetWeightTotal() : 0;
}

int32_t MyCharacterInfo::GetTotalWeightRate() const {
    const int32_t capacity = GetMaxWeight();
    if (capacity <= 0) return 0;
    const auto weight = static_cast<float>(ItemInven::Instance->GetTotalWeight());
    // Rounded down: 2549 of 3000 is 84.97%, which gives 84.
    return SaturatingCast(std::floor(weight / static_cast<float>(capacity) * 100));
}

void MyCharacterInfo::SetAttackDistance(int32_t distance) {
    // From 3, a 2 is ignored and a 5 is stored. After a reset to -1, the 2 is accepted.
    if (distance == -1 || distance > _attackDistance) _attackDistance = distance;
}

// The range of the skill in use goes first, then the weapon's table row. Bare hands, or a weapon
// without a row, reach 1 cell.
int32_t MyCharacterInfo::GetWeaponDistance() const {
    if (_attackDistance > 0) return _attackDistance;
    const int64_t weaponUID = GetUIDByEquipSlot(kEquipSlot_Weapon);
    if (weaponUID == -1) return 1;
    const auto weapon = ItemInven::Instance->GetItemInfoFromUID(weaponUID);
    return weapon && weapon->TableData() ? weapon->TableData()->Distance : 1;
}

}  // namespace vosk
