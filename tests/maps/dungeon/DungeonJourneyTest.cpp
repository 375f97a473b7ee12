/*
 * Plays a new knight's visits to the dungeons from end to end: the window opened from the HUD, the
 * refusals, the paid entry, the time spent inside and the way back to town. The outcome is read
 * from the screen, from the sandbox's player in `me`, and from `heard`, the requests that arrived
 * there. The window shows the records of the list that it asked for on opening, so a change to
 * `me->dungeonTimes` shows in it only after it is opened anew. Toasts are waited out between
 * steps, which keeps one answer from being read as the next.
 */
#include <cmath>

#include "foundation/util/SystemUtil.h"
#include "maps/dungeon/DungeonTables.h"
#include "maps/dungeon/DungeonUI.h"
#include "maps/teleport/TeleportUI.h"
#include "maps/worldmap/LocalMapUI.h"
#include "sandbox/Sandbox.h"
#include "tests/support/game/GameTest.h"
#include "ui/hud/MainUI.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Label.h"
#include "wire/WorldMessages.h"
#include "world/manager/WorldManager.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

constexpr int32_t kTown = 1, kVault = 21;
// Keys into `me->dungeonTimes`, which holds the time of a group of dungeons, not of a single one.
constexpr int32_t kVaultTime = 101, kCatacombTime = 201;
constexpr int32_t kFloodedGallery = 1011;
constexpr int32_t kGold = 1001, kBlinkScroll = 10302;

/// A new knight in the town, whose game connection's requests the test reads as the sandbox got them.
class DungeonJourney : public DirectedJourney {
protected:
    void SetUp() override {
        DirectedJourney::SetUp();
        // A fatal assertion in the base only returns from the base's own SetUp, so its failure has
        // to be asked for here.
        if (HasFatalFailure()) return;
        // Toast() reads whatever toast is up, and one left from the arrival would pass for the
        // first answer of a test.
        ASSERT_TRUE(game.RunUntil([] { return Toast().empty(); })) << "the arrival's toasts";
    }

