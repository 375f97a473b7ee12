/*
 * Tests the restore window from the ticket in the bag to the server's reply, for gear, cash gear,
 * cards and dolls. Each test fills me->restoreEvent with what the server can give back, puts a
 * ticket in the bag and uses it, which opens the window on the tab of that ticket. Requests
 * collect in heard, so a test clears the list before the step whose traffic it counts. Settle must
 * follow a request before its results are read. The last two tests push replies of their own and
 * thin out the tables to reach cases that ordinary play does not.
 */
#include "foundation/tables/GlobalTable.h"
#include "items/inventory/InventoryUI.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "network/PacketManager.h"
#include "quests/restore/RestoreEventUI.h"
#include "quests/restore/RestoreTicketTables.h"
#include "sandbox/Sandbox.h"
#include "tests/quests/EventFixture.h"
#include "ui/shared/Messages.h"
#include "ui/shell/TopInfoUI.h"
#include "widgets/Button.h"
#include "widgets/Label.h"
#include "widgets/Toggle.h"
#include "wire/QuestMessages.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

constexpr int32_t kRestoreTicket = 10601, kSpecialTicket = 10602, kDollTicket = 10603, kCardTicket = 10604;
constexpr int32_t kWardensBlade = 20103, kMossbreaker = 20104, kWornSword = 20101, kWardensArmor = 21203;
constexpr int32_t kSunforgedBlade = 20107, kSunforgedBow = 20207, kSunforgedArmor = 21207, kUnknownItem = 99'999;

class RestoreEventJourney : public EventFixture {
protected:
    /// The requests of that type since the last call, which takes them all.
    std::vector<Heard> Take(PacketType type) {
        std::vector<Heard> taken;
        // Swapping in an empty list drops requests of other types as well, so two types sent by
        // the same step cannot be read with two calls.
        for (Heard& request : std::exchange(heard, {})) {
            if (request.type == type) taken.push_back(std::move(request));
        }
        return taken;
    }

    /// Uses a ticket from the bag as the player does: the first tap selects it, the second uses it.
    void UseTicket(int32_t ticket) {
        // After an earlier ticket the bag may still be open, and then its button must not be
        // tapped again.
        if (!Ui::IsShown("InventoryUI")) ui.Tap("MainUI/Btn_Inventory");
        ItemSlotUI* slot = InventoryUI::Instance->FindSlotFromTableID(ticket);
        ASSERT_NE(slot, nullptr);
        ui.Tap(*slot);
        ui.Tap(*slot);
        ASSERT_TRUE(Ui::IsShown("RestoreEventUI"));
        Settle();
    }
    /// The bag stays open under the window, as it was.
    void Close() {
        // The window goes first because it lies over the bag, and the bag is closed so that the
        // next UseTicket starts from the main screen.
        ui.Tap("RestoreEventUI/Btn_Close");
        if (Ui::IsShown("InventoryUI")) ui.Tap("InventoryUI/Btn_Close");
    }
    void Settle() {
        // The busy overlay stays up while a reply is awaited; the extra frames then let the window
        // show the result.
        ASSERT_TRUE(game.RunUntil([] { return !Ui::IsShown("WaitUI"); })) << "every request is answered";
        game.RunFrames(3);
    }
    void Give(int32_t tid, int64_t count) {
        director->Give(tid, count);
        // The item needs a moment to reach the client's inventory, where UseTicket looks for its
        // slot.
        game.RunSeconds(0.2);
    }

