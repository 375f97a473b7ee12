/*
 * Runs the checks that recur during play: potion rates in PVP, warning sounds, how many players
 * are drawn, and the progress of timed events. The methods read the settings windows and the own
 * character's figures. TakeTurn, with a time stamp kept for each check, holds them to their
 * intervals. Event checks are routines held by event ID in DicEventCheck, so that a newer progress
 * message can replace the one still waiting.
 */
#include "combat/settings/HunttingSettingUI.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/tables/GlobalTable.h"
#include "items/inventory/ItemInven.h"
#include "maps/worldmap/WorldMapTable.h"
#include "quests/events/EventTables.h"
#include "quests/events/EventTypeUI.h"
#include "ui/settings/GameSettingUI.h"
#include "ui/settings/GameSoundNotiUI.h"
#include "wire/EventProgressInfo.h"
#include "world/actor/Character.h"
#include "world/actor/Surroundings.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr double kAdjustPotionCoolTime = 5;
constexpr double kUpdateNearCharListInterval = 4;
constexpr double kWarningInterval = 5;
constexpr int32_t kDefaultVisiblePlayers = 10;
constexpr int32_t kHpPotions[] = {10101, 10102};

void PlayWarning(std::string_view parameter) {
    const GlobalTableData* row = GlobalTable::GetProperty(parameter);
    if (row) SoundManager::Instance->PlaySoundIgnoreVolume(row->StringNote);
}

bool IsHpAtMost(int percent) {
    const CharacterStatsInfo& stats = MyCharacterInfo::Instance->_characterStatsInfo;
    // Before the stats arrive the maximum may be 0; that counts as no warning and avoids the
    // division.
    if (stats._maxHp <= 0) return false;
    return SaturatingCast(static_cast<float>(stats._hp) / static_cast<float>(stats._maxHp) * 100) <= percent;
}

int64_t CountHpPotions() {
    int64_t count = 0;
    for (const int32_t potion : kHpPotions)
        count += ItemInven::Instance ? ItemInven::Instance->GetMyItemCount(potion) : 0;
    return count;
}

void SetDrawn(const Character& actor, bool isDrawn) {
    for (MeshRenderer* renderer : actor.Object().GetAllInChildren<MeshRenderer>()) renderer->SetEnabled(isDrawn);
}

// The row after the last reward taken, or null when none is left. An index of -1 means nothing
// taken yet and gives row 0. With the special pass open the track that lags behind decides: normal
// 2 and special 0 give row 1.
const EventRewardTableData* NextReward(const EventProgressInfo& progress) {
    const int64_t taken = progress.isOpenSpecialPass
                              ? std::min(progress.getRewardIdx_Normal, progress.getRewardIdx_Special)
                              : progress.getRewardIdx_Normal;
    const auto rows = EventRewardTable::GetDatasByMainGroup(progress.tid);
    return taken >= -1 && taken + 1 < std::ssize(rows) ? rows[static_cast<size_t>(taken + 1)] : nullptr;
}

Routine ReportPlayTime(int32_t eventID, double seconds) {
    co_await Seconds(seconds);
    EventTypeUI::Instance->Send_Event_PlayTime_Info(eventID, true);
}

// Checks the level once a frame and reports as soon as it is reached; a level already high enough
// is reported without waiting.
Routine ReportLevel(int32_t eventID, int32_t level) {
    while (MyCharacterInfo::Instance->_characterInfo._chrLevel < level) co_await NextFrame();
    EventTypeUI::Instance->Send_C2S_Event_Level_Info(eventID, true);
}

}  // namespace

// Overrides the potion rates while a living player is in PVP and puts the player's own rates back
// afterwards. OverridePotionRules renews _lastAdjustTime on each call, so the 5 seconds before the
// restore count from the last PVP moment. The own actor must exist.
void WorldManager::AdjustPotionRecovery_PVP() {
    HunttingSettingUI* hunting = HunttingSettingUI::Instance;
    if (!hunting || !_playerCharacter->_characterMoveInfo) return;
    if (!_playerCharacter->IsDead() && IsPVPState()) {
        OverridePotionRules();
    } else if (TakeTurn(_lastAdjustTime, kAdjustPotionCoolTime)) {
        if (hunting->HPRecovery_PVP()) hunting->SetHPRecoveryRate(hunting->GetHPTempRate());
        if (hunting->MPIgnore_PVP()) hunting->SetMPRate(hunting->GetMPTempRate());
    }
}

