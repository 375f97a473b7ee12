/*
 * Shows what the character has gained during sleep while sound and rendering are reduced. Show
 * records gold, experience and level as the starting point, and OnUpdate displays the difference
 * from it every frame. Hide brings back the general sound setting, the quality, the frame rate and
 * the camera's mask, empties the pick-up list and restarts the idle count.
 */
#include "combat/sleep/SleepModeUI.h"

#include "combat/auto/AutoManager.h"
#include "combat/quickslots/QuickSlotUI.h"
#include "combat/sleep/SleepModeInventoryUI.h"
#include "combat/sleep/SleepTimer.h"
#include "combat/sleep/UnlockMode.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Layers.h"
#include "foundation/app/Main.h"
#include "foundation/sound/SoundManager.h"
#include "foundation/util/SystemUtil.h"
#include "ui/hud/MainUI.h"
#include "ui/settings/GameSettingUI.h"
#include "ui/settings/GameSoundNotiUI.h"
#include "ui/shared/Messages.h"
#include "upgrades/enchant/ItemEnchantUI.h"
#include "widgets/Label.h"
#include "world/player/LevelTable.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {
namespace {

constexpr int kPotionPanelWhileAsleep = 302;
constexpr int kSlowestFrameRateChoice = 0;
// Indexed by DateTime::DayOfWeek(), so the order must match its values.
constexpr const char* kWeekdays[] = {"SleepMode_Sun", "SleepMode_Mon", "SleepMode_Tue", "SleepMode_Wed",
                                     "SleepMode_Thu", "SleepMode_Fri", "SleepMode_Sat"};

}  // namespace

void SleepModeUI::Declare(ClassInfo& type) {
    VOSK_FIELDS(_unlockMode, Label_Info_Weight, Label_Info_Gold, Label_Info_Exp, Label_Timer, Label_Date,
                Label_CurrentTime, Label_Column, Label_AutoHunting);
    VOSK_METHODS(OnClick_Esc);
}

void SleepModeUI::Show() {
    // A second run while asleep would reset the starting figures and save the reduced culling mask
    // as the one to restore.
    if (IsActive()) return;
    GameSettingUI::Instance->isSleepModeStarted = true;
    WindowUI::Show();
    const UserCharacterInfo& character = MyCharacterInfo::Instance->_characterInfo;
    _startGold = character._gold;
    _startExp = character._chrExp;
    _startLevel = character._chrLevel;
    Mute();
    BeginFullScreen();
    QuickSlotUI::Instance->SetHpPotionPanelDepth(kPotionPanelWhileAsleep);
    if (ItemEnchantUI::Instance) ItemEnchantUI::Instance->SetParticleSystem(false);
    DimRendering();
    // Fills the labels at once, so the window does not open with figures from the last sleep.
    OnUpdate();
}

void SleepModeUI::Hide() {
    if (!IsActive()) return;
    WindowUI::Hide();
    GameSettingUI::Instance->isSleepModeStarted = false;
    // Waking counts as a touch, so the time spent asleep is not taken for idle time.
    SleepTimer::Instance->ChangeLastTouchedTime(Time::RealNow());
    RestoreRendering();
    SleepModeInventoryUI::Instance->ClearItemSlot();
    SoundManager::Instance->SetGeneralOnOff(GameSoundNotiUI::Instance->GetGeneralOn());
    EndFullScreen();
    if (ItemEnchantUI::Instance) ItemEnchantUI::Instance->SetParticleSystem(true);
}

// Choice 1 silences the general sound but turns notifications on, choice 2 only silences the
// general sound, and other choices change nothing.
void SleepModeUI::Mute() {
    const int choice = GameSettingUI::Instance->SleepModeSound();
    if (choice == 1 || choice == 2) SoundManager::Instance->SetGeneralOnOff(false);
    if (choice == 1) SoundManager::Instance->SetNotiOnOff(true);
}

