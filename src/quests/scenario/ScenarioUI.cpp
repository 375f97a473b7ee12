/*
 * Lists the story quests by chapter, shows the chosen quest's text, rewards and progress, and
 * lights red dots where the player has something to do. One record, the current quest and its
 * state, drives it all: ids grow along the story, so a lower id is done, a higher one isn't
 * reached, and only the equal one needs the state. The window updates its chapter rows, and each
 * chapter updates its quest rows. Rows call back through ScenarioUI::Instance, so OnCreate has to
 * set it before it builds them.
 */
#include "quests/scenario/ScenarioUI.h"

#include "combat/settings/NearByTargetSettingUI.h"
#include "foundation/tables/GlobalTable.h"
#include "foundation/util/SystemUtil.h"
#include "items/slot/ItemSlotUI.h"
#include "quests/quest/QuestLine.h"
#include "quests/scenario/ScenarioTables.h"
#include "quests/steps/QuestProgressUI.h"
#include "ui/hud/MainUI.h"
#include "ui/hud/MenuRedDots.h"
#include "ui/shared/Accordion.h"
#include "ui/shared/Messages.h"
#include "ui/shell/LinkObject.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "wire/QuestInfo.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

/// Before a character exists there is no quest; openings draw the rows again.
const QuestInfo& Record() {
    // With -1 as the current id, a quest with a positive id compares as not reached, so callers
    // need no null check. The object is static because the function returns a reference, which
    // would dangle on a local.
    static const QuestInfo kNone{.questID = -1};
    return MyCharacterInfo::Instance ? MyCharacterInfo::Instance->_scenarioQuestInfo : kNone;
}

/// 0 before a character exists.
int Level() { return MyCharacterInfo::Instance ? MyCharacterInfo::Instance->_characterInfo._chrLevel : 0; }

// A quest on offer and a finished one whose reward is still to be taken light the chapter's dot; a
// quest in progress doesn't.
bool WaitsForPlayer(int state) { return state == kQuestState_AcceptWait || state == kQuestState_Complete; }

void SetLabelsBelow(const SceneObject& parent, const std::string& text) {
    for (Label* label : parent.GetAllInChildren<Label>()) label->SetText(text);
}

}  // namespace

void ScenarioUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(SL_Title, SL_QuestTitle, Label_QuestContents, SL_QuestEmpty, SL_Purpose, Label_Purpose, SL_Reward,
                Label_RewardExp, Label_BtnAccept, Label_StoryTitle, Label_Story, SL_BtnStoryEsc, ScrollView_List,
                ScrollView_Story, Table_List, Res_ScenarioSlotUI, Sprite_Img, Obj_RewardExp, Table_Reward, Obj_StoryPop,
                _itemSlotUI, Button_Accept, Button_Dialog, Button_Story);
    VOSK_METHODS(OnClickClose, OnClick_Story, OnClick_CloseStory, OnClick_Dialog, OnClick_Accept);
}

// The group starts with no dots and is replaced in CreateScenarioQuest, where the number of
// chapters is read from the table.
ScenarioUI::ScenarioUI() : _chapterDots(0, MenuDotFeed(MenuRedDotType::kScenario)) {}

void ScenarioUI::OnCreate() {
    Instance = this;
    SetActive(false);
    // CreateProgress, just below, adds rows to this list, so the template and the parent have to
    // be bound first.
    _slotList.Bind(Res_ScenarioSlotUI, Table_List->Object());
    CreateProgress();
    Label_BtnAccept->SetText(GetText("ScenarioQuest_Accept"));
}

void ScenarioUI::OnStart() {
    SL_Title->SetText(GetText("ScenarioQuest_Title"));
    SL_QuestTitle->SetText(GetText("ScenarioQuest_Info"));
    SL_Purpose->SetText(GetText("ScenarioQuest_Todo"));
    SL_Reward->SetText(GetText("ScenarioQuest_Reward"));
    SetLabelsBelow(Button_Story->Object(), GetText("ScenarioQuest_Story"));
    SetLabelsBelow(Button_Dialog->Object(), GetText("ScenarioQuest_Talking"));
    SL_QuestEmpty->SetText(GetText("Scenario_NoticeMessage"));
}

