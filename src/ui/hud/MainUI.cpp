/*
 * Sets up the HUD and keeps its red dots, quest slots, weight label, camera preset and small chat
 * current. OnCreate builds the declared menus and puts everything into a hidden starting state;
 * OnStart then loads the camera, and Show brings the HUD up and refreshes what depends on other
 * features. After that, other code pushes changes in through the update methods. Many references
 * and instances may be empty, because a feature did not declare its button or its window does not
 * exist, so most methods check before they touch them.
 */
#include "ui/hud/MainUI.h"

#include "combat/nearby/NearByTargetList.h"
#include "companions/inventory/CharacterTransformInven.h"
#include "companions/inventory/MagicDollInven.h"
#include "foundation/tables/GlobalTable.h"
#include "items/inventory/InventoryUI.h"
#include "maps/minimap/MinimapUI.h"
#include "platform/Settings.h"
#include "quests/quest/QuestTable.h"
#include "quests/scenario/ScenarioTables.h"
#include "quests/window/QuestUI.h"
#include "social/chat/ChatSlotUI.h"
#include "social/interaction/InteractionBarUI.h"
#include "ui/hud/HudMenuButtonUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "widgets/HitBox.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "widgets/Sprite.h"
#include "widgets/TableLayout.h"
#include "widgets/Toggle.h"
#include "widgets/Tween.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr int kMaxChatLines = 7;
constexpr float kChatFadeSeconds = 0.3f;
constexpr double kChatShownSeconds = 8;

// Relies on the enum's order: everything from kGuild to kEvent, both included, counts as part of
// the extended menu. A new value placed between them joins that group, and one placed outside does
// not light the menu's own dot.
bool IsExtendMenuDot(int type) {
    return type >= static_cast<int>(MenuRedDotType::kGuild) && type <= static_cast<int>(MenuRedDotType::kEvent);
}

/// Cuts the link markup around an underlined name, so that the small chat shows only the name.
std::string WithoutLink(std::string text) {
    // "[url=5][u]Sword[/u][/url]" becomes "Sword": the first cut removes "[url=5][u]", the second
    // "[/u][/url]". Text without a closing link mark is returned unchanged.
    if (text.find("[/url]") == std::string::npos) return text;
    const auto cut = [&](std::string_view from, std::string_view to) {
        const size_t start = text.find(from), end = text.find(to);
        // A closing mark before the opening one is left alone: cutting from there would eat the line.
        if (start != std::string::npos && end != std::string::npos && end >= start)
            text.erase(start, end + to.size() - start);
    };
    cut("[url", "[u]");
    cut("[/u]", "[/url]");
    return text;
}

std::string MainQuestProgressText() {
    // Without a quest window the progress text is empty, and the slot's message is still built
    // around it.
    return QuestUI::Instance ? QuestUI::Instance->GetCurrentQuestProgressInfoString() : std::string();
}

std::string ScenarioProgressText() {
    return QuestUI::Instance ? QuestUI::Instance->GetCurrentScenarioProgressInfoString() : std::string();
}

}  // namespace

void MainUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggle_ExtendeMenu, Obj_MainQuestSlot, Obj_ScenarioSlot, Obj_NicknameAttach, Dot_ExtendMenu,
                Obj_MenuRow, Obj_ExtendMenu, Grid_ExtendMenu, Res_MenuButton, Obj_BtnCam, Label_CamNumber, Obj_Minimap,
                Obj_Btn_MinimapZoom, Obj_LeftMenu, kLeftMinimapPos_Open, kLeftMinimapPos_Close, kLeftMinimapZoom_Open,
                kLeftMinimapZoom_Close, kLeftMenu_Open, kLeftMenu_Close, Toggle_RightMenu, Obj_RightMenuList,
                Objs_Arrow_Tab_In, Objs_Arrow_Tab_Out, Obj_RightMenu, Obj_NearByTargetSlot, Sprite_RightMenuSwitch,
                kRightMenuPos_Open, kRightMenuPos_Close, kRightSwitchPos_Open, kRightSwitchPos_Close,
                kRightPosForpartyList_Reduce_ON, kRightPosForpartyList_Reduce_OFF, Label_QuestTitle, Label_QuestInfo,
                Label_QuestCount, Label_ScenarioTitle, Label_ScenarioInfo, Label_ScenarioCount, Panel_SmallChat,
                ScrollView_SmallChat, Table_SmallChat, Res_SmallChatText, Res_SmallChatEmoticon, Obj_Notices,
                Res_GetGold, Res_GetExp, Res_LevelUp, Btn_WorldBoss, Label_WorldBossStartTime, Obj_RaidNumber,
                Sprite_RaidNumber, Label_Raid_Number, Label_Raid_Timer, kRaidTimerPos_GuildRaid,
                kRaidTimerPos_GuildHouse, kRaidTimerPos_TimeDungeon, Obj_SiegeBtn, Label_SiegeTime, Label_SiegeState);
    // Methods listed here can be called by name. HudMenuButtonUI reaches OnClick_Btn_Restart and
    // OnClick_BtnSpecialAttendance this way, so their spelling must match the `open` strings in
    // the menu declarations.
    VOSK_METHODS(OnNonUIPress, OnNonUIRelease, OnClick_ChangeCam, OnClick_HuntingArea, OnClick_QuestQuickSlot,
                 OnClick_ScenarioQuickSlot, OnChangeExtendMenuToggle, PlayCaptionSound, OnClick_Btn_Restart,
                 OnClick_BtnSpecialAttendance, OnClick_Btn_RightMenuSwitch, OnChange_RightTab, OnClick_TabQuest,
                 OnClick_TabNearByTarget, OnClick_TabParty, OnClick_Btn_WorldBoss, OnClickDungeonESC);
}

void MainUI::OnCreate() {
    // Comes first because the steps below hide buttons and dots that belong to the declared menus.
    BuildMenus();
    Hide();
    // The extended menu starts closed, without the sound of opening or closing it.
    Toggle_ExtendeMenu->SetValue(false);
    Obj_ExtendMenu->SetActive(false);
    if (Btn_Restore) Btn_Restore->SetActive(false);
    Obj_SiegeBtn->SetActive(false);
    // With nothing stored the default of 1 applies, so the right panel starts open.
    _RightMenuOpen = Settings::GetInt("MainUI_RightMenu_Open", 1) == 1;
    SetRightMenuPosition();
    // Without a minimap the left side is set to its closed state.
    SetMiniMapZoom(MinimapUI::Instance && MinimapUI::Instance->isMinimapOpen);
    AllHideRedDot();
    Btn_WorldBoss->SetActive(false);
    Obj_RaidNumber->SetActive(false);
    for (const Ref<SceneObject>& button : {Obj_BtnSpecialAttendance, Btn_MagicDollChange, Btn_TransformChange}) {
        if (button) button->SetActive(false);
    }
    HideInteractionBar();
    FillCaptions();
    // The chat panel is made invisible by its alpha and stays active; AddChatting fades it in with
    // the first line.
    Panel_SmallChat->SetAlpha(0);
    // The small chat only shows lines. Touches on it go to the world: in a town it lies over the own actor's cell.
    ScrollView_SmallChat->Object().Get<HitBox>()->SetEnabled(false);
    IsLogin = false;
    RegisterHandlers();
}

// The world's presets exist once the interface scene has been created.
void MainUI::OnStart() { LoadCamera(); }

void MainUI::OnFixedUpdate() {
    if (NearByTargetList::Instance) NearByTargetList::Instance->RefreshOnTimer();
}

void MainUI::Show() {
    SetActive(true);
    // While either time is still -1, each Show starts the siege check again; once both are set,
    // Show leaves it alone.
    if (_siegeStartTime == -1 || _siegeEndTime == -1) SiegeDayCoroutineGrp();
    CheckBtn_MagicDollChange();
    CheckBtn_TransformChange();
}