    static RestoreEventUI& Window() { return *RestoreEventUI::Instance; }
    // With a part, the path leads to a child of the row: Row(2, "Btn_DetailInfo") ends in
    // "#2/Btn_DetailInfo".
    static std::string Row(int index, std::string_view part = {}) {
        std::string path = fmt::format("RestoreEventUI/Table_ItemList/Res_EventRestoreItemSlotUI#{}", index);
        return part.empty() ? path : fmt::format("{}/{}", path, part);
    }
    // Reads the ids from the rows on display and not from RestoreItemList, so a comparison covers
    // the tab's filter and its sort order as well.
    static std::vector<int32_t> ListedItems() {
        std::vector<int32_t> ids;
        for (const Ref<EventRestoreItemSlotUI>& row : Window().ItemRows()) ids.push_back(row->_itemTableData->ID);
        return ids;
    }
    static bool IsEnabled(std::string_view path) { return Ui::Find(path)->Get<Button>()->IsEnabled(); }
    /// Which of a tab's four grade buttons are enabled.
    static std::string EnabledButtons(std::string_view array) {
        std::string enabled;
        // The position in the string is the button's index: "0100" means that button 1 alone is
        // enabled.
        for (int i = 0; i < 4; ++i) enabled += IsEnabled(fmt::format("RestoreEventUI/{}[{}]", array, i)) ? '1' : '0';
        return enabled;
    }
    static bool Toasted(std::string_view key) {
        // The toast must be on screen and contain the text of the key; other text around it does
        // not matter.
        return Ui::IsShown("ToastMessageUI") && Ui::Text("ToastMessageUI").find(GetText(key)) != std::string::npos;
    }
    /// At 1280x720 and at 4:3.
    void SavePictures(std::string_view name) { TakePictures(game, name); }
};