    /// The dungeon's button leaves the extended menu open.
    void OpenMenu() {
        game.RunSeconds(0.5);
        PutQuestsAside();
        // The menu may still be open from an earlier visit, so it is extended only while the
        // dungeon's button is out of sight.
        if (!Ui::IsShown("Btn_Dungeon")) ui.Tap("MainUI/Btn_ExtendMenu");
    }
    /// Opens the window from the HUD and waits for its lists.
    void OpenFromHud() {
        OpenMenu();
        ui.Tap("Btn_Dungeon");
        // A failure here returns from this helper only; the test that called it runs on.
        ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("DungeonUI/Obj_MainPanel") && !Ui::IsShown("WaitUI"); }));
    }
    // Closing and opening makes the window ask for its records again, which brings a change made
    // on the server's side into view.
    void Reopen() {
        ui.Tap("DungeonUI/Btn_Close");
        ASSERT_FALSE(DungeonUI::Instance->IsActive());
        OpenFromHud();
    }
    void SetLevel(int level) {
        director->SetLevel(level);
        // The director changes the level on the server's side; the wait is for the client's own
        // copy to follow.
        ASSERT_TRUE(game.RunUntil(
            [&] { return MyCharacterInfo::Instance->_characterInfo._chrLevel == level && !Ui::IsShown("WaitUI"); }));
        // Bonus points open the character window.
        if (Ui::IsShown("CharacterInfoUI")) ui.Tap("CharacterInfoUI/Btn_Close");
    }

    static std::string Group(int group) { return fmt::format("DungeonUI/Res_DungeonSlotUI#{}", group); }
    // Slots are found by their position in the tab on show, counted from zero, not by ID:
    // Dungeon(1, 0) is "DungeonUI/Res_DungeonSlotUI#1/Res_DungeonMiniSlotUI#0", the first row of
    // the second group.
    static std::string Dungeon(int group, int row) {
        return fmt::format("{}/Res_DungeonMiniSlotUI#{}", Group(group), row);
    }
    static std::string Info(std::string_view label) { return Ui::Text(fmt::format("DungeonUI/{}", label)); }
    // Empty stands for no toast, so the waits can use it to tell when a toast has gone.
    static std::string Toast() { return Ui::IsShown("ToastMessageUI") ? Ui::Text("ToastMessageUI") : ""; }

    /// Taps the entry and returns the toast that follows, once it has gone again.
    std::string Enter() {
        // An earlier toast must be gone first, or its text would be returned for this tap. The
        // checks are EXPECT because a fatal assertion cannot stand in a function that returns a
        // value.
        EXPECT_TRUE(game.RunUntil([] { return Toast().empty(); }));
        ui.Tap("DungeonUI/Btn_Entrance");
        game.RunSeconds(0.3);
        const std::string toast = Toast();
        EXPECT_TRUE(game.RunUntil([] { return Toast().empty(); }));
        return toast;
    }

    /// The dungeons that the entry requests named, oldest first; the requests are taken.
    std::vector<int32_t> Entries() {
        std::vector<int32_t> dungeons;
        // Taking the requests empties `heard`, list requests included: a second call sees only
        // what came since, and Lists() has to be asked before this one.
        for (CPacket& packet : std::exchange(heard, {})) {
            if (packet.getType() != PacketType::protocol_C2S_Dungeon_Teleport_Recv) continue;
            EXPECT_EQ(packet.getSize(), CPacket::_headerSize + 4) << "the dungeon's id alone";
            dungeons.push_back(std::get<0>(Decode(C2S_Dungeon_Teleport_Recv, packet)));
        }
        return dungeons;
    }
    // Counts without taking. A request with a body is not counted, so the count also proves that
    // the request was empty.
    int Lists() {
        return static_cast<int>(std::ranges::count_if(heard, [](const CPacket& packet) {
            return packet.getType() == PacketType::protocol_C2S_DungeonTimeInfoList_Recv &&
                   packet.getSize() == CPacket::_headerSize;
        }));
    }
    bool IsOn(int32_t mapID) {
        // IsWorldLoaded is tested first, so the map's data is not read while no world is loaded.
        return WorldManager::Instance->IsWorldLoaded && WorldManager::Instance->CurrentWorldmapData()->ID == mapID &&
               !Ui::IsShown("WaitUI");
    }
};

