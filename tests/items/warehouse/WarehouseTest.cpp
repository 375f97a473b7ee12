/*
 * Drives the warehouse window against a scripted server: taps go in through ui, requests are read
 * from gameServer, and each test answers with the result it wants to try. Receive fills the bag
 * and Open fills the warehouse; the tests then queue lines with Choose, change their counts and
 * send them. The small item tables are loaded first, since the records and the marks refer to
 * their rows. An accepted deposit makes the client fetch the bag, the warehouse and the marks
 * again, while a refused one leaves the queued lines in place.
 */
#include "combat/quickslots/QuickSlotUI.h"
#include "items/inventory/ItemInven.h"
#include "items/warehouse/WarehouseUI.h"
#include "tests/items/ItemsFixture.h"
#include "tests/support/game/TableText.h"
#include "ui/shared/Messages.h"
#include "widgets/Canvas.h"
#include "widgets/Widget.h"
#include "wire/SkillMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;
using Lines = std::vector<WarehouseInOutItemInfo>;

/// At the warehouse with 20 places, whose auto-deposit marks the kinds given.
class WarehouseTest : public ItemsFixture {
protected:
    // The capacity that Open announces, shown after the slash in the count label, as in 2/20.
    static constexpr int16_t kSize = 20;

    void SetUp() override {
        ItemsFixture::SetUp();
        // Written straight into the client's own state after the base set-up. Constitution feeds
        // the weight limit, by which LoadAfter divides.
        MyCharacterInfo::Instance->_characterStatsInfo._con = 18;
    }

    /// Potions, swords and ore can be marked, in that order of rows.
    static void UseTestKinds() {
        UseTestItems();
        // A mark goes by the ID of its row and not by the ItemID: 12 stands for swords and 13 for
        // ore. Row 14 is not shown, so the settings count three kinds and not four.
        ASSERT_TRUE(
            LoadRows("WarehouseTable", {"ID='11' ItemID='3' IsShow='true'", "ID='12' ItemID='1' IsShow='true'",
                                        "ID='13' ItemID='4' IsShow='true'", "ID='14' ItemID='2' IsShow='false'"}));
    }

    // Opens the window from the server's side, by pushing the item list unasked. The client
    // follows the list with a request for the auto-deposit marks, so that request is expected and
    // answered before the frames run that draw the slots. The tests call it after Receive, when
    // the bag already has its records.
    void Open(const std::vector<ItemInfo>& stored, const std::vector<int32_t>& marks = {}) {
        gameServer.Push(S2C_Warehouse_ItemList_Send, kSize, stored);
        gameServer.Expect(PacketType::protocol_C2S_Warehouse_AutoKeep_List_Recv);
        gameServer.Reply(S2C_Warehouse_AutoKeep_List_Send, marks);
        game.RunFrames();
    }

    // The index is the place in the list, counted from 0, and not the uid.
    static std::string Bag(int index) { return fmt::format("_bag/Res_ItemSlotUI#{}", index); }
    // The window sorts the stored items, so the index need not follow the order given to Open.
    static std::string Stored(int index) { return fmt::format("Obj_WarehouseInven/Res_ItemSlotUI#{}", index); }
    /// Selects the slot, and then acts on it.
    void Choose(const std::string& slot) {
        // The action drops the selection, so a second Choose on the same slot selects it anew and
        // then undoes the first.
        ui.Tap(slot);
        ui.Tap(slot);
    }
    static std::string LineCount(int index) { return Ui::Text(fmt::format("Line[{}]/Label_Count", index)); }
    // The load label expected for a carried weight, as a percentage of the limit rounded down: 1
    // of 3 gives 33. The limit is read at the time of the call and must be above zero, which the
    // deposit test asserts before its first use.
    static std::string LoadAfter(int64_t weight) {
        const auto percent = static_cast<int>(std::floor(
            static_cast<float>(weight) / static_cast<float>(MyCharacterInfo::Instance->GetMaxWeight()) * 100));
        return GetText("Party_Information_RemainHPRating", percent);
    }
};