TEST_F(RestoreEventJourney, ATicketOpensTheGearTabAndRestoresAnItemForTheTicketsTheServerLeaves) {
    // The window's replies have their handlers from the start of play, before it first opens.
    const std::vector<PacketType> handled = PacketManager::Instance->HandledTypes();
    for (const int type : {450, 452, 454, 456, 647}) {
        // The binary search relies on HandledTypes returning the types in ascending order.
        EXPECT_TRUE(std::ranges::binary_search(handled, static_cast<PacketType>(type))) << type;
    }
    // Six ids go in. The unknown one is dropped, which leaves five; the cash blade belongs to
    // another tab and the armour to another sub tab, so three swords are listed at first.
    me->restoreEvent.items = {kWardensBlade, kWardensArmor, kUnknownItem, kMossbreaker, kWornSword, kSunforgedBlade};
    Give(kRestoreTicket, 4);
    heard.clear();
    UseTicket(kRestoreTicket);

    const auto info = Take(PacketType::protocol_C2S_Event_Restore_Info_Recv);
    ASSERT_EQ(info.size(), 1u);
    EXPECT_EQ(info[0].sequence, 0) << "the grades are asked for at once";
    // A packet of header size has no body: the request names no ticket and no tab.
    EXPECT_EQ(info[0].packet.getSize(), CPacket::_headerSize);
    EXPECT_FALSE(TopInfoUI::Instance->IsShowExpInfo());
    EXPECT_EQ(Window().MainTabIndex(), RestoreEventUI::kItemTab);
    EXPECT_EQ(Ui::Text("RestoreEventUI/Label_TicketCount"), "4");
    EXPECT_EQ(Window().RestoreItemList().size(), 5u) << "an id without a template is skipped";
    // Swords below the cash grade, the best first.
    EXPECT_EQ(ListedItems(), (std::vector<int32_t>{kMossbreaker, kWardensBlade, kWornSword}));
    EXPECT_FALSE(IsEnabled("RestoreEventUI/Btn_ItemRestoreButton"));
    EXPECT_TRUE(Ui::IsShown("RestoreEventUI/Label_SelectRestoreItem"));
    EXPECT_EQ(ui.LayoutFaults("RestoreEventUI"), "");

    // A template's details offer nothing to do with it.
    ui.Tap(Row(2, "Btn_DetailInfo"));
    ASSERT_TRUE(Ui::IsShown("ItemDetailInfoUI"));
    EXPECT_FALSE(Ui::IsShown("ItemDetailInfoUI/Btn_Equip"));
    ui.Tap("ItemDetailInfoUI/Btn_Close");

    // The Mossbreaker is of grade 4, which costs three tickets.
    ui.Tap(Row(0));
    ASSERT_TRUE(Ui::IsShown("RestoreEventUI/Obj_ItemDetailInfo"));
    // The text reads as tickets held over tickets needed.
    EXPECT_EQ(Ui::Text("RestoreEventUI/_costSlot/Label_ItemCount"), "4/3");
    EXPECT_TRUE(IsEnabled("RestoreEventUI/Btn_ItemRestoreButton"));
    SavePictures("restore-event-gear");
    ui.Tap("RestoreEventUI/Btn_ItemRestoreButton");
    ASSERT_TRUE(Ui::IsShown("PopupMessageLarge/Btn_Restore_Confirm"));
    SavePictures("restore-event-prompt");
    // The requests sent so far are dropped, so that what Take finds comes from the confirmation
    // alone.
    heard.clear();
    ui.Tap("PopupMessageLarge/Btn_Restore_Confirm");
    Settle();

    auto sent = Take(PacketType::protocol_C2S_Event_Restore_Item_Recv);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].sequence, 0) << "a restore waits for its reply";
    // The four bytes after the header are the int32_t id of the chosen item.
    EXPECT_EQ(sent[0].packet.getSize(), CPacket::_headerSize + 4);
    EXPECT_EQ(std::get<0>(Decode(C2S_Event_Restore_Item_Recv, sent[0].packet)), kMossbreaker);
    EXPECT_TRUE(Toasted("kEvent_Restore_Item_Result_Success"));
    // Three tickets paid: the stack holds what the server says, not one less than before.
    EXPECT_EQ(ItemInven::Instance->GetMyItemCount(kRestoreTicket), 1);
    EXPECT_EQ(Window().TicketCount(), 1);
    EXPECT_EQ(Ui::Text("RestoreEventUI/Label_TicketCount"), "1");
    // The restored item has left the list, so the Warden's Blade moves up to row 0 and the Worn
    // Sword to row 1; the taps below count on that.
    EXPECT_EQ(ListedItems(), (std::vector<int32_t>{kWardensBlade, kWornSword}));
    EXPECT_EQ(Window().CurrentItem(), nullptr) << "the selection is cleared";
    // The assertion guards the call to back(), which is undefined on an empty container.
    ASSERT_FALSE(me->mails.empty());
    EXPECT_EQ(me->mails.back().info._itemTableID, kMossbreaker) << "the item comes by mail";

    // The Warden's Blade costs two tickets: one is too few, which the server refuses.
    ui.Tap(Row(0));
    // Read from the label itself, so that the colour markup around 1/2 is part of the comparison.
    EXPECT_EQ(Ui::Find("RestoreEventUI/_costSlot/Label_ItemCount")->Get<Label>()->Text(), "[ff0000]1/2[-]")
        << "red while too few";
    // Too few tickets do not disable the button, so the request goes out and the refusal comes
    // from the server. With no ticket at all the button is off, as the end of this test checks.
    ui.Tap("RestoreEventUI/Btn_ItemRestoreButton");
    ui.Tap("PopupMessageLarge/Btn_Restore_Confirm");
    Settle();
    EXPECT_TRUE(Toasted("kEvent_Restore_Item_Result_DontHaveTicket"));
    EXPECT_EQ(ItemInven::Instance->GetMyItemCount(kRestoreTicket), 1);

    // The armour's sub tab; then the last ticket is spent on the Worn Sword and its stack leaves.
    ui.Tap("RestoreEventUI/RestoreEventUISubTabs[5]");
    EXPECT_EQ(ListedItems(), (std::vector<int32_t>{kWardensArmor}));
    ui.Tap("RestoreEventUI/RestoreEventUISubTabs[0]");
    ui.Tap(Row(1));
    ui.Tap("RestoreEventUI/Btn_ItemRestoreButton");
    ui.Tap("PopupMessageLarge/Btn_Restore_Confirm");
    Settle();
    // A stack that is used up is gone from the inventory; it does not stay with a count of zero.
    EXPECT_EQ(ItemInven::Instance->GetItemInfoFromTableID(kRestoreTicket), nullptr);
    // The restore cleared the selection, so a row is chosen again; otherwise the button would be
    // off for want of an item and say nothing about tickets.
    ui.Tap(Row(0));
    EXPECT_FALSE(IsEnabled("RestoreEventUI/Btn_ItemRestoreButton")) << "no tickets";
    Close();
    EXPECT_TRUE(TopInfoUI::Instance->IsShowExpInfo());
}