void SleepModeUI::DimRendering() {
    if (Main::Instance) {
        Main::Instance->SetQualitySetting(Graphics::kSleepQuality, false);
        Main::Instance->SetFpsSetting(kSlowestFrameRateChoice, false);
    }
    // The camera is remembered along with its mask, so that RestoreRendering gives the mask back
    // to the same camera even if another has become the main one. Meanwhile only the character and
    // monster layers are drawn.
    _mainCam = Camera::Main();
    if (_mainCam)
        _cullingMaskBefore = std::exchange(_mainCam->cullingMask, 1u << kCharacterLayer | 1u << kMonsterLayer);
}

// The quality and frame rate to return to are read from Main, not saved here. This relies on the
// calls in DimRendering, which pass false, leaving those stored choices as they were.
void SleepModeUI::RestoreRendering() {
    if (Main::Instance) {
        Main::Instance->SetQualitySetting(Main::Instance->GetQualitySetting(), true);
        Main::Instance->SetFpsSetting(Main::Instance->GetFpsSetting(), true);
    }
    if (_mainCam) _mainCam->cullingMask = _cullingMaskBefore;
}

void SleepModeUI::OnUpdate() {
    const MyCharacterInfo& player = *MyCharacterInfo::Instance;
    const int64_t gainedExp = CalculateAttainedExpAfterSleepMode();
    Label_Info_Weight->SetText(Format("{0}%", player.GetTotalWeightRate()));
    // Subtracting as doubles avoids integer wrap-around; the figure is negative when more gold was
    // spent than earned.
    Label_Info_Gold->SetText(
        FormatAmount(static_cast<double>(player.GetGoldCount()) - static_cast<double>(_startGold)));
    Label_Info_Exp->SetText(GetText("SleepMode_Exp", FormatAmount(gainedExp),
                                    FormatNumber(player.ExpRateFromCurrentLevel(gainedExp), "F2")));
    Label_AutoHunting->SetActive(AutoManager::Instance->IsAuto());
    ShowTime();
}

// Experience counts from the start of each level, so the levels crossed have to be added in.
// Starting at level 10 with 900 and reaching level 12 with 50, where levels 10 and 11 take 1000
// and 1200, gives 2200 + 50 - 900 = 1350. The way back down gives -2200 + 900 - 50 = -1350. On an
// unchanged level no row matches and the plain difference remains.
int64_t SleepModeUI::CalculateAttainedExpAfterSleepMode() const {
    const UserCharacterInfo& character = MyCharacterInfo::Instance->_characterInfo;
    const auto [low, high] = std::minmax<int>({_startLevel, character._chrLevel});
    double crossed = 0;
    for (const LevelTableData& level : LevelTable::TableList()) {
        if (level.ID >= low && level.ID < high) crossed += static_cast<double>(level.LevelUpExp);
    }
    if (character._chrLevel < _startLevel) crossed = -crossed;
    // The sum is made in double and clamped to the range of int64_t instead of overflowing.
    return SaturatingCast<int64_t>(crossed + static_cast<double>(character._chrExp) - static_cast<double>(_startExp));
}

void SleepModeUI::ShowTime() {
    const DateTime now = DateTime::Now();
    const double asleep = SleepTimer::Instance->SleepModeTime;
    Label_Date->SetText(Format("{0}{1} {2}{3} {4}", now.month, GetText("SleepMode_Month"), now.day,
                               GetText("SleepMode_Date"), GetText(kWeekdays[now.DayOfWeek()])));
    Label_CurrentTime->SetText(now.ToString("HH  mm"));
    // The colon blinks in a label of its own, over the gap left between hours and minutes: at 12.3
    // seconds asleep it is blank, at 12.7 it shows.
    Label_Column->SetText(std::fmod(asleep, 1) < 0.5 ? "" : ":");
    Label_Timer->SetText(Format("{0}   {1}", GetText("SleepMode_OverTime"), SystemUtil::TimeString(asleep)));
}

void SleepModeUI::OnClick_Esc() { MainUI::Instance->OnClickDungeonESC(); }

}  // namespace vosk