// One character goes through a refused deposit, an accepted one and a refused withdrawal. The
// parts build on each other, because each starts from the lines and lists that the one before it
// left.
TEST_F(WarehouseTest, DepositingIsFreeAndWithdrawingCostsAFeeForEachLine) {
    UseTestKinds();
    // The bag slots follow this order: potion 0, ore 1, worn sword 2, relic 3.
    Receive({Record(1, kPotion, 5), Record(2, kOre, 30), Record(3, kSword, 1, kEquipSlot_Weapon), Record(4, kRelic)});
    Open({Record(50, kOre, 7), Record(51, kFineSword)});
    ASSERT_GT(MyCharacterInfo::Instance->GetMaxWeight(), 0);
    EXPECT_EQ(ui.Text("Obj_WarehouseInven/Label_InvenCount"), "2/20");
    // The fine sword was listed second but takes slot 0, which puts the ore at slot 1.
    EXPECT_EQ(ui.Text(Stored(0)), "+2") << "equipment comes first";

    for (const int unmovable : {2, 3}) Choose(Bag(unmovable));
    EXPECT_FALSE(ui.IsShown("Line[0]/Sprite_ItemIcon")) << "a worn item and one that cannot be stored stay";

    Choose(Bag(1));
    EXPECT_EQ(LineCount(0), "1");
    ui.Tap("Btn_Plus10");
    EXPECT_EQ(LineCount(0), "11");
    // 11 and 9,999 would make 10,010, so the stack of 30 sets the limit.
    ui.Tap("Btn_Plus1000");
    EXPECT_EQ(LineCount(0), "30") << "no more than the stack";
    EXPECT_EQ(ui.Text("Label_TotalPrice"), "0");
    // An ore weighs 1,000, so the 30 queued take 30,000 off the load. GetTotalWeight still
    // includes them, as the server has accepted nothing yet.
    EXPECT_EQ(ui.Text("Label_AfterWeight"), LoadAfter(ItemInven::Instance->GetTotalWeight() - 30'000));
    // Four taps in all: select, queue, select, take out.
    Choose(Bag(0));
    Choose(Bag(0));
    EXPECT_FALSE(ui.IsShown("Line[1]/Sprite_ItemIcon")) << "the second tap took the potion out again";

    ui.Tap("Btn_InOut");
    // The line names the stack by its uid, 2, and not by its kind.
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Warehouse_ItemIn)), std::tuple(Lines{{2, 30}}));
    gameServer.Reply(S2C_Warehouse_ItemIn_Send, 1, {});
    EXPECT_EQ(TakeToasts(), GetText("kWarehouse_ItemIn_Result_WarehouseFull"));
    EXPECT_EQ(LineCount(0), "30") << "the lines stay for another try";

    ui.Tap("Btn_InOut");
    gameServer.Expect(VOSK_MESSAGE(C2S_Warehouse_ItemIn));
    // After the acceptance the client asks again for the bag, the warehouse and the marks. Each
    // request is answered with the state after the move: the ore is missing from the bag and has
    // grown in the warehouse.
    gameServer.Reply(S2C_Warehouse_ItemIn_Send, 0, Lines{{2, 30}});
    gameServer.Expect(PacketType::protocol_C2S_ItemInven_Recv);
    gameServer.Reply(S2C_ItemInven_Send, {Record(1, kPotion, 5), Record(3, kSword, 1, kEquipSlot_Weapon)});
    gameServer.Expect(PacketType::protocol_C2S_Warehouse_ItemList_Recv);
    // 7 ore were stored and 30 came in, which makes 37 in one stack.
    gameServer.Reply(S2C_Warehouse_ItemList_Send, kSize, {Record(50, kOre, 37), Record(51, kFineSword)});
    gameServer.Expect(PacketType::protocol_C2S_Warehouse_AutoKeep_List_Recv);
    gameServer.Reply(S2C_Warehouse_AutoKeep_List_Send, {});
    game.RunFrames();
    EXPECT_EQ(ui.Text(Stored(1)), "37");
    EXPECT_FALSE(ui.IsShown("Line[0]/Sprite_ItemIcon"));

    for (const int slot : {0, 1}) Choose(Stored(slot));
    EXPECT_EQ(ui.Text("Label_WarehouseMode"), GetText("kWarehouse_ItemOut_Title"));
    // Acts on the line chosen last, the ore: 1 and 100 would make 101, and the stack holds 37.
    ui.Tap("Btn_Plus100");
    EXPECT_EQ(LineCount(1), "37");
    EXPECT_EQ(ui.Text("Label_TotalPrice"), "20") << "ten gold a line, whatever the counts";
    EXPECT_EQ(ui.Text("Label_AfterWeight"), LoadAfter(ItemInven::Instance->GetTotalWeight() + 37'000));
    ui.Tap("Btn_InOut");
    // A withdrawal asks first, unlike the deposits above, which the tap itself sent.
    EXPECT_TRUE(PopupShows(GetText("Warehouse_Item_Out_Question")));
    ui.Tap("Btn_TypeC_Confirm");
    // The lines go out in the order in which they were chosen, the sword before the ore.
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Warehouse_ItemOut)), std::tuple(Lines{{51, 1}, {50, 37}}));
    gameServer.Reply(S2C_Warehouse_ItemOut_Send, 2);
    EXPECT_EQ(TakeToasts(), GetText("kWarehouse_ItemOut_Result_NotEnoughGold"));

    // The refused withdrawal has left its two lines, so this shows that changing sides clears them
    // and never mixes both directions in one list.
    Choose(Bag(0));
    EXPECT_EQ(ui.Text("Label_WarehouseMode"), GetText("Btn_Warehouse_In"));
    EXPECT_EQ(LineCount(0), "1") << "choosing from the bag starts a deposit afresh";
    EXPECT_FALSE(ui.IsShown("Line[1]/Sprite_ItemIcon"));
    // Queuing dropped the selection, so the label is back at its first wording until the next tap.
    EXPECT_EQ(ui.Text(Bag(0) + "/Label_SlotAction"), GetText("SL_Select"));
    ui.Tap(Bag(0));
    EXPECT_EQ(ui.Text(Bag(0) + "/Label_SlotAction"), GetText("Warehouse_Remove"))
        << "selected, it offers to take it out";
    ui.Tap("Line[0]");
    EXPECT_FALSE(ui.IsShown("Line[0]/Sprite_ItemIcon")) << "the selected line is taken out";
    ASSERT_TRUE(ui.IsShown(Bag(0) + "/Label_SlotAction")) << "the slot is still selected and says what a tap does";
    EXPECT_EQ(ui.Text(Bag(0) + "/Label_SlotAction"), GetText("Btn_Warehouse_In"));
}

