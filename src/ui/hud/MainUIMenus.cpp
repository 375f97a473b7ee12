// The menu buttons, their captions and sounds, and the extended menu.

#include "combat/buffs/BuffInfoUI.h"
#include "combat/settings/NearByTargetSettingUI.h"
#include "combat/skills/SkillUI.h"
#include "combat/sleep/SleepTimer.h"
#include "companions/window/CharacterTransformUI.h"
#include "companions/window/MagicDollUI.h"
#include "foundation/app/PlatformHelper.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GlobalTable.h"
#include "guild/core/GuildUI.h"
#include "guild/siege/SiegeUI.h"
#include "items/inventory/InventoryUI.h"
#include "maps/dungeon/DungeonUI.h"
#include "maps/raid/BossRaidUI.h"
#include "maps/teleport/TeleportUI.h"
#include "network/Network.h"
#include "quests/events/DailyAttendanceUI.h"
#include "quests/events/EventUI.h"
#include "quests/restore/RestoreUI.h"
#include "quests/scenario/ScenarioUI.h"
#include "quests/steps/QuestProgressUI.h"
#include "quests/window/QuestUI.h"
#include "social/mail/MailBoxUI.h"
#include "social/pvp/PVPContentsUI.h"
#include "social/ranking/RankingUI.h"
#include "trade/exchange/ItemExchangeUI.h"
#include "trade/goods/ShopUI.h"
#include "trade/token/NFTExchangeUI.h"
#include "ui/hud/MainUI.h"
#include "ui/hud/MenuInfoTable.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/settings/SettingUI.h"
#include "ui/shared/Messages.h"
#include "upgrades/collection/ItemCollectionUI.h"
#include "upgrades/crafting/ItemCreateUI.h"
#include "upgrades/dissolve/ItemDissolveUI.h"
#include "upgrades/gems/GemStoneContentsUI.h"
#include "upgrades/grace/GraceUI.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"
#include "wire/QuestMessages.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

// Rows of the menu table whose sounds some buttons play instead of their caption's.
constexpr int kInventorySound = 2, kQuestSound = 3, kExtendMenuSound = 4, kCardChangeSound = 7, kDollChangeSound = 8,
              kMailSound = 16;

void PlayMenuRow(int id) { SoundManager::Instance->PlaySoundUI(MenuInfoTable::GetSoundRes(id)); }

template <class Window>
void Open() {
    if (Window::Instance) Window::Instance->Show();
}

}  // namespace

void MainUI::FillCaptions() {
    constexpr std::pair<std::string_view, std::string_view> kCaptions[] = {
        {"Label_Resurrection", "Btn_Restore"},
        {"Label_ItemShop", "Btn_Main_Shop"},
        {"Label_Inventory", "Guild_Exchange_Inven"},
        {"Label_Skill", "Btn_Main_Skill"},
        {"Label_Quest", "Btn_Main_Quest"},
        {"Label_Transform", "Btn_Main_Transform"},
        {"Label_ItemCreate", "Btn_Main_Create"},
        {"Label_ItemCollection", "Btn_Main_Collection"},
        {"Label_ItemGemStone", "Btn_Main_EightStar"},
        {"Label_Magicdoll", "Btn_Main_Pet"},
        {"Label_Grace", "Btn_Main_Grace"},
        {"Label_ItemDissolution", "Btn_Main_Dissolution"},
        {"Label_Scenario", "Btn_Main_Scenario"},
        {"Label_Dungeon", "Btn_Main_Dungeon"},
        {"Label_Raid", "Btn_Main_Raid"},
        {"Label_Siege", "Btn_Main_Siege"},
        {"Label_Ranking", "Btn_Main_Rank"},
        {"Label_Guild", "Btn_Main_Guild"},
        {"Label_Exchange", "Btn_Main_Exchange"},
        {"Label_MainBox", "Btn_Main_MailBox"},
        {"Label_Attendance", "Btn_Main_Attendance"},
        {"Label_Event", "Btn_Main_Event"},
        {"Label_Setting", "Btn_Main_Setting"},
        {"Label_ReStart", "Btn_Main_ReStart"},
        {"SL_BtnTFChange", "Btn_Card_ReGacha"},
        {"SL_BtnMDChange", "Btn_Card_ReGacha"},
        {"Label_TabQuestTitle", "Main_AssistanceTab_Quest"},
        {"Label_TabNearByTargetSearchTitle", "Main_AssistanceTab_NearTargetSearch"},
        {"Label_TabPartyTitle", "Main_AssistanceTab_Party"},
        {"SL_CreateParty", "Btn_Party_TouchCreate"},
        {"SL_Camera", "SL_Camera"},
        {"SL_QuestType", "Quest_Main_MainQuestInfo"},
        {"SL_ScenarioType", "Quest_Main_ScenarioQuestInfo"},
        {"Label_WorldBossName", "Boss_MainUI_L"},
        {"Label_WorldBossEntrance", "Boss_MainUI_B"},
        {"Label_AlertSiegeButton", "SiegeUI_Title"},
    };
    for (const auto& [name, key] : kCaptions) {
        for (Label* label : Object().GetAllInChildren<Label>()) {
            if (label->Object().Name() == name) label->SetText(GetText(key));
        }
    }
}

