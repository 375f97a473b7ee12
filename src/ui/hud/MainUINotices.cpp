// The server's messages that the HUD shows itself: gains, level-ups, red dots, the health check.

#include "combat/quickslots/QuickSlotUI.h"
#include "foundation/sdk/AttributionManager.h"
#include "foundation/sdk/PlatformSdkManager.h"
#include "maps/character/CharacterInfoUI.h"
#include "network/Network.h"
#include "network/PacketManager.h"
#include "platform/Clock.h"
#include "quests/scenario/ScenarioTables.h"
#include "quests/steps/QuestProgressUI.h"
#include "ui/hud/MainUI.h"
#include "ui/hud/MenuRedDots.h"
#include "ui/pad/VirtualPadUI.h"
#include "ui/settings/GameSettingUI.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Label.h"
#include "wire/ConnectionMessages.h"
#include "wire/GuildContentMessages.h"
#include "wire/GuildMessages.h"
#include "wire/QuestMessages.h"
#include "wire/SocialMessages.h"
#include "wire/WorldMessages.h"
#include "world/actor/Character.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

// Binds the server messages that the HUD answers and holds the handlers for gains, level-ups, red
// dots and the health check; those for the world boss, raids and dungeons sit with the countdowns.
// A handler first stores what the server sent in the shared MyCharacterInfo, then refreshes the
// windows that read it, and last shows a notice. That order matters, because the refresh calls and
// the scenario check take their values from the stored character and not from the message.
void MainUI::RegisterHandlers() {
    VOSK_HANDLE(S2C_GetMonsterGoldExp);
    VOSK_HANDLE(S2C_LevelExpInfo);
    // The buff messages come next in this list; the buff row registers them itself.
    VOSK_HANDLE(S2C_RedDot_DailyAttendance);
    VOSK_HANDLE(S2C_RedDot_GuildAttendance);
    VOSK_HANDLE(S2C_RedDot_MailBox);
    VOSK_HANDLE(S2C_WorldBoss_Teleport);
    VOSK_HANDLE(S2C_WorldBoss_StartTime);
    // The world answers S2C_ReturnTown, and starts the pad's cool time there.
    VOSK_HANDLE(S2C_Map_Close_Seconds);
    VOSK_HANDLE(S2C_GuildRaid_Step);
    VOSK_HANDLE(S2C_DungeonTimeInfoUpdate);
    VOSK_HANDLE(S2C_DungeonTimeOut);
    VOSK_HANDLE(S2C_HealthCheck);
}

// Fills a copy of the template placed under Obj_Notices, so several notices can exist at once and
// the template stays unchanged. The text is set before the copy is switched on.
void MainUI::ShowNotice(const Ref<SceneObject>& notice, std::string_view text, bool isVisible) {
    SceneObject& copy = notice->Copy(Obj_Notices);
    if (Label* label = copy.GetInChildren<Label>()) label->SetText(text);
    copy.SetActive(isVisible);
}

void MainUI::Recv_S2C_GetMonsterGoldExp(int64_t getExp, int64_t getGold, int16_t level, int64_t exp, int64_t gold,
                                        int32_t lawful) {
    UserCharacterInfo& me = MyCharacterInfo::Instance->_characterInfo;
    // The message carries both the gains and the new totals. The totals replace the stored values
    // and are never added to them, so a lost or repeated message cannot make the numbers drift;
    // getExp and getGold serve the notices alone.
    me._chrLevel = level;
    me._chrExp = exp;
    me._lawful = lawful;
    MyCharacterInfo::Instance->SetGold(gold);
    // 1 is the setting that hides the effect.
    const GameSettingUI* settings = GameSettingUI::Instance;
    // Without a settings window the notice is shown. With the value 1 the copy is still made but
    // stays inactive.
    ShowNotice(Res_GetExp, Format("Exp {0}", getExp), !settings || settings->Effect_EXP() != 1);
    ShowNotice(Res_GetGold, std::to_string(getGold), !settings || settings->Effect_Goods() != 1);
    if (TopInfoUI::Instance) TopInfoUI::Instance->UpdateLawful();
}

