// The countdowns of timed content: the world boss, raids and dungeons, the siege; and the world-boss raid's settings.

#include "engine/render/Graphics.h"
#include "foundation/app/Main.h"
#include "foundation/sdk/AttributionManager.h"
#include "foundation/util/SystemUtil.h"
#include "guild/siege/SiegeUI.h"
#include "maps/raid/BossRaidTable.h"
#include "maps/raid/BossRaidUI.h"
#include "maps/worldmap/TeleportInfoTable.h"
#include "maps/worldmap/WorldMapTable.h"
#include "network/Network.h"
#include "platform/Settings.h"
#include "ui/hud/MainUI.h"
#include "ui/popups/PopupMessageNormal.h"
#include "ui/settings/GameSettingUI.h"
#include "ui/settings/SettingUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "wire/WorldMessages.h"
#include "world/manager/WorldManager.h"

namespace vosk {
namespace {

// Drives the HUD's countdowns as routines that write a label, wait a second and count down. A
// server message or a map change stops the running routine before another takes its place, because
// two routines on one label or one counter would overwrite each other or count too fast. Raid and
// dungeon times share Label_Raid_Timer, while the world boss and the siege have labels of their
// own. The world boss part also pays for the teleport and switches costly display settings off for
// the raid and back afterwards.
constexpr int64_t kSecondsPerDay = 86'400;
constexpr int64_t kSecondsPerHour = 3'600;
// Compared with the ID of the raid selected in the raid window, to choose which entry event is
// reported.
constexpr int kHardRaid = 10003, kNormalRaid = 10002, kIllusionRaid = 10001;

// Result 0 is success, and 3 is handled apart because its text needs the minimum level, so neither
// has a row here.
constexpr ResultText kTeleportRefusals[] = {{1, "kWorldBoss_Teleport_Result_NoEntryTime"},
                                            {2, "kWorldBoss_Teleport_Result_NotEnoughGold"},
                                            {4, "kWorldBoss_Teleport_Result_CantEnterState"}};

/// The teleport of the announced world boss, or null.
const TeleportInfoTableData* WorldBossTeleport(int32_t bossRaidTID) {
    // Either lookup can fail, for instance before a boss has been announced, so callers must
    // expect null.
    const BossRaidTableData* raid = BossRaidTable::GetProperty(bossRaidTID);
    return raid ? TeleportInfoTable::GetProperty(raid->TeleportInfoTID) : nullptr;
}

/// "mm:ss" under an hour, "h:mm:ss" under a day, and the days, hours and minutes beyond.
std::string RaidTimeText(int64_t seconds) {
    // 93,780 seconds give 1 day, 2 hours and 3 minutes: the remainder after the day is 7,380,
    // which holds 2 hours, and 180 seconds are left over. Seconds are dropped in this form.
    if (seconds >= kSecondsPerDay) {
        return GetText("Guild_Distribution_ExchangeTime", seconds / kSecondsPerDay,
                       seconds % kSecondsPerDay / kSecondsPerHour, seconds % kSecondsPerHour / 60);
    }
    // The hours are not padded, the rest is: 3,725 becomes "1:02:05".
    if (seconds >= kSecondsPerHour) {
        return fmt::format("{}:{:02}:{:02}", seconds / kSecondsPerHour, seconds % kSecondsPerHour / 60, seconds % 60);
    }
    // 125 becomes "02:05", and exactly 3,600 already belongs to the form above.
    return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

// Null before the world manager exists, and whenever the manager has no map data.
const WorldMapTableData* CurrentMap() {
    return WorldManager::Instance ? WorldManager::Instance->_currentWorldmapData : nullptr;
}

}  // namespace

// The world boss

void MainUI::Recv_S2C_WorldBoss_StartTime(int32_t bossRaidTID, int64_t startSeconds) {
    _bossRaidTID = bossRaidTID;
    _worldBossStartTime = startSeconds;
    // The routine counts down the member just written, so an old one left running beside the new
    // would take two seconds off per second.
    _worldBossTimer.Stop();
    // -1 means that no boss is announced, which hides the button and starts no countdown.
    Btn_WorldBoss->SetActive(startSeconds != -1);
    if (startSeconds != -1 && IsActiveInHierarchy()) _worldBossTimer = StartRoutine(WorldBossStartTimeUpdate());
}

// Zero still gets its second on screen: a start time of 2 shows 2, 1 and 0, then the member
// reaches -1, the loop ends and the button disappears.
Routine MainUI::WorldBossStartTimeUpdate() {
    while (_worldBossStartTime >= 0) {
        Label_WorldBossStartTime->SetText(
            GetText("AfterStart", SystemUtil::TimeString(static_cast<double>(_worldBossStartTime))));
        co_await Seconds(1);
        --_worldBossStartTime;
    }
    Btn_WorldBoss->SetActive(false);
}

void MainUI::OnClick_Btn_WorldBoss() {
    CloseExtendMenu();
    const TeleportInfoTableData* teleport = WorldBossTeleport(_bossRaidTID);
    const WorldMapTableData* map = CurrentMap();
    // Does nothing when the boss has no teleport or the player already stands on its map. With no
    // current map the offer is still made.
    if (!teleport || (map && map->DataNum == teleport->MapID)) return;
    // The popup shows the price from the teleport's row; the request is sent only on confirmation.
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kPayment,
                                        .text = GetText("JoinWorldBossZone"),
                                        .payment = {teleport->CostItem, teleport->Price},
                                        .confirm = Send_C2S_WorldBoss_Teleport});
}