// One long visit: the checks count on the tab, group and dungeon that the taps before them left
// chosen.
TEST_F(DungeonJourney, TheHudOpensTheFirstTabWithEachGroupsTimeAndTheFirstDungeonShown) {
    OpenFromHud();
    EXPECT_EQ(Lists(), 1) << "an empty request for the records";
    EXPECT_EQ(Ui::Text("DungeonUI/Toggle_MainTab[0]"), "Timed Dungeons");
    EXPECT_EQ(Ui::Text("DungeonUI/Toggle_MainTab[1]"), "Trials");
    EXPECT_FALSE(Ui::IsShown("DungeonUI/Toggle_MainTab[2]")) << "two tabs in the table";

    // The vault's hidden third hall is not listed; a group reads its lowest entry level in the order of its rows.
    EXPECT_EQ(Ui::Text(Group(0) + "/Toggle_Extention"), "Sunken Vault\n" + GetText("Dungeon_Info_LimitTime", "1h 0m") +
                                                            "\n" + GetText("Dungeon_Guide_DailyDefaultTime", "1h") +
                                                            "\n" + GetText("Dungeon_Info_DailyChargeCountLimit", 2));
    EXPECT_EQ(Ui::Text(Dungeon(0, 0)), "1-1 Flooded Gallery\n" + GetText("Dungeon_Info_MinLvLimit", 1));
    EXPECT_EQ(Ui::Text(Dungeon(0, 1)), "1-2 Drowned Sanctum\n" + GetText("Dungeon_Info_MinLvLimit", 10));
    EXPECT_FALSE(Ui::IsShown(Dungeon(0, 2)));
    // Cinder Steps has no minimum and Molten Throne asks for 15, so the group reads 15. That is
    // above the new knight, and the refusal stands where the time would.
    EXPECT_EQ(Ui::Text(Group(1) + "/Label_LimitTime"), GetText("Dungeon_Info_LvLimitCantEnter"))
        << "a maximum alone, then level 15";
    EXPECT_EQ(Ui::Text(Group(1) + "/Label_RechargeCount"), GetText("Dungeon_Info_DailyChargeCountNoLimit"));
    EXPECT_FALSE(Ui::IsShown(Dungeon(1, 0))) << "only the first group is open";

    ASSERT_EQ(DungeonUI::Instance->CurrentSlot()->_tableData->ID, kFloodedGallery);
    EXPECT_TRUE(Ui::IsShown(Dungeon(0, 0) + "/Obj_Select"));
    EXPECT_EQ(Info("Label_DungeonName"), "Flooded Gallery");
    EXPECT_EQ(Info("Label_DungeonLevel"), GetText("Dungeon_Guide_AdmitLvLimit", 1));
    EXPECT_EQ(Info("Label_DungeonPvp"), GetText("ZoneType_NonPVP"));
    EXPECT_EQ(Info("Label_DungeonTip"), GetText("Dungeon_Guide_DailyReset") + "\n" +
                                            GetText("Dungeon_Guide_MaxChargeTime", "2h") + "\n" +
                                            GetText("Dungeon_Guide_ServerTimeSheer"));
    // The same hour reads "1h 0m" as time left and "1h" as an allowance, since the two are
    // formatted differently.
    EXPECT_EQ(Info("Label_TimeMain"), GetText("Dungeon_Info_LimitTime", "1h 0m"));
    EXPECT_EQ(Info("Label_TimeRecharge"), GetText("Dungeon_Guide_ResetRule01", "1h"));
    EXPECT_EQ(Info("Label_Btn_EntranceCost"), "500");
    // The window puts the experience display away while it is open; the end of the test checks
    // that closing brings it back.
    EXPECT_FALSE(TopInfoUI::Instance->IsShowExpInfo());
    // An empty string means that no fault was found. The check is repeated as details and tabs
    // open, because they change what is laid out.
    EXPECT_EQ(ui.LayoutFaults("DungeonUI"), "");
    SavePicture("DungeonWindow");

    // The drops of the entry's three monsters, one slot each; a tap shows what a drop is.
    ui.Tap("DungeonUI/Table_DropList/slot_000");
    EXPECT_TRUE(Ui::IsShown("DungeonUI/_itemDetailSmall"));
    EXPECT_EQ(ui.LayoutFaults("DungeonUI"), "");
    ui.Tap("DungeonUI/Btn_MonsterList");
    EXPECT_FALSE(Ui::IsShown("DungeonUI/_itemDetailSmall"));
    EXPECT_EQ(Ui::Text("DungeonUI/Table_MonsterList"), "Crypt Bat\nLv.11\nGloom Slime\nLv.12\nSkeleton Soldier\nLv.13");
    // Positions count from zero, so #2 is the third monster of the list.
    ui.Tap("DungeonUI/Res_MonsterSlotUI#2");
    ASSERT_TRUE(Ui::IsShown("DungeonUI/_monsterDetailInfo"));
    EXPECT_EQ(Ui::Text("_monsterDetailInfo/Label_MonsterName"), "Skeleton Soldier");
    EXPECT_EQ(ui.LayoutFaults("DungeonUI"), "");
    SavePicture("DungeonMonster");
    ui.Key(KeyCode::Escape);
    EXPECT_FALSE(Ui::IsShown("DungeonUI/_monsterDetailInfo")) << "the back key closes the detail first";
    EXPECT_TRUE(DungeonUI::Instance->IsActive());

    // Another dungeon, then another group; the second tab holds the catacomb, which never resets.
    ui.Tap(Dungeon(0, 1));
    EXPECT_FALSE(Ui::IsShown("DungeonUI/Obj_MonsterList"));
    EXPECT_FALSE(Ui::IsShown(Dungeon(0, 0) + "/Obj_Select"));
    EXPECT_EQ(Info("Label_Btn_EntranceCost"), "2,000");
    ui.Tap(Group(1) + "/Toggle_Extention");
    EXPECT_EQ(Ui::Text(Dungeon(1, 0)), "2-1 Cinder Steps\n" + GetText("Dungeon_Info_MaxLvLimit", 20));
    EXPECT_EQ(Ui::Text(Dungeon(1, 1)), "2-2 Molten Throne\n" + GetText("Dungeon_Info_LvLimit", 15, 30));
    // The same toggle folds the group again.
    ui.Tap(Group(1) + "/Toggle_Extention");
    EXPECT_FALSE(Ui::IsShown(Dungeon(1, 0)));
    ui.Tap("DungeonUI/Toggle_MainTab[1]");
    // Group(0) is now the first group of the second tab, as positions start over with the tab.
    EXPECT_EQ(Ui::Text(Group(0) + "/Label_Title"), "Forgotten Catacomb");
    EXPECT_EQ(Ui::Text(Group(0) + "/Label_BasicTime"), GetText("Dungeon_Guide_NotDefaultTime"));
    EXPECT_EQ(Ui::Text(Group(0) + "/Label_LimitTime"), GetText("Dungeon_Info_LimitTime", "30m 0s"))
        << "[5, -1]: no level";
    EXPECT_EQ(DungeonUI::Instance->CurrentSlot()->_tableData->Name, "Bone Crypt");
    EXPECT_EQ(Info("Label_DungeonPvp"), GetText("ZoneType_PVP"));
    EXPECT_EQ(ui.LayoutFaults("DungeonUI"), "");
    SavePicture("DungeonTrials");

    ui.Key(KeyCode::Escape);
    EXPECT_FALSE(DungeonUI::Instance->IsActive());
    EXPECT_TRUE(TopInfoUI::Instance->IsShowExpInfo());
}

