#pragma once

#include <deque>
#include <optional>

#include "engine/scene/Component.h"
#include "ui/hud/MenuRedDotType.h"
#include "wire/DungeonTimeInfo.h"

namespace vosk {

class Button;
class HudMenuButtonUI;
class Character;
class Label;
class Panel;
class ScrollView;
class Sprite;
class Toggle;
class Widget;
enum class ChattingTypeEnum : int32_t;

/// The HUD: the menus with their red dots, the right-hand panel, the buttons of timed content, and the steps that
/// follow entering and leaving the world. Each topic has a source of its own.
class MainUI : public Component {
    VOSK_COMPONENT(MainUI, Component)

public:
    /// `Toggle_partyOFF` is the party tab while the panel is open.
    enum RightMenuEnum { None = -1, Toggle_Quest, Toggle_NearByTarget, Toggle_Party, Toggle_partyOFF };

    static inline Ref<MainUI> Instance;

    void OnCreate() override;
    void OnStart() override;
    void OnFixedUpdate() override;

    void Show();
    void Hide() { SetActive(false); }

    // Entering and leaving the game.
    void StartCO_OnWorldLoaded();
    void EventInfoCheck();
    void PushMessageBoxExitGame();
    void ShowRestartMessageBoxOnlyOkButton();
    /// Logs out, and returns to server selection.
    void ShowCharacterSelect();
    /// Stores a system language value and quits.
    void LanguageSettingExitGame(int language);

    // Red dots.
    void ShowRedDot(MenuRedDotType type);
    void HideRedDot(MenuRedDotType type);
    void SetRedDot(MenuRedDotType type, bool shown) { shown ? ShowRedDot(type) : HideRedDot(type); }
    void AllHideRedDot();
    bool IsRedDotShown(MenuRedDotType type) const;
    /// Whether the button that carries this dot is enabled.
    bool ExtendBtnEnableCheck(MenuRedDotType type) const;

    // What other features keep current.
    void UpdateLabelInventory();
    void UpdateQuestQuickSlotLabel();
    void UpdateScenarioQuickSlotLabel();
    void CheckBtn_MagicDollChange();
    void CheckBtn_TransformChange();
    /// A line without an emoticon has an empty `sprName`.
    void AddChatting(ChattingTypeEnum type, std::string_view str, std::string_view sprName = {});
    void ShowInteractionBar(Character* target);
    void HideInteractionBar();
    void SetTownCam();
    void ResetTownCam();

    // Menus and panels.
    void CloseExtendMenu();
    void OnClick_QuestQuickSlot();
    void OnClick_ScenarioQuickSlot();
    /// Opens the quest tab and the minimap, so that a quest step can point at them.
    void OpenQuestProgressSetting();
    void SetMiniMapZoom(bool isOpen);
    void ChangeRightMenu(RightMenuEnum tab);
    RightMenuEnum RightTab() const { return RightTabType; }
    bool IsRightMenuOpen() const { return _RightMenuOpen; }
    /// Plays the menu table's sound for the first label on or below `button`.
    static void PlaySoundBtnLabelComponent(const SceneObject& button);
    static void PlaySoundBtnLabelComponent(const Label& label);

    // Timed content.
    void SiegeDayCoroutineGrp();
    /// Lowers the graphics settings for the world-boss raid, or gives the stored ones back.
    void WorldBossOptimization(bool isEnter);
    /// Asks to be taken into the world boss's hall, for its fee; the reply is the HUD's.
    static void Send_C2S_WorldBoss_Teleport();
    void ActiveGuildRaidNumber(bool isActive);
    void OnClickDungeonESC();

    /// The player is in the world and logged in.
    bool IsLogin = false;
    /// The world-boss raid's graphics reduction is in force.
    bool IsEnteredRaid = false;
    /// Seconds to the siege's start, or to its end; -1 when that does not apply.
    int64_t _siegeStartTime = -1, _siegeEndTime = -1;

