#include "quests/steps/QuestProgressUI.h"

#include "combat/sleep/SleepModeUI.h"
#include "foundation/sound/SoundManager.h"
#include "items/data/Currencies.h"
#include "items/inventory/InventoryUI.h"
#include "maps/worldmap/TeleportInfoTable.h"
#include "network/Network.h"
#include "quests/quest/QuestAcceptUI.h"
#include "quests/quest/QuestLine.h"
#include "quests/quest/QuestRewardUI.h"
#include "quests/scenario/ScenarioTables.h"
#include "trade/npcshop/NPCShopUI.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupMessageLarge.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/settings/SettingUI.h"
#include "ui/shared/Messages.h"
#include "ui/shell/LinkObject.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "widgets/Toggle.h"
#include "wire/QuestMessages.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr int32_t kEndOfChain = -1;

void CloseSleepScreen() {
    if (SettingUI::Instance->IsSleepModeStarted()) SleepModeUI::Instance->Hide();
}

void ClearTheWay() {
    MainUI::Instance->OpenQuestProgressSetting();
    if (PopupMessageNormal::Instance->IsActive()) PopupMessageNormal::Instance->Hide();
    if (PopupMessageLarge::Instance->IsActive()) PopupMessageLarge::Instance->Hide();
    CloseSleepScreen();
}

int32_t FirstStepID(const QuestTableData& quest, int state) {
    switch (state) {
        case kQuestState_AcceptWait:
            return quest.AcceptProgressTID;
        case kQuestState_Progress:
            return quest.ProgressTID;
        case kQuestState_Complete:
            return quest.CompleteProgressTID;
        default:
            return kEndOfChain;
    }
}

bool IsLastStep(const QuestProgressTableData& step) {
    // What follows a skill slot is only for the sorcerer.
    const int32_t classID = MyCharacterInfo::Instance->_characterInfo._tableID;
    return step.NextID == kEndOfChain || (step.ShapeType == kClickSkillSlotUI && (classID == 1 || classID == 2));
}

std::string TeleportQuestion(const TeleportInfoTableData& place) {
    const bool hasMin = place.LevelMin >= 2, hasMax = place.LevelMax >= 2;
    if (hasMin && hasMax) return GetText("Msg_NpcTeleportQustion_MinMax", place.LevelMin, place.LevelMax);
    if (hasMin) return GetText("Msg_NpcTeleportQustion_Min", place.LevelMin);
    if (hasMax) return GetText("Msg_NpcTeleportQustion_Max", place.LevelMax);
    return std::string(GetText("Msg_NpcTeleportQustion"));
}

}  // namespace

void QuestProgressUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Obj_Dialogue, Obj_Dlg_NextArrow, Obj_GuideImage, Sprite_ScenarioBG, Sprite_Npc_Left, Sprite_GuideImage,
                Label_NpcName_Left, Label_Msg_Left, Label_DlgClickWaitTime, Label_GuideTitle, Label_GuideMsg);
    VOSK_METHODS(OnClick_Dialogue, OnClickSkip, OnClick_GuideImage);
}

const QuestInfo& QuestProgressUI::GetQuestInfo() const { return QuestLine::Record(IsScenario); }

const QuestTableData* QuestProgressUI::GetQuestData() const {
    return QuestLine::Quest(IsScenario, GetQuestInfo().questID);
}

void QuestProgressUI::Show(bool isScenario) {
    _isScenarioRequested = isScenario;
    if (!IsActive()) IsScenario = isScenario;
    CloseSleepScreen();
    WorldManager::Instance->ShowQuestProgressUI();
}

void QuestProgressUI::Hide() {
    StopAllRoutines();
    HideAllObj();
    SetActive(false);
}