void ScenarioUI::Show() {
    WindowUI::Show();
    // The quest may have moved on while the window was closed, so each opening redraws the rows
    // and drops the old choice.
    CreateProgress();
    if (MainUI::Instance) {
        BeginFullScreen();
        if (NearByTargetSettingUI::Instance) NearByTargetSettingUI::Instance->OnClick_Close();
    }
}

void ScenarioUI::Hide() {
    WindowUI::Hide();
    // Forgets the chosen row, so a row that updates while the window is closed no longer matches
    // in RefreshIfShown.
    SetInfo(nullptr);
    if (MainUI::Instance) EndFullScreen();
}

// The first call, from OnCreate, builds the rows; later calls keep them and only redraw. Either
// way it ends with the list laid out and scrolled back, the story popup shut and no quest chosen.
void ScenarioUI::CreateProgress() {
    if (!isCreate) {
        CreateScenarioQuest();
        isCreate = true;
    } else {
        if (!Sprite_RedDot.empty()) AllHideRedDot();
        UpdateSlot();
    }
    RelayOut();
    ScrollView_List->ResetPosition();
    Obj_StoryPop->SetActive(false);
    SetInfo(nullptr);
}

void ScenarioUI::CreateScenarioQuest() {
    const auto chapters = ScenarioChapterTable::TableList();
    Sprite_RedDot.clear();
    // Sized from the same table that the loop below walks, so an index means the same chapter in
    // _chapterDots, Sprite_RedDot and the rows.
    _chapterDots = RedDotGroup(static_cast<int>(chapters.size()), MenuDotFeed(MenuRedDotType::kScenario));
    for (const ScenarioChapterTableData& chapter : chapters) {
        ScenarioSlotUI& row = _slotList.Add();
        row.SetSlot(chapter);
        Sprite_RedDot.emplace_back(&row.RedDot());
    }
    // Needs the loop above to be done: ShowRedDot looks a dot up by index in Sprite_RedDot and
    // refuses an index that isn't filled yet.
    for (const Ref<ScenarioSlotUI>& row : _slotList) row->CheckSlotRedDot();
}

void ScenarioUI::UpdateSlot() {
    for (const Ref<ScenarioSlotUI>& row : _slotList) row->UpdateSlot();
}

void ScenarioUI::RelayOut() { Table_List->Reposition(); }

void ScenarioUI::AllHideRedDot() {
    for (size_t i = 0; i + 1 < Sprite_RedDot.size(); ++i) {
        Sprite_RedDot[i]->SetActive(false);
        _chapterDots.Hide(static_cast<int>(i));
    }
}

void ScenarioUI::ShowRedDot(int chapter) {
    // Chapter groups are consecutive in row order, so the distance from the first one is the row
    // index. If Chapter_One is 101, group 103 gives 2, while 100 gives -1, which is logged and
    // lights nothing.
    const int index = chapter - Chapter_One;
    if (index < 0 || index >= std::ssize(Sprite_RedDot)) {
        Debug::LogError("The scenario has no chapter {} to light", chapter);
        return;
    }
    Sprite_RedDot[index]->SetActive(true);
    _chapterDots.Show(index);
}

void ScenarioUI::HideRedDot(int chapter) {
    const int index = chapter - Chapter_One;
    if (index < 0 || index >= std::ssize(Sprite_RedDot)) {
        Debug::LogError("The scenario has no chapter {} to put out", chapter);
        // A chapter outside the list has no entry in _chapterDots, so the menu's scenario dot is
        // put out directly.
        if (MainUI::Instance) MainUI::Instance->HideRedDot(MenuRedDotType::kScenario);
        return;
    }
    Sprite_RedDot[index]->SetActive(false);
    _chapterDots.Hide(index);
}

void ScenarioUI::CheckSlotRedDot() {
    const ScenarioChapterTableData* first = ScenarioChapterTable::GetDataByGroupID(Chapter_One);
    // Without a first chapter, or below its level, the dots stay as they are.
    if (!first || Level() < first->Lv) return;
    if (WaitsForPlayer(Record().questState)) {
        ShowRedDot(_eNowChapter);
    } else {
        HideRedDot(_eNowChapter);
    }
}