TEST_F(DungeonJourney, EachRefusalOfTheClientHasItsToastAndSendsNothing) {
    OpenFromHud();
    const int64_t gold = me->info._gold;
    // The first refusal needs a purse below the gallery's price of 500.
    ASSERT_LT(gold, 500);
    EXPECT_EQ(Enter(), GetText("kDungeon_Teleport_Result_NotEnoughCost")) << "500 gold";
    // 5,000 covers the 2,000 of the Drowned Sanctum, so the price can no longer be what refuses
    // and the level, below 10, is.
    director->Give(kGold, 5'000);
    ui.Tap(Dungeon(0, 1));
    EXPECT_EQ(Enter(), GetText("kDungeon_Teleport_Result_LowLevel"));

    ui.Tap(Group(1) + "/Toggle_Extention");
    ui.Tap(Dungeon(1, 1));
    EXPECT_EQ(Enter(), GetText("kDungeon_Teleport_Result_NotOpen")) << "closed, whatever the level";
    ui.Tap(Dungeon(1, 0));
    EXPECT_EQ(Enter(), GetText("kDungeon_Teleport_Result_NotEnoughCost")) << "a blink scroll";

    // The level is read when the list is built; a maximum without a minimum is not checked.
    ui.Tap("DungeonUI/Btn_Close");
    // Level 25 is above the 20 of Cinder Steps, yet the popup comes, because that row has no
    // minimum.
    SetLevel(25);
    director->Give(kBlinkScroll, 1);
    OpenFromHud();
    ui.Tap(Group(1) + "/Toggle_Extention");
    ui.Tap(Dungeon(1, 0));
    // Enter() is not used here, since a popup and not a toast follows the tap.
    ui.Tap("DungeonUI/Btn_Entrance");
    ASSERT_TRUE(Ui::IsShown("PopupMessageNormal"));
    EXPECT_NE(Ui::Text("PopupMessageNormal").find(GetText("PopUp_Dungeon_EnterCheck", "Cinder Steps")),
              std::string::npos);
    // Leaving the popup with the back key declines the entry, so the scroll must still be in the
    // bag at the end.
    ui.Key(KeyCode::Escape);
    EXPECT_FALSE(Ui::IsShown("PopupMessageNormal"));
    ui.Tap("DungeonUI/Toggle_MainTab[1]");
    EXPECT_EQ(Enter(), GetText("kDungeon_Teleport_Result_OverLevel")) << "5 to 12";

    // The server's record says the time is spent.
    me->dungeonTimes[kCatacombTime].seconds = 0;
    // The knight is still level 25, over the crypt's 12, but the toast below speaks of the time:
    // spent time is refused before the level.
    Reopen();
    ui.Tap("DungeonUI/Toggle_MainTab[1]");
    EXPECT_EQ(Info("Label_TimeMain"), GetText("Dungeon_Info_TimeZeroCantEnter"));
    EXPECT_EQ(Ui::Text(Group(0) + "/Label_LimitTime"), GetText("Dungeon_Info_TimeZeroCantEnter"));
    EXPECT_EQ(Enter(), GetText("kDungeon_Teleport_Result_TimeOver"));

    // None of the refusals above, nor the declined popup, may have sent an entry, and nothing may
    // have been paid: the gold is the first sum plus the 5,000 given.
    EXPECT_EQ(Entries(), std::vector<int32_t>{});
    EXPECT_EQ(me->info._gold, gold + 5'000);
    EXPECT_EQ(me->bag.FindTemplate(kBlinkScroll)->_itemCount, 1);

    // What only the server says, and a code of nobody's.
    const std::pair<uint8_t, std::string> replies[] = {
        {5, GetText("kDungeon_Teleport_Result_NotOpenTime")},
        {7, GetText("kDungeon_Teleport_Result_CantAction")},
        {9, ""},
    };
    // The replies are sent without a request. Code 9 has no text and must show nothing, so each
    // toast is waited out before the next code; none of the three closes the window.
    for (const auto& [code, toast] : replies) {
        me->Send(S2C_Dungeon_Teleport_Send, code);
        game.RunSeconds(0.3);
        EXPECT_EQ(Toast(), toast) << int{code};
        EXPECT_TRUE(DungeonUI::Instance->IsActive());
        ASSERT_TRUE(game.RunUntil([] { return Toast().empty(); }));
    }
}

TEST_F(DungeonJourney, AnEntryIsPaidAndTimedUntilThePlayerIsSentHomeAndTheTeleportWindowOpensInside) {
    director->Give(kGold, 1'000);
    // Read after the gift, so the difference below is the price alone.
    const int64_t gold = me->info._gold;
    OpenFromHud();
    ui.Tap("DungeonUI/Btn_Entrance");
    ui.Tap("Btn_TypeC_Confirm");
    ASSERT_TRUE(game.RunUntil([&] { return IsOn(kVault); }));
    EXPECT_EQ(Entries(), std::vector{kFloodedGallery});
    EXPECT_EQ(me->info._gold, gold - 500);
    EXPECT_FALSE(DungeonUI::Instance->IsActive());

    // The HUD counts down what the server tells on arrival.
    ASSERT_TRUE(game.RunUntil([] { return Ui::Text("MainUI/Label_Raid_Timer") == "59:58"; }));
    EXPECT_TRUE(Ui::IsShown("MainUI/Obj_RaidNumber"));

    // The teleport window shows the map the player came from; the world map is one tap away.
    OpenMenu();
    ui.Tap("Btn_Teleport");
    ASSERT_TRUE(LocalMapUI::Instance->IsActiveInHierarchy());
    EXPECT_EQ(WorldManager::Instance->BeforWorldmapData->ID, kTown);
    EXPECT_EQ(Ui::Text("LocalMapUI/Res_TeleportSlotUI#0"), "1.Hearthvale\nLV: 1");
    EXPECT_FALSE(Ui::IsShown("LocalMapUI/MyPoint")) << "the picture is of the town";
    EXPECT_EQ(ui.LayoutFaults("TeleportUI"), "");
    SavePicture("TeleportInDungeon");
    ui.Key(KeyCode::Escape);
    EXPECT_FALSE(TeleportUI::Instance->IsActive());

    // A minute and a bit left: the server's next word, then the way out.
    me->dungeonTimes[kVaultTime].seconds = 65;
    // 65 seconds less 61 leaves about 4. Without the server's new word the HUD would still show
    // most of an hour, so the leading "00:" proves that it was taken; the exact second does not
    // matter.
    game.RunSeconds(61);
    EXPECT_EQ(Ui::Text("MainUI/Label_Raid_Timer").substr(0, 3), "00:");
    // The notice is awaited before the map, as it comes ahead of the return.
    ASSERT_TRUE(game.RunUntil([] { return Toast() == GetText("NoticeMessage_Dungeon_NoTimeReturn"); }, 10));
    ASSERT_TRUE(game.RunUntil([&] { return IsOn(kTown); }));
    EXPECT_EQ(me->dungeonTimes[kVaultTime].seconds, 0);

    OpenFromHud();
    EXPECT_EQ(Ui::Text(Group(0) + "/Label_LimitTime"), GetText("Dungeon_Info_TimeZeroCantEnter"));
    // At least 500 gold is left, enough for the gallery, so only the spent time can refuse.
    EXPECT_EQ(Enter(), GetText("kDungeon_Teleport_Result_TimeOver"));
    // The paid entry was taken out of the requests above, so this covers only what came after it.
    EXPECT_EQ(Entries(), std::vector<int32_t>{});
}

TEST_F(DungeonJourney, TheTimeStandsStillOutsideAndTheHudsExitLeadsToTown) {
    director->Give(kGold, 1'000);
    OpenFromHud();
    ui.Tap("DungeonUI/Btn_Entrance");
    ui.Tap("Btn_TypeC_Confirm");
    ASSERT_TRUE(game.RunUntil([&] { return IsOn(kVault); }));
    game.RunSeconds(30);
    const double inside = me->dungeonTimes[kVaultTime].seconds;
    // The margin of 3 seconds allows for the frames around the arrival.
    EXPECT_NEAR(inside, 3'600 - 30, 3);

    MainUI::Instance->OnClickDungeonESC();
    ASSERT_TRUE(Ui::IsShown("PopupMessageNormal"));
    ui.Tap("Btn_TypeB_Confirm");
    ASSERT_TRUE(game.RunUntil([&] { return IsOn(kTown); }));
    game.RunSeconds(1);
    // Read a second after the return. The record must then be exactly equal 30 seconds later, not
    // just close, since nothing may touch it outside.
    const double left = me->dungeonTimes[kVaultTime].seconds;
    game.RunSeconds(30);
    EXPECT_EQ(me->dungeonTimes[kVaultTime].seconds, left);

    // The window's records are those of the list it asked for, and stand still while it is open.
    OpenFromHud();
    const std::string shown = Ui::Text(Group(0) + "/Label_LimitTime");
    // Part of a second is rounded up: 3,569.4 seconds left show as 3,570, which is 59m 30s.
    EXPECT_EQ(shown, GetText("Dungeon_Info_LimitTime", SystemUtil::TimeString(std::ceil(left))));
    game.RunSeconds(5);
    EXPECT_EQ(Ui::Text(Group(0) + "/Label_LimitTime"), shown);
}

}  // namespace
}  // namespace vosk::test