void WorldManager::OverridePotionRules() {
    HunttingSettingUI* hunting = HunttingSettingUI::Instance;
    if (!hunting) return;
    _lastAdjustTime = Time::RealNow();
    if (hunting->HPRecovery_PVP()) hunting->SetHPRecoveryRate(1);
    if (hunting->MPIgnore_PVP()) hunting->SetMPRate(0);
}

void WorldManager::PlayWarningSounds() {
    const GameSoundNotiUI* notices = GameSoundNotiUI::Instance;
    if (!notices || !_currentWorldmapData || _currentWorldmapData->ZoneType == kZoneType_Safety) return;
    const auto warn = [](bool isDue, double& last, std::string_view sound) {
        // The condition is tested first, so a warning that is not due leaves its time stamp alone.
        // Each of the three warnings has its own stamp and cannot silence the others.
        if (isDue && TakeTurn(last, kWarningInterval)) PlayWarning(sound);
    };
    warn(notices->HPWarning() && IsHpAtMost(notices->hpRate), _lastHPWarningTime, "Sound_Warning_Hp");
    warn(notices->WeightWarning() && MyCharacterInfo::Instance->GetTotalWeightRate() > notices->weightRate,
         _lastWeightWarningTime, "Sound_Warning_Wegiht");
    warn(notices->IsHpPotionCountNoti && CountHpPotions() <= notices->HpPotionCount, _lastPotionCountWarningTime,
         "Sound_Warning_Potion");
}

void WorldManager::PlayAutoDamagedNotiSound() {
    if (!GameSoundNotiUI::Instance || !GameSoundNotiUI::Instance->IsAutoDamagedNoti || !IsHunting()) return;
    // Sounds only in PVP zones and only while hunting, whoever the caller is.
    if (!_currentWorldmapData || _currentWorldmapData->ZoneType != kZoneType_PVP) return;
    if (TakeTurn(_lastAutoDamagedNotiTIme, kWarningInterval)) PlayWarning("Sound_Warning_Hit");
}

// Draws the nearest players and hides the rest by switching their renderers off; the actors
// themselves stay tracked. The own actor must exist, since distances are measured from it.
void WorldManager::UpdateViewRange() {
    const GameSettingUI* settings = surroundings::GameSettings();
    if (!settings || !TakeTurn(_lastUpdateNearCharList, kUpdateNearCharListInterval)) return;
    std::vector<std::pair<float, const Character*>> players;
    for (const Character* actor : _characterList) {
        if (!actor || !actor->IsPlayer() || actor->IsOwnActor()) continue;
        players.emplace_back(glm::distance(actor->GetRealPos(), _playerCharacter->_curPos), actor);
    }
    std::stable_sort(players.begin(), players.end(), [](auto& a, auto& b) { return a.first < b.first; });
    int64_t room = surroundings::Parameter("ViewChrMaxCount").value_or(kDefaultVisiblePlayers);
    // With the limit on and room for 10, the ten nearest are drawn and the eleventh finds 0 left.
    // With the limit off room is never touched and everyone is drawn, which also brings back
    // players hidden earlier.
    for (const auto& player : players) SetDrawn(*player.second, !settings->_viewRange || room-- > 0);
}

void WorldManager::CheckPlayTimeEvent(const EventProgressInfo& progress, bool isPlayTime) {
    RoutineHandle& check = DicEventCheck[progress.tid];
    // Stopped before anything else, so an event never has two checks running and a finished one
    // leaves none behind.
    check.Stop();
    const EventRewardTableData* reward = NextReward(progress);
    if (!reward || reward->ActionCount <= progress.actionCount) return;
    if (isPlayTime) {
        // The wait is what is still missing: a goal of 600 with 250 done waits 350 seconds.
        check =
            StartRoutine(ReportPlayTime(progress.tid, static_cast<double>(reward->ActionCount) - progress.actionCount));
    } else {
        check = StartRoutine(ReportLevel(progress.tid, reward->ActionCount));
    }
}

}  // namespace vosk
