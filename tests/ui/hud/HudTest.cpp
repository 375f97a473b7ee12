/*
 * Drives the HUD through simulated taps, touches and scripted server messages, and checks the
 * windows, labels, red dots, toasts and requests that result. A pushed message shows its effect
 * after the game has run some frames, so the tests push, run frames or seconds, and then read the
 * screen or the singletons. Requests from the client are read back from `served` or from the
 * server's pending list, which a test clears first when it counts new ones. HudTest starts after
 * the login; tests built directly on ScriptedGameTest enter the world themselves, to act before
 * the login completes or to register extra menus. HudStoredTest adds stored settings before the
 * scene exists.
 */
#include <set>

#include "combat/auto/AutoManager.h"
#include "foundation/sound/SoundManager.h"
#include "guild/core/GuildUI.h"
#include "items/inventory/InventoryUI.h"
#include "maps/worldmap/WorldMapTable.h"
#include "platform/Input.h"
#include "platform/Settings.h"
#include "quests/quest/QuestEnums.h"
#include "social/chat/ChatSlotUI.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/game/GameTest.h"
#include "ui/frontend/CharacterSelectUI.h"
#include "ui/hud/HudMenus.h"
#include "ui/hud/MainUI.h"
#include "ui/pad/VirtualPadUI.h"
#include "ui/settings/GameSettingUI.h"
#include "ui/settings/SettingUI.h"
#include "widgets/Canvas.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"
#include "wire/ConnectionMessages.h"
#include "wire/GuildContentMessages.h"
#include "wire/GuildMessages.h"
#include "wire/ItemMessages.h"
#include "wire/QuestMessages.h"
#include "wire/SocialMessages.h"
#include "wire/WorldMessages.h"
#include "world/actor/Character.h"
#include "world/grid/Cell.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;
using Dot = MenuRedDotType;

/// Sends a bag of nothing but crystals, 5 of weight each, that fills `percent` of `capacity`, and runs two frames.
void CarryCrystals(ScriptedServer& server, GameHarness& game, int capacity, int percent) {
    // A percentage of the capacity divided by 5 per crystal is capacity * percent / 500, and
    // adding 499 rounds it up, so the bag never falls short of the asked rate. With a capacity of
    // 1003 and 50 percent, 50150 + 499 = 50649 gives 101 crystals, a weight of 505 where exactly
    // half is 501.5. The cast comes before the multiplication so that the product is computed in
    // 64 bits.
    const int64_t count = (static_cast<int64_t>(capacity) * percent + 499) / 500;
    server.Push(S2C_ItemInven_Send, {ItemInfo{._uid = 900, ._tableID = 7002, ._itemCount = count, ._equipSlot = -1}});
    game.RunFrames(2);
}

/// In the world through taps, facing a game server that the test plays, with the dialogue of the first quest closed.
class HudTest : public ScriptedGameTest {
protected:
    // Also called from a test body, after logging out, to enter the world a second time. It must
    // therefore work from the server selection screen as well as from a fresh start.
    void SetUp() override {
        // The login completes a few seconds after the first world load.
        EnterUntilLoggedIn();
        game.RunFrames();
    }

    // Reads the singleton at each call instead of keeping a reference. It needs the HUD object to
    // exist, which the fixture's entry into the world provides; after a log-out the object is
    // still read although its window is hidden.
    static MainUI& Hud() { return *MainUI::Instance; }

    /// Each dot's index when it is shown.
    static std::string ShownDots() {
        // Gives the indices in ascending order, each followed by a space, so dots 5 and 6 read "5
        // 6 " and no dot gives an empty string. Expected strings need that trailing space. The
        // loop ends at kRestore, index 16, so a dot with a higher value would not appear here.
        std::string shown;
        for (int dot = 0; dot <= static_cast<int>(Dot::kRestore); ++dot) {
            if (Hud().IsRedDotShown(static_cast<Dot>(dot))) shown += std::to_string(dot) + " ";
        }
        return shown;
    }

    /// In pixels.
    static Vec2 PadCentre() {
        // Touches are pushed in screen pixels while widgets are laid out in canvas units, hence
        // the conversion.
        return Canvas::ToScreen(Widget::Of(*Ui::Find("_padCenterSprite"))->CanvasBox().Center());
    }
};

TEST_F(HudTest, TheFirstWorldLoadAsksForEverythingOnceAndALaterOneOnlyForTheWorldBoss) {
    EXPECT_TRUE(Ui::IsShown("MainUI"));
    EXPECT_TRUE(Ui::IsShown("VirtualPadUI"));
    EXPECT_FALSE(Ui::IsShown("CharacterSelectUI"));
    EXPECT_TRUE(Hud().IsLogin);

    // A character without a guild asks for no guild check-in dot.
    const std::vector<std::string> expected = {"C2S_RedDot_MailBox",      "C2S_RedDot_DailyAttendance",
                                               "C2S_Character_GuildInfo", "C2S_BuffList",
                                               "C2S_Character_Setting",   "C2S_WorldBoss_StartTime"};
    std::vector<std::string> asked;
    // Walking `served` in its own order keeps the order of arrival and any repeats. The comparison
    // below therefore fails on a missing request, a wrong order or a request sent twice, while
    // unrelated traffic is passed over.
    for (const std::string& name : served) {
        if (std::ranges::count(expected, name)) asked.push_back(name);
    }
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(std::ranges::count(served, "C2S_RedDot_GuildAttendance"), 0);

    served.clear();
    // IsLogin is already true here, so this load counts as a later one. Pings are removed from the
    // list before the comparison because they are no part of what a load asks for.
    Hud().StartCO_OnWorldLoaded();
    Settle();
    std::erase(served, "C2S_Ping");
    EXPECT_EQ(served, std::vector<std::string>{"C2S_WorldBoss_StartTime"});
}

// Built on the plain fixture because HudTest's SetUp would already have completed the login, and
// the case needs a second load while IsLogin is still false.
TEST_F(ScriptedGameTest, ALoadBeforeTheLoginCompletesIsALaterLoad) {
    EnterWorld();
    ASSERT_FALSE(MainUI::Instance->IsLogin);
    // A teleport in the seconds before the login completes loads the world again.
    MainUI::Instance->StartCO_OnWorldLoaded();
    ServeUntilLoggedIn();
    Settle();
    EXPECT_TRUE(MainUI::Instance->IsLogin);
    // Two loads have started by now, yet the requests of the first login must have gone out once.
    // A count of 2 would mean that the early second load was taken for another first load.
    EXPECT_EQ(std::ranges::count(served, "C2S_BuffList"), 1);
    EXPECT_EQ(std::ranges::count(served, "C2S_RedDot_MailBox"), 1);
}

