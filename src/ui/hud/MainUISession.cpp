// Entering the world, and leaving it again.

#include "combat/buffs/BuffListUI.h"
#include "combat/quickslots/QuickSlotUI.h"
#include "combat/skills/SkillInven.h"
#include "combat/skills/SkillUI.h"
#include "companions/inventory/MagicDollInven.h"
#include "engine/text/Dates.h"
#include "foundation/app/PlatformHelper.h"
#include "foundation/config/LoadCDNConfigJSON.h"
#include "foundation/sdk/CommunitySdkManager.h"
#include "foundation/sdk/PlatformSdkManager.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GlobalTable.h"
#include "guild/core/GuildUI.h"
#include "network/ChatClient.h"
#include "network/Network.h"
#include "platform/Settings.h"
#include "quests/events/EventTables.h"
#include "quests/events/EventTypeUI.h"
#include "quests/restore/DeathPenaltyUI.h"
#include "quests/restore/ExpRestoreUI.h"
#include "quests/steps/QuestProgressUI.h"
#include "social/chat/ChattingUI.h"
#include "social/party/PartyUI.h"
#include "social/ranking/RankingUI.h"
#include "trade/exchange/ItemExchangeSettlementUI.h"
#include "trade/exchange/ItemExchangeUI.h"
#include "trade/token/NFTExchangeUI.h"
#include "ui/frontend/LoginWaitCountUI.h"
#include "ui/frontend/ServerSelectUI.h"
#include "ui/hud/MainUI.h"
#include "ui/loading/LoadingUI.h"
#include "ui/pad/VignettingUI.h"
#include "ui/pad/VirtualPadUI.h"
#include "ui/popups/PopupMessageLarge.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/settings/SettingUI.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Toggle.h"
#include "wire/GuildMessages.h"
#include "wire/QuestMessages.h"
#include "wire/SkillMessages.h"
#include "wire/SocialMessages.h"
#include "wire/WorldMessages.h"
#include "world/manager/WorldManager.h"
#include "world/player/CharacterTable.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

// Runs the session from world load to logout. Each load goes through OnWorldLoaded, which on the
// first one after a login awaits FirstEntrySteps, a chain of requests spaced by this pause, and
// then updates the buttons that depend on the character or the date. IsLogin and
// _isFirstEntryStarted decide whether a load counts as the first; ShowCharacterSelect resets both
// while it tears down the connection, the world and the per-character windows. The rest covers the
// event requests, the quit and disconnect popups and the language change.
constexpr double kEntryPause = 0.3;
// The wait after each event entry in CorEventInfoCheck.
constexpr double kEventInfoPause = 0.25;
/// The system language values that all mean Chinese.
constexpr int kChinese = 6, kChineseSimplified = 40, kChineseTraditional = 41;

/// "yyyy-MM-dd HH:mm[:ss]", also with '/' or 'T'. Empty when the text is not such a moment.
std::optional<DateTime> ParseLocalDateTime(std::string_view text) {
    // Works in two passes: sscanf reads everything up to the minute, then the optional seconds are
    // read from where it stopped.
    DateTime moment;
    char dateMark = 0, dateMark2 = 0, between = 0, colon = 0;
    // Filled by %n with the number of characters consumed. It does not count as a field, so a full
    // match returns 9, and it is only meaningful after such a match.
    int read = 0;
    const std::string copy(text);
    const int fields = std::sscanf(copy.c_str(), "%d%c%d%c%d%c%d%c%d%n", &moment.year, &dateMark, &moment.month,
                                   &dateMark2, &moment.day, &between, &moment.hour, &colon, &moment.minute, &read);
    if (fields < 9 || (dateMark != '-' && dateMark != '/') || dateMark2 != dateMark || colon != ':' ||
        (between != ' ' && between != 'T'))
        return std::nullopt;
    // Whatever follows the minute has to be seconds and nothing else. If the minute ends after 16
    // characters and ":45" follows, more becomes 3 and 16 + 3 must equal the length of 19; a
    // trailing blank or zone mark makes it 20 or more and the text is rejected.
    if (copy.size() > static_cast<size_t>(read)) {
        int second = 0, more = 0;
        if (std::sscanf(copy.c_str() + read, ":%d%n", &second, &more) != 1 || read + more != std::ssize(copy))
            return std::nullopt;
        moment.second = second;
    }
    // sscanf takes any integer, negative ones included, so the ranges are checked here.
    if (moment.month < 1 || moment.month > 12 || moment.day < 1 || moment.day > 31 || moment.hour < 0 ||
        moment.hour > 23 || moment.minute < 0 || moment.minute > 59 || moment.second < 0 || moment.second > 59)
        return std::nullopt;
    return moment;
}

}  // namespace

// Starts the routine without waiting for it, so the caller carries on at once.
void MainUI::StartCO_OnWorldLoaded() { StartRoutine(OnWorldLoaded()); }