TEST_F(RestoreEventJourney, TheSpecialTicketListsOnlyCashGearAndAnEmptySubTabSaysSo) {
    // The Mossbreaker is not cash gear and must stay out of the list, while the armour appears
    // under its own sub tab.
    me->restoreEvent.items = {kMossbreaker, kSunforgedArmor, kSunforgedBlade};
    Give(kSpecialTicket, 1);
    UseTicket(kSpecialTicket);
    EXPECT_EQ(Window().MainTabIndex(), RestoreEventUI::kCashItemTab);
    EXPECT_EQ(ListedItems(), (std::vector<int32_t>{kSunforgedBlade}));
    ui.Tap(Row(0));
    EXPECT_EQ(Ui::Text("RestoreEventUI/_costSlot/Label_ItemCount"), "1/1");
    EXPECT_TRUE(IsEnabled("RestoreEventUI/Btn_ItemRestoreButton"));

    // Nothing is selected in an empty sub tab, so the button has to go off although a ticket is
    // held and a row was chosen before.
    ui.Tap("RestoreEventUI/RestoreEventUISubTabs[1]");
    EXPECT_TRUE(ListedItems().empty()) << "no bow to restore";
    EXPECT_TRUE(Ui::IsShown("RestoreEventUI/Label_EmptyList"));
    EXPECT_EQ(Ui::Text("RestoreEventUI/Label_EmptyList"), GetText("Restore_Guide_CantChoiceList"));
    EXPECT_FALSE(IsEnabled("RestoreEventUI/Btn_ItemRestoreButton"));
    EXPECT_EQ(ui.LayoutFaults("RestoreEventUI"), "");
    SavePictures("restore-event-empty");
    ui.Tap("RestoreEventUI/RestoreEventUISubTabs[2]");
    EXPECT_EQ(ListedItems(), (std::vector<int32_t>{kSunforgedArmor}));
    EXPECT_FALSE(Ui::IsShown("RestoreEventUI/RestoreEventUISubTabs[3]")) << "the tab has three sub tabs";

    // Each opening asks for the list again.
    me->restoreEvent.items = {kSunforgedBow};
    Close();
    UseTicket(kSpecialTicket);
    ui.Tap("RestoreEventUI/RestoreEventUISubTabs[1]");
    // The blade is no longer in the server's list, and the sub tab that was empty before now holds
    // the bow.
    EXPECT_EQ(ListedItems(), (std::vector<int32_t>{kSunforgedBow}));
}

