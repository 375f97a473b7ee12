/*
 * Takes in the records of the main quest, the scenario, the missions and the achievements, and
 * passes each change on to the windows, the HUD, the popups and the red dots. A quest record is
 * swapped with the stored one, so that its handler can compare the two and notice a reward or a
 * new state. Missions and achievements are merged into stored lists, and their dots are then
 * worked out again from the whole list, so the merge has to come first.
 */
#include <algorithm>
#include <bitset>
#include <unordered_map>

#include "foundation/sdk/AttributionManager.h"
#include "foundation/sdk/PlatformSdkManager.h"
#include "foundation/tables/GlobalTable.h"
#include "guild/core/GuildUI.h"
#include "guild/quests/GuildQuest.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "platform/Settings.h"
#include "quests/achievements/AchievementTable.h"
#include "quests/quest/PopupMission.h"
#include "quests/quest/QuestLine.h"
#include "quests/quest/SubQuestTable.h"
#include "quests/scenario/ScenarioTables.h"
#include "quests/scenario/ScenarioUI.h"
#include "quests/steps/QuestProgressUI.h"
#include "quests/window/QuestSubUI.h"
#include "quests/window/QuestUI.h"
#include "ui/hud/MainUI.h"
#include "ui/pad/VirtualPadUI.h"
#include "ui/shared/Messages.h"
#include "wire/QuestMessages.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr int kLastChapter = 108;
constexpr int kMissionGroups = 4;

constexpr ResultText kTeleportFailures[] = {
    {1, "kQuest_Teleport_Result_NotFoundQuestTeleport"}, {2, "Label_NotEnoughGold"},
    {3, "kNPC_Talk_Teleport_Result_CantTeleportState"},  {4, "kNPC_Talk_Teleport_Result_UnderLevel"},
    {5, "kNPC_Talk_Teleport_Result_OverLevel"},
};

/// There is something to accept or to collect.
bool WaitsForPlayer(const QuestInfo& info) {
    return info.questState == kQuestState_AcceptWait || info.questState == kQuestState_Complete;
}

// Leaving Complete is what shows that the reward was taken, whether the new record stops at
// GotReward or already waits for the next acceptance. Complete followed by Complete does not
// count.
bool WasRewarded(const QuestInfo& before, const QuestInfo& now) {
    return before.questState == kQuestState_Complete &&
           (now.questState == kQuestState_GotReward || now.questState == kQuestState_AcceptWait);
}

// Only raises a flag for the popup, and only for the one quest that the global table names. The
// settings key contains the user ID, so each account on a device has its own mark.
void OfferReview(int32_t questID) {
    if (GlobalTable::Note("ReviewWrite_QuestTID") != questID) return;
    if (Settings::GetInt(Format("ReviewEvent_{0}", PlatformSdkManager::Instance->GetUserID())) == 0) {
        WorldManager::Instance->ShowRevieEventPopup = true;
    }
}

// Relies on the order of the table: its last row has to be the final quest. The reward must also
// have been taken, so a final quest that is merely complete still counts as unfinished.
bool IsScenarioFinished(const QuestInfo& info, const QuestTableData& quest) {
    return quest.GroupID == kLastChapter && quest.ID == ScenarioQuestTable::TableList().back().ID &&
           info.questState == kQuestState_GotReward;
}

/// Brings the scenario window's chapter and the HUD up to date; true when the chapter is open to the player.
bool ShowScenario(const QuestInfo& info, bool isFirst) {
    MainUI& hud = *MainUI::Instance;
    ScenarioUI& window = *ScenarioUI::Instance;
    const QuestTableData* quest = QuestLine::Quest(true, info.questID);
    const bool isOpen = QuestLine::IsChapterOpen(info.questID);
    if (quest) {
        // The old chapter's dot has to go before `_eNowChapter` is overwritten, because the
        // window's number for that chapter is lost then.
        if (!isFirst && (!isOpen || window._eNowChapter != quest->GroupID)) window.HideRedDot(window._eNowChapter);
        window._eNowChapter = quest->GroupID;
    }
    if (!isOpen || IsScenarioFinished(info, *quest)) {
        hud.Obj_ScenarioSlot->SetActive(false);
    } else if (isFirst || WaitsForPlayer(info)) {
        // A quest that is neither new to this client nor waiting for the player leaves the slot as
        // it was.
        hud.Obj_ScenarioSlot->SetActive(true);
    }
    if (isOpen) hud.SetRedDot(MenuRedDotType::kScenario, WaitsForPlayer(info));
    return isOpen;
}