void MainUI::Send_C2S_WorldBoss_Teleport() { Network::Request(PacketHelper::C2S_WorldBoss_Teleport_Send); }

void MainUI::Recv_S2C_WorldBoss_Teleport(uint8_t result) {
    if (result == 0) {
        WorldBossOptimization(true);
        // The raid comes from the slot selected in the raid window. With no window or no selection
        // nothing is reported, but the display settings have already been switched.
        const BossRaidSlotUI* row = BossRaidUI::Instance ? BossRaidUI::Instance->SelectSlot() : nullptr;
        const BossRaidTableData* raid = row ? row->_tableData : nullptr;
        AttributionManager& attribution = *AttributionManager::Instance;
        if (raid && raid->ID == kHardRaid) attribution.Event_HardRaid();
        if (raid && raid->ID == kNormalRaid) attribution.Event_NormaRaid();
        if (raid && raid->ID == kIllusionRaid) attribution.Event_IllusionRaid();
        if (BossRaidUI::Instance && BossRaidUI::Instance->IsActiveInHierarchy()) BossRaidUI::Instance->Hide();
        return;
    }
    // The required level comes from the announced boss's teleport. If that cannot be found, the
    // refusal passes without a toast.
    if (result == 3) {
        if (const TeleportInfoTableData* teleport = WorldBossTeleport(_bossRaidTID))
            Toast("kWorldBoss_Teleport_Result_LowLevel", teleport->LevelMin);
        return;
    }
    ToastResult(kTeleportRefusals, result);
}

// Entering changes only the live values and leaves the stored settings alone, which is what lets
// leaving read the player's own choices back.
void MainUI::WorldBossOptimization(bool isEnter) {
    GameSettingUI* settings = GameSettingUI::Instance;
    // Without both settings windows nothing changes, IsEnteredRaid included.
    if (!SettingUI::Instance || !settings) return;
    IsEnteredRaid = isEnter;
    if (isEnter) {
        Graphics::SetShadows(false);
        settings->SetShowsPets(false);
        settings->_viewRange = false;
        Main::SetBloomSetting(false);
        settings->_effect_Skill = settings->_effect_TransformGrade = settings->_effect_Transform =
            settings->_effect_Pet = 1;
        return;
    }
    // Each stored setting is read with the default that the settings window gives it.
    Graphics::SetShadows(Settings::GetInt("IsShow_ShadowEffect", 1) == 1);
    settings->SetShowsPets(Settings::GetInt("Show_Pet", 1) == 1);
    // The stored value runs the other way round here and for bloom: 0 turns the option on, while
    // shadows and pets are on at 1. With the default of 1, both view range and bloom come out
    // false.
    settings->_viewRange = Settings::GetInt("Setting_ViewRange", 1) == 0;
    Main::SetBloomSetting(Settings::GetInt("BloomSetting", 1) == 0);
    settings->_effect_Skill = Settings::GetInt("GameSettingUI_Effect_Skill", 0);
    settings->_effect_TransformGrade = Settings::GetInt("GameSettingUI_Effect_TransformGrade", 0);
    settings->_effect_Transform = Settings::GetInt("GameSettingUI_Effect_Transform", 0);
    settings->_effect_Pet = Settings::GetInt("GameSettingUI_Effect_Pet", 0);
}