void MainUI::Recv_S2C_LevelExpInfo(int16_t level, int64_t exp, int32_t hp, int32_t maxHp, int32_t mp, int32_t maxMp,
                                   int32_t bonusStat) {
    MyCharacterInfo& me = *MyCharacterInfo::Instance;
    me._characterInfo._chrLevel = level;
    me._characterInfo._chrExp = exp;
    CharacterStatsInfo& stats = me._characterStatsInfo;
    stats._hp = hp;
    stats._maxHp = maxHp;
    stats._mp = mp;
    stats._maxMp = maxMp;
    stats._bonusStat = bonusStat;
    // Has to follow the five assignments above, or the stats on screen would lag one message
    // behind.
    me.UpdateCharacterStatsInfoUI();
    // A beginner potion past its last level gives its slot to the normal one.
    if (QuickSlotUI::Instance) QuickSlotUI::Instance->UpdateHpPotionSlot();
    // Unspent bonus points open the stat window, unless the quest progress window is in view and
    // would be covered or interrupted.
    if (bonusStat > 0 && !QuestProgressUI::Instance->IsActiveInHierarchy()) CharacterInfoUI::Instance->ShowStatInfo();
    ShowNotice(Res_LevelUp, GetText("LevelUp_Notice", level), true);
    Character* player = WorldManager::Instance->_playerCharacter;
    // With no player character in the world yet, the stored values and the notice are already
    // done; the effect, the two SDK reports and the scenario check are skipped.
    if (!player) return;
    player->CharacterAddEffect("kLevelUp", true);
    AttributionManager::Instance->Event_LevelUp(level);
    PlatformSdkManager::Instance->TraceLevelUp(level, Clock::UnixMilliseconds());
    LvUPScenarioProgress();
}

// Asks for the scenario quest again once the level reaches what its chapter demands. With a
// chapter Lv of 20, level 19 sends nothing, while 20 and each later level-up in that chapter send
// the request. It reads the stored level, so the caller must have written it first.
void MainUI::LvUPScenarioProgress() {
    MyCharacterInfo& me = *MyCharacterInfo::Instance;
    const ScenarioQuestTableData* quest = ScenarioQuestTable::GetProperty(me._scenarioQuestInfo.questID);
    // An unknown quest ID leaves both pointers null and ends in no request.
    const ScenarioChapterTableData* chapter = quest ? ScenarioChapterTable::GetDataByGroupID(quest->GroupID) : nullptr;
    if (chapter && me._characterInfo._chrLevel >= chapter->Lv) me.Send_C2S_ScenarioQuestInfo();
}

void MainUI::Recv_S2C_RedDot_DailyAttendance(bool isShow) {
    // One message drives two marks, which must be set together to agree.
    SetRedDot(MenuRedDotType::kDailyAttendance, isShow);
    SetRedDot(MenuRedDotType::kOutSideDailyAttendance, isShow);
}

void MainUI::Recv_S2C_RedDot_GuildAttendance(bool isShow) {
    // Showing is immediate, but hiding is not taken at its word: the guild's dot group is
    // refreshed instead, and without a reported group the mark stays as it is.
    if (isShow) return ShowRedDot(MenuRedDotType::kGuild);
    // The guild's own tabs may still have something waiting.
    if (const RedDotGroup* guild = ReportedMenuDots(MenuRedDotType::kGuild)) guild->Refresh();
}

void MainUI::Recv_S2C_RedDot_MailBox(bool isShow) { SetRedDot(MenuRedDotType::kMailBox, isShow); }

void MainUI::Recv_S2C_HealthCheck() { Network::Send(PacketHelper::C2S_HealthCheck_Send); }

}  // namespace vosk