void ScenarioUI::DeselectAll() {
    for (const Ref<ScenarioSlotUI>& chapter : _slotList) {
        for (const Ref<ScenarioMiniSlotUI>& quest : chapter->Quests()) quest->SetSelected(false);
    }
}

// Quest rows call this at the end of their own update. Only the chosen row, and only while it is
// visible, redraws the details, so updating the whole list doesn't disturb the panel once per row.
void ScenarioUI::RefreshIfShown(ScenarioMiniSlotUI& slot) {
    if (currentSlot == &slot && slot.IsActiveInHierarchy()) SetInfo(&slot);
}

// Null, or a slot without a quest, empties the panel. All highlights are cleared before the new
// one is set, so at most one quest is marked across the chapters.
void ScenarioUI::SetInfo(ScenarioMiniSlotUI* slot) {
    SL_QuestEmpty->SetActive(false);
    DeselectAll();
    currentSlot = slot;
    if (!slot || !slot->Quest()) return EmptyInfo();
    const ScenarioQuestTableData& quest = *slot->Quest();
    const QuestInfo& record = Record();
    slot->SetSelected(true);
    const std::vector<AtlasPtr>& atlases = LinkObject::Instance->ScenarioIllust_Atlas;
    // The table counts atlases from 1, so number 1 is atlases[0]. If the number is outside the
    // list, the picture already shown stays.
    if (quest.IllustAtlasNum >= 1 && quest.IllustAtlasNum <= std::ssize(atlases)) {
        Sprite_Img->SetSprite(atlases[quest.IllustAtlasNum - 1], quest.Illust);
    }
    Label_QuestContents->SetText(quest.Text);
    Obj_RewardExp->SetActive(quest.RewardExp > 0);
    Label_RewardExp->SetText(FormatAmount(quest.RewardExp));
    QuestLine::ShowRewards(_itemSlotUI, QuestLine::Rewards(quest));

    int shown = 0;
    const char* caption = "ScenarioQuest_Accept";
    bool accept = false, dialog = false, story = false;
    // The level is tested first, so even the current quest shows no progress and no buttons while
    // the player is below its chapter's level. With the level met and 1005 as the current quest,
    // 1006 also ends here, 1004 takes the finished branch and 1005 goes on to the switch.
    if (Level() < slot->AcceptLevel() || quest.ID > record.questID) {
        shown = 0;
    } else if (quest.ID < record.questID) {
        // The record's progressCount belongs to the current quest alone, so an earlier quest shows
        // its full count, such as 10 of 10.
        shown = quest.ActionCount;
        caption = "ScenarioQuest_Complete";
        dialog = story = true;
    } else {
        // The accept button is on in the three cases named here, the same three that
        // OnClick_Accept lets through; keep the two in step. The dialog button is off only while
        // the quest waits to be accepted.
        switch (record.questState) {
            case kQuestState_AcceptWait:
                shown = record.progressCount;
                accept = story = true;
                break;
            case kQuestState_Progress:
                shown = record.progressCount;
                caption = "SL_Move";
                accept = dialog = story = true;
                break;
            case kQuestState_Complete:
                shown = quest.ActionCount;
                caption = "ScenarioQuest_Complete";
                accept = dialog = story = true;
                break;
            // A current quest whose reward has been taken lands here and looks like an earlier,
            // finished one: full count, accept button off.
            default:
                shown = quest.ActionCount;
                caption = "ScenarioQuest_Complete";
                dialog = story = true;
                break;
        }
    }
    Label_Purpose->SetText(GetText("Msg_kScenarioQuestCompleteType", quest.Info, shown, quest.ActionCount));
    Label_BtnAccept->SetText(GetText(caption));
    SystemUtil::SetButtonEnable(Button_Accept, accept);
    SystemUtil::SetButtonEnable(Button_Dialog, dialog);
    SystemUtil::SetButtonEnable(Button_Story, story);
}