void HandleTeleportResult(bool isScenario, int result) {
    // Zero is success; other codes are looked up in the table of failures and end the handling
    // here.
    if (result != 0) {
        ToastResult(kTeleportFailures, result);
        return;
    }
    // Automatic hunting would walk away from the one whom the player came to see.
    const QuestTableData* quest = QuestLine::Quest(isScenario, QuestLine::Record(isScenario).questID);
    if (quest && quest->ClearType == kMissionClearType_NPCTalk) VirtualPadUI::Instance->SetAutoToggle(false);
    if (isScenario && QuestProgressUI::Instance->IsScenario && ScenarioUI::Instance->IsActive()) {
        ScenarioUI::Instance->OnClickClose();
    }
}

/// A reply may name only some of the entries. Each received entry overwrites the first one of its key, or is appended.
template <class Entry>
void Merge(std::vector<Entry>& entries, const std::vector<Entry>& received, int32_t Entry::*key) {
    // Positions, since appending may move the entries.
    std::unordered_map<int32_t, size_t> positions;
    // With a repeated key, try_emplace keeps the first position, so later duplicates are left
    // untouched.
    for (size_t i = 0; i < entries.size(); ++i) positions.try_emplace(entries[i].*key, i);
    for (const Entry& entry : received) {
        // The size is read before the append and is therefore the new entry's position. With keys
        // 7 and 9 stored and 9, 4, 4 received, 9 overwrites position 1, the first 4 is appended at
        // position 2, and the second 4 finds position 2 and overwrites it.
        const auto [known, isNew] = positions.try_emplace(entry.*key, entries.size());
        if (isNew) {
            entries.push_back(entry);
        } else {
            entries[known->second] = entry;
        }
    }
}

template <class Entry, class Row>
bool IsClaimable(const Entry& entry, const Row* row) {
    // The row is tested first, so an entry without a table row is simply not claimable. Reaching
    // the count is enough: 5 of 5 can be claimed, 4 of 5 cannot.
    return row && !entry.isGetReward && entry.actionCount >= row->Count;
}

void SetQuestWindowDot(QuestUI::QuestUI_RedDot dot, bool isLit) {
    // Without a quest window the change of the dot is dropped, not kept for later.
    if (!QuestUI::Instance) return;
    if (isLit) {
        QuestUI::Instance->ShowRedDot(dot);
    } else {
        QuestUI::Instance->HideRedDot(dot);
    }
}

// Bit and panel index both start at 0, while the table's groups start at 1. Groups that are not
// claimable are hidden explicitly, so a dot from an earlier update does not linger.
template <class Panel>
void SetMissionDots(Panel& panel, std::bitset<kMissionGroups> claimable) {
    for (int group = 0; group < kMissionGroups; ++group) {
        if (claimable[group]) {
            panel.ShowRedDot(group);
        } else {
            panel.HideRedDot(group);
        }
    }
    if (claimable.none()) panel.AllHideRedDot();
}

}  // namespace

void MyCharacterInfo::HandleQuestMessages() {
    VOSK_HANDLE(S2C_QuestInfo);
    VOSK_HANDLE(S2C_ScenarioQuestInfo);
    VOSK_HANDLE(S2C_Quest_Teleport);
    VOSK_HANDLE(S2C_ScenarioQuest_Teleport);
    VOSK_HANDLE(S2C_Mission_List);
    VOSK_HANDLE(S2C_Achievement_List);
}

void MyCharacterInfo::Send_C2S_QuestInfo() { Network::Request(PacketHelper::C2S_QuestInfo_Send); }

void MyCharacterInfo::Send_C2S_ScenarioQuestInfo() { Network::Request(PacketHelper::C2S_ScenarioQuestInfo_Send); }

void MyCharacterInfo::Send_C2S_Mission_List() { Network::Request(PacketHelper::C2S_Mission_List_Send); }

void MyCharacterInfo::Send_C2S_Achievement_List() { Network::Request(PacketHelper::C2S_Achievement_List_Send); }

void MyCharacterInfo::Send_C2S_Quest_Teleport() { Network::Request(PacketHelper::C2S_Quest_Teleport_Send); }

void MyCharacterInfo::Send_C2S_ScenarioQuest_Teleport() {
    Network::Request(PacketHelper::C2S_ScenarioQuest_Teleport_Send);
}

// False while the stored quest ID has no row in the main quest line; the HUD slot and the red dot
// are then both off.
bool MyCharacterInfo::QuestTableCheck() const { return QuestLine::Quest(false, _questInfo.questID) != nullptr; }

void MyCharacterInfo::Recv_S2C_QuestInfo(QuestInfo info) {
    _questReceiveInfo = info;
    const QuestInfo before = std::exchange(_questInfo, info);
    // The first record only establishes the state.
    if (std::exchange(IsFirstReceive_QuestInfo, true)) {
        if (WasRewarded(before, info)) {
            // The popup needs the old ID, since the new record may already name the following
            // quest.
            PopupMission::Instance->AddCompleteInfo({PopupMission::Type::QuestReward, before.questID});
        }
        // Any change of state, not just a reward, brings up the progress display and closes an
        // open quest window.
        if (before.questState != info.questState) {
            QuestProgressUI::Instance->Show(false);
            if (QuestUI::Instance->IsActive()) QuestUI::Instance->OnClick_Btn_Close();
        }
        OfferReview(info.questID);
    }
    MainUI::Instance->Obj_MainQuestSlot->SetActive(QuestTableCheck());
    QuestRedDotUpdate();
    MainUI::Instance->UpdateQuestQuickSlotLabel();
    // Listeners come last, so they find the stored record, the slot and the dot already up to
    // date.
    _actionUpdateQuestInfo.Invoke(*this);
}