TEST_F(RestoreEventJourney, ACardAndADollAreRestoredByTheGradeTheServerNames) {
    // The window works with one less than the best grade: cards of 3 and 4 give 4 - 1 = 3, which
    // enables button 1, and a doll of 6 gives 5, which enables button 3.
    me->restoreEvent.cardGrades = {3, 4};
    me->restoreEvent.dollGrades = {6};
    Give(kCardTicket, 1);
    UseTicket(kCardTicket);
    EXPECT_EQ(Window().MainTabIndex(), RestoreEventUI::kTransformTab);
    EXPECT_TRUE(Ui::IsShown("RestoreEventUI/Obj_RestoreTC"));
    EXPECT_FALSE(Ui::IsShown("RestoreEventUI/Obj_ItemRestore"));
    EXPECT_EQ(Window().TransformGrade(), 3) << "one below the best card's grade";
    EXPECT_EQ(EnabledButtons("Btns_TCRestore"), "0100") << "the Heroic card's";
    EXPECT_EQ(ui.LayoutFaults("RestoreEventUI"), "");
    SavePictures("restore-event-cards");

    ui.Tap("RestoreEventUI/Btns_TCRestore[1]");
    ASSERT_TRUE(Ui::IsShown("PopupMessageNormal/Btn_TypeB_Confirm"));
    heard.clear();
    ui.Tap("PopupMessageNormal/Btn_TypeB_Confirm");
    Settle();
    auto sent = Take(PacketType::protocol_C2S_Event_Restore_TC_Recv);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_NE(sent[0].sequence, 0);
    // The request has no body, so the client does not name a card; the server takes the best one,
    // and of grades 3 and 4 the 3 remains.
    EXPECT_EQ(sent[0].packet.getSize(), CPacket::_headerSize);
    EXPECT_EQ(me->restoreEvent.cardGrades, (std::vector<uint8_t>{3}));
    EXPECT_EQ(ItemInven::Instance->GetItemInfoFromTableID(kCardTicket), nullptr) << "the last ticket is gone";
    EXPECT_EQ(Window().TransformGrade(), 2) << "the grades are asked for again";
    // A value of 2 would enable button 0 if a ticket were left, so the four zeros come from the
    // empty stack.
    EXPECT_EQ(EnabledButtons("Btns_TCRestore"), "0000") << "no tickets, whatever the grade";

    // Dolls, with no ticket yet, then with one.
    ui.Tap("RestoreEventUI/Toggle_MainTab[4]");
    EXPECT_TRUE(Ui::IsShown("RestoreEventUI/Obj_RestoreMD"));
    EXPECT_EQ(EnabledButtons("Btns_MDRestore"), "0000");
    Give(kDollTicket, 2);
    // The doll tab is already open, but the window is closed and opened again through the new
    // ticket, which must lead to the same tab.
    Close();
    UseTicket(kDollTicket);
    EXPECT_EQ(Window().MainTabIndex(), RestoreEventUI::kMagicDollTab);
    EXPECT_EQ(EnabledButtons("Btns_MDRestore"), "0001");
    EXPECT_EQ(ui.LayoutFaults("RestoreEventUI"), "");
    SavePictures("restore-event-dolls");
    heard.clear();
    ui.Tap("RestoreEventUI/Btns_MDRestore[3]");
    ui.Tap("PopupMessageNormal/Btn_TypeB_Confirm");
    Settle();
    EXPECT_EQ(Take(PacketType::protocol_C2S_Event_Restore_Pet_Recv).size(), 1u);
    // One of the two tickets is spent, and the one left keeps a button enabled for the refusal
    // that follows.
    EXPECT_EQ(ItemInven::Instance->GetMyItemCount(kDollTicket), 1);
    EXPECT_EQ(Ui::Text("RestoreEventUI/Label_TicketCount"), "1");
    // Nothing left to restore: the server refuses, and takes nothing.
    ui.Tap("RestoreEventUI/Btns_MDRestore[0]");
    ui.Tap("PopupMessageNormal/Btn_TypeB_Confirm");
    Settle();
    EXPECT_TRUE(Toasted("kEvent_Restore_MD_Result_DontHaveTicket"));
    EXPECT_EQ(ItemInven::Instance->GetMyItemCount(kDollTicket), 1);
}

TEST_F(RestoreEventJourney, GradeValuesNameTheirButtonAndOneOutsideEnablesNone) {
    // A ticket has to be held throughout, because without one the buttons stay off for any grade
    // and the cases would not differ.
    Give(kCardTicket, 1);
    UseTicket(kCardTicket);
    // Values up to 2 fall to button 0, and from there the button is the value less 2, so 4 enables
    // button 2 and 5 enables button 3. From 6 on there is no such button. The value 3 is covered
    // by the card test.
    const std::pair<uint8_t, std::string_view> cases[] = {{0, "1000"}, {1, "1000"}, {2, "1000"},  {4, "0010"},
                                                          {5, "0001"}, {6, "0000"}, {255, "0000"}};
    for (const auto& [grade, enabled] : cases) {
        // No frame runs between the push and the check, so PushPacket must have called the handler
        // by the time it returns.
        PacketManager::Instance->PushPacket(Encode(S2C_Event_Restore_Info_Send, grade, uint8_t{0}));
        EXPECT_EQ(EnabledButtons("Btns_TCRestore"), enabled) << int{grade};
    }
    // A reply for a ticket that the inventory lacks changes no stack.
    PacketManager::Instance->PushPacket(
        Encode(S2C_Event_Restore_Item_Send, uint8_t{0}, kSunforgedBlade, int64_t{424242}, int64_t{7}));
    // The reply names stack 424242 and a count of 7. The card ticket must keep its count of 1, yet
    // the success is still announced.
    EXPECT_EQ(ItemInven::Instance->GetMyItemCount(kCardTicket), 1);
    EXPECT_TRUE(Toasted("kEvent_Restore_Item_Result_Success"));
}