// Switches on the optional parts of the HUD together, since parts that fit alone may still collide
// when all are visible. LayoutFaults returns an empty string when it finds nothing.
TEST_F(HudTest, TheHudFitsEveryScreenShape) {
    // Out of town, with a world boss announced, a siege running and something to restore.
    VirtualPadUI::Instance->UpdateVirtualPadButtons(false);
    Hud().ResetTownCam();
    server.Push(S2C_WorldBoss_StartTime_Send, 1, 3'599);
    // The end time is set directly on the HUD, and SiegeDayCoroutineGrp then starts the display
    // from the stored times. The fields must be set before that call.
    Hud()._siegeEndTime = 7'000;
    Hud().SiegeDayCoroutineGrp();
    Hud().Btn_Restore->SetActive(true);
    Hud().ActiveGuildRaidNumber(true);
    server.Push(S2C_Map_Close_Seconds_Send, 1'800);
    game.RunFrames(2);
    EXPECT_EQ(ui.LayoutFaults("MainUI"), "");
    EXPECT_EQ(ui.LayoutFaults("VirtualPadUI"), "");
    SavePicture("hud");

    ui.Tap("Btn_ExtendMenu");
    EXPECT_EQ(ui.LayoutFaults("Obj_ExtendMenu"), "");
    SavePicture("hud-menu");
    // The second tap closes the extended menu again, so that the nearby-target tab is tapped and
    // pictured without the menu over it.
    ui.Tap("Btn_ExtendMenu");
    ui.Tap("Toggle_RightMenu[1]");
    EXPECT_EQ(ui.LayoutFaults("MainUI"), "");
    SavePicture("hud-nearby");
}

TEST_F(HudTest, TheAccountPageFitsEveryShapeAndEndsAbovePotionSlot) {
    ui.Tap("Btn_ExtendMenu");
    ui.Tap("Obj_ExtendMenu/Btn_Setting");
    ui.Tap("SettingUI/Tab[3]");
    game.RunFrames();
    EXPECT_EQ(ui.LayoutFaults("SettingUI"), "");
    // The potion slot stays above full-screen windows.
    ASSERT_TRUE(Ui::IsShown("ItemSlot_HpPotion"));
    // Each part is checked separately, and its name is added to the failure, so a result tells
    // which of the three runs under the potion slot.
    for (const char* part : {"Btn_Logout", "Btn_Leave", "Table_AccountLink"})
        EXPECT_FALSE(ui.Overlap(std::string("_gameInfoUI/") + part, "ItemSlot_HpPotion")) << part;
    SavePicture("settings-account");
}

TEST_F(HudTest, RedDotsLightTheExtendedMenuOnlyForItsOwnButtons) {
    server.Push(S2C_RedDot_MailBox_Send, true);
    server.Push(S2C_RedDot_DailyAttendance_Send, true);
    game.RunFrames();
    // One check-in message lights two dots, 3 and 7: the button outside the extended menu and the
    // one inside it. The mailbox is 8, and 5 is the extended menu's own dot, lit because dots
    // inside the menu are.
    EXPECT_EQ(ShownDots(), "3 5 7 8 ");

    Hud().ShowRedDot(Dot::kRestore);
    // 17 is one past kRestore, the last dot that ShownDots looks at. Showing it must neither fail
    // nor change the dots in range, which is why the next expectation lists 16 but gains nothing
    // else.
    Hud().ShowRedDot(static_cast<Dot>(17));
    server.Push(S2C_RedDot_DailyAttendance_Send, false);
    game.RunFrames();
    // Dots 3 and 7 go out together with the single false answer. Dot 5 stays because the mailbox
    // still needs it.
    EXPECT_EQ(ShownDots(), "5 8 16 ");
    Hud().HideRedDot(Dot::kMailBox);
    // The restore dot is outside the extended menu, yet it keeps the menu's dot lit.
    EXPECT_EQ(ShownDots(), "5 16 ");
    Hud().HideRedDot(Dot::kRestore);
    EXPECT_EQ(ShownDots(), "");

    // No dot is lit at this point, so the true answer does not depend on the guild's dot being
    // shown.
    EXPECT_TRUE(Hud().ExtendBtnEnableCheck(Dot::kGuild));
    Hud().AllHideRedDot();
    EXPECT_EQ(ShownDots(), "");
}

TEST_F(HudTest, MenusOpenTheirWindowsAndLevelGatesKeepTheMenuOpen) {
    ui.Tap("Btn_Inventory");
    EXPECT_TRUE(InventoryUI::Instance->IsActive());
    ui.Tap("Btn_ExtendMenu");
    EXPECT_TRUE(Ui::IsShown("Obj_ExtendMenu"));
    // Opening the extended menu closes the bag.
    EXPECT_FALSE(InventoryUI::Instance->IsActive());

    // The level is written straight into the client's character data, so the guild button's gate
    // is met without any message from the server.
    MyCharacterInfo::Instance->_characterInfo._chrLevel = 1;
    ui.Tap("Obj_ExtendMenu/Btn_Guild");
    EXPECT_EQ(TakeToasts(), "Your level is too low to join a guild.");
    EXPECT_TRUE(Ui::IsShown("Obj_ExtendMenu"));

    // The refused guild tap left the menu open, so this button can be tapped without opening the
    // menu again. A menu that does open its window closes the extended menu.
    ui.Tap("Obj_ExtendMenu/Btn_Setting");
    EXPECT_FALSE(Ui::IsShown("Obj_ExtendMenu"));
    EXPECT_TRUE(Ui::IsShown("SettingUI"));
}

TEST_F(HudTest, EachMenuPlaysItsCaptionsSoundItsRowsOrNoneAndTheLogOutOnlyWhenAllowed) {
    // The sounds that a tap starts, by name.
    const auto heard = [&](const std::string& button) {
        // Remembers the sound objects that exist before the tap, by address. Those found
        // afterwards that are not in the set were started by the tap, so sounds still playing from
        // earlier taps are not counted. The names come back each followed by a space.
        std::set<const SceneObject*> before;
        for (const SceneObject* sound : SoundManager::Instance->Object().Children()) before.insert(sound);
        ui.Tap(button);
        std::string started;
        for (const SceneObject* sound : SoundManager::Instance->Object().Children()) {
            if (!before.contains(sound)) started += sound->Name() + " ";
        }
        return started;
    };
    MyCharacterInfo::Instance->_characterInfo._chrLevel = 1;
    Character& own = *WorldManager::Instance->_playerCharacter;
    // The move record is optional and gets overwritten for the cases, so the original, possibly
    // empty, is copied here and put back at the end.
    const std::optional<CharacterMoveInfo> record = own._characterMoveInfo;
    // Gives the optional a value before the loop, which writes through it with `->` and so needs
    // it to hold one.
    own._characterMoveInfo = CharacterMoveInfo{._isBattleState = true};
    ui.Tap("Btn_ExtendMenu");
    // The order of the rows matters. The menu is opened once above, the first two rows leave it
    // open for the next tap, and the third closes it; the last two buttons lie outside it.
    const struct {
        const char* button;
        bool mayLeave;
        const char* sounds;
        bool menuStaysOpen;
    } cases[] = {
        {"Obj_ExtendMenu/Btn_ItemExchange", false, "sfx_ui_coins ", true},  // the caption's, also when the level is low
        {"Obj_ExtendMenu/Btn_Restart", false, "", true},                    // fighting: nothing plays
        {"Obj_ExtendMenu/Btn_Restart", true, "sfx_ui_close ", false},
        {"Btn_Inventory", true, "sfx_ui_open ", false},  // the bag's own row, whatever its caption reads
        {"Btn_Shop", true, "sfx_ui_coins ", false},
    };
    for (const auto& [button, mayLeave, sounds, menuStaysOpen] : cases) {
        // The log-out is refused while the character is in battle, so mayLeave is stored inverted.
        own._characterMoveInfo->_isBattleState = !mayLeave;
        EXPECT_EQ(heard(button), sounds) << button;
        EXPECT_EQ(Ui::IsShown("Obj_ExtendMenu"), menuStaysOpen) << button;
        // Drops the toasts of this row, such as the refusal for the low level, so that they do not
        // carry over into a later row.
        TakeToasts();
        // An allowed Btn_Restart asks for confirmation. Cancelling keeps the session alive and
        // takes the popup away before the next button is tapped.
        if (Ui::IsShown("PopupMessageNormal")) ui.Tap("PopupMessageNormal/Btn_TypeB_Cancel");
    }
    own._characterMoveInfo = record;
}

TEST_F(HudTest, DeclaredMenusTakeTheirPlacesInOrderAndLightTheirOwnDots) {
    // Lists the direct children in their order under the holder, so the comparisons check both
    // which buttons exist and their places, and an extra or missing button fails too.
    const auto names = [](std::string_view holder) {
        std::string list;
        for (const SceneObject* child : Hud().Object().Find(holder)->Children()) list += child->Name() + " ";
        return list;
    };
    EXPECT_EQ(names("Obj_MenuRow"), "Btn_Shop Btn_Quest Btn_Skill Btn_Inventory Btn_ExtendMenu ");
    EXPECT_EQ(names("Grid_ExtendMenu"),
              "Btn_MagicDoll Btn_Transform Btn_ItemCreate Btn_ItemCollection Btn_GemStone Btn_Grace Btn_Dissolution "
              "Btn_Scenario Btn_Dungeon Btn_Raid Btn_Siege Btn_Ranking Btn_Guild Btn_ItemExchange Btn_MailBox "
              "Btn_Attendance Btn_Event Btn_PVP Btn_Teleport Btn_Token Btn_Sleep Btn_Community Btn_Setting "
              "Btn_Restart ");
    EXPECT_EQ(names("Obj_LeftMenu"),
              "Obj_BtnCam Btn_OutsideAttendance Btn_OutsideEvent Btn_Restore Obj_BtnSpecialAttendance "
              "Btn_MagicDollChange Btn_TransformChange ");

    constexpr std::pair<Dot, const char*> kButtons[] = {
        {Dot::kInventory, "Btn_Inventory"},
        {Dot::kSkill, "Btn_Skill"},
        {Dot::kQuest, "Btn_Quest"},
        {Dot::kOutSideDailyAttendance, "Btn_OutsideAttendance"},
        {Dot::kOutsideEvent, "Btn_OutsideEvent"},
        {Dot::kGuild, "Btn_Guild"},
        {Dot::kDailyAttendance, "Btn_Attendance"},
        {Dot::kMailBox, "Btn_MailBox"},
        {Dot::kItemExchange, "Btn_ItemExchange"},
        {Dot::kMagicDoll, "Btn_MagicDoll"},
        {Dot::kCharacterTransform, "Btn_Transform"},
        {Dot::kScenario, "Btn_Scenario"},
        {Dot::kPVP, "Btn_PVP"},
        {Dot::kItemCollection, "Btn_ItemCollection"},
        {Dot::kEvent, "Btn_Event"},
        {Dot::kRestore, "Btn_Restore"},
    };
    for (const auto& [dot, button] : kButtons) {
        Hud().ShowRedDot(dot);
        const std::string name(button);
        // The dot is named after its button: in "Btn_Inventory" the underscore is at index 3, so
        // the part from index 4 gives "Btn_Inventory/Dot_Inventory". A missing object yields null,
        // which the expectation tests before asking whether it is active.
        const SceneObject* shown = Hud().Object().Find(name + "/Dot_" + name.substr(name.find('_') + 1));
        EXPECT_TRUE(shown && shown->IsActive()) << button;
        // Clearing after each button makes the next one prove its own dot, not one left from an
        // earlier round.
        Hud().AllHideRedDot();
    }
}

TEST_F(HudTest, TheGuildsTabDotsLightItsMenuDotWhileATabThatThePlayerSeesHasOne) {
    GuildUI& guild = *GuildUI::Instance;
    // A guild UID of -1 stands for a character without a guild. The first half of the test depends
    // on it, because which tab dots count differs between members and others.
    ASSERT_EQ(MyCharacterInfo::Instance->_characterInfo._guildUID, -1);
    server.Push(S2C_RedDot_GuildAttendance_Send, true);
    game.RunFrames();
    // Dot 6 is the guild button's, and 5 is the extended menu's, which follows it.
    EXPECT_EQ(ShownDots(), "5 6 ");
    server.Push(S2C_RedDot_GuildAttendance_Send, false);
    game.RunFrames();
    EXPECT_EQ(ShownDots(), "");

    // The quest tab is not visible to a character without a guild, so its dot lights nothing yet.
    // It is remembered all the same: once the UID changes to 7 below, the check finds it and
    // lights 5 and 6.
    guild.ShowRedDot(GuildUI::kGuildQuest);
    EXPECT_EQ(ShownDots(), "") << "a member's tab";
    guild.ShowRedDot(GuildUI::kGuildRanking);
    EXPECT_EQ(ShownDots(), "5 6 ");
    // The check-in message clears only what the guild's own tabs do not still hold.
    server.Push(S2C_RedDot_GuildAttendance_Send, false);
    game.RunFrames();
    EXPECT_EQ(ShownDots(), "5 6 ");
    guild.HideRedDot(GuildUI::kGuildRanking);
    EXPECT_EQ(ShownDots(), "");

    MyCharacterInfo::Instance->_characterInfo._guildUID = 7;
    // Changing the UID directly updates no dots, so the tabs have to be checked again by hand.
    guild.CheckRedDotbySideTab();
    EXPECT_EQ(ShownDots(), "5 6 ");
    server.Push(S2C_RedDot_GuildAttendance_Send, true);
    game.RunFrames();
    guild.HideRedDot(GuildUI::kGuildQuest);
    // The last check-in message said true, yet hiding the member's last tab dot is expected to
    // turn the menu dot off: for a member the tabs decide.
    EXPECT_EQ(ShownDots(), "");
    // Puts back the state without a guild that the test started from.
    MyCharacterInfo::Instance->_characterInfo._guildUID = -1;
}

TEST_F(HudTest, TheCheckInButtonsAskForTheCheckInState) {
    served.clear();
    ui.Tap("Btn_OutsideAttendance");
    Settle();
    // Each opens the calendar, which the answer fills.
    ASSERT_TRUE(Ui::IsShown("DailyAttendanceUI"));
    // The calendar has to be closed before the second path, through the extended menu, is tried.
    // Both paths must send the request, hence the count of 2 below.
    ui.Tap("DailyAttendanceUI/Btn_Close");
    ui.Tap("Btn_ExtendMenu");
    ui.Tap("Obj_ExtendMenu/Btn_Attendance");
    Settle();
    EXPECT_EQ(std::ranges::count(served, "C2S_DailyAttendance"), 2);
    EXPECT_FALSE(Ui::IsShown("Obj_ExtendMenu"));
}

TEST_F(ScriptedGameTest, AMenuThatCallsAMethodItsWindowLacksIsAnErrorAndIsLeftOut) {
    // The extra menus have to be registered before EnterWorld builds the HUD. The table is static
    // so that it outlives the lambda that hands it over.
    game.registry.AddSetUp([] {
        static constexpr HudMenuButton kMenus[] = {
            {.name = "Btn_Misspelt", .caption = "Btn_Main_Setting", .window = &SettingUI::Instance, .open = "Shwo"}};
        AddHudMenus(kMenus);
    });
    EnterWorld();
    // The method is looked up by its name as text, so the wrong spelling shows up while the game
    // runs. It is expected to be logged once, and the null and non-null checks below show that the
    // one faulty button is skipped while the declared ones are still built.
    EXPECT_EQ(TakeErrors("The menu Btn_Misspelt calls Shwo, which SettingUI lacks"), 1);
    EXPECT_EQ(MainUI::Instance->Object().Find("Btn_Misspelt"), nullptr);
    EXPECT_NE(MainUI::Instance->Object().Find("Btn_Setting"), nullptr);
}

TEST_F(ScriptedGameTest, AMenuWhoseCaptionHasNoMenuRowStillOpensItsWindowAndLogsTheCaption) {
    game.registry.AddSetUp([] {
        // No `open` is given, so the menu falls back on its default way of opening the window. The
        // caption is the part under test: its missing menu row may cost a logged error but not the
        // window.
        static constexpr HudMenuButton kMenus[] = {
            {.name = "Btn_Unlisted", .caption = "SL_Camera", .window = &SettingUI::Instance}};
        AddHudMenus(kMenus);
    });
    EnterWorld();
    ui.Tap("Btn_ExtendMenu");
    ui.Tap("Obj_ExtendMenu/Btn_Unlisted");
    EXPECT_EQ(TakeErrors("GameMessageError : Camera"), 1);
    EXPECT_TRUE(Ui::IsShown("SettingUI"));
    EXPECT_FALSE(Ui::IsShown("Obj_ExtendMenu"));
}

TEST_F(HudTest, TheSelectedTabFoldsThePanelAndAnotherTabOpensIt) {
    const auto isOpen = [] { return Hud().IsRightMenuOpen(); };
    ASSERT_EQ(Hud().RightTab(), MainUI::Toggle_Quest);
    // Index 0 is the quest tab, which is already selected, so this tap folds the panel instead of
    // changing tabs.
    ui.Tap("Toggle_RightMenu[0]");
    EXPECT_FALSE(isOpen());
    // The fallback of 1 differs from the expected 0, so the check passes only if the folded state
    // was really stored.
    EXPECT_EQ(Settings::GetInt("MainUI_RightMenu_Open", 1), 0);
    ui.Tap("Sprite_RightMenuSwitch");
    EXPECT_TRUE(isOpen());

    // Folds the panel again first, so that the change of tab has a closed panel to open.
    ui.Tap("Sprite_RightMenuSwitch");
    Hud().ChangeRightMenu(MainUI::Toggle_NearByTarget);
    game.RunFrames();
    EXPECT_TRUE(isOpen());
    EXPECT_TRUE(Ui::IsShown("Tab_NearByTarget"));
    EXPECT_FALSE(Ui::IsShown("Tab_Quest"));
    EXPECT_TRUE(Ui::IsShown("Objs_Arrow_Tab_Out[1]"));
}

TEST_F(HudTest, GainsAndLevelUpsShowTheirNoticesUnlessTheSettingsHideThem) {
    // The first two values are the gains, 50 experience and 7 gold, and 10'007 is the new total of
    // gold. The notices show the gains, while the gold label shows the total.
    server.Push(S2C_GetMonsterGoldExp_Send, 50, 7, 10, 1234, 10'007, 3);
    game.RunFrames(2);
    EXPECT_EQ(MyCharacterInfo::Instance->_characterInfo._gold, 10'007);
    EXPECT_EQ(Ui::Text("TopInfoUI/Label_Gold"), "10,007");
    EXPECT_TRUE(Ui::IsShown("Obj_Notices/Res_GetExp"));
    EXPECT_EQ(Ui::Text("Obj_Notices/Res_GetExp"), "Exp 50");
    EXPECT_EQ(Ui::Text("Obj_Notices/Res_GetGold"), "7");
    // Lets the first notices run out. Otherwise the experience notice could still be up when the
    // next part expects it to be hidden by the setting.
    game.RunSeconds(2);
    EXPECT_FALSE(Ui::IsShown("Obj_Notices/Res_GetExp"));

    // For this setting 1 means hidden. It covers the experience notice alone, so the gold notice
    // must still appear.
    GameSettingUI::Instance->_effect_EXP = 1;
    server.Push(S2C_GetMonsterGoldExp_Send, 50, 7, 10, 1234, 10'014, 3);
    game.RunFrames(2);
    EXPECT_FALSE(Ui::IsShown("Obj_Notices/Res_GetExp"));
    EXPECT_TRUE(Ui::IsShown("Obj_Notices/Res_GetGold"));

    // The last value is the number of points to spend. With 0 the level-up shows its notice and
    // opens no window; the second message, with 2, opens the stat page.
    server.Push(S2C_LevelExpInfo_Send, 11, 0, 210, 210, 55, 55, 0);
    game.RunFrames(2);
    EXPECT_EQ(MyCharacterInfo::Instance->_characterInfo._chrLevel, 11);
    EXPECT_EQ(Ui::Text("Obj_Notices/Res_LevelUp"), "Level 11!");
    EXPECT_FALSE(Ui::IsShown("CharacterInfoUI")) << "no points to spend";

    // A level-up that brings points to spend opens the character window on its stat page.
    server.Push(S2C_LevelExpInfo_Send, 12, 0, 220, 220, 58, 58, 2);
    game.RunFrames(2);
    EXPECT_TRUE(Ui::IsShown("CharacterInfoUI/_statInfoUI"));
    EXPECT_EQ(Ui::Text("_statInfoUI/Label_BonusStat"), "2");
}

TEST_F(HudTest, TheWorldBossButtonCountsDownAndGoesOneSecondAfterNought) {
    server.Push(S2C_WorldBoss_StartTime_Send, 1, 3);
    game.RunFrames(2);
    EXPECT_EQ(Ui::Text("Label_WorldBossStartTime"), "Starts in 3s");
    // The countdown shows 0s for a full second before the button goes: 3 seconds bring it to "0s",
    // and one more hides it.
    game.RunSeconds(3);
    EXPECT_EQ(Ui::Text("Label_WorldBossStartTime"), "Starts in 0s");
    game.RunSeconds(1);
    EXPECT_FALSE(Ui::IsShown("Btn_WorldBoss"));

    server.Push(S2C_WorldBoss_StartTime_Send, 1, 30);
    game.RunFrames(2);
    EXPECT_TRUE(Ui::IsShown("Btn_WorldBoss"));
    // A negative time means that no start is coming, and it hides the button at once although the
    // count from 30 was still running.
    server.Push(S2C_WorldBoss_StartTime_Send, 1, -1);
    game.RunFrames(2);
    EXPECT_FALSE(Ui::IsShown("Btn_WorldBoss"));
}

TEST_F(HudTest, RaidTimersReadAsClocksAndDaysAndADungeonCountsItsLastRecord) {
    Hud().ActiveGuildRaidNumber(true);
    // From an hour up the clock gains hours and from a day up it turns to days: 3'700 is 3600 + 60
    // + 40, so "1:01:40", and 90'000 is 86400 + 3600, so "1d 1h 0m". Below an hour the minutes
    // keep two digits, as in "05:09" for 309.
    for (const auto& [seconds, text] : std::vector<std::pair<int64_t, std::string>>{
             {3'700, "1:01:40"}, {309, "05:09"}, {59, "00:59"}, {90'000, "1d 1h 0m"}, {0, "00:00"}}) {
        server.Push(S2C_Map_Close_Seconds_Send, seconds);
        game.RunFrames(2);
        EXPECT_EQ(Ui::Text("Label_Raid_Timer"), text) << seconds;
    }

    // Both records arrive before a frame is run. If the first countdown went on beside the second,
    // the label could show about 98 seconds left or fall too fast, instead of 5 - 2 = 3.
    server.Push(S2C_DungeonTimeInfoUpdate_Send, DungeonTimeInfo{._tid = 1, ._endTimeSeconds = 100});
    server.Push(S2C_DungeonTimeInfoUpdate_Send, DungeonTimeInfo{._tid = 1, ._endTimeSeconds = 5});
    game.RunFrames(2);
    game.RunSeconds(2);
    // One countdown, from the second record.
    EXPECT_EQ(Ui::Text("Label_Raid_Timer"), "00:03");
    // Six seconds have now passed of a count of five, so the clock must stop at zero and not go
    // negative.
    game.RunSeconds(4);
    EXPECT_EQ(Ui::Text("Label_Raid_Timer"), "00:00");

    server.Push(S2C_GuildRaid_Step_Send, 2, 5);
    game.RunFrames(2);
    EXPECT_EQ(Hud().Object().Find("Label_Raid_Number")->Get<Label>()->Text(), "2/5");
}

TEST_F(HudTest, TheSiegeButtonShowsWithinADayAndHidesWhenNoSiegeIsScheduled) {
    // One second less than a day, the largest value at which the button shows. Exactly 86'400
    // below already hides it.
    Hud()._siegeStartTime = 86'399;
    Hud().SiegeDayCoroutineGrp();
    game.RunFrames();
    EXPECT_TRUE(Ui::IsShown("Obj_SiegeBtn"));
    EXPECT_EQ(Ui::Text("Label_SiegeState"), "until the siege");

    Hud()._siegeStartTime = 86'400;
    Hud().SiegeDayCoroutineGrp();
    game.RunFrames();
    EXPECT_FALSE(Ui::IsShown("Obj_SiegeBtn"));

    // A start of -1 with an end still ahead describes a siege in progress, so the label switches
    // from the time until the siege to the time left.
    Hud()._siegeStartTime = -1;
    Hud()._siegeEndTime = 2;
    Hud().SiegeDayCoroutineGrp();
    game.RunFrames();
    EXPECT_EQ(Ui::Text("Label_SiegeState"), "of siege left");

    // A count that runs out asks the siege window again; a reply of "none scheduled" asks nothing more.
    Settle();
    game.RunSeconds(3);
    EXPECT_EQ(std::ranges::count(server.Pending(), "C2S_Siege_Info"), 1);
    // Removes the request just counted, so that the 0 below speaks for the next part alone.
    server.ClearPending();
    // The start is still -1 from above, so both times are now negative, which stands for no siege
    // scheduled. Asking again in this state would repeat the request without end.
    Hud()._siegeEndTime = -1;
    Hud().SiegeDayCoroutineGrp();
    game.RunSeconds(2);
    EXPECT_FALSE(Ui::IsShown("Obj_SiegeBtn"));
    EXPECT_EQ(std::ranges::count(server.Pending(), "C2S_Siege_Info"), 0);
}

TEST_F(HudTest, LeavingTheWorldBossRaidGivesBackTheSettingsWithTheirOwnDefaults) {
    GameSettingUI& settings = *GameSettingUI::Instance;
    // With the keys gone, leaving the raid cannot restore stored choices and has to use the
    // defaults, which is the case under test.
    for (const char* key : {"Setting_ViewRange", "Show_Pet", "GameSettingUI_Effect_Skill"}) Settings::Delete(key);
    Hud().WorldBossOptimization(true);
    EXPECT_TRUE(Hud().IsEnteredRaid);
    EXPECT_FALSE(settings.ShowsPets());
    // Here 1 is the raid's reduced setting and 0, expected after the raid, is the default.
    EXPECT_EQ(settings._effect_Skill, 1);
    Hud().WorldBossOptimization(false);
    EXPECT_FALSE(Hud().IsEnteredRaid);
    EXPECT_TRUE(settings.ShowsPets());
    EXPECT_EQ(settings._effect_Skill, 0);
    // Without a stored choice the settings window draws every character, and so does the world after the raid.
    EXPECT_FALSE(settings._viewRange);
}

TEST_F(HudTest, TheServersHealthCheckIsAnsweredAndAReturnToTownCoolsDown) {
    server.Push(S2C_HealthCheck_Send);
    server.Expect(VOSK_MESSAGE(C2S_HealthCheck));

    server.Push(S2C_ReturnTown_Send);
    game.RunFrames(2);
    const VirtualPadUI& pad = *VirtualPadUI::Instance;
    // The tolerance of 0.2 covers the frames that have passed since the message arrived.
    EXPECT_NEAR(pad.ReturnTownCoolTime(), 10, 0.2);
    game.RunSeconds(5);
    EXPECT_NEAR(pad.ReturnTownCoolTime(), 5, 0.2);
    // A little more than the remaining 5 seconds, so that the count is surely over. The exact 0
    // then shows that it stops there and does not go below.
    game.RunSeconds(5.1);
    EXPECT_EQ(pad.ReturnTownCoolTime(), 0);
}

TEST_F(HudTest, ThePadStepsTowardsTheFingerOnlyBeyondItsCentre) {
    const Vec3 start = WorldManager::Instance->_playerCharacter->_curPos;
    const Vec2 centre = PadCentre();
    // Distances on the pad are given in canvas units and multiplied by this, so the test does not
    // depend on the screen's resolution.
    const float unit = Canvas::PixelsPerUnit();
    // Earlier traffic must not count as a step when moves are counted below.
    server.ClearPending();

    // Within a tenth of the radius the knob follows, and the player stays.
    Input::PushTouchDown(0, centre);
    game.RunFrames();
    Input::PushTouchMove(0, centre + Vec2(-3 * unit, 0));
    game.RunFrames(10);
    EXPECT_EQ(std::ranges::count(server.Pending(), "C2S_CharacterMove"), 0);
    EXPECT_TRUE(VirtualPadUI::Instance->IsPress());

    // A second finger on the right does not take the pad over.
    Input::PushTouchDown(1, Canvas::ToScreen(Vec2(300, -200)));
    // Sixty units to the left is well past the dead centre, where three units were not. The finger
    // that pressed first must still steer, although a second one is now down.
    Input::PushTouchMove(0, centre + Vec2(-60 * unit, 0));
    game.RunFrames();
    EXPECT_EQ(VirtualPadUI::Instance->TrackedFinger(), 0);
    auto [x, y, z] = server.Expect(VOSK_MESSAGE(C2S_CharacterMove));
    // One cell to the left of the cell that held the player at the start, with z unchanged. The
    // start is read before any touch, since the player moves during the test.
    EXPECT_EQ(x, static_cast<int>(start.x) - 1);
    EXPECT_EQ(z, static_cast<int>(start.z));
    Input::PushTouchUp(1, Canvas::ToScreen(Vec2(300, -200)));
    Input::PushTouchUp(0, centre + Vec2(-60 * unit, 0));
    game.RunFrames(2);
    EXPECT_FALSE(VirtualPadUI::Instance->IsPress());
    // -1 means that the pad follows no finger, so a later touch can take it.
    EXPECT_EQ(VirtualPadUI::Instance->TrackedFinger(), -1);
}

TEST_F(HudTest, WeightNoticesComeOnlyWhenTheRateRisesPastAThreshold) {
    // The sample's thresholds are 50 % and 85 %; a crystal weighs 5.
    const int capacity = MyCharacterInfo::Instance->GetMaxWeight();
    ASSERT_GT(capacity, 0);
    const auto carry = [&](int percent) {
        CarryCrystals(server, game, capacity, percent);
        return TakeToasts();
    };
    EXPECT_EQ(carry(40), "");
    // Going from 40 to 95 passes both thresholds at once, yet one notice is expected, that of the
    // lower one.
    EXPECT_EQ(carry(95), "Your bag is heavy: you no longer recover HP and MP.");
    EXPECT_EQ(Ui::Text("Btn_Inventory"), "95%");
    InventoryUI::Instance->Show();
    game.RunFrames();
    EXPECT_EQ(Ui::Text("InventoryUI/Label_Weight"), "95%");
    // Falling from 95 to 60 gives no notice, but it does lower the remembered rate. The next rise,
    // from 60 to 95, therefore passes the 85 % threshold alone and brings the other notice.
    EXPECT_EQ(carry(60), "");
    EXPECT_EQ(Ui::Text("InventoryUI/Label_Weight"), "60%") << "the open bag follows each change";
    InventoryUI::Instance->Hide();
    EXPECT_EQ(carry(95), "Your bag is too heavy to fight.");
}

TEST_F(HudTest, TheSmallChatCutsLinksKeepsSevenLinesAndFadesAway) {
    const auto lines = [] {
        std::vector<std::string> texts;
        for (const SceneObject* line : Ui::Find("Table_SmallChat")->Children()) {
            texts.push_back(line->Get<ChatSlotUI>()->Text());
        }
        return texts;
    };
    const auto add = [&](std::string_view text) {
        Hud().AddChatting(ChattingTypeEnum::kChattingType_Normal, text);
        game.RunFrames();
    };
    add("Ann: [url=item:20101][u]Worn Sword[/u][/url] for sale");
    add("Bo: [url=item:1][u]Scroll[/u][/url]");
    // A closing mark before its opening one is left alone.
    add("Cy: [u]x[/u][/url] [url=a]y");
    // The chat's own greeting may come first.
    const std::vector<std::string> shown = lines();
    ASSERT_GE(shown.size(), 3u);
    // Comparing the last three lines leaves room for earlier ones. In Cy's line the closing pair
    // is gone while both opening marks stay, since no complete link can be cut there.
    EXPECT_EQ(std::vector(shown.end() - 3, shown.end()),
              (std::vector<std::string>{"Ann: Worn Sword for sale", "Bo: Scroll", "Cy: [u]x [url=a]y"}));
    for (int i = 1; i <= 7; ++i) add(fmt::format("line {}", i));
    ASSERT_EQ(lines().size(), 7u);
    EXPECT_EQ(lines().front(), "line 1");
    add("line 8");
    EXPECT_EQ(lines().front(), "line 2");

    const Widget& panel = *Widget::Of(*Ui::Find("Panel_SmallChat"));
    // The panel is still fully opaque one second after the last line and fully clear after nine.
    // Both checks lie outside the fade itself, so exact values can be compared.
    game.RunSeconds(1);
    EXPECT_EQ(panel.Alpha(), 1);
    game.RunSeconds(8);
    EXPECT_EQ(panel.Alpha(), 0);
}

TEST_F(HudTest, TheCameraButtonGoesRoundThePresetsAndRemembersTheLast) {
    WorldManager& world = *WorldManager::Instance;
    Hud().ResetTownCam();
    game.RunFrames();
    ui.Tap("Obj_BtnCam");
    EXPECT_EQ(Ui::Text("Label_CamNumber"), "2");
    // The label and the stored CamNum count from 1 while the presets are indexed from 0, so camera
    // 2 is CameraPosition[1].
    EXPECT_EQ(world._cameraY, world.CameraPosition[1].y);
    EXPECT_EQ(Settings::GetInt("CamNum"), 2);
    // From 2 the taps lead to 3 and then round to 1, as there are three presets.
    ui.Tap("Obj_BtnCam");
    ui.Tap("Obj_BtnCam");
    EXPECT_EQ(Ui::Text("Label_CamNumber"), "1");
    EXPECT_EQ(world._cameraZoom, world.CameraPosition[0].z);

    Hud().SetTownCam();
    game.RunFrames();
    EXPECT_FALSE(Ui::IsShown("Obj_BtnCam"));
    EXPECT_EQ(world._cameraY, world.CameraTownPosition.y);
}

TEST_F(HudTest, AutoAndHoldTurnEachOtherOffAndATownEndsThem) {
    WorldManager& world = *WorldManager::Instance;
    // The map is swapped for row 2 to leave town without loading a world. The old pointer is kept
    // so that the town can be put back for the last part.
    const WorldMapTableData* town = world._currentWorldmapData;
    world._currentWorldmapData = WorldMapTable::GetProperty(2);
    VirtualPadUI& pad = *VirtualPadUI::Instance;
    pad.UpdateVirtualPadButtons(false);
    // The hold toggle is made active by hand, since the test taps it below.
    pad.Obj_ToggleHold->SetActive(true);
    game.RunFrames();

    ui.Tap("Toggle_Auto");
    EXPECT_TRUE(AutoManager::Instance->IsAuto());
    EXPECT_TRUE(Ui::IsShown("Obj_ToggleAutoFx"));
    ui.Tap("Toggle_Hold");
    // The toggle's value and AutoManager's state are separate things: holding switches the auto
    // toggle and its effect off, while the manager keeps hunting.
    EXPECT_FALSE(pad.Toggle_Auto->Value());
    EXPECT_TRUE(pad.IsHold());
    EXPECT_TRUE(AutoManager::Instance->IsAuto()) << "holding is hunting in place";
    EXPECT_FALSE(Ui::IsShown("Obj_ToggleAutoFx"));
    ui.Tap("Toggle_Auto");
    EXPECT_FALSE(pad.IsHold());

    // The map has to be the town again before the buttons are updated, so that the map data and
    // the flag passed agree.
    world._currentWorldmapData = town;
    pad.UpdateVirtualPadButtons(true);
    game.RunFrames();
    EXPECT_FALSE(pad.Toggle_Auto->Value());
    EXPECT_FALSE(AutoManager::Instance->IsAuto());
    EXPECT_FALSE(Ui::IsShown("Obj_Buttons"));
}

TEST_F(HudTest, TheTownButtonAsksToReturnAndStopsHunting) {
    WorldManager::Instance->_currentWorldmapData = WorldMapTable::GetProperty(2);
    VirtualPadUI& pad = *VirtualPadUI::Instance;
    pad.UpdateVirtualPadButtons(false);
    // Turns hunting on first, so that the button has something to stop and the last check means
    // something.
    pad.SetAutoToggle(true);
    game.RunFrames();
    server.ClearPending();
    ui.Tap("Btn_ReturnTown");
    server.Expect(VOSK_MESSAGE(C2S_ReturnTown));
    EXPECT_FALSE(pad.Toggle_Auto->Value());
}

TEST_F(HudTest, TheWorldBossTeleportNamesItsRefusals) {
    server.Push(S2C_WorldBoss_StartTime_Send, 10002, 600);
    server.Push(S2C_WorldBoss_Teleport_Send, 3);
    game.RunFrames(2);
    EXPECT_EQ(TakeToasts(), "You must be level 15 to enter.");
    server.Push(S2C_WorldBoss_Teleport_Send, 1);
    game.RunFrames(2);
    EXPECT_EQ(TakeToasts(), "The world boss cannot be entered now.");
    // Code 9 has no text of its own, so no toast is shown, unlike 3 for the level and 1 for a
    // closed boss.
    server.Push(S2C_WorldBoss_Teleport_Send, 9);
    game.RunFrames(2);
    EXPECT_EQ(TakeToasts(), "");
}

TEST_F(HudTest, LoggingOutReturnsToServerSelectionAndTheNextEntryAsksAgain) {
    ui.Tap("Btn_ExtendMenu");
    ui.Tap("Obj_ExtendMenu/Btn_Restart");
    ui.Tap("Btn_TypeB_Confirm");
    // Gives the change from the world to server selection time to finish before the screen is
    // read.
    game.RunSeconds(1);
    EXPECT_TRUE(Ui::IsShown("ServerSelectUI"));
    EXPECT_FALSE(Ui::IsShown("MainUI"));
    EXPECT_FALSE(Hud().IsLogin);
    EXPECT_FALSE(Hud().IsRedDotShown(Dot::kExtendMenu));

    // IsLogin was reset by the log-out, so the next entry counts as a first load again and repeats
    // its requests. Clearing the list makes the count of 1 belong to this entry.
    served.clear();
    SetUp();
    EXPECT_TRUE(Ui::IsShown("MainUI"));
    EXPECT_EQ(std::ranges::count(served, "C2S_RedDot_MailBox"), 1);
}

TEST_F(HudTest, TheQuestSlotFollowsTheMainQuestsState) {
    QuestInfo& quest = MyCharacterInfo::Instance->_questInfo;
    // Overwrites the player's quest through the reference, refreshes the slot and returns its
    // labels as "title|info|count". An emptied slot therefore reads "||".
    const auto slot = [&](int32_t id, QuestState state, int32_t progress = 0) {
        quest = {.questID = id, .questState = static_cast<uint8_t>(state), .progressCount = progress};
        Hud().UpdateQuestQuickSlotLabel();
        const auto text = [](std::string_view name) {
            return Hud().Object().Find(std::string(name))->Get<Label>()->Text();
        };
        return fmt::format("{}|{}|{}", text("Label_QuestTitle"), text("Label_QuestInfo"), text("Label_QuestCount"));
    };
    EXPECT_EQ(slot(101, kQuestState_AcceptWait), "Trouble in the Meadows|Talk to the quest giver.|");
    // The count appears while the quest is in progress, here 2 of the 3 needed. Waiting and
    // completed quests leave it empty.
    EXPECT_EQ(slot(101, kQuestState_Progress, 2), "Trouble in the Meadows|Defeat Dew Slime|2/3");
    EXPECT_EQ(slot(101, kQuestState_Complete, 3), "Trouble in the Meadows|Complete: claim your reward.|");
    EXPECT_EQ(slot(101, kQuestState_GotReward), "||");
    EXPECT_EQ(slot(999, kQuestState_Progress), "||") << "a quest without a row empties the slot";
}

TEST_F(HudTest, TheScenarioSlotFollowsItsQuestAndKeepsItsLabelsWithoutARow) {
    QuestInfo& quest = MyCharacterInfo::Instance->_scenarioQuestInfo;
    // The labels are not cleared between calls, so the order of the expectations below matters:
    // several of them check what the previous call left behind.
    const auto slot = [&](int32_t id, QuestState state, int32_t progress = 0) {
        quest = {.questID = id, .questState = static_cast<uint8_t>(state), .progressCount = progress};
        Hud().UpdateScenarioQuickSlotLabel();
        const auto text = [](std::string_view name) {
            return Hud().Object().Find(std::string(name))->Get<Label>()->Text();
        };
        return fmt::format("{}|{}|{}", text("Label_ScenarioTitle"), text("Label_ScenarioInfo"),
                           text("Label_ScenarioCount"));
    };
    const std::string title = "Whispers in the Reeds|";
    EXPECT_TRUE(slot(5001, kQuestState_Progress, 0).starts_with(title));
    EXPECT_TRUE(slot(5001, kQuestState_Progress, 0).ends_with("|0/1"));
    // The progress passed is 1, but the label keeps the "0/1" of the previous call, because a
    // completed scenario does not write the count. The main quest's slot empties it instead.
    EXPECT_EQ(slot(5001, kQuestState_Complete, 1), title + "Complete: claim your reward.|0/1") << "the count stays";
    EXPECT_EQ(slot(999, kQuestState_Progress), title + "Complete: claim your reward.|0/1") << "no row: nothing changes";
    // Waiting for acceptance does clear the count, so what was kept above is gone now.
    EXPECT_EQ(slot(5001, kQuestState_AcceptWait), title + "Talk to the quest giver.|");
    EXPECT_EQ(slot(5001, kQuestState_GotReward), "||");
}

TEST_F(ScriptedGameTest, BeforeTheLoginCompletesTheWeightShowsNoNoticeAndRemembersNoRate) {
    EnterWorld();
    ASSERT_FALSE(MainUI::Instance->IsLogin);
    const int capacity = MyCharacterInfo::Instance->GetMaxWeight();
    ASSERT_GT(capacity, 0);
    // A crystal weighs 5; the sample's first threshold is 50 %.
    const auto carry = [&](int percent) {
        CarryCrystals(server, game, capacity, percent);
        // The arrival's own notices may be showing too.
        const std::string toasts = Ui::IsShown("ToastMessageUI") ? Ui::Text("ToastMessageUI") : "";
        // Looks for the words that both weight notices start with instead of comparing the whole
        // text, so other toasts on the screen do not disturb the answer.
        return toasts.find("Your bag") != std::string::npos;
    };
    // 95 % is past both thresholds, yet no notice may come before the login. The button's label
    // follows the weight all the same.
    EXPECT_FALSE(carry(95));
    EXPECT_EQ(Ui::Text("Btn_Inventory"), "95%");
    ServeUntilLoggedIn();
    ASSERT_TRUE(MainUI::Instance->IsLogin);
    // Had the rate before the login been kept, a rise from 95 % would pass no threshold.
    EXPECT_TRUE(carry(96));
}

TEST_F(HudTest, TheExitPromptAsksBeforeQuitting) {
    // The prompt is opened and read but not confirmed, so the game goes on running.
    Hud().PushMessageBoxExitGame();
    game.RunFrames();
    EXPECT_TRUE(Ui::IsShown("PopupMessageNormal"));
    EXPECT_NE(Ui::Text("PopupMessageNormal").find("Leave the game?"), std::string::npos);
}

/// A device that has played before: the camera's stored preset is beyond those of the world, and the panel was folded.
class HudStoredTest : public HudTest {
protected:
    void SetUp() override {
        // Wraps the hook that the base fixture may have set: the old one is moved into the lambda
        // and run first, if there is one, so the values written here come last. This has to happen
        // before HudTest::SetUp, which loads the scene that reads them.
        game.beforeScene = [earlier = std::move(game.beforeScene)] {
            if (earlier) earlier();
            Settings::SetInt("CamNum", 5);
            Settings::SetInt("MainUI_RightMenu_Open", 0);
        };
        HudTest::SetUp();
    }
};

TEST_F(HudStoredTest, TheStoredCameraIsKeptWithinThePresetsAndTheFoldedPanelStaysFolded) {
    EXPECT_FALSE(Hud().IsRightMenuOpen());
    EXPECT_EQ(ui.LayoutFaults("MainUI"), "");
    SavePicture("hud-folded");
    Hud().ResetTownCam();
    game.RunFrames();
    // The stored 5 is brought down to 3, the last preset, whose values are at index 2. Used
    // unchanged, it would index past the presets.
    EXPECT_EQ(Ui::Text("Label_CamNumber"), "3");
    EXPECT_EQ(WorldManager::Instance->_cameraZoom, WorldManager::Instance->CameraPosition[2].z);
    // Another tab opens the panel on it.
    ui.Tap("Toggle_RightMenu[1]");
    EXPECT_TRUE(Hud().IsRightMenuOpen());
    EXPECT_EQ(Hud().RightTab(), MainUI::Toggle_NearByTarget);
}

TEST(VirtualPad, TheAngleFromTheFingerToTheCentreNamesWhereTheFingerIs) {
    // The angle points from the finger to the centre, so 0 means that the centre lies to the right
    // and the finger to the left. Each direction covers 45 degrees, with the lower bound included:
    // left runs from -22.5 up to but not including 22.5, so -22.6 is already left-top and 22.5
    // left-down. Right lies across the seam, so 179.9, 180 and -180 all give it. NaN belongs to no
    // sector and yields eDirectionMax.
    const std::pair<float, DirectionEnum> cases[] = {
        {0, kDirectionLeft},         {-22.5f, kDirectionLeft},      {-22.6f, kDirectionLeftTop},
        {22.5f, kDirectionLeftDown}, {-90, kDirectionTop},          {90, kDirectionDown},
        {-135, kDirectionRightTop},  {135, kDirectionRightDown},    {-180, kDirectionRight},
        {179.9f, kDirectionRight},   {180, kDirectionRight},        {-67.5f, kDirectionLeftTop},
        {67.5f, kDirectionDown},     {std::nanf(""), eDirectionMax}};
    for (const auto& [degrees, direction] : cases) {
        EXPECT_EQ(VirtualPadUI::GetDirectionFromDegree(degrees), direction) << degrees;
    }
}

}  // namespace
}  // namespace vosk::test