void MyCharacterInfo::Recv_S2C_ScenarioQuestInfo(QuestInfo info) {
    // The character record's handler asks again from this one once the chapter's level is reached.
    _scenarioQuestReceiveInfo = info;
    const QuestInfo before = std::exchange(_scenarioQuestInfo, info);
    // The field turns true with the first record, whatever its name suggests. The exchange returns
    // the value from before, false for that first record, hence the negation.
    const bool isFirst = !std::exchange(IsFirstReceive_ScenarioQuestInfo, true);
    if (!isFirst && WasRewarded(before, info)) {
        PopupMission::Instance->AddCompleteInfo({PopupMission::Type::ScenarioReward, before.questID});
        AttributionManager::Instance->Event_Scenario(before.questID);
    }
    // Has to run before the window is updated below, as it sets the chapter that the window is on.
    // The flag is only raised here: a chapter that is not open leaves it alone.
    if (ShowScenario(info, isFirst)) IsOverScenarioJoinLv = true;

    ScenarioUI& window = *ScenarioUI::Instance;
    if (!isFirst && before.questState != info.questState) {
        QuestProgressUI::Instance->Show(true);
        if (window.IsActive()) window.Hide();
    } else if (!isFirst && window.IsActive()) {
        // With the state unchanged the window stays open, and just its slot is updated.
        window.UpdateSlot();
    }
    MainUI::Instance->UpdateScenarioQuickSlotLabel();
}

void MyCharacterInfo::Recv_S2C_Quest_Teleport(int16_t result) { HandleTeleportResult(false, result); }

void MyCharacterInfo::Recv_S2C_ScenarioQuest_Teleport(uint8_t result) { HandleTeleportResult(true, result); }

void MyCharacterInfo::Recv_S2C_Mission_List(std::vector<MissionInfo> missions) {
    Merge(_missionList, missions, &MissionInfo::tableID);
    MissionUIRedDotUpdate();
    IsFirstReceive_MissionList = true;
}

void MyCharacterInfo::Recv_S2C_Achievement_List(std::vector<AchievementInfo> achievements) {
    // The key is the group, not the table row: an entry with another `tableID` of the same group
    // takes the old one's place instead of standing beside it. Missions, in contrast, are kept by
    // `tableID`.
    Merge(_achievementList, achievements, &AchievementInfo::groupID);
    AchievementRedDotUpdate();
    IsFirstReceive_AchievementList = true;
}

void MyCharacterInfo::QuestRedDotUpdate() {
    SetQuestWindowDot(QuestUI::kMainQuest_RedDot, QuestTableCheck() && WaitsForPlayer(_questInfo));
}

void MyCharacterInfo::MissionUIRedDotUpdate() {
    // Guild quests share the mission list but have their own panel, so the two kinds are gathered
    // apart.
    std::bitset<kMissionGroups> personal, guild;
    for (const MissionInfo& mission : _missionList) {
        const SubQuestTableData* row = SubQuestTable::GetProperty(mission.tableID);
        // IsClaimable rejects a missing row before `GroupID` is read. The range check protects
        // set(), which throws for a bit outside the set: group 1 becomes bit 0, group 4 becomes
        // bit 3, and groups 0 and 5 are skipped.
        if (!IsClaimable(mission, row) || row->GroupID < 1 || row->GroupID > kMissionGroups) continue;
        (row->IsGuildQuest ? guild : personal).set(row->GroupID - 1);
    }
    SetMissionDots(*QuestSubUI::Instance, personal);
    SetMissionDots(*GuildQuest::Instance, guild);
    // The guild window's own dot sums up the panel: one claimable guild group is enough to light
    // it.
    if (guild.any()) {
        GuildUI::Instance->ShowRedDot(GuildUI::kGuildQuest);
    } else {
        GuildUI::Instance->HideRedDot(GuildUI::kGuildQuest);
    }
}

void MyCharacterInfo::AchievementRedDotUpdate() {
    const bool anyClaimable = std::ranges::any_of(_achievementList, [](const AchievementInfo& entry) {
        // The row belonging to the entry's present `tableID` gives the count to reach, so a group
        // that has moved to another row is measured against that row.
        return IsClaimable(entry, AchievementTable::GetProperty(entry.tableID));
    });
    SetQuestWindowDot(QuestUI::kAchievement_RedDot, anyClaimable);
}

}  // namespace vosk