// Presses and releases that land outside the interface are handed to the world, and dropped while
// there is none.
void MainUI::OnNonUIPress() {
    if (WorldManager::Instance) WorldManager::Instance->On3DMouseDown();
}

void MainUI::OnNonUIRelease() {
    if (WorldManager::Instance) WorldManager::Instance->On3DMouseUp();
}

// Red dots

void MainUI::ShowRedDot(MenuRedDotType type) {
    const int index = static_cast<int>(type);
    // A type outside the list, or one whose slot is empty, is ignored, so callers need not know
    // whether the dot's menu was declared.
    if (index < 0 || index >= std::ssize(MenuRedDots) || !MenuRedDots[index]) return;
    MenuRedDots[index]->SetActive(true);
    // The extended menu's own dot sums up the dots inside it, so that one of them is noticed while
    // the menu is closed.
    if (IsExtendMenuDot(index)) Dot_ExtendMenu->SetActive(true);
}

void MainUI::HideRedDot(MenuRedDotType type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= std::ssize(MenuRedDots) || !MenuRedDots[index]) return;
    MenuRedDots[index]->SetActive(false);
    // Dots before kGuild have no part in the menu's dot. Returning here also keeps the scan below
    // within bounds: past this line the list is known to reach beyond kGuild.
    if (index < static_cast<int>(MenuRedDotType::kGuild)) return;
    // The restore dot is not in the extended menu, but while it is lit the menu's dot stays as it was meant.
    const bool anyLeft = std::any_of(MenuRedDots.begin() + static_cast<int>(MenuRedDotType::kGuild), MenuRedDots.end(),
                                     [](const Ref<SceneObject>& dot) { return dot && dot->IsActive(); });
    Dot_ExtendMenu->SetActive(anyLeft);
}

void MainUI::AllHideRedDot() {
    for (const Ref<SceneObject>& dot : MenuRedDots) {
        if (dot) dot->SetActive(false);
    }
}

bool MainUI::IsRedDotShown(MenuRedDotType type) const {
    const int index = static_cast<int>(type);
    return index >= 0 && index < std::ssize(MenuRedDots) && MenuRedDots[index] && MenuRedDots[index]->IsActive();
}

bool MainUI::ExtendBtnEnableCheck(MenuRedDotType type) const {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= std::ssize(MenuRedDots) || !MenuRedDots[index]) return false;
    // The dot has to be a direct child of its button. With no parent, or a parent without a
    // Button, the answer is false.
    const SceneObject* parent = MenuRedDots[index]->Parent();
    const Button* button = parent ? parent->Get<Button>() : nullptr;
    return button && button->IsEnabled();
}

// What other features keep current

void MainUI::UpdateLabelInventory() {
    const int rate = MyCharacterInfo::Instance->GetTotalWeightRate();
    // The toasts mark an upward crossing of a threshold, not every update above it. With
    // thresholds of 50 and 80, going from 45 to 55 shows the first toast, 55 to 60 shows nothing,
    // and 60 to 85 shows the second. Falling below a threshold is silent but lets its toast appear
    // again. Before login the previous rate is not updated, so the first update afterwards is
    // compared with the last stored rate, initially 0.
    if (rate != _prevWeightRate && IsLogin) {
        const int recovery = GlobalTable::Note("WeightPenalty_Recovery");
        const int action = GlobalTable::Note("WeightPenalty_Action");
        if (_prevWeightRate < recovery && recovery <= rate) {
            Toast("Msg_InvenWeightRate50");
        } else if (_prevWeightRate < action && action <= rate) {
            Toast("Weight_CantBattle");
        }
        _prevWeightRate = rate;
    }
    if (Label_Inventory) Label_Inventory->SetText(Format("{0}%", rate));
    if (InventoryUI::Instance) InventoryUI::Instance->UpdateLabelInventory();
}