void MainUI::PlaySoundBtnLabelComponent(const SceneObject& button) {
    if (const Label* caption = button.GetInChildren<Label>()) PlaySoundBtnLabelComponent(*caption);
}

void MainUI::PlaySoundBtnLabelComponent(const Label& label) {
    SoundManager::Instance->PlaySoundUI(MenuInfoTable::GetSoundRes(std::string_view(label.Text())));
}

void MainUI::CloseExtendMenu() {
    if (Toggle_ExtendeMenu) Toggle_ExtendeMenu->SetValue(false);
}

void MainUI::OnChangeExtendMenuToggle() {
    const bool isOpen = Toggle_ExtendeMenu->Value();
    Obj_ExtendMenu->SetActive(isOpen);
    if (!isOpen) return;
    PlayMenuRow(kExtendMenuSound);
    if (InventoryUI::Instance && InventoryUI::Instance->IsActive()) InventoryUI::Instance->Hide();
    if (SkillUI::Instance && SkillUI::Instance->IsActive()) SkillUI::Instance->Hide();
}

bool MainUI::PassLevelGate(Button& button, std::string_view levelParameter, std::string_view refusalKey) {
    PlaySoundBtnLabelComponent(button.Object());
    if (MyCharacterInfo::Instance->_characterInfo._chrLevel >= GlobalTable::Note(levelParameter)) {
        CloseExtendMenu();
        return true;
    }
    Toast(refusalKey);
    return false;
}

void MainUI::LeaveMenuBy(Button& button) {
    PlaySoundBtnLabelComponent(button.Object());
    CloseExtendMenu();
}

void MainUI::OnInventoryButtonClick() {
    PlayMenuRow(kInventorySound);
    CloseExtendMenu();
    InventoryUI::Instance->ShowToggle();
}

void MainUI::OnClick_BtnSkill(Button& button) {
    LeaveMenuBy(button);
    if (SkillUI::Instance) SkillUI::Instance->ShowToggle();
}

void MainUI::OnClick_BtnQuest() {
    PlayMenuRow(kQuestSound);
    CloseExtendMenu();
    Open<QuestUI>();
}

void MainUI::OnClick_BtnMagicDoll(Button& button) {
    LeaveMenuBy(button);
    Open<MagicDollUI>();
}

void MainUI::OnClick_BtnCharacterTransform(Button& button) {
    LeaveMenuBy(button);
    Open<CharacterTransformUI>();
}

void MainUI::OnClick_BtnGuild(Button& button) {
    if (PassLevelGate(button, "Guild_Join_Level", "NoticeMessage_Guild_UseUnderLv")) Open<GuildUI>();
}

void MainUI::OnClick_BtnMailBox() {
    PlayMenuRow(kMailSound);
    CloseExtendMenu();
    Open<MailBoxUI>();
}

void MainUI::OnClick_BtnDailyAttendance(Button& button) {
    LeaveMenuBy(button);
    Network::Request(PacketHelper::C2S_DailyAttendance_Send);
    Open<DailyAttendanceUI>();
}

void MainUI::OnClick_BtnEvent(Button& button) {
    LeaveMenuBy(button);
    Open<EventUI>();
}

void MainUI::OnClick_Btn_ShopUI(Button& button) {
    LeaveMenuBy(button);
    Open<ShopUI>();
}

void MainUI::OnClick_Btn_ItemMake(Button& button) {
    LeaveMenuBy(button);
    Open<ItemCreateUI>();
}

void MainUI::OnClick_Btn_Ranking(Button& button) {
    LeaveMenuBy(button);
    Open<RankingUI>();
}