// The first entry is awaited, so its four pauses of 0.3 seconds put the button checks and the
// world boss request about 1.2 seconds after the load. Later loads reach them immediately.
Routine MainUI::OnWorldLoaded() {
    // A teleport or a restart in the seconds before the login completes is a later load, not a second first one.
    if (!IsLogin && !_isFirstEntryStarted) {
        // Set before the await. IsLogin turns true only some 3.6 seconds in (two pauses, then the
        // 3 seconds of DelayLogin), and a load within that time would otherwise run the whole
        // chain again.
        _isFirstEntryStarted = true;
        co_await FirstEntrySteps();
    }
    CheckSpecialAttendance();
    CheckBtn_MagicDollChange();
    CheckBtn_TransformChange();
    Network::Send(PacketHelper::C2S_WorldBoss_StartTime_Send);
    co_await Seconds(kEntryPause);
}

// The first world load after a login asks for everything that the HUD and its features show, spread out in time.
Routine MainUI::FirstEntrySteps() {
    MyCharacterInfo& me = *MyCharacterInfo::Instance;
    // The cool time and the party may still show the previous character's state, so they are
    // cleared before new answers arrive.
    VirtualPadUI::Instance->HideReturnTownCoolTime();
    PartyUI::Instance->Clear();
    ExpRestoreUI::Instance->Send_C2S_Death_Penalty_ExpList(false);
    ExpRestoreUI::Instance->Send_C2S_Death_Penalty_ItemList(false);
    // The settlement is requested only when both exchange windows exist.
    if (ItemExchangeUI::Instance && ItemExchangeSettlementUI::Instance)
        ItemExchangeSettlementUI::Instance->Send_C2S_Item_Exchange_Settlement(false);
    Network::Send(PacketHelper::C2S_RedDot_MailBox_Send);
    Network::Send(PacketHelper::C2S_RedDot_DailyAttendance_Send);
    // A guild UID of -1 means no guild, so there is no attendance to ask about. The guild
    // information below is requested either way.
    if (me._characterInfo._guildUID != -1) Network::Send(PacketHelper::C2S_RedDot_GuildAttendance_Send);
    me.Send_C2S_Character_GuildInfo();

    co_await Seconds(kEntryPause);
    Network::Send(PacketHelper::C2S_BuffList_Send);

    co_await Seconds(kEntryPause);
    ChatClient::Instance->ConnectChattingServer();
    // Started and not awaited: the login delay runs beside the remaining steps instead of holding
    // them up.
    StartRoutine(DelayLogin());
    MagicDollInven::Instance->MagicDollCollectionAllCheck();
    SettingUI::Instance->Send_S2C_Character_Setting();

    co_await Seconds(kEntryPause);
    // The event list has to be there before the single events can be asked for, so EventInfoCheck
    // is passed along as the callback.
    EventTypeUI::Instance->Send_C2S_Event_Time_List([this] { EventInfoCheck(); });

    co_await Seconds(kEntryPause);
    CommunitySdkManager::Instance->Excute();
    const LoginServerInfo* server = ServerSelectUI::Instance->GetConnectServerInfo();
    const CharacterTableData* job = CharacterTable::GetProperty(me._characterInfo._tableID);
    // The report needs the server's number and the job's name; if either lookup fails it is left
    // out and the entry still completes.
    if (server && job) {
        PlatformSdkManager::Instance->SetGameUserData(me._characterInfo._chrLevel, std::to_string(server->serverNumber),
                                                      me.GetNickname(), job->Name);
    }
}

// Raises IsLogin 3 seconds after it starts, with the image notices shown after the first of them.
// From then on OnWorldLoaded treats every load as a later one.
Routine MainUI::DelayLogin() {
    co_await Seconds(1);
    PlatformSdkManager::Instance->ShowImageNotices();
    co_await Seconds(2);
    IsLogin = true;
}

void MainUI::CheckSpecialAttendance() {
    const auto start = ParseLocalDateTime(GlobalTable::StringNote("SpecialAttendanceStartTime"));
    const auto end = ParseLocalDateTime(GlobalTable::StringNote("SpecialAttendanceEndTime"));
    const DateTime now = DateTime::Now();
    // Both ends are inclusive. A text that is missing or unreadable parses to nothing, which hides
    // the button. The button itself may be null if its menu was not built.
    if (Obj_BtnSpecialAttendance) Obj_BtnSpecialAttendance->SetActive(start && end && *start <= now && now <= *end);
}

void MainUI::EventInfoCheck() {
    // Stops a check that is still sending, so two lists never send their requests interleaved.
    _eventCheck.Stop();
    _eventCheck = StartRoutine(CorEventInfoCheck());
}

