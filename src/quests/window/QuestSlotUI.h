#pragma once

#include "engine/scene/Component.h"
#include "quests/window/QuestUI.h"
#include "wire/MissionInfo.h"

namespace vosk {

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
    /// Switches the row on afresh, which shows its details.
    void Select();

    QuestUI::TabType TabType() const { return _tabType; }
    const QuestTableData* QuestRow() const { return _tableData; }
    bool IsRedDotShown() const;

private:
    void OnChangeTab();

    SlotType _slotType = Quest;
    QuestUI::TabType _tabType = QuestUI::None;
    const QuestTableData* _tableData = nullptr;
    const SubQuestTableData* _subTableData = nullptr;
    MissionInfo _info;

    Ref<Toggle> Toggle_Tab;
    Ref<Widget> Obj_RedDot, Obj_Complete;
    Ref<Label> Label_Name, Label_SelectName, Label_Complete, Label_Afoot;
};

}  // namespace vosk