void QuestProgressUI::Open() {
    IsScenario = _isScenarioRequested;
    _onlyDialog = false;
    _questData = GetQuestData();
    if (!_questData) return;
    ClearTheWay();
    if (IsScenario && !QuestLine::IsChapterOpen(_questData->ID)) return;

    const int state = GetQuestInfo().questState;
    if (state == kQuestState_AcceptWait) TopInfoUI::Instance->AllHideShowWindow();
    _progressData = QuestLine::Step(IsScenario, FirstStepID(*_questData, state));
    if (!_progressData) return ProgressEnd();

    if (_progressData->ShapeType != kClickItemSlotUI) InventoryUI::Instance->Hide();
    ShowBackground();
    SetActive(true);
    StartStep();
}

void QuestProgressUI::DialogShow(const ScenarioQuestTableData& data) {
    _progressData = ScenarioProgressTable::GetProperty(data.AcceptProgressTID);
    if (!_progressData) return Hide();
    SetActive(true);
    _onlyDialog = true;
    _msgIdx = 0;
    Process_Dialogue();
}

void QuestProgressUI::ShowBackground() {
    const ScenarioProgressTableData* step =
        IsScenario ? ScenarioProgressTable::GetProperty(_progressData->ID) : nullptr;
    const std::vector<AtlasPtr>& atlases = LinkObject::Instance->ScenarioBg_Atlas;
    const bool hasPicture = step && step->BackAtlasNum >= 1 && step->BackAtlasNum <= std::ssize(atlases);
    Sprite_ScenarioBG->SetActive(hasPicture);
    if (hasPicture) Sprite_ScenarioBG->SetSprite(atlases[step->BackAtlasNum - 1], step->BackRes);
}

void QuestProgressUI::StartStep() {
    StopAllRoutines();
    StartRoutine(Process());
}

void QuestProgressUI::HideAllObj() {
    Obj_Dialogue->SetActive(false);
    Obj_GuideImage->SetActive(false);
}

Routine QuestProgressUI::Process() {
    _msgIdx = 0;
    HideAllObj();
    // The tap that the step asks for has to open the menu, not close it.
    if (_progressData && _progressData->ShapeType == kClickUI && _progressData->TargetUI == "Btn_ExtendMenu") {
        MainUI::Instance->Toggle_ExtendeMenu->SetValue(false);
    }
    co_await EndOfFrame();
    while (QuestRewardUI::Instance->IsActive()) co_await NextFrame();
    while (NPCShopUI::Instance->IsActive()) co_await NextFrame();

    if (!_progressData) {
        Hide();
        co_return;
    }
    switch (_progressData->ShapeType) {
        case kOpenMessageDialogue:
            Process_Dialogue();
            break;
        case kGuideImage:
            Process_GuideImage();
            break;
        case kOpenTeleport:
            ShowTeleportPopup();
            CheckNext();
            break;
        case kClickUI:
        case kSlideUI:
            StartRoutine(Process_ClickUI());
            break;
        case kClickItemSlotUI:
            StartRoutine(Process_ClickItemSlotUI());
            break;
        case kClickEnchantItemSlotUI:
            StartRoutine(Process_ClickEnchantItemSlotUI());
            break;
        case kClickShopItemSlotUI:
            StartRoutine(Process_ClickShopItemSlotUI());
            break;
        case kClickSkillSlotUI:
            StartRoutine(Process_ClickSkillSlotUI());
            break;
        default:
            ProgressEnd();
    }
}

void QuestProgressUI::PlayStepSound() const {
    if (!_progressData->Msg_SoundRes.empty()) SoundManager::Instance->PlaySound(_progressData->Msg_SoundRes);
}

void QuestProgressUI::Process_Dialogue() {
    const QuestProgressTableData& step = *_progressData;
    if (_msgIdx >= step.Msg.size()) return CheckNext();

    Sprite_Npc_Left->SetSprite(LinkObject::Instance->GetIllustrationAtlas(step.NPCAtlasNum), step.NPCRes);
    Label_NpcName_Left->SetText(step.NPCName);
    Label_Msg_Left->SetText(step.Msg[_msgIdx]);
    if (_msgIdx == 0) PlayStepSound();
    Obj_Dialogue->SetActive(true);
    StartRoutine(WaitDlgClick(step.SkipTime));
}

