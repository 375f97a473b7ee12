/*
 * Keeps the filters and the search interval of the nearby-target list, in memory and in the stored
 * settings. OnCreate loads them, Show copies them into the controls, and Apply reads the controls
 * back, stores them and hides the window. The filters change only on Apply, but the interval works
 * at once through _NowSelect_AutoSearchtime, and Hide puts it back to the applied one. Handlers
 * that react to a change do so only while the window is active.
 */
#include "combat/settings/NearByTargetSettingUI.h"

#include "combat/buffs/BuffInfoUI.h"
#include "combat/nearby/NearByTargetList.h"
#include "maps/character/CharacterInfoUI.h"
#include "platform/Settings.h"
#include "social/chat/ChattingUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Toggle.h"
#include "world/manager/WorldManager.h"

namespace vosk {
namespace {

using Filters = NearByTargetSettingUI::Filters;

// Written by every Apply. Until it exists OnCreate skips Load, so the member defaults stand: all
// filters on and interval index 1, which is 10 seconds.
constexpr const char* kMarkerKey = "NBTSetting_IsSaving";

// The position in this table is what _appliedInterval holds and what the toggle group selects, so
// the entries must keep the order of the toggles. Each choice has a key of its own, holding 1 for
// the chosen one and 0 for the others.
constexpr struct {
    const char* key;
    float seconds;
} kIntervals[] = {{"NBTSetting_AutoSearch__5Sec", 5},
                  {"NBTSetting_AutoSearch__10Sec", 10},
                  {"NBTSetting_AutoSearch__15Sec", 15},
                  {"NBTSetting_AutoSearch_OFF", 0}};

/// Each control is named after its key. Its first toggle is the check box, or the "on" of a pair.
constexpr std::pair<const char*, bool Filters::*> kFlags[] = {
    {"NBTSetting_PartyLeaderTarget", &Filters::_PartyLeaderTarget},
    {"NBTSetting_MonsterFilter", &Filters::_isMonsterFileter},
    {"NBTSetting_QuestMonsterFileter", &Filters::_isQuestMonsterFileter},
    {"NBTSetting_BossMonsterFileter", &Filters::_isBossMonsterFileter},
    {"NBTSetting_EliteMonsterFileter", &Filters::_isEliteMonsterFileter},
    {"NBTSetting_NormalMonsterFileter", &Filters::_isNormalMonsterFileter},
    {"NBTSetting_StructureFileter", &Filters::_isStructureFileter},
    {"NBTSetting_PlayerFilter", &Filters::_isPlayerFilter},
    {"NBTSetting_EnemyGuildFilter", &Filters::_isEnemyGuildFilter},
    {"NBTSetting_AllianceGuildFilter", &Filters::_isAllianceGuildFilter},
    {"NBTSetting_GuildMemberFilter", &Filters::_isGuildMemberFilter},
    {"NBTSetting_PartyPlayerFilter", &Filters::_isPartyPlayerFilter},
    {"NBTSetting_NormalPlayerFilter", &Filters::_isNormalPlayerFilter},
    {"NBTSetting_AttackerPlayerFilter", &Filters::_IsAttackerPlayerFilter},
};

}  // namespace

void NearByTargetSettingUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(Toggles_RefreshTime);
    VOSK_METHODS(OnClick_Close, OnClick_ApplyCustomSetting, OnToggleChange_RefreshTime, OnChange_TargetFromLeader);
}

void NearByTargetSettingUI::OnCreate() {
    SetActive(false);
    if (Settings::HasKey(kMarkerKey)) Load();
    _NowSelect_AutoSearchtime = _appliedInterval;
}

