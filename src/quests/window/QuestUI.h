#pragma once

#include "ui/shared/RedDotGroup.h"
#include "ui/shared/RowList.h"
#include "ui/shared/TabBar.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class AchievementUI;
class Label;
class QuestEventUI;
class QuestLevelSideTabSlotUI;
class QuestMainUI;
class QuestSubUI;
class TableLayout;
class Toggle;
class Widget;
struct QuestTableData;

/// The quest window: the main line by level group, the missions by period, and the achievements. Opening it always
/// starts on the main line, at the group of the current quest.
class QuestUI : public WindowUI {
    VOSK_COMPONENT(QuestUI, WindowUI)

public:
    enum TabType { None = -1, Main, Sub, Event, Achievement };
    enum QuestUI_RedDot { kMainQuest_RedDot, kSubQuest_RedDot, kEvent_RedDot, kAchievement_RedDot };
    /// The mission periods, each a side tab: daily, weekly, monthly.
    static constexpr int SubTypeCount = 3;

    static inline Ref<QuestUI> Instance;

    QuestUI();
    void OnCreate() override;
    void Show() override;
    void Hide() override;
    void OnClick_Btn_Close() { Hide(); }

    /// The tab's dot and the HUD's quest dot; the HUD's goes out with the last of the tabs'.
    void ShowRedDot(QuestUI_RedDot dot);
    void HideRedDot(QuestUI_RedDot dot);
    bool IsRedDotShown(QuestUI_RedDot dot) const;

    /// What the quest asks for, by its clear type; empty for none, or when a row that it names is missing.
    static std::string GetQuestGoalText(const QuestTableData* row);
    /// The goal of the current main quest, and of the current scenario quest.
    std::string GetCurrentQuestProgressInfoString() const;
    std::string GetCurrentScenarioProgressInfoString() const;

    TabType SelectedTab() const { return _selectTab; }
    QuestMainUI& MainPanel() const;
    /// The side tab of that kind and group, when the column shows it.
    QuestLevelSideTabSlotUI* FindSideTab(TabType tab, int32_t groupID) const;
    /// The distinct level groups of the main line, in the order of the quest table.
    const std::vector<int32_t>& Groups() const { return groupList; }

private:
    void OnChange_MainTab() { _tabs.OnChange(); }
    void ShowTab(TabType tab);
    void CreateSideTab(TabType tab);
    Routine SelectSideTabLater(QuestLevelSideTabSlotUI* row);

    TabBar _tabs;
    /// The tabs' dots, which feed the HUD's quest dot.
    RedDotGroup _tabDots;
    TabType _selectTab = None;
    std::vector<int32_t> groupList;
    RowList<QuestLevelSideTabSlotUI> _questLevelSideTabList;

    std::vector<Ref<Toggle>> Toggles_MainTab;
    Ref<Label> SL_TItle;
    std::vector<Ref<Label>> SL_MainQuestTab, SL_SubQuestTab, SL_AchivementTab;
    Ref<QuestMainUI> _questMainUI;
    Ref<QuestSubUI> _questSubUI;
    Ref<QuestEventUI> _questEventUI;
    Ref<AchievementUI> _achievementUI;
    std::vector<Ref<Widget>> Sprite_RedDots;
    Ref<Widget> Obj_SideTab;
    Ref<TableLayout> Table_SideTab;
    Ref<QuestLevelSideTabSlotUI> Res_QuestLevelSideTabSlotUI;
};

/// The event tab, which has nothing of its own to show.
class QuestEventUI : public Component {
    VOSK_COMPONENT(QuestEventUI, Component)

public:
    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
};

inline void QuestEventUI::Declare(ClassInfo&) {}

/// One side tab of the quest window: a level group of the main line, or a mission period.
class QuestLevelSideTabSlotUI : public Component {
    VOSK_COMPONENT(QuestLevelSideTabSlotUI, Component)

public:
    void SetMainSlot(int32_t groupID);
    void SetSubSlot(int32_t groupID);
    void RedDotActive(bool isActive);
    /// Switches the tab on afresh, so that it fills the panel even when it was on.
    void Select();

    QuestUI::TabType TabType() const { return _tabType; }
    int32_t GroupID() const { return _groupID; }
    const std::vector<const QuestTableData*>& QuestRows() const { return _questTableDatas; }
    bool IsRedDotShown() const;

private:
    void OnChangeTab();
    void SetCaption(const std::string& caption);

    QuestUI::TabType _tabType = QuestUI::None;
    int32_t _groupID = 0;
    std::vector<const QuestTableData*> _questTableDatas;

    Ref<Toggle> Toggle_Tab;
    Ref<Label> Label_Name, Label_Select_Name;
    Ref<Widget> Obj_RedDot;
};

}  // namespace vosk