void MainUI::OnClick_Btn_ItemCollection(Button& button) {
    LeaveMenuBy(button);
    Open<ItemCollectionUI>();
}

void MainUI::OnClick_Btn_ItemExchange(Button& button) {
    if (PassLevelGate(button, "ItemExchange_Level_Entry", "Msg_Limit_ItemExchange")) Open<ItemExchangeUI>();
}

void MainUI::OnClick_Btn_RestoreUI(Button& button) {
    LeaveMenuBy(button);
    Open<RestoreUI>();
}

void MainUI::OnClick_Btn_Teleport() {
    CloseExtendMenu();
    if (!TeleportUI::Instance) return;
    TeleportUI::Instance->isShowLocalMap = true;
    TeleportUI::Instance->Show();
}

void MainUI::OnClick_BtnPVPHistory(Button& button) {
    LeaveMenuBy(button);
    Open<PVPContentsUI>();
}

void MainUI::OnClick_Btn_Restart(Button& button) {
    if (!WorldManager::Instance->LogOutCheck()) return Toast("LeaveDeny_CombatStatus");
    LeaveMenuBy(button);
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kConfirm,
                                        .text = GetText("Msg_GotoCharacterSelect"),
                                        .confirm = [] { PlatformHelper::Instance->LogOut(); }});
}

void MainUI::OnClick_BtnNearByTargetSetting() { Open<NearByTargetSettingUI>(); }

void MainUI::OnClick_BtnBuffDetail() {
    if (BuffInfoUI::Instance) BuffInfoUI::Instance->ShowToggle();
}

void MainUI::OnClick_BtnSpecialAttendance() { Network::Request(PacketHelper::C2S_SpecialAttendance_Send); }

void MainUI::OnClick_Btn_Community() { CloseExtendMenu(); }

void MainUI::OnClick_Btn_MagicDollChangeUI() {
    PlayMenuRow(kDollChangeSound);
    if (MagicDollUI::Instance) MagicDollUI::Instance->ShowType(CompanionUI::Exchange);
}

void MainUI::OnClick_Btn_TransformChangeUI() {
    PlayMenuRow(kCardChangeSound);
    if (CharacterTransformUI::Instance) CharacterTransformUI::Instance->ShowType(CompanionUI::Decide);
}

void MainUI::OnClick_GemStoneBtn(Button& button) {
    LeaveMenuBy(button);
    if (GemStoneContentsUI::Instance) GemStoneContentsUI::Instance->ShowType(GemStoneContentsUI::Equip);
}

void MainUI::OnClick_Dissolution(Button& button) {
    LeaveMenuBy(button);
    Open<ItemDissolveUI>();
}

void MainUI::OnClick_Scenario(Button& button) {
    PlaySoundBtnLabelComponent(button.Object());
    Open<ScenarioUI>();
}

void MainUI::OnClick_BtnDungeon(Button& button) {
    PlaySoundBtnLabelComponent(button.Object());
    Open<DungeonUI>();
}

void MainUI::OnClick_WorldBossMenu(Button& button) {
    PlaySoundBtnLabelComponent(button.Object());
    Open<BossRaidUI>();
}

void MainUI::OnClick_SiegeModeMenu(Button& button) {
    PlaySoundBtnLabelComponent(button.Object());
    Open<SiegeUI>();
}

void MainUI::OnClick_SiegeModeMenuInputLabel(Label& label) {
    SoundManager::Instance->PlaySoundUI(label.Text());
    Open<SiegeUI>();
}

void MainUI::OnClick_SettingUI(Button& button) {
    LeaveMenuBy(button);
    Open<SettingUI>();
}

void MainUI::OnClick_Btn_GraceUI(Button& button) {
    if (PassLevelGate(button, "GraceLevel", "Grace_Notice")) Open<GraceUI>();
}

void MainUI::OnClick_Btn_NFTExchange(Button& button) {
    LeaveMenuBy(button);
    Open<NFTExchangeUI>();
}

void MainUI::OnClick_Btn_SleepMode() {
    if (SleepTimer::Instance) SleepTimer::Instance->StartSleepMode();
}

void MainUI::OnClick_QuestQuickSlot() {
    if (!QuestProgressUI::Instance->IsActive()) QuestProgressUI::Instance->Show(false);
}

void MainUI::OnClick_ScenarioQuickSlot() {
    if (!QuestProgressUI::Instance->IsActive()) QuestProgressUI::Instance->Show(true);
}

}  // namespace vosk