void NearByTargetSettingUI::Load() {
    _appliedInterval = -1;
    // Runs from the last entry to the first, so if several keys hold 1 the lowest index wins. If
    // none does, the index stays -1.
    for (int i = std::ssize(kIntervals); i-- > 0;) {
        if (Settings::GetInt(kIntervals[i].key) == 1) _appliedInterval = i;
    }
    for (const auto& [key, flag] : kFlags) _applied.*flag = Settings::GetInt(key) == 1;
    _applied._isFriendPlayerFilter = Settings::GetInt("NBTSetting_FriendPlayerFilter") == 1;
}

void NearByTargetSettingUI::Show() {
    // While the window is hidden its handlers know that a change is not the player's.
    if (!IsActive()) ShowApplied();
    // A call while the window is already open skips the copying above, so choices not yet applied
    // survive it.
    WindowUI::Show();
    BuffInfoUI::Instance->Hide();
    ChattingUI::Instance->HideWindow();
    ChattingUI::Instance->HideSettingEtc();
    CharacterInfoUI::Instance->Hide();
}

void NearByTargetSettingUI::Hide() {
    WindowUI::Hide();
    // Only the interval needs undoing here. The other controls may keep unapplied values, since
    // the next Show overwrites them before the window appears.
    _NowSelect_AutoSearchtime = _appliedInterval;
}

float NearByTargetSettingUI::AutoSearchSeconds() const {
    // Index -1 means that no toggle is chosen and must not reach the table. It gives 0, the same
    // as the OFF entry.
    return _NowSelect_AutoSearchtime < 0 ? 0 : kIntervals[_NowSelect_AutoSearchtime].seconds;
}

void NearByTargetSettingUI::ShowApplied() {
    Toggles_RefreshTime->Select(_appliedInterval);
    for (const auto& [key, flag] : kFlags) {
        // The result is used without a check, so every key in kFlags needs an object of that name
        // below this window.
        const SceneObject& control = *Object().Find(key);
        if (ToggleGroup* pair = control.Get<ToggleGroup>()) {
            // In a pair the first toggle means "on": a true flag selects 0, a false one 1.
            pair->Select(_applied.*flag ? 0 : 1);
        } else {
            control.Get<Toggle>()->SetValue(_applied.*flag);
        }
    }
}

void NearByTargetSettingUI::OnToggleChange_RefreshTime() {
    // The selection made by ShowApplied arrives while the window is hidden and is ignored.
    if (IsActive()) _NowSelect_AutoSearchtime = Toggles_RefreshTime->SelectedIndex();
}

void NearByTargetSettingUI::OnChange_TargetFromLeader() {
    NearByTargetList* list = NearByTargetList::Instance;
    if (!IsActive() || !list) return;
    // The list has no count to ask for here; the first row without a slot ends the loop. After the
    // rows, the target taken from the leader is cleared too. The flag itself waits for Apply.
    for (int row = 0; list->NearByTargetSlot(row); ++row) list->TurnOFF_TargetSlot_ByPartyLeaderTarget(row);
    WorldManager::Instance->SetTargetCharacterByPartyLeader(nullptr);
}

void NearByTargetSettingUI::OnClick_ApplyCustomSetting() {
    // Must precede Hide, which copies the applied index back over the chosen one and would
    // otherwise undo the choice.
    _appliedInterval = _NowSelect_AutoSearchtime;
    Settings::SetInt(kMarkerKey, 1);
    // Writes all the keys, so that an earlier choice does not remain set. Picking 15 seconds,
    // index 2, stores 0, 0, 1, 0.
    for (int i = 0; i < std::ssize(kIntervals); ++i) Settings::SetInt(kIntervals[i].key, i == _appliedInterval);
    for (const auto& [key, flag] : kFlags) {
        // Works for both kinds of control: a check box yields its own value, and a pair yields its
        // first toggle, which is on exactly when the flag is.
        _applied.*flag = Object().Find(key)->GetInChildren<Toggle>()->Value();
        Settings::SetInt(key, _applied.*flag);
    }
    Settings::Save();
    Toast("Setting_Scan_Complete");
    Hide();
}

}  // namespace vosk