Routine MainUI::CorEventInfoCheck() {
    EventTypeUI* events = EventTypeUI::Instance;
    if (!events || events->_eventTimeInfo.empty()) co_return;
    // A copy: the list may be replaced while the requests are spread out.
    const std::vector<EventTimeInfo> times = events->_eventTimeInfo;
    // Sends at most one request per entry, spaced by kEventInfoPause. Entries with tids 5, 0 and
    // 7, both valid ones of a listed type, send at 0 and 0.25 seconds: the 0 is skipped without a
    // pause.
    for (const EventTimeInfo& time : times) {
        if (time.tid <= 0) continue;
        // An entry without a table row sends nothing but still takes its pause, and so does an
        // event type that the switch does not list.
        if (const EventTableData* row = EventTable::GetProperty(time.tid)) {
            switch (row->EventType) {
                case VoskEventType_SpecialAttendance:
                    events->Send_C2S_SpecialAttendance_Info(time.tid, false);
                    break;
                case VoskEventType_Level:
                    events->Send_C2S_Event_Level_Info(time.tid, false);
                    break;
                case VoskEventType_PlayTime:
                    events->Send_Event_PlayTime_Info(time.tid, false);
                    break;
                case VoskEventType_ContinuousAttendance:
                    events->Send_Event_ContinuousAttendance_Info(time.tid, false);
                    break;
                case VoskEventType_FirstPayMent:
                    events->Send_Event_FirstPayment_Info(time.tid, false);
                    break;
                default:
                    break;
            }
        }
        co_await Seconds(kEventInfoPause);
    }
}

void MainUI::PushMessageBoxExitGame() {
    // The combat check applies only where a world manager exists; without one the question is put
    // directly.
    if (WorldManager::Instance && !WorldManager::Instance->LogOutCheck()) return Toast("LeaveDeny_CombatStatus");
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kConfirm, .text = GetText("Msg_GameExit"), .confirm = [] {
                                            PlatformHelper::Instance->ApplicationQuit();
                                        }});
}

// Unlike the player's own restart, this skips the combat check, since a lost connection leaves
// nothing to wait for.
void MainUI::ShowRestartMessageBoxOnlyOkButton() {
    CloseExtendMenu();
    // With the connection gone, its button is the only way on: the back key would leave a frozen world behind.
    PopupMessageNormal::Instance->Show({.text = GetText("Msg_DisconnectServerGotoSelectServer"),
                                        .confirm = [] { PlatformHelper::Instance->LogOut(); },
                                        .keepsBackKey = true});
}

void MainUI::LanguageSettingExitGame(int language) {
    const bool isChinese = language == kChinese || language == kChineseSimplified || language == kChineseTraditional;
    // The Chinese variants are folded into one stored value: 6, 40 and 41 are all saved as 6, and
    // any other language is saved unchanged. Saving comes before quitting so that the choice is on
    // record for the next start.
    Settings::SetInt("HWK_Lang", isChinese ? kChinese : language);
    Settings::Save();
    PlatformHelper::Instance->ApplicationQuit();
}

// Returns from the world to the server selection. Apart from SkillUI, the windows and managers are
// used without a null check, so they must all exist when this runs.
void MainUI::ShowCharacterSelect() {
    NFTExchangeUI::Instance->Clear();
    VirtualPadUI::Instance->HideReturnTownCoolTime();
    // Both flags are reset together; if either stayed set, the next character would enter without
    // FirstEntrySteps and miss its data.
    IsLogin = false;
    _isFirstEntryStarted = false;
    PartyUI::Instance->Clear();
    AllHideRedDot();
    BuffListUI::Instance->RemoveAllBuffIcon();
    CloseExtendMenu();
    Network& network = *Network::Instance;
    // The logout message needs the open connection, so it goes out before Shutdown.
    network.Send_LogOut();
    // Closes the chat connection too, which does not reconnect now that the player is logged out.
    network.Shutdown();
    DeathPenaltyUI::Instance->Hide();
    QuestProgressUI::Instance->Hide();
    VirtualPadUI::Instance->SetAutoToggle(false);
    WorldManager::Instance->ClearAll();
    SkillInven::Instance->Clear();
    if (SkillUI::Instance) SkillUI::Instance->Clear();
    LoadingUI::Instance->LoadScene("Empty", LoadingUI::kNone);
    // Open windows are closed before the state changes, so none of them is left above the server
    // selection.
    TopInfoUI::Instance->AllHideShowWindow();
    // The queue is not on the window stack; a place in it means nothing once the connection is given up.
    LoginWaitCountUI::Instance->Hide();
    TopInfoUI::Instance->ChangeState(TopInfoUI::kServerSelectUI, true);
    MyCharacterInfo::Instance->ClearCharacterInfo();
    GuildUI::Instance->InfoInit();
    // Cleared so that the next login does not start out marked as taken over by another device.
    network._isLoginOtherDevice = false;
    LoadCDNConfigJSON::Instance->CDNLoad();
    SoundManager::Instance->PlayMusic("BGM_Main");
    RankingUI::Instance->Clear();
    VignettingUI::Instance->Hide();
    PopupMessageLarge::Instance->Hide();
    QuickSlotUI::Instance->AllHideRedDot();
    ChattingUI::Instance->ClearChatSlot();
    for (const Ref<SceneObject>& line : _ChatSlots) {
        // A line may already be gone, hence the check. Clearing the list afterwards drops the
        // references to the destroyed objects.
        if (line) line->DestroyNow();
    }
    _ChatSlots.clear();
    // Ends an event check that is still spreading out its requests, since its connection has been
    // closed.
    _eventCheck.Stop();
}

}  // namespace vosk