TEST_F(RestoreEventJourney, MissingRowsEnableNothing) {
    me->restoreEvent.items = {kMossbreaker, kWardensBlade, kSunforgedBlade};
    Give(kRestoreTicket, 5);
    // These are copies, because SetDataList is about to replace the lists that TableList gives
    // access to.
    const std::vector<RestoreTicketCostTableData> costs(RestoreTicketCostTable::TableList().begin(),
                                                        RestoreTicketCostTable::TableList().end());
    const std::vector<RestoreTicketSubTabTableData> subTabs(RestoreTicketSubTabTable::TableList().begin(),
                                                            RestoreTicketSubTabTable::TableList().end());
    // The tables are the process's: they are put back however the test ends.
    struct PutBack {
        // The members are references, so costs and subTabs must outlive putBack. They do, since
        // locals are destroyed in reverse order of declaration.
        const std::vector<RestoreTicketCostTableData>& costs;
        const std::vector<RestoreTicketSubTabTableData>& subTabs;
        ~PutBack() {
            RestoreTicketCostTable::SetDataList(costs);
            RestoreTicketSubTabTable::SetDataList(subTabs);
        }
    } putBack{costs, subTabs};
    // The swords' grade 4 has no price, and the accessories' tab no sub tab.
    std::vector<RestoreTicketCostTableData> fewerCosts = costs;
    // Just the price for grade 4 goes, which affects the Mossbreaker; the Warden's Blade keeps its
    // price and serves as the counterpart.
    std::erase_if(fewerCosts, [](const auto& row) { return row.GroupID == 101 && row.ItemGrade == 4; });
    RestoreTicketCostTable::SetDataList(fewerCosts);
    std::vector<RestoreTicketSubTabTableData> fewerSubTabs = subTabs;
    std::erase_if(fewerSubTabs, [](const auto& row) { return row.MainGroup == RestoreEventUI::kAccessoryTab; });
    RestoreTicketSubTabTable::SetDataList(fewerSubTabs);

    UseTicket(kRestoreTicket);
    // A missing price does not take an item off the list; it shows first when the row is selected.
    EXPECT_EQ(ListedItems(), (std::vector<int32_t>{kMossbreaker, kWardensBlade}));
    ui.Tap(Row(0));
    EXPECT_FALSE(Ui::IsShown("RestoreEventUI/_costSlot"));
    EXPECT_FALSE(IsEnabled("RestoreEventUI/Btn_ItemRestoreButton")) << "no price, no prompt";
    ui.Tap(Row(1));
    // Five tickets are enough for this item, so the button that was off for the row above comes on
    // again with a price to pay.
    EXPECT_TRUE(IsEnabled("RestoreEventUI/Btn_ItemRestoreButton"));

    // The swords were listed and one was selected a moment ago; a tab without sub tabs must clear
    // both, and not keep the rows of the tab before.
    ui.Tap("RestoreEventUI/Toggle_MainTab[1]");
    EXPECT_FALSE(Ui::IsShown("RestoreEventUI/RestoreEventUISubTabs[0]"));
    EXPECT_TRUE(Ui::IsShown("RestoreEventUI/Label_EmptyList"));
    EXPECT_TRUE(ListedItems().empty());
    EXPECT_FALSE(IsEnabled("RestoreEventUI/Btn_ItemRestoreButton"));
    // Five tickets are still in the bag, but without a sub tab row the window reports none.
    EXPECT_EQ(Window().TicketCount(), 0) << "the tab counts no ticket";
}

}  // namespace
}  // namespace vosk::test