void MainUI::UpdateQuestQuickSlotLabel() {
    const QuestInfo& quest = MyCharacterInfo::Instance->_questInfo;
    const QuestTableData* row = QuestTable::GetProperty(quest.questID);
    // A quest ID without a table row is treated like a quest whose reward has been taken: the slot
    // is emptied.
    if (quest.questState == kQuestState_GotReward || !row) {
        Label_QuestTitle->SetText("");
        Label_QuestInfo->SetText("");
        Label_QuestCount->SetText("");
        return;
    }
    Label_QuestTitle->SetText(row->Name);
    switch (quest.questState) {
        case kQuestState_AcceptWait:
            Label_QuestInfo->SetText(GetText("QuestQuickSlotMsg_kQuestState_AcceptWait"));
            break;
        case kQuestState_Progress:
            Label_QuestInfo->SetText(GetText("QuestQuickSlotMsg_kQuestState_Progress", MainQuestProgressText()));
            break;
        case kQuestState_Complete:
            Label_QuestInfo->SetText(GetText("QuestQuickSlotMsg_kQuestState_Complete"));
            break;
        default:
            break;
    }
    // Only a quest in progress with a target count shows numbers, such as "3/10"; in the other
    // states the count is cleared.
    const bool counts = row->ActionCount > 0 && quest.questState == kQuestState_Progress;
    Label_QuestCount->SetText(counts ? Format("{0}/{1}", quest.progressCount, row->ActionCount) : "");
}

void MainUI::UpdateScenarioQuickSlotLabel() {
    const QuestInfo& quest = MyCharacterInfo::Instance->_scenarioQuestInfo;
    if (quest.questState == kQuestState_GotReward) {
        Label_ScenarioTitle->SetText("");
        Label_ScenarioInfo->SetText("");
        Label_ScenarioCount->SetText("");
        return;
    }
    const ScenarioQuestTableData* row = ScenarioQuestTable::GetProperty(quest.questID);
    // Without a row the labels keep their present text; only a taken reward empties the slot.
    if (!row) return;
    Label_ScenarioTitle->SetText(row->Name);
    switch (quest.questState) {
        case kQuestState_Complete:
            Label_ScenarioInfo->SetText(GetText("QuestQuickSlotMsg_kQuestState_Complete"));
            break;
        case kQuestState_Progress:
            Label_ScenarioInfo->SetText(GetText("QuestQuickSlotMsg_kQuestState_Progress", ScenarioProgressText()));
            Label_ScenarioCount->SetText(Format("{0}/{1}", quest.progressCount, row->ActionCount));
            break;
        case kQuestState_AcceptWait:
            Label_ScenarioInfo->SetText(GetText("QuestQuickSlotMsg_kQuestState_AcceptWait", ScenarioProgressText()));
            Label_ScenarioCount->SetText("");
            break;
        default:
            break;
    }
}

// OnCreate leaves this button hidden, so this check is what brings it up. It shows only while the
// doll inventory exists and its temporary information is not empty.
void MainUI::CheckBtn_MagicDollChange() {
    if (Btn_MagicDollChange)
        Btn_MagicDollChange->SetActive(MagicDollInven::Instance && !MagicDollInven::Instance->IsMDTempInfoEmpty());
}

void MainUI::CheckBtn_TransformChange() {
    if (Btn_TransformChange)
        Btn_TransformChange->SetActive(CharacterTransformInven::Instance &&
                                       !CharacterTransformInven::Instance->IsTFTempInfoEmpty());
}

void MainUI::ShowInteractionBar(Character* target) {
    if (InteractionBarUI::Instance) InteractionBarUI::Instance->Show(target);
}

void MainUI::HideInteractionBar() {
    if (InteractionBarUI::Instance) InteractionBarUI::Instance->Hide();
}

// The camera