void ScenarioUI::EmptyInfo() {
    SL_QuestEmpty->SetActive(true);
    const std::vector<AtlasPtr>& atlases = LinkObject::Instance->ScenarioIllust_Atlas;
    // Calling front() on an empty vector is undefined, so the check has to stay.
    if (!atlases.empty()) Sprite_Img->SetSprite(atlases.front(), GlobalTable::StringNote("ScenarioQuest_MainImage"));
    Label_QuestContents->SetText("");
    Label_Purpose->SetText("");
    Obj_RewardExp->SetActive(false);
    QuestLine::ShowRewards(_itemSlotUI, {});
    SystemUtil::SetButtonEnable(Button_Story, false);
    SystemUtil::SetButtonEnable(Button_Dialog, false);
    SystemUtil::SetButtonEnable(Button_Accept, false);
}

void ScenarioUI::OnClick_Story() {
    if (!currentSlot || !currentSlot->Quest()) return;
    Obj_StoryPop->SetActive(true);
    Label_StoryTitle->SetText(currentSlot->Quest()->Name);
    Label_Story->SetText(currentSlot->Quest()->Story);
    // The popup is shared by all quests; without the reset, a story would open at the point where
    // the last one was left.
    ScrollView_Story->ResetPosition();
}

void ScenarioUI::OnClick_CloseStory() { Obj_StoryPop->SetActive(false); }

void ScenarioUI::OnClick_Dialog() {
    if (!currentSlot || !currentSlot->Quest()) return;
    // Earlier quests pass as well as the current one, so their dialogs can be played again; later
    // ones do nothing.
    if (Record().questID >= currentSlot->Quest()->ID) QuestProgressUI::Instance->DialogShow(*currentSlot->Quest());
}

void ScenarioUI::OnClick_Accept() {
    if (!currentSlot || !currentSlot->Quest()) return;
    const QuestInfo& record = Record();
    const bool isOpen = record.questState == kQuestState_AcceptWait || record.questState == kQuestState_Progress ||
                        record.questState == kQuestState_Complete;
    // An earlier quest, or a current one with its reward already taken, opens nothing even if the
    // click gets through.
    if (currentSlot->Quest()->ID == record.questID && isOpen) {
        QuestProgressUI::Instance->Show(true);
    }
}

void ScenarioSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_Title, Label_Chapter, Label_LimitLevel, Sprite_Complete, Sprite_RedDot, _accordion,
                Res_ScenarioMiniSlotUI);
}

Widget& ScenarioSlotUI::RedDot() const { return *Sprite_RedDot; }

void ScenarioSlotUI::OnCreate() {
    _slotList.Bind(Res_ScenarioMiniSlotUI, _accordion->Rows().Object());
    // Opening or closing a chapter changes its height, so the window has to place the chapter rows
    // again.
    _accordion->onChange = [] { ScenarioUI::Instance->RelayOut(); };
}

void ScenarioSlotUI::SetLabels() {
    Label_Title->SetText(_tableData->Name);
    // The chapter's number is a fixed text.
    Label_Chapter->SetText(Format("Chapter {0}", _tableData->ID));
    Label_LimitLevel->SetText(Format("{0}{1}", GetText("Lv."), _tableData->Lv));
    // The hint is there only while the level is too low: with Lv 30 it shows at 29 and is gone at
    // 30.
    Label_LimitLevel->SetActive(Level() < _tableData->Lv);
}

void ScenarioSlotUI::SetSlot(const ScenarioChapterTableData& chapter) {
    _tableData = &chapter;
    SetLabels();
    const auto quests = ScenarioQuestTable::GetDataByGroupID(chapter.GroupID);
    for (size_t i = 0; i < quests.size(); ++i) {
        _slotList.Add().SetSlot(*quests[i], static_cast<int>(i) + 1, chapter);
    }
    // Ids grow along the story, so the last row is the chapter's final quest. It is null for a
    // chapter without quests, which is then not marked complete.
    _lastScenarioData = quests.empty() ? nullptr : quests.back();
    const QuestInfo& record = Record();
    // Complete once the player is past the final quest, or on it with the reward taken. If that
    // quest is 1010, a current id of 1011 completes the chapter, while 1010 does so only in the
    // GotReward state.
    Sprite_Complete->SetActive(
        _lastScenarioData && (_lastScenarioData->ID < record.questID ||
                              (_lastScenarioData->ID == record.questID && record.questState == kQuestState_GotReward)));
    if (Level() < chapter.Lv) Sprite_RedDot->SetActive(false);
    _accordion->Rows().Reposition();
    _accordion->Close();
}