// Raids and dungeons

void MainUI::ActiveGuildRaidNumber(bool isActive) {
    // Both countdowns write Label_Raid_Timer, so both stop before the text is cleared below; a
    // survivor would put the old map's time back within a second.
    raidTimer.Stop();
    raidTimer = {};
    _dungeonTimer.Stop();
    const WorldMapTableData* map = CurrentMap();
    // With no map the normal type is assumed, which leads to the default case.
    const WorldMapType type = map ? map->WorldMapType : kWorldMapType_Normal;
    const auto mark = [&](std::string_view sprite) {
        Sprite_RaidNumber->SetSpriteName(sprite);
        Sprite_RaidNumber->SetActive(!sprite.empty());
    };
    switch (type) {
        case kWorldMapType_GuildRaid:
            mark("Mark_QuickMenu_Raid");
            // Only the guild raid has steps to show, so this is the one case that turns the step
            // label on.
            Label_Raid_Number->SetActive(true);
            Label_Raid_Timer->Object().SetLocalPosition(kRaidTimerPos_GuildRaid);
            break;
        case kWorldMapType_GuildHouse:
            mark("");
            Label_Raid_Number->SetActive(false);
            Label_Raid_Timer->Object().SetLocalPosition(kRaidTimerPos_GuildHouse);
            break;
        case kWorldMapType_TimeDungeon:
            mark("Mark_QuickMenu_Dungeon");
            Label_Raid_Number->SetActive(false);
            Label_Raid_Timer->Object().SetLocalPosition(kRaidTimerPos_TimeDungeon);
            break;
        case kWorldMapType_BossRaid:
            mark("Mark_QuickMenu_Raid");
            Label_Raid_Number->SetActive(false);
            // Shares the time dungeon's timer position.
            Label_Raid_Timer->Object().SetLocalPosition(kRaidTimerPos_TimeDungeon);
            break;
        default:
            mark("");
            Label_Raid_Number->SetActive(false);
            break;
    }
    Label_Raid_Timer->SetText("");
    // Visibility follows the caller's flag alone; the map type only decides what the panel looks
    // like.
    Obj_RaidNumber->SetActive(isActive);
}

void MainUI::Recv_S2C_Map_Close_Seconds(int64_t seconds) {
    raidTimer.Stop();
    raidTimer = {};
    // A time of zero or less shows the end state at once and starts no routine.
    if (seconds <= 0) return Label_Raid_Timer->SetText("00:00");
    raidTimer = StartRoutine(RaidTimer(seconds));
}

// The count is the routine's own parameter, so nothing else can read it; OnClickDungeonESC has to
// take the guild house's time from the label instead.
Routine MainUI::RaidTimer(int64_t seconds) {
    while (seconds > 0) {
        Label_Raid_Timer->SetText(RaidTimeText(seconds));
        co_await Seconds(1);
        --seconds;
    }
    Label_Raid_Timer->SetText("00:00");
    raidTimer = {};
}

void MainUI::Recv_S2C_GuildRaid_Step(int32_t currentStep, int32_t lastStep) {
    Label_Raid_Number->SetText(Format("{0}/{1}", currentStep, lastStep));
}

void MainUI::Recv_S2C_DungeonTimeInfoUpdate(DungeonTimeInfo dungeonTimeInfo) {
    // The whole record is replaced, so a new message also corrects a countdown that has drifted
    // from the server's.
    _dungeonTimeInfo = dungeonTimeInfo;
    _dungeonTimer.Stop();
    _dungeonTimer = StartRoutine(UpdateDungeonTime());
}

// Counts down inside the stored record, which keeps the remaining time available to the exit
// popup.
Routine MainUI::UpdateDungeonTime() {
    while (_dungeonTimeInfo && _dungeonTimeInfo->_endTimeSeconds > 0) {
        Label_Raid_Timer->SetText(SystemUtil::TimeStringColon(_dungeonTimeInfo->_endTimeSeconds));
        co_await Seconds(1);
        --_dungeonTimeInfo->_endTimeSeconds;
    }
    Label_Raid_Timer->SetText("00:00");
}

