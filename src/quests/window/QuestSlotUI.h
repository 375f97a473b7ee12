#pragma once

#include <span>

#include "engine/scene/Component.h"
#include "quests/window/QuestUI.h"
#include "ui/shared/RowList.h"
#include "wire/MissionInfo.h"

namespace vosk {

class ItemSlotUI;
class Label;
class Toggle;
class Widget;
struct SubQuestTableData;

/// One row of the quest window's lists, and of the guild's quest panel: a main quest or a mission.
class QuestSlotUI : public Component {
    VOSK_COMPONENT(QuestSlotUI, Component)

public:
    enum SlotType { Quest, Guild };

    void OnStart() override;

    void SetMainSlot(const QuestTableData& row);
    /// A mission's row, bound to the player's entry for it, which it finds again by its id each time: a list reply
    /// may replace the entry.
    void SetSubSlot(const MissionInfo& entry, SlotType slotType);
    /// Switches the row on afresh, which shows its details.
    void Select();

    QuestUI::TabType TabType() const { return _tabType; }
    const QuestTableData* QuestRow() const { return _tableData; }
    const SubQuestTableData* MissionRow() const { return _subTableData; }
    /// The player's entry for the row's mission, or null.
    MissionInfo* Entry() const;
    static MissionInfo* FindEntry(int32_t missionID);
    /// A mission's reward item in the detail's slot, or an empty slot when it has none that the item table knows.
    static void ShowReward(ItemSlotUI& slot, const SubQuestTableData& mission);

    // ---- A list of mission rows: the quest window's missions and the guild's quest panel keep one each ----

    /// Empties the list, then adds a row for each mission that the player has an entry for, in order.
    static void FillMissions(RowList<QuestSlotUI>& rows, std::span<const SubQuestTableData* const> missions,
                             SlotType slotType);
    /// Binds each row to its entry again; a row whose entry has gone hides.
    static void RefreshMissions(const RowList<QuestSlotUI>& rows, SlotType slotType);
    static QuestSlotUI* FindMission(const RowList<QuestSlotUI>& rows, int32_t missionID);
    /// Marks the mission's reward taken on its entry and on the row of the list that shows it, and updates the
    /// missions' red dot; gives the mission's row for the detail, or null when the row or the entry is missing.
    static const SubQuestTableData* MarkRewarded(const RowList<QuestSlotUI>& rows, int32_t missionID,
                                                 SlotType slotType);
    /// Claims the reward of the mission shown, if any; or of every shown row whose reward waits.
    static void ClaimReward(const SubQuestTableData* shown);
    static void ClaimAllRewards(const RowList<QuestSlotUI>& rows);
    /// The toast of a reward reply.
    static void ToastRewardResult(int result);

    /// -1 without an entry, 1 in progress, 2 rewarded, 0 finished with its reward waiting.
    int SlotState() const;
    int32_t ClaimID() const { return _missionID; }
    bool IsClaimable() const { return SlotState() == 0; }
    bool IsRedDotShown() const;

private:
    void OnChangeTab();

    SlotType _slotType = Quest;
    QuestUI::TabType _tabType = QuestUI::None;
    const QuestTableData* _tableData = nullptr;
    const SubQuestTableData* _subTableData = nullptr;
    int32_t _missionID = 0;

    Ref<Toggle> Toggle_Tab;
    Ref<Widget> Obj_RedDot, Obj_Complete;
    Ref<Label> Label_Name, Label_SelectName, Label_Complete, Label_Afoot;
};

}  // namespace vosk