Routine QuestProgressUI::WaitDlgClick(float seconds) {
    nextCheck = false;
    Obj_Dlg_NextArrow->SetActive(false);
    Label_DlgClickWaitTime->SetActive(true);
    for (float left = seconds; left > 0; left -= Time::Delta()) {
        Label_DlgClickWaitTime->SetText(FormatNumber(left, "F1"));
        co_await EndOfFrame();
    }
    nextCheck = true;
    Obj_Dlg_NextArrow->SetActive(_progressData->IsSkip);
    Label_DlgClickWaitTime->SetActive(false);
}

void QuestProgressUI::OnClick_Dialogue() {
    if (!nextCheck) return;
    ++_msgIdx;
    Process_Dialogue();
}

void QuestProgressUI::Process_GuideImage() {
    const std::vector<std::string>& messages = _progressData->Msg;
    Sprite_GuideImage->SetSpriteName(_progressData->NPCRes);
    Label_GuideTitle->SetText(messages.empty() ? "" : messages[0]);
    Label_GuideMsg->SetText(messages.size() < 2 ? "" : messages[1]);
    if (!messages.empty()) PlayStepSound();
    Obj_GuideImage->SetActive(true);
}

// Until the pointer overlay exists, a pointer step ends like one whose element never appears: the player hides and
// nothing is sent, so that the screen is not left covered.
Routine QuestProgressUI::Process_ClickUI() {
    VOSK_UNBUILT();
    Hide();
    co_return;
}

Routine QuestProgressUI::Process_ClickItemSlotUI() {
    VOSK_UNBUILT();
    Hide();
    co_return;
}

Routine QuestProgressUI::Process_ClickEnchantItemSlotUI() {
    VOSK_UNBUILT();
    Hide();
    co_return;
}

Routine QuestProgressUI::Process_ClickShopItemSlotUI() {
    VOSK_UNBUILT();
    Hide();
    co_return;
}

Routine QuestProgressUI::Process_ClickSkillSlotUI() {
    VOSK_UNBUILT();
    Hide();
    co_return;
}

void QuestProgressUI::CheckNext() {
    if (_onlyDialog) return ReplayNext();
    if (IsLastStep(*_progressData)) return ProgressEnd();
    _progressData = QuestLine::Step(IsScenario, _progressData->NextID);
    StartStep();
}

void QuestProgressUI::ReplayNext() {
    for (const ScenarioProgressTableData* step : ScenarioProgressTable::GetChain(_progressData->NextID)) {
        if (step->ShapeType != kOpenMessageDialogue || step->Msg.empty()) continue;
        _progressData = step;
        _msgIdx = 0;
        return Process_Dialogue();
    }
    Hide();
}

void QuestProgressUI::ProgressEnd() {
    Hide();
    if (_onlyDialog) return;
    switch (GetQuestInfo().questState) {
        case kQuestState_AcceptWait:
            return QuestAcceptUI::Instance->Show(IsScenario);
        case kQuestState_Progress:
            if (_questData->ClearType != kMissionClearType_Progress) return ShowTeleportPopup();
            return Network::Send(IsScenario ? PacketHelper::C2S_ScenarioQuestClear_Send
                                            : PacketHelper::C2S_QuestClear_Send);
        case kQuestState_Complete:
            return QuestLine::SendAction(IsScenario, kQuestActionType_GetReward);
    }
}

void QuestProgressUI::ShowTeleportPopup() {
    const QuestTableData* quest = GetQuestData();
    const TeleportInfoTableData* place = quest ? TeleportInfoTable::GetProperty(quest->TeleportInfoTID) : nullptr;
    if (!place) return;
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kPayment,
                                        .text = TeleportQuestion(*place),
                                        .payment = {kGoldTID, place->Price},
                                        .confirm = [isScenario = IsScenario] { Send_Teleprot(isScenario); }});
}

void QuestProgressUI::Send_Teleprot(bool isScenario) {
    if (isScenario) {
        MyCharacterInfo::Instance->Send_C2S_ScenarioQuest_Teleport();
    } else {
        MyCharacterInfo::Instance->Send_C2S_Quest_Teleport();
    }
}

}  // namespace vosk