void MainUI::LoadCamera() {
    const int presets = WorldManager::Instance ? static_cast<int>(WorldManager::Instance->CameraPosition.size()) : 1;
    // The stored number may exceed the presets there are: a stored 5 with three presets becomes 3.
    // The inner max keeps the upper bound at 1 or more, since std::clamp requires that it is not
    // below the lower one. With an empty preset list the number is 1, and ApplyCamera then changes
    // nothing.
    _camNumber = std::clamp(Settings::GetInt("CamNum", 1), 1, std::max(presets, 1));
    Label_CamNumber->SetText(std::to_string(_camNumber));
    // In a town the town camera holds until it is reset.
    if (Obj_BtnCam->IsActive()) ApplyCamera();
}

void MainUI::ApplyCamera() {
    WorldManager* world = WorldManager::Instance;
    if (!world || _camNumber < 1 || _camNumber > std::ssize(world->CameraPosition)) return;
    // The number counts from 1 and the list from 0. A preset packs three settings into one vector,
    // with the zoom in z.
    const Vec3 preset = world->CameraPosition[_camNumber - 1];
    world->_cameraX = preset.x;
    world->_cameraY = preset.y;
    world->_cameraZoom = preset.z;
}

void MainUI::OnClick_ChangeCam() {
    const int presets = WorldManager::Instance ? static_cast<int>(WorldManager::Instance->CameraPosition.size()) : 1;
    // With three presets the numbers run 1, 2, 3 and back to 1. Using >= also brings a number
    // beyond the list back to 1.
    _camNumber = _camNumber >= presets ? 1 : _camNumber + 1;
    Label_CamNumber->SetText(std::to_string(_camNumber));
    ApplyCamera();
    Settings::SetInt("CamNum", _camNumber);
    Settings::Save();
}

void MainUI::SetTownCam() {
    // The hidden button doubles as the sign that the town camera holds: LoadCamera reads it before
    // applying a preset. _camNumber is left alone, so ResetTownCam can return to the player's
    // choice.
    Obj_BtnCam->SetActive(false);
    // Needs an existing world, unlike ApplyCamera, which checks for one.
    WorldManager& world = *WorldManager::Instance;
    world._cameraX = world.CameraTownPosition.x;
    world._cameraY = world.CameraTownPosition.y;
    world._cameraZoom = world.CameraTownPosition.z;
}

void MainUI::ResetTownCam() {
    Obj_BtnCam->SetActive(true);
    ApplyCamera();
}

// The small chat

void MainUI::AddChatting(ChattingTypeEnum type, std::string_view str, std::string_view sprName) {
    const std::string text = WithoutLink(std::string(str));
    // Makes room before adding: with seven lines the oldest goes, so the new one is the seventh
    // again. Lines leave from the front because the queue is kept oldest first.
    while (std::ssize(_ChatSlots) >= kMaxChatLines) {
        if (_ChatSlots.front()) _ChatSlots.front()->DestroyNow();
        _ChatSlots.pop_front();
    }
    // The emoticon's sprite name picks the template to copy; an empty name means a plain text
    // line.
    const Ref<SceneObject>& original = sprName.empty() ? Res_SmallChatText : Res_SmallChatEmoticon;
    SceneObject& line = original->Copy(Table_SmallChat);
    line.SetActive(true);
    line.Get<ChatSlotUI>()->SetLabel(type, text, sprName);
    _ChatSlots.emplace_back(line);

    TweenAlpha::Begin(Panel_SmallChat->Object(), kChatFadeSeconds, 1);
    // Restarts the wait with every line. If lines arrive at 0 and 6 seconds, the first line's
    // timer would fade the panel at 8; stopping it moves the fade to 14.
    _smallChatFade.Stop();
    _smallChatFade = StartRoutine(HideSmallChat());
    // The table is laid out before the scroll view is reset, so that the reset works with the new
    // line in place.
    Table_SmallChat->Get<TableLayout>()->Reposition();
    ScrollView_SmallChat->ResetPosition();
}

Routine MainUI::HideSmallChat() {
    // Only the panel fades. The lines stay in the queue and reappear with the next message, until
    // newer ones push them out.
    co_await Seconds(kChatShownSeconds);
    TweenAlpha::Begin(Panel_SmallChat->Object(), kChatFadeSeconds, 0);
}

}  // namespace vosk