    Ref<Toggle> Toggle_ExtendeMenu;
    /// Declared by the restore feature, which shows it; empty without that declaration.
    Ref<SceneObject> Btn_Restore;
    Ref<SceneObject> Obj_MainQuestSlot, Obj_ScenarioSlot;
    /// Holds name plates, chat bubbles, hit notes and drop labels.
    Ref<SceneObject> Obj_NicknameAttach;

private:
    // MainUI.cpp
    void OnNonUIPress();
    void OnNonUIRelease();
    void LoadCamera();
    void ApplyCamera();
    void OnClick_ChangeCam();
    void OnClick_HuntingArea() {}
    Routine HideSmallChat();

    // MainUISession.cpp
    Routine OnWorldLoaded();
    Routine FirstEntrySteps();
    Routine DelayLogin();
    Routine CorEventInfoCheck();
    void CheckSpecialAttendance();

    // MainUIMenus.cpp
    void FillCaptions();
    /// Makes the buttons that the features declare, in their places.
    void BuildMenus();
    SceneObject* MenuButton(std::string_view name) const;
    void OnChangeExtendMenuToggle();
    void PlayCaptionSound(Button& button);
    void OnClick_Btn_Restart(Button& button);
    void OnClick_BtnSpecialAttendance();

    // MainUIPanels.cpp
    void SetRightMenuPosition();
    void OnClick_Btn_RightMenuSwitch();
    void OnChange_RightTab();
    void OnClick_TabQuest() { OnClick_Tab(Toggle_Quest); }
    void OnClick_TabNearByTarget() { OnClick_Tab(Toggle_NearByTarget); }
    void OnClick_TabParty() { OnClick_Tab(Toggle_Party); }
    void OnClick_Tab(int tab);
    void UpdateArrowTabInOut(int tab, bool isOpen);
    /// The highest tab whose toggle is on, or `None`.
    int SelectedRightTab() const;
    bool IsTabMarked(int tab) const;
    void Check_IsForPartyState();

    // MainUINotices.cpp
    void RegisterHandlers();
    void Recv_S2C_GetMonsterGoldExp(int64_t getExp, int64_t getGold, int16_t level, int64_t exp, int64_t gold,
                                    int32_t lawful);
    void Recv_S2C_LevelExpInfo(int16_t level, int64_t exp, int32_t hp, int32_t maxHp, int32_t mp, int32_t maxMp,
                               int32_t bonusStat);
    void Recv_S2C_RedDot_DailyAttendance(bool isShow);
    void Recv_S2C_RedDot_GuildAttendance(bool isShow);
    void Recv_S2C_RedDot_MailBox(bool isShow);
    void Recv_S2C_HealthCheck();
    void ShowNotice(const Ref<SceneObject>& notice, std::string_view text, bool isVisible);
    void LvUPScenarioProgress();

    // MainUITimers.cpp
    void Recv_S2C_WorldBoss_StartTime(int32_t bossRaidTID, int64_t startSeconds);
    void Recv_S2C_WorldBoss_Teleport(uint8_t result);
    void Recv_S2C_Map_Close_Seconds(int64_t seconds);
    void Recv_S2C_GuildRaid_Step(int32_t currentStep, int32_t lastStep);
    void Recv_S2C_DungeonTimeInfoUpdate(DungeonTimeInfo dungeonTimeInfo);
    void Recv_S2C_DungeonTimeOut();
    void OnClick_Btn_WorldBoss();
    Routine WorldBossStartTimeUpdate();
    Routine RaidTimer(int64_t seconds);
    Routine UpdateDungeonTime();
    Routine SiegeDayCheck();
    void ShowSiegeCount(int64_t seconds, std::string_view captionKey);
    /// When a count has run out: asks the siege window again, or hides the button without one.
    void AskForSiegeAgain();