void MainUI::Recv_S2C_DungeonTimeOut() { Toast("NoticeMessage_Dungeon_NoTimeReturn"); }

// Builds the exit question and adds the remaining time where the map calls for it. Without a map
// the question has an empty town name and no time.
void MainUI::OnClickDungeonESC() {
    const WorldMapTableData* map = CurrentMap();
    std::string text = GetText("PopUp_Dungeon_ExitInfo", map ? map->TownName : std::string());
    if (map) {
        const auto remaining = [&](const std::string& time) {
            text += "\n\n\n" + GetText("PopUp_Dungeon_RemainTimeInfo", time);
        };
        // Without a stored time record, a time dungeon falls through to the last branch and shows
        // a time of 0.
        if (map->WorldMapType == kWorldMapType_TimeDungeon && _dungeonTimeInfo) {
            remaining(SystemUtil::TimeStringParse(_dungeonTimeInfo->_endTimeSeconds));
        } else if (map->WorldMapType == kWorldMapType_GuildHouse) {
            remaining(Label_Raid_Timer->Text());
        } else if (map->WorldMapType != kWorldMapType_BossRaid) {
            // A boss raid gets no time line at all; every other type that reaches this point shows
            // 0.
            remaining(SystemUtil::TimeString(0));
        }
    }
    PopupMessageNormal::Instance->Show({.kind = PopupRequest::kConfirm, .text = text, .confirm = [] {
                                            WorldManager::Instance->Send_C2S_ReturnTown();
                                        }});
}

// The siege

void MainUI::SiegeDayCoroutineGrp() {
    // The check counts down the shared siege times, so the old routine has to end before the new
    // one starts.
    _siegeCheck.Stop();
    _siegeCheck = StartRoutine(SiegeDayCheck());
}

void MainUI::ShowSiegeCount(int64_t seconds, std::string_view captionKey) {
    Obj_SiegeBtn->SetActive(true);
    Label_SiegeTime->SetText(SystemUtil::TimeString(static_cast<double>(seconds)));
    Label_SiegeState->SetText(GetText(captionKey));
}

void MainUI::AskForSiegeAgain() {
    // The siege window starts the check again when its answer arrives.
    if (SiegeUI::Instance) return SiegeUI::Instance->Send_C2S_Siege_Info();
    Obj_SiegeBtn->SetActive(false);
}

// The pair of times selects the state, with -1 meaning not set. (120, -1) counts down to the
// start, (-1, 600) counts down to the end, (-1, -1) and (90000, -1) hide the button and stop.
Routine MainUI::SiegeDayCheck() {
    for (;;) {
        // Read again on every pass, so times that arrive during the one-second wait take effect on
        // the next pass.
        const int64_t start = _siegeStartTime, end = _siegeEndTime;
        if (start == -1 && end == -1) {
            // Nothing is scheduled. Asking again here would answer itself for ever, so the siege window's own
            // request, sent when its information changes, is what brings the button back.
            Obj_SiegeBtn->SetActive(false);
            co_return;
        }
        if (end == -1 && start >= 0 && start < kSecondsPerDay) {
            ShowSiegeCount(start, "SiegeUI_MainUI_Before");
            --_siegeStartTime;
            co_await Seconds(1);
            // Tested before the loop returns to the top: with both times at -1, the next pass
            // would take the siege for unscheduled and stop without asking for the next phase. The
            // test comes after the wait, so 0 stays visible for its second and new times that came
            // in meanwhile keep the loop going.
            if (_siegeStartTime == -1) co_return AskForSiegeAgain();
        } else if (start == -1 && end >= 0) {
            ShowSiegeCount(end, "SiegeUI_MainUI_After");
            --_siegeEndTime;
            co_await Seconds(1);
            // The same hand-over at the end of the siege: an end time of 0 is shown, becomes -1,
            // and the next schedule is requested.
            if (_siegeEndTime == -1) co_return AskForSiegeAgain();
        } else if (end == -1 && start >= kSecondsPerDay) {
            // A start a day or more away is not counted down: 86,399 seconds would show a
            // countdown, 86,400 do not.
            if (SiegeUI::Instance) Obj_SiegeBtn->SetActive(false);
            co_return;
        } else {
            // A pair that names no countdown.
            Obj_SiegeBtn->SetActive(false);
            co_return;
        }
    }
}

}  // namespace vosk