void ScenarioSlotUI::UpdateSlot() {
    if (!_tableData) return;
    SetLabels();
    const QuestInfo& record = Record();
    if (_lastScenarioData && _lastScenarioData->ID < record.questID) {
        Sprite_Complete->SetActive(true);
    } else if (_lastScenarioData && _lastScenarioData->ID == record.questID &&
               record.questState == kQuestState_GotReward) {
        Sprite_Complete->SetActive(true);
        ScenarioUI::Instance->HideRedDot(_tableData->GroupID);
    } else {
        Sprite_Complete->SetActive(false);
    }
    // Refreshes the quest rows too; the one that is chosen and visible redraws the window's
    // details from here.
    for (const Ref<ScenarioMiniSlotUI>& quest : _slotList) quest->UpdateSlot();
    CheckSlotRedDot();
}

void ScenarioSlotUI::CheckSlotRedDot() {
    if (!_tableData || Level() < _tableData->Lv) return;
    const QuestInfo& record = Record();
    const ScenarioQuestTableData* current = ScenarioQuestTable::GetProperty(record.questID);
    // Only the chapter that holds the current quest touches its dot; the others return here, as
    // does a current id that has no table row.
    if (!current || current->GroupID != _tableData->GroupID) return;
    if (WaitsForPlayer(record.questState)) {
        ScenarioUI::Instance->ShowRedDot(_tableData->GroupID);
    } else {
        ScenarioUI::Instance->HideRedDot(_tableData->GroupID);
    }
}

void ScenarioMiniSlotUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Label_ScenarioName, SL_Affot, SL_Affot_Possible, Obj_Select, Obj_Check, Sprite_RedDot);
    VOSK_METHODS(OnClick_Slot);
}

void ScenarioMiniSlotUI::OnStart() {
    SL_Affot->SetText(GetText("AchievementList_Progress"));
    SL_Affot_Possible->SetText(GetText("Scenario_Possible"));
}

void ScenarioMiniSlotUI::SetSlot(const ScenarioQuestTableData& quest, int number,
                                 const ScenarioChapterTableData& chapter) {
    _tableData = &quest;
    _acceptLevel = chapter.Lv;
    // Joins the last two digits of the chapter's id, the quest's place in the chapter from 1, and
    // its name: the second quest of a chapter with id 103 starts with "3-2. ".
    Label_ScenarioName->SetText(Format("{0}-{1}. {2}", chapter.ID % 100, number, quest.Name));
    UpdateSlot();
}

void ScenarioMiniSlotUI::UpdateSlot() {
    if (!_tableData) return;
    const QuestInfo& record = Record();
    const int32_t id = _tableData->ID;
    // A quest can be next in the story while its chapter's level is still out of reach. It then
    // isn't treated as current, and the row shows neither a check nor a state label.
    const bool isCurrent = id == record.questID && Level() >= _acceptLevel;
    const int state = record.questState;
    Obj_Check->SetActive(id < record.questID || (isCurrent && state == kQuestState_GotReward));
    SL_Affot->SetActive(isCurrent && (state == kQuestState_Progress || state == kQuestState_Complete));
    SL_Affot_Possible->SetActive(isCurrent && state == kQuestState_AcceptWait);
    Sprite_RedDot->SetActive(isCurrent && state != kQuestState_Progress);
    // Has to come before RefreshIfShown, which marks the row again through SetInfo if it is the
    // chosen one; in the other order the highlight would be lost.
    SetSelected(false);
    ScenarioUI::Instance->RefreshIfShown(*this);
}

void ScenarioMiniSlotUI::SetSelected(bool isSelected) {
    IsSelect = isSelected;
    Obj_Select->SetActive(isSelected);
}

void ScenarioMiniSlotUI::OnClick_Slot() { ScenarioUI::Instance->SetInfo(this); }

}  // namespace vosk
