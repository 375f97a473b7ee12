#pragma once

#include "ui/shared/RedDotGroup.h"
#include "ui/shared/RowList.h"
#include "ui/shell/WindowUI.h"

namespace vosk {

class Accordion;
class Button;
class ItemSlotUI;
class Label;
class ScenarioMiniSlotUI;
class ScenarioSlotUI;
class ScrollView;
class Sprite;
class TableLayout;
class Toggle;
class Widget;
struct ScenarioChapterTableData;
struct ScenarioQuestTableData;

/// The scenario's window: its chapters, each opening into its quests, and the chosen quest's picture, story, goal
/// and rewards, with its story, its dialogue again and the button that plays its present step.
class ScenarioUI : public WindowUI {
    VOSK_COMPONENT(ScenarioUI, WindowUI)

public:
    enum ScenarioChapter {
        Chapter_One = 101,
        Chapter_Two,
        Chapter_Three,
        Chapter_Four,
        Chapter_Five,
        Chapter_Six,
        Chapter_Seven,
        Chapter_Eight,
        Chapter_End
    };

    static inline Ref<ScenarioUI> Instance;

    ScenarioUI();
    void OnCreate() override;
    void OnStart() override;
    void Show() override;
    void Hide() override;
    void OnClickClose() { Hide(); }

    /// Redraws every chapter.
    void UpdateSlot();
    /// A chapter's dot, which feeds the HUD's scenario dot. A chapter that has no dot is logged.
    void ShowRedDot(int chapter);
    void HideRedDot(int chapter);
    /// The dot of the current quest's chapter, from its state.
    void CheckSlotRedDot();
    bool IsCreate() const { return isCreate; }
    bool IsRedDotShown(int chapter) const { return _chapterDots.IsLit(chapter - Chapter_One); }

    /// Shows a quest in the detail area; none empties it.
    void SetInfo(ScenarioMiniSlotUI* slot);
    /// Redraws the detail area when it shows this quest.
    void RefreshIfShown(ScenarioMiniSlotUI& slot);
    void DeselectAll();
    void RelayOut();

    int _eNowChapter = Chapter_One;

private:
    void CreateProgress();
    void CreateScenarioQuest();
    void AllHideRedDot();
    void EmptyInfo();

    void OnClick_Story();
    void OnClick_CloseStory();
    void OnClick_Dialog();
    void OnClick_Accept();

    RowList<ScenarioSlotUI> _slotList;
    std::vector<Ref<Widget>> Sprite_RedDot;
    RedDotGroup _chapterDots;
    ScenarioMiniSlotUI* currentSlot = nullptr;
    bool isCreate = false;

    Ref<Label> SL_Title, SL_QuestTitle, Label_QuestContents, SL_QuestEmpty, SL_Purpose, Label_Purpose, SL_Reward,
        Label_RewardExp, Label_BtnAccept, Label_StoryTitle, Label_Story, SL_BtnStoryEsc;
    Ref<ScrollView> ScrollView_List, ScrollView_Story;
    Ref<TableLayout> Table_List;
    Ref<ScenarioSlotUI> Res_ScenarioSlotUI;
    Ref<Sprite> Sprite_Img;
    Ref<Widget> Obj_RewardExp, Table_Reward, Obj_StoryPop;
    std::vector<Ref<ItemSlotUI>> _itemSlotUI;
    Ref<Button> Button_Accept, Button_Dialog, Button_Story;
};

/// A chapter: its title, number and level, and the quests that it opens into.
class ScenarioSlotUI : public Component {
    VOSK_COMPONENT(ScenarioSlotUI, Component)

public:
    void OnCreate() override;
    void SetSlot(const ScenarioChapterTableData& chapter);
    void UpdateSlot();
    /// The chapter's dot from the current quest, when that quest is in this chapter and its level is reached.
    void CheckSlotRedDot();

    Widget& RedDot() const;
    const ScenarioChapterTableData* Chapter() const { return _tableData; }
    const RowList<ScenarioMiniSlotUI>& Quests() const { return _slotList; }

private:
    void SetLabels();

    RowList<ScenarioMiniSlotUI> _slotList;
    const ScenarioChapterTableData* _tableData = nullptr;
    const ScenarioQuestTableData* _lastScenarioData = nullptr;

    Ref<Label> Label_Title, Label_Chapter, Label_LimitLevel;
    Ref<Widget> Sprite_Complete, Sprite_RedDot;
    Ref<Accordion> _accordion;
    Ref<ScenarioMiniSlotUI> Res_ScenarioMiniSlotUI;
};

/// One quest of a chapter.
class ScenarioMiniSlotUI : public Component {
    VOSK_COMPONENT(ScenarioMiniSlotUI, Component)

public:
    void OnStart() override;
    void SetSlot(const ScenarioQuestTableData& quest, int number, const ScenarioChapterTableData& chapter);
    void UpdateSlot();
    void SetSelected(bool isSelected);

    const ScenarioQuestTableData* Quest() const { return _tableData; }
    int AcceptLevel() const { return _acceptLevel; }

private:
    void OnClick_Slot();

    const ScenarioQuestTableData* _tableData = nullptr;
    bool IsSelect = false;
    int _acceptLevel = 0;

    Ref<Label> Label_ScenarioName, SL_Affot, SL_Affot_Possible;
    Ref<Widget> Obj_Select, Obj_Check, Sprite_RedDot;
};

}  // namespace vosk