    /// Indexed by `MenuRedDotType`; the dots of the menus that the features declare, and the extended menu's own.
    std::vector<Ref<SceneObject>> MenuRedDots;
    Ref<SceneObject> Dot_ExtendMenu;
    Ref<SceneObject> Obj_MenuRow, Obj_ExtendMenu, Grid_ExtendMenu;
    /// The features' menu buttons, in their places' order.
    std::vector<Ref<HudMenuButtonUI>> _menuButtons;
    Ref<HudMenuButtonUI> Res_MenuButton;
    // Declared buttons that the HUD shows and hides itself; empty when no feature declares them.
    Ref<SceneObject> Obj_BtnSpecialAttendance, Btn_MagicDollChange, Btn_TransformChange;
    Ref<Label> Label_Inventory;
    int _prevWeightRate = 0;

    Ref<SceneObject> Obj_BtnCam;
    Ref<Label> Label_CamNumber;
    /// Counted from 1.
    int _camNumber = 1;

    // The left side follows the minimap's open state; its open and close button stays in sight.
    Ref<SceneObject> Obj_Minimap, Obj_Btn_MinimapZoom, Obj_LeftMenu;
    Vec3 kLeftMinimapPos_Open{0}, kLeftMinimapPos_Close{-2000, -2000, 0};
    Vec3 kLeftMinimapZoom_Open{147, -37, 0}, kLeftMinimapZoom_Close{-68, 107, 0};
    Vec3 kLeftMenu_Open{0}, kLeftMenu_Close{0};

    // The right panel: 0 quest, 1 nearby targets, 2 party; the fourth list entry is the party list.
    std::vector<Ref<Toggle>> Toggle_RightMenu;
    std::vector<Ref<SceneObject>> Obj_RightMenuList, Objs_Arrow_Tab_In, Objs_Arrow_Tab_Out;
    Ref<SceneObject> Obj_RightMenu, Obj_NearByTargetSlot, Sprite_RightMenuSwitch;
    Vec3 kRightMenuPos_Open{0}, kRightMenuPos_Close{1000, 0, 0};
    Vec3 kRightSwitchPos_Open{0}, kRightSwitchPos_Close{0};
    Vec3 kRightPosForpartyList_Reduce_ON{0}, kRightPosForpartyList_Reduce_OFF{0};
    bool _RightMenuOpen = true;
    RightMenuEnum RightTabType = None;

    Ref<Label> Label_QuestTitle, Label_QuestInfo, Label_QuestCount;
    Ref<Label> Label_ScenarioTitle, Label_ScenarioInfo, Label_ScenarioCount;

    Ref<Widget> Panel_SmallChat;
    Ref<ScrollView> ScrollView_SmallChat;
    Ref<SceneObject> Table_SmallChat, Res_SmallChatText, Res_SmallChatEmoticon;
    /// Oldest first.
    std::deque<Ref<SceneObject>> _ChatSlots;

    Ref<SceneObject> Obj_Notices, Res_GetGold, Res_GetExp, Res_LevelUp;

    Ref<SceneObject> Btn_WorldBoss;
    Ref<Label> Label_WorldBossStartTime;
    int32_t _bossRaidTID = 0;
    int64_t _worldBossStartTime = -1;

    Ref<SceneObject> Obj_RaidNumber;
    Ref<Sprite> Sprite_RaidNumber;
    Ref<Label> Label_Raid_Number, Label_Raid_Timer;
    Vec3 kRaidTimerPos_GuildRaid{-37, 0, 0}, kRaidTimerPos_GuildHouse{-12, 0, 0}, kRaidTimerPos_TimeDungeon{-12, 0, 0};
    std::optional<DungeonTimeInfo> _dungeonTimeInfo;

    Ref<SceneObject> Obj_SiegeBtn;
    Ref<Label> Label_SiegeTime, Label_SiegeState;

    RoutineHandle _smallChatFade, _eventCheck, _worldBossTimer, raidTimer, _dungeonTimer, _siegeCheck;
    /// The first-entry steps are under way; with `IsLogin` it tells the first world load after a login from the others.
    bool _isFirstEntryStarted = false;
};

}  // namespace vosk