TEST_F(WarehouseTest, TheThousandButtonAddsNineThousandNineHundredAndNinetyNine) {
    UseTestKinds();
    // The stack has to be larger than 10,110, or the cap would hide how much the button adds.
    Receive({Record(1, kOre, 20'000)});
    Open({});
    Choose(Bag(0));
    // The counts build up from tap to tap, so the order of the entries matters. Choosing queued 1;
    // then 1 + 10 = 11, 11 + 100 = 111 and 111 + 9,999 = 10,110. The last tap would reach 20,109
    // and stops at the stack of 20,000.
    const std::pair<const char*, const char*> taps[] = {
        {"Btn_Plus10", "11"}, {"Btn_Plus100", "111"}, {"Btn_Plus1000", "10110"}, {"Btn_Plus1000", "20000"}};
    for (const auto& [button, count] : taps) {
        ui.Tap(button);
        EXPECT_EQ(LineCount(0), count) << button;
    }
    ui.Tap("Btn_InOut");
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Warehouse_ItemIn)), std::tuple(Lines{{1, 20'000}}));
}

TEST_F(WarehouseTest, EachRefusalOfTheServerSaysWhy) {
    UseTestKinds();
    Receive({});
    Open({});
    const std::pair<int16_t, const char*> deposits[] = {{1, "kWarehouse_ItemIn_Result_WarehouseFull"},
                                                        {2, "InvalidAccess"}};
    for (const auto& [result, key] : deposits) {
        // Pushed without a request before it, so the handling of the result is tested alone, with
        // no lines queued.
        gameServer.Push(S2C_Warehouse_ItemIn_Send, result, {});
        EXPECT_EQ(TakeToasts(), GetText(key)) << result;
    }
    const std::pair<int16_t, const char*> withdrawals[] = {
        {1, "kWarehouse_ItemOut_Result_InventoryFull"}, {2, "kWarehouse_ItemOut_Result_NotEnoughGold"}, {3, ""}};
    for (const auto& [result, key] : withdrawals) {
        gameServer.Push(S2C_Warehouse_ItemOut_Send, result);
        // The text is looked up only for a key that is not empty.
        EXPECT_EQ(TakeToasts(), *key ? GetText(key) : "") << result;
    }
    const std::pair<int16_t, const char*> expansions[] = {
        {1, "kWarehouse_Expand_Result_IsMax"}, {2, "NotEnoughRuby"}, {3, "InvalidAccess"}, {4, ""}};
    for (const auto& [result, key] : expansions) {
        // The size of 40 comes with every refusal, so the label check below would notice if one of
        // them were taken over.
        gameServer.Push(S2C_Warehouse_Expand_Send, result, 40, 0);
        EXPECT_EQ(TakeToasts(), *key ? GetText(key) : "") << result;
    }
    EXPECT_EQ(ui.Text("Obj_WarehouseInven/Label_InvenCount"), "0/20") << "only a success shows the new size";
    // An accepted deposit makes the client ask for the bag again; a refusal must not.
    EXPECT_EQ(std::ranges::count(gameServer.Pending(), "C2S_ItemInven"), 0);
}

TEST_F(WarehouseTest, MoreRoomIsOfferedAgainAfterEachPurchase) {
    UseTestKinds();
    Receive({});
    Open({});
    ui.Tap("Obj_WarehouseInven/Btn_Expand");
    ui.Tap("Btn_TypeC_Confirm");
    gameServer.Expect(PacketType::protocol_C2S_Warehouse_Expand_Recv);
    // Success raises the size from 20 to 30 and opens the question again by itself, so the second
    // purchase needs no tap on the expand button.
    gameServer.Reply(S2C_Warehouse_Expand_Send, 0, 30, 0);
    EXPECT_EQ(TakeToasts(), GetText("kWarehouse_Expand_Result_Success"));
    EXPECT_EQ(ui.Text("Obj_WarehouseInven/Label_InvenCount"), "0/30");
    ASSERT_TRUE(PopupShows(GetText("Warehouse_Expand_Question_Re", 10, 200)));
    ui.Tap("Btn_TypeC_Confirm");
    gameServer.Expect(PacketType::protocol_C2S_Warehouse_Expand_Recv);
    // A refusal ends the chain: the toast gives the reason and the question does not come back.
    gameServer.Reply(S2C_Warehouse_Expand_Send, 2, 30, 0);
    EXPECT_EQ(TakeToasts(), GetText("NotEnoughRuby"));
    EXPECT_FALSE(IsPopupOpen());
}

TEST_F(WarehouseTest, AutoDepositQueuesWholeStacksOfTheMarkedKinds) {
    UseTestKinds();
    Receive({Record(1, kSword), Record(2, kPotion, 5), Record(3, kSword), Record(4, kOre, 9)});
    // 12 marks the swords, and 99 belongs to no row.
    Open({}, {12, 99});
    ui.Tap("Btn_AutoIn");
    // Two texts joined and not a sum: each of the two swords has its own line with a count of 1.
    EXPECT_EQ(ui.Text("Line[0]/Label_Count") + ui.Text("Line[1]/Label_Count"), "11");
    EXPECT_FALSE(ui.IsShown("Line[2]/Sprite_ItemIcon")) << "an unknown mark is passed over";
    ui.Tap("Btn_AutoIn");
    EXPECT_FALSE(ui.IsShown("Line[2]/Sprite_ItemIcon")) << "a kind already queued is not queued again";

    ui.Tap("Btn_AutoSetting");
    // Both marks from the server count, even the unknown 99, against the three kinds shown.
    EXPECT_EQ(ui.Text("Label_WarehouseInvenSetCount"), "2/3");
    EXPECT_EQ(ui.Text("Res_SettingSlot#0/label_Name"), "Ore") << "materials first";
    ui.Tap("Btn_Save");
    EXPECT_EQ(std::ranges::count(gameServer.Pending(), "C2S_Warehouse_AutoKeep_Set"), 0) << "nothing changed";

    ui.Tap("Btn_AutoSetting");
    // Slot 0 is the ore, not marked so far, and slot 2 the swords, which are. One tap therefore
    // sets a mark and the other clears one.
    ui.Tap("Res_SettingSlot#0");
    ui.Tap("Res_SettingSlot#2");
    ui.Tap("Btn_Save");
    // Only the kinds that changed are sent, each with its new state; the potions and the unknown
    // mark are left out.
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Warehouse_AutoKeep_Set)),
              std::tuple(std::vector<WarehouseAutoKeepInfo>{{13, true}, {12, false}}));

    ui.Tap("Btn_AutoSetting");
    ui.Tap("Btn_Reset");
    gameServer.Expect(PacketType::protocol_C2S_Warehouse_AutoKeep_Reset_Recv);
    // No reply has been sent, so the toast and the emptied lines come from the tap itself.
    EXPECT_EQ(TakeToasts(), GetText("Warehouse_Reset"));
    EXPECT_FALSE(ui.IsShown("Line[0]/Sprite_ItemIcon")) << "clearing the marks empties the lines";
    ui.Tap("Btn_Reset");
    EXPECT_EQ(TakeToasts(), GetText("Warehouse_Reset"));
    // Expect took the first request, so a count of 0 means that the second tap sent none, although
    // it showed the toast again.
    EXPECT_EQ(std::ranges::count(gameServer.Pending(), "C2S_Warehouse_AutoKeep_Reset"), 0);
}

TEST_F(WarehouseTest, TheWindowFitsWithAFullBagAndAFullWarehouse) {
    // Taken from the loaded item table and not from the small test rows. At least one row must
    // allow storing, because the indexes below are taken modulo their number.
    std::vector<const ItemTableData*> rows = ItemTable::All([](const ItemTableData& row) { return row.Warehouse; });
    std::vector<ItemInfo> bag, stored;
    for (int i = 0; i < ItemInven::kMaxInvenSize; ++i) {
        const ItemTableData& kept = *rows[i % rows.size()];
        // Stackable kinds get growing counts, 2 for the first record and 122 for i = 40, so the
        // count labels differ in width.
        bag.push_back(Record(i + 1, kept.ID, kept.IsStack ? i * 3 + 2 : 1));
        // Steps of five give the warehouse another sequence of kinds than the bag, and uids from
        // 1001 keep the two sides apart.
        stored.push_back(Record(i + 1001, rows[(i * 5) % rows.size()]->ID));
    }
    // Raised before the records arrive, so that the bag has a place for each of them.
    MyCharacterInfo::Instance->_characterInfo._itemInvenSize = ItemInven::kMaxInvenSize;
    Receive(bag);
    Open(stored, {7001, 7002});
    Choose(Bag(1));
    ui.Tap("Btn_Plus10");
    Choose(Bag(6));
    SavePicture("WarehouseUI");
    EXPECT_EQ(ui.LayoutFaults("WarehouseUI"), "");
    // The settings open within the same window, so its layout is checked a second time with them
    // showing.
    ui.Tap("Btn_AutoSetting");
    SavePicture("WarehouseAutoKeep");
    EXPECT_EQ(ui.LayoutFaults("WarehouseUI"), "");
}

TEST_F(WarehouseTest, SaveTakesATapAtItsFarEndWhileThePotionSlotStaysOverTheWindow) {
    QuickSlotUI::Instance->Show();
    // Showing the quick slots makes the client ask for their contents; that request is taken
    // before the warehouse traffic starts.
    gameServer.Expect(VOSK_MESSAGE(C2S_QuickSlot_Info));
    UseTestKinds();
    Receive({Record(1, kPotion, 5)});
    Open({}, {12});
    ui.Tap("Btn_AutoSetting");
    ASSERT_TRUE(ui.IsShown("QuickSlotUI/Panel_HpPotion")) << "the potion slot stays usable over full-screen windows";
    EXPECT_EQ(ui.LayoutFaults("WarehouseUI"), "");

    ui.Tap("Res_SettingSlot#0");
    // The far end of the button, a little inside its edge, where a thumb lands as often as in its middle.
    const Box save = Widget::Of(*ui.Find("Btn_Save"))->CanvasBox();
    // The tap goes to a position and not to a named widget, so whatever takes input at that point
    // gets it. The box is in canvas units and has to be converted to the screen first.
    ui.TapAt(Canvas::ToScreen({save.max.x - 6, save.Center().y}));
    // The mark for ore reaching the server proves that Save got the tap.
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Warehouse_AutoKeep_Set)),
              std::tuple(std::vector<WarehouseAutoKeepInfo>{{13, true}}));
    EXPECT_FALSE(ui.IsShown("SettingUI")) << "the tap went to the potion slot";
}

}  // namespace
}  // namespace vosk::test
