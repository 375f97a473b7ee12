/*
 * Runs the dungeon window on small tables and scripted replies, to pin down rules that ordinary
 * data would seldom show together. SetUp writes the tables and the answer to the list request,
 * Open() shows the window and lets that answer arrive, and the tests then read labels, colours and
 * slots by path. Enter() clears `served` before it taps, so a count of requests after it covers
 * that one entry. A test that needs other tables or records must replace them before Open().
 */
#include "foundation/util/ColorString.h"
#include "maps/dungeon/DungeonTables.h"
#include "maps/dungeon/DungeonUI.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/TableText.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Label.h"
#include "wire/WorldMessages.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

/// A level-5 knight, and dungeons whose rows show the odd rules of the window's lists.
class DungeonWindow : public ScriptedGameTest {
protected:
    void SetUp() override {
        me._chrLevel = 5;
        EnterAsListed();
        // No group below belongs to main group 9, so the second tab has a name and nothing to
        // list.
        ASSERT_TRUE(LoadRows("DungeonMainTabTable",
                             {"ID='1' Name='Halls' MainGroup='1'", "ID='2' Name='Empty' MainGroup='9'"}));
        // The first group's dungeons come in the order [-1, 10] of their lower bounds, the second's [10, -1]; the
        // third has no time rules.
        ASSERT_TRUE(LoadRows("DungeonSubTabTable", {"ID='1' Name='First' MainGroup='1' SubGroup='1'",
                                                    "ID='2' Name='Second' MainGroup='1' SubGroup='2'",
                                                    "ID='3' Name='Third' MainGroup='1' SubGroup='3'"}));
        // Upper is written first but has `Index` 2, so the order on screen has to come from
        // sorting. A level of -1 means no bound. Lower costs nothing, which lets a test reach the
        // payment popup without any gold, and Lost points to a teleport row that does not exist.
        ASSERT_TRUE(
            LoadRows("DungeonTable",
                     {"ID='12' Name='Upper' DungeonTimeResetTID='1' Index='2' IsShow='true' EnterLevelMin='10' "
                      "EnterLevelMax='-1' CostItem_ID='1001' TeleportTID='2' IsOpen='true'",
                      "ID='11' Name='Lower' DungeonTimeResetTID='1' Index='1' IsShow='true' EnterLevelMin='-1' "
                      "EnterLevelMax='3' CostItem_ID='1001' CostItem_Count='0' TeleportTID='1' IsOpen='true'",
                      "ID='21' Name='Gate' DungeonTimeResetTID='2' Index='1' IsShow='true' EnterLevelMin='10' "
                      "EnterLevelMax='-1' CostItem_ID='1001' TeleportTID='1' IsOpen='true'",
                      "ID='22' Name='Lost' DungeonTimeResetTID='2' Index='2' IsShow='true' EnterLevelMin='-1' "
                      "EnterLevelMax='-1' CostItem_ID='1001' TeleportTID='99' IsOpen='true'",
                      "ID='31' Name='Ruleless' DungeonTimeResetTID='3' Index='1' IsShow='true' EnterLevelMin='-1' "
                      "EnterLevelMax='-1' CostItem_ID='1001' TeleportTID='1' IsOpen='true'"}));
        // There is no row 3, which leaves the third group without rules.
        ASSERT_TRUE(LoadRows("DungeonTimeResetTable",
                             {"ID='1' TimeResetCycle='kResetCycleType_Daily' TimeDefault='600' MaxTime='1200' "
                              "MaxDailyChargeCount='3'",
                              "ID='2' TimeResetCycle='kResetCycleType_None' TimeDefault='600' MaxTime='600' "
                              "MaxDailyChargeCount='3'"}));
        ASSERT_TRUE(LoadRows("TeleportInfoTable", {"ID='1' Name='In' GroupID='3' MapID='3' MonsterList='1101,1102'",
                                                   "ID='2' Name='Deep' GroupID='3' MapID='77' MonsterList='1101'"}));
        // Both monsters drop the potion; the bat's phantom item has no template.
        ASSERT_TRUE(LoadRows("NPCDropTable", {"ID='1' NPCTID='1101' DropItemTID='10101' DropItemCount='1'",
                                              "ID='2' NPCTID='1101' DropItemTID='99999' DropItemCount='1'",
                                              "ID='3' NPCTID='1102' DropItemTID='10101' DropItemCount='1'",
                                              "ID='4' NPCTID='1102' DropItemTID='7001' DropItemCount='1'"}));
        // Two records for the second group: the first stands.
        Answer(
            PacketType::protocol_C2S_DungeonTimeInfoList_Send,
            Encode(S2C_DungeonTimeInfoList_Send, std::vector<DungeonTimeInfo>{{1, 0, 0}, {2, 100, 5}, {2, 9'000, 0}}));
    }

    // The window is shown directly, not through the HUD. The hidden panel has to be checked before
    // Settle(), which lets the scripted list arrive.
    void Open() {
        DungeonUI::Instance->Show();
        EXPECT_FALSE(Ui::IsShown("DungeonUI/Obj_MainPanel")) << "until the records arrive";
        Settle();
        ASSERT_TRUE(Ui::IsShown("DungeonUI/Obj_MainPanel"));
    }
    static std::string Group(int group) { return fmt::format("DungeonUI/Res_DungeonSlotUI#{}", group); }
    static std::string Dungeon(int group, int row) {
        return fmt::format("{}/Res_DungeonMiniSlotUI#{}", Group(group), row);
    }
    // The path must lead to an object that has a label, as the result is dereferenced without a
    // test.
    static const Label& LabelAt(const std::string& path) { return *Ui::Find(path)->Get<Label>(); }
    static std::string Toast() { return Ui::IsShown("ToastMessageUI") ? Ui::Text("ToastMessageUI") : ""; }
    std::string Enter() {
        // The toast is returned while it is still up, so the next entry has to wait for its end
        // first.
        EXPECT_TRUE(game.RunUntil([] { return Toast().empty(); }));
        served.clear();
        ui.Tap("DungeonUI/Btn_Entrance");
        Settle();
        return Toast();
    }
};

TEST_F(DungeonWindow, AGroupsEntryLevelFollowsTheOrderOfItsRowsAndAMaximumAloneIsNotChecked) {
    Open();
    // Counted before the first Enter(), which clears `served`.
    EXPECT_EQ(std::ranges::count(served, "C2S_DungeonTimeInfoList"), 1);
    EXPECT_FALSE(Ui::IsShown("DungeonUI/Toggle_MainTab[2]"));

    // [-1, 10]: 10, above the player; [10, -1]: none, so the time shows.
    EXPECT_EQ(Ui::Text(Group(0) + "/Label_LimitTime"), GetText("Dungeon_Info_LvLimitCantEnter"));
    EXPECT_EQ(LabelAt(Group(0) + "/Label_LimitTime").GetColor(), ColorString::RedColorA);
    // The group has two records, of 100 and 9,000 seconds. 100 seconds read "1m 40s", so the first
    // was used.
    EXPECT_EQ(Ui::Text(Group(1) + "/Label_LimitTime"), GetText("Dungeon_Info_LimitTime", "1m 40s"));
    EXPECT_EQ(LabelAt(Group(1) + "/Label_LimitTime").GetColor(), ColorString::White);
    // 3 allowed less 5 used would be -2; the text stops at 0.
    EXPECT_EQ(Ui::Text(Group(1) + "/Label_RechargeCount"), GetText("Dungeon_Info_DailyChargeCountLimit", 0))
        << "five used of three";
    EXPECT_EQ(Ui::Text(Group(0) + "/Label_RechargeCount"), GetText("Dungeon_Info_DailyChargeCountLimit", 3));
    EXPECT_EQ(Ui::Text(Group(2) + "/Label_BasicTime"), "") << "no time rules, nothing said of them";
    EXPECT_EQ(Ui::Text(Group(2) + "/Label_LimitTime"), GetText("Dungeon_Info_TimeZeroCantEnter")) << "no record";

    // Rows by `Index`; a maximum without a minimum leaves the dungeon open to the level-5 player.
    ASSERT_EQ(DungeonUI::Instance->CurrentSlot()->_tableData->ID, 11);
    EXPECT_EQ(Ui::Text(Dungeon(0, 0)), "1-1 Lower\n" + GetText("Dungeon_Info_MaxLvLimit", 3));
    EXPECT_EQ(LabelAt(Dungeon(0, 0) + "/Label_Entrance_Level").GetColor(), ColorString::PossibleColor);
    EXPECT_EQ(Ui::Text(Dungeon(0, 1)), "1-2 Upper\n" + GetText("Dungeon_Info_MinLvLimit", 10));
    EXPECT_EQ(LabelAt(Dungeon(0, 1) + "/Label_Entrance_Level").GetColor(), ColorString::RedColorA);
    // The detail writes the row's minimum as it stands, so a dungeon without one reads -1 here,
    // while its row in the list names the maximum.
    EXPECT_EQ(Ui::Text("DungeonUI/Label_DungeonLevel"), GetText("Dungeon_Guide_AdmitLvLimit", -1));

    // One slot per item, and none for an item without a template.
    std::vector<std::string> drops;
    for (SceneObject* slot : Ui::Find("DungeonUI/Table_DropList")->Children()) {
        // Inactive slots stay out of the count, as the player does not see them.
        if (slot->IsActive()) drops.push_back(std::string(slot->Name()));
    }
    // Four drop rows make two slots: item 10101 comes twice and takes one, 99999 has no template
    // and takes none, and 7001 takes the other.
    EXPECT_EQ(drops, (std::vector<std::string>{"slot_000", "slot_001"}));

    // The time is out for this group: refused here, with no request.
    EXPECT_EQ(Enter(), GetText("kDungeon_Teleport_Result_TimeOver"));
    EXPECT_EQ(std::ranges::count(served, "C2S_Dungeon_Teleport"), 0);

    // The second group's gate: low level. Its lost dungeon has no teleport row: no drops, monsters or zone.
    ui.Tap(Group(1) + "/Toggle_Extention");
    ui.Tap(Dungeon(1, 0));
    // This group has 100 seconds left, so the time lets the player pass, and the gate's minimum of
    // 10 refuses level 5.
    EXPECT_EQ(Enter(), GetText("kDungeon_Teleport_Result_LowLevel"));
    // The gate must show a zone first; otherwise the empty label of the lost dungeon would not
    // prove that it was cleared.
    EXPECT_NE(Ui::Text("DungeonUI/Label_DungeonPvp"), "");
    ui.Tap(Dungeon(1, 1));
    EXPECT_EQ(Ui::Text("DungeonUI/Label_DungeonName"), "Lost");
    EXPECT_EQ(Ui::Text("DungeonUI/Label_DungeonPvp"), "") << "not the zone of the gate";
    EXPECT_TRUE(Ui::Find("DungeonUI/Table_DropList")->Children().empty());
    ui.Tap("DungeonUI/Btn_MonsterList");
    EXPECT_TRUE(Ui::Find("DungeonUI/Table_MonsterList")->Children().empty());

    // A tab without groups: an empty list, nothing chosen, an entry that does nothing.
    ui.Tap("DungeonUI/Toggle_MainTab[1]");
    EXPECT_FALSE(Ui::IsShown(Group(0)));
    // With no group in the tab there is no slot, so CurrentSlot() is null and the entry button has
    // to cope with that.
    EXPECT_EQ(DungeonUI::Instance->CurrentSlot(), nullptr);
    EXPECT_EQ(Enter(), "");
    EXPECT_EQ(std::ranges::count(served, "C2S_Dungeon_Teleport"), 0);
}

TEST_F(DungeonWindow, TheEntryAsksToPayAndTheRepliesAreToldWhileTheWindowIsOpen) {
    // The first group has time in this list.
    Answer(PacketType::protocol_C2S_DungeonTimeInfoList_Send,
           Encode(S2C_DungeonTimeInfoList_Send, std::vector<DungeonTimeInfo>{{1, 300, 0}}));
    Open();
    ui.Tap("DungeonUI/Btn_Entrance");
    ASSERT_TRUE(Ui::IsShown("PopupMessageNormal"));
    // Lower has a price of zero, and the player is asked all the same.
    EXPECT_NE(Ui::Text("PopupMessageNormal").find(GetText("PopUp_Dungeon_EnterCheck", "Lower")), std::string::npos);
    ui.Tap("Btn_TypeC_Confirm");
    // The request carries the dungeon's own ID, 11, not its position in the list or the ID of its
    // teleport row.
    auto [dungeonTID] = server.Expect(VOSK_MESSAGE(C2S_Dungeon_Teleport));
    EXPECT_EQ(dungeonTID, 11);

    // A refusal from the server leaves the window open, so the player can choose again; only the
    // success that follows closes it.
    server.Reply(S2C_Dungeon_Teleport_Send, uint8_t{4});
    Settle();
    EXPECT_EQ(Toast(), GetText("kDungeon_Teleport_Result_TimeOver"));
    EXPECT_TRUE(DungeonUI::Instance->IsActive());
    server.Push(S2C_Dungeon_Teleport_Send, uint8_t{0});
    Settle();
    EXPECT_FALSE(DungeonUI::Instance->IsActive());
    // The refusal's toast was not waited out, so the success text is searched for and not compared
    // whole.
    EXPECT_NE(Toast().find(GetText("kDungeon_Teleport_Result_Success")), std::string::npos);
    EXPECT_TRUE(TopInfoUI::Instance->IsShowExpInfo());

    // After the window has closed, a list changes the records only, and an entry's reply nothing.
    ASSERT_TRUE(game.RunUntil([] { return Toast().empty(); }));
    server.Push(S2C_DungeonTimeInfoList_Send, std::vector<DungeonTimeInfo>{{2, 50, 1}});
    server.Push(S2C_Dungeon_Teleport_Send, uint8_t{3});
    Settle();
    // A new list replaces the old records as a whole: group 1, which had 300 seconds, is not in it
    // and is gone.
    EXPECT_EQ(DungeonUI::Instance->FindTimeInfo(1), nullptr);
    // Fatal, because the next line dereferences the record.
    ASSERT_NE(DungeonUI::Instance->FindTimeInfo(2), nullptr);
    EXPECT_EQ(DungeonUI::Instance->FindTimeInfo(2)->_endTimeSeconds, 50);
    EXPECT_FALSE(DungeonUI::Instance->IsActive());
    EXPECT_EQ(Toast(), "");
}

TEST_F(DungeonWindow, WithoutMainTabsTheWindowIsEmpty) {
    // Replaces the two tabs of SetUp with an empty table. The panel must still open, with no tab,
    // group or chosen dungeon.
    ASSERT_TRUE(LoadRows("DungeonMainTabTable", {}));
    Open();
    for (int tab = 0; tab < 3; ++tab) EXPECT_FALSE(Ui::IsShown(fmt::format("DungeonUI/Toggle_MainTab[{}]", tab)));
    EXPECT_FALSE(Ui::IsShown(Group(0)));
    EXPECT_EQ(DungeonUI::Instance->CurrentSlot(), nullptr);
    EXPECT_EQ(Enter(), "");
    EXPECT_EQ(std::ranges::count(served, "C2S_Dungeon_Teleport"), 0);
}

}  // namespace
}  // namespace vosk::test
