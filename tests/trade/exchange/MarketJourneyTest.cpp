/*
 * Plays the item market from a client against the sandbox server: browsing, buying, searching by
 * name, listing, cancelling, collecting and reading the histories. Most steps follow one path, in
 * which a tap sends a request, Settle lets the answer arrive and reach the screen, and the test
 * then compares the request, the server's character and the labels. Take removes the requests it
 * returns, so each count covers what was sent since the last look. The last test calls the
 * sandbox's rules directly, without the interface.
 */
#include <fmt/format.h>

#include <optional>

#include "foundation/util/SystemUtil.h"
#include "items/counter/ItemShelf.h"
#include "items/data/Currencies.h"
#include "items/inventory/ItemInven.h"
#include "items/slot/ItemSlotUI.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "sandbox/rules/Mail.h"
#include "sandbox/rules/Market.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InterfaceTest.h"
#include "trade/exchange/ItemExchangeHistoryUI.h"
#include "trade/exchange/ItemExchangeSearchUI.h"
#include "trade/exchange/ItemExchangeSellRegistUI.h"
#include "trade/exchange/ItemExchangeSellRegistWindowUI.h"
#include "trade/exchange/ItemExchangeSettlementUI.h"
#include "trade/exchange/ItemExchangeUI.h"
#include "trade/exchange/ItmeNameSerachListUI.h"
#include "ui/hud/MainUI.h"
#include "ui/shared/Messages.h"
#include "wire/TradeMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

// Table ids of the two goods traded here: the potion is bought, the crystal is sold.
constexpr int32_t kHealingPotion = 10101, kArcaneCrystal = 7002;

/// A character of the market's level in the sandbox, whose requests the test reads as the sandbox got them.
class MarketJourney : public SandboxJourney {
protected:
    // A fatal failure in the base SetUp returns from that function alone, hence the check before
    // the sandbox is used.
    void SetUp() override {
        SandboxJourney::SetUp();
        if (HasFatalFailure()) return;
        // The tests settle when a sale happens: the one that needs a buyer calls BuyAsScripted
        // itself.
        game.GetSandbox().GetWorld().market.buyerDelay = -1;
        director.emplace(game.GetSandbox());
        director->SetLevel(12);
        director->Give(kRubyTID, 5'000);
        WaitForReplies();
        // Drops what was sent while the character was prepared, so that the first Take of a test
        // starts from nothing.
        heard.clear();
    }

    /// The requests of one type since the last call for it; they are taken.
    std::vector<CPacket> Take(PacketType type) { return TakeRequests(heard, type); }

    // The replies come first, then a few frames in which the interface shows them. Without this a
    // label could be read before its answer had been applied.
    void Settle() {
        WaitForReplies();
        game.RunFrames(3);
    }

    // Opens the market through the menu and takes the requests that belong to opening, so that
    // they are not counted later. The list of unsettled sales is one of them, and the settlement
    // tab asks for it again on its own.
    void OpenMarket() {
        ui.Tap("Btn_ExtendMenu");
        ui.Tap("Obj_ExtendMenu/Btn_ItemExchange");
        ASSERT_TRUE(game.RunUntil([] { return Ui::IsShown("ItemExchangeUI"); }));
        Settle();
        ASSERT_EQ(Take(PacketType::protocol_C2S_ItemExchange_Open_Recv).size(), 1u);
        // The first opening asks for what waits to be collected.
        EXPECT_LE(Take(PacketType::protocol_C2S_Item_Exchange_UnSettlementList_Recv).size(), 1u);
    }

    ItemExchangeSearchUI& Search() const { return ItemExchangeUI::Instance->SearchPanel(); }
    // Looks the row up at each call: after a purchase or a search the same index can stand for
    // another listing.
    const ItemExchangeSlotUI& Row(size_t i) const { return Search().Rows()[i]; }
    // The rows carry labels of the same names, so the search starts at the row's own object and
    // not at the panel.
    std::string RowText(size_t i, std::string_view label) const {
        return Ui::Text(*SystemUtil::FindChild(Search().Rows()[i].Object(), label));
    }
    // The same button serves both kinds of row: on a family it opens its listings, on a listing it
    // starts the purchase.
    void TapRow(size_t i) {
        ui.Tap(*SystemUtil::FindChild(Search().Rows()[i].Object(), "Btn_Buy"));
        Settle();
    }
    /// Also at 4:3.
    void SavePictures(std::string_view name) {
        // Without the environment variable no pictures are taken, and the test goes on the same
        // way.
        if (std::getenv("VOSK_PICTURES")) TakePictures(game, name);
    }
    // Each character names one button of the pad, so "1000" is four taps: 1, 0, 0 and 0.
    void Keys(std::string_view keys) {
        for (const char key : keys) ui.Tap(fmt::format("ItemExchangeSellRegistWindowUI/Btn_{}", key));
    }

    // Optional because it needs the sandbox, which is there once the base SetUp has run.
    std::optional<sandbox::Director> director;
};

TEST_F(MarketJourney, BrowsesACategoryBuysAListingAndFindsAnItemByName) {
    OpenMarket();
    EXPECT_EQ(ui.LayoutFaults("ItemExchangeUI"), "");
    EXPECT_TRUE(Ui::IsShown("ItemExchangeUI/SL_Empty"));
    SavePictures("market-search");

    // Consumables, then healing potions: one family of three listings, at 2.8, 3 and 4 rubies each.
    ui.Tap("ItemExchangeUI/Toggles_MainTab[4]");
    ASSERT_TRUE(Ui::IsShown("ItemExchangeUI/Obj_SubTab"));
    SavePictures("market-subtabs");
    ui.Tap("ItemExchangeUI/Toggles_SubTab[0]");
    Settle();
    std::vector<CPacket> asked = Take(PacketType::protocol_C2S_Item_Exchange_ListInfo_Recv);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(std::get<0>(Decode(C2S_Item_Exchange_ListInfo_Recv, asked[0])), static_cast<int32_t>(kItem_Potion));
    EXPECT_FALSE(Ui::IsShown("ItemExchangeUI/Obj_SubTab"));
    ASSERT_EQ(Search().Rows().size(), 2u) << "two kinds of healing potion";
    // A family row uses the labels in its own way: the sell price holds the number of listings, 3,
    // and the price per unit the lowest among them, 2.8.
    EXPECT_EQ(RowText(0, "Label_SellPrice"), "3");
    EXPECT_EQ(RowText(0, "Label_PricePerUnit"), "2.8");
    EXPECT_EQ(Ui::Text("ItemExchangeUI/Label_Keyward"), "Healing potions");

    // The marked sub tab again asks nothing.
    ui.Tap("ItemExchangeUI/Toggles_MainTab[4]");
    ui.Tap("ItemExchangeUI/Toggles_SubTab[0]");
    Settle();
    EXPECT_TRUE(Take(PacketType::protocol_C2S_Item_Exchange_ListInfo_Recv).empty());
    EXPECT_TRUE(Ui::IsShown("ItemExchangeUI/Obj_SubTab")) << "the open main tab only opened the drop-down";
    // A further tap on the open main tab closes the drop-down again.
    ui.Tap("ItemExchangeUI/Toggles_MainTab[4]");
    EXPECT_FALSE(Ui::IsShown("ItemExchangeUI/Obj_SubTab"));

    TapRow(0);
    ASSERT_EQ(Search().Rows().size(), 3u);
    // Now the rows are listings, and the same label is the total price: 140 rubies for 50 potions
    // are 2.8 each. The cheapest per unit comes first and the one at 4 last.
    EXPECT_EQ(RowText(0, "Label_SellPrice"), "140");
    EXPECT_EQ(RowText(0, "Label_PricePerUnit"), "2.8");
    EXPECT_EQ(RowText(2, "Label_PricePerUnit"), "4");
    EXPECT_NE(RowText(0, "Label_SellEndTimeSeconds").find("Ends in"), std::string::npos);
    EXPECT_EQ(ui.LayoutFaults("ItemExchangeUI"), "");
    SavePictures("market-listings");

    // Buying asks the last price first and shows it, rounded up, beside the listing's own figures.
    const int64_t rubies = me->info._ruby;
    // Read before the purchase, because the listing leaves the list with it and index 0 then means
    // another one.
    const int64_t uid = Row(0).Info()._uid;
    // This tap asks for the last price and opens the popup; the purchase itself goes out with the
    // confirmation.
    TapRow(0);
    asked = Take(PacketType::protocol_C2S_Item_Exchange_LastPrice_Recv);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(std::get<0>(Decode(C2S_Item_Exchange_LastPrice_Recv, asked[0])), kHealingPotion);
    ASSERT_TRUE(Ui::IsShown("PopupMessageLarge"));
    EXPECT_EQ(Ui::Text("PopupMessageLarge/Lab_TypeC_LatestPrice"), "3");
    EXPECT_EQ(Ui::Text("PopupMessageLarge/Lab_TypeC_PurchaseQuantity"), "50");
    SavePictures("market-buy");
    ui.Tap("PopupMessageLarge/Btn_TypeC_Confirm");
    Settle();
    asked = Take(PacketType::protocol_C2S_Item_Exchange_Buy_Recv);
    ASSERT_EQ(asked.size(), 1u);
    // Eight bytes after the header are the listing's id and nothing more: the client sends neither
    // price nor count.
    EXPECT_EQ(asked[0].getSize(), CPacket::_headerSize + 8);
    EXPECT_EQ(std::get<0>(Decode(C2S_Item_Exchange_Buy_Recv, asked[0])), uid);
    // The sandbox's balance and the client's copy must both have gone down by the listing's 140.
    EXPECT_EQ(me->info._ruby, rubies - 140);
    EXPECT_EQ(MyCharacterInfo::Instance->GetRubyCount(), rubies - 140);
    // What is bought goes to the mail and not straight into the bag. The check that there is a
    // mail protects the calls to back() below.
    ASSERT_FALSE(me->mails.empty());
    EXPECT_EQ(me->mails.back().info._itemTableID, kHealingPotion);
    EXPECT_EQ(me->mails.back().info._itemCount, 50);
    EXPECT_EQ(Search().Rows().size(), 2u) << "the bought listing leaves the list";
    ui.Tap("ItemExchangeUI/Btn_Renewal");
    Settle();
    EXPECT_EQ(Take(PacketType::protocol_C2S_Item_Exchange_ListInfo_Recv).size(), 1u) << "a second later it asks again";
    // The renewed list shows families again, and the first now counts 2 listings where it had 3.
    EXPECT_EQ(RowText(0, "Label_SellPrice"), "2");

    // By name: the suggestions list the tradable templates that hold the text; a tap browses the one chosen.
    ui.Type("ItemExchangeUI/Input_SearchItemName", "Sword");
    ui.Tap("ItemExchangeUI/Btn_Search");
    ASSERT_TRUE(Ui::IsShown("ItmeNameSerachListUI"));
    const auto& names = ItmeNameSerachListUI::Instance->Rows();
    ASSERT_GE(names.size(), 2u);
    // The suggestions start with the higher grades; the first and the last row are compared, not
    // the order in between.
    EXPECT_GE(names[0].Data()->Grade, names[names.size() - 1].Data()->Grade);
    EXPECT_EQ(ui.LayoutFaults("ItmeNameSerachListUI"), "");
    // The row is found by its template id, since its place among the suggestions is not fixed.
    SavePictures("market-names");
    const ItemSearchListNameSlotUI* iron =
        names.Find([](const ItemSearchListNameSlotUI& row) { return row.Data()->ID == 20102; });
    ASSERT_TRUE(iron);
    ui.Tap(*iron);
    Settle();
    EXPECT_FALSE(Ui::IsShown("ItmeNameSerachListUI"));
    asked = Take(PacketType::protocol_C2S_Item_Exchange_ListInfo_Recv);
    ASSERT_EQ(asked.size(), 1u);
    // The first field of the request is the sword's sub type, as when browsing a category; the
    // chosen name appears in the title.
    EXPECT_EQ(std::get<0>(Decode(C2S_Item_Exchange_ListInfo_Recv, asked[0])),
              static_cast<int32_t>(kWeapon_OneHandSword));
    EXPECT_EQ(Ui::Text("ItemExchangeUI/Label_Keyward"), "Iron Sword");
    ASSERT_EQ(Search().Rows().size(), 1u) << "the +0 swords share one family and one enchant level";
}

TEST_F(MarketJourney, ANameSearchOfAnUnlistedKindLeavesTheNextCategoryAlone) {
    OpenMarket();
    // A template whose sub type the market has no category for: its list can show nothing.
    Search().SearchFromName(kHealingPotion, kItemSubType_MagicDoll);
    Settle();
    // The search is still sent for such a kind, and the list stays empty with its notice shown.
    EXPECT_EQ(Take(PacketType::protocol_C2S_Item_Exchange_ListInfo_Recv).size(), 1u);
    EXPECT_TRUE(Search().Rows().empty());
    EXPECT_TRUE(Ui::IsShown("ItemExchangeUI/SL_Empty"));

    // Healing potions by category show their families, not the potion named before.
    ui.Tap("ItemExchangeUI/Toggles_MainTab[4]");
    ui.Tap("ItemExchangeUI/Toggles_SubTab[0]");
    Settle();
    ASSERT_EQ(Search().Rows().size(), 2u);
    EXPECT_EQ(RowText(0, "Label_SellPrice"), "3") << "a family row counts its listings";
}

TEST_F(MarketJourney, TheCollectionBookOpensTheMarketOnAnEnchantedSwordsLevels) {
    // The opening goes first; the search runs with its answer.
    ItemExchangeUI::Instance->ShowItemSearch(2010203, kWeapon_OneHandSword);
    Settle();
    ASSERT_TRUE(Ui::IsShown("ItemExchangeUI"));
    // ShowItemSearch opens the market by itself, so the single opening request is counted here and
    // not in OpenMarket.
    EXPECT_EQ(Take(PacketType::protocol_C2S_ItemExchange_Open_Recv).size(), 1u);
    ASSERT_EQ(Search().Rows().size(), 3u) << "+1, +3 and +5";
    // These rows stand for enchant levels, and the label again counts listings: the 3 shown on the
    // second row are the three rows that the tap opens.
    EXPECT_EQ(RowText(1, "Label_SellPrice"), "3");
    TapRow(1);
    ASSERT_EQ(Search().Rows().size(), 3u);
    EXPECT_EQ(Row(0).Info()._attributeEnchant, 3);
    EXPECT_EQ(Row(1).Info()._attributeEnchant, 1);
    EXPECT_EQ(RowText(2, "Label_SellPrice"), "1,900");

    // Price order turns the list over.
    ui.Tap("ItemExchangeUI/Btn_CostSort");
    // The rows keep their indices when the order turns; it is their places on the screen that
    // change, so the check compares positions.
    game.RunFrames(2);
    EXPECT_LT(Ui::PointOf(Row(0)).y, Ui::PointOf(Row(2)).y) << "the first row now lies lowest";

    // Too few rubies: nothing is asked.
    me->info._ruby = 100;
    director->Give(kRubyTID, 0);
    game.GetSandbox().Step();
    // The balance is lowered on the client as well, because the refusal happens there: not even
    // the last price is asked for.
    MyCharacterInfo::Instance->_characterInfo._ruby = 100;
    TapRow(0);
    EXPECT_TRUE(Take(PacketType::protocol_C2S_Item_Exchange_LastPrice_Recv).empty());
}

TEST_F(MarketJourney, ListsCancelsSellsAndCollectsAndReadsBothHistories) {
    director->Give(kArcaneCrystal, 5);
    // Enough for the fee of the main listing, 10,000 gold, and for the small one after it.
    me->info._gold = 20'000;
    OpenMarket();
    ui.Tap("ItemExchangeUI/Toggles_Tab[1]");
    Settle();
    EXPECT_EQ(Take(PacketType::protocol_C2S_Item_Exchange_SellList_Recv).size(), 1u);
    EXPECT_TRUE(Ui::IsShown("ItemExchangeUI/SL_DontHaveSellRegistItem"));
    EXPECT_EQ(Ui::Text("ItemExchangeUI/Label_RegistTotal"), "0/30");
    // The two parts add up, 2% and 3%, and the expected proceeds further down rest on the 5%.
    EXPECT_EQ(Ui::Text("ItemExchangeUI/Label_Tax01"), "Fee 5% (base 2%, siege tax 3%)");

    // Finds the crystals' slot anew on each call, as the shelf changes when a part of them is
    // listed. Slots that are switched off are skipped, and a missing crystal throws, which fails
    // the test.
    const auto crystal = [&]() -> ItemSlotUI& {
        for (const Ref<ItemSlotUI>& slot : ItemExchangeSellRegistUI::Instance->Bag().Slots()) {
            if (slot->IsActive() && slot->_item && slot->_item->TableID() == kArcaneCrystal) return *slot;
        }
        throw std::runtime_error("no crystal on the shelf");
    };
    for (const Ref<ItemSlotUI>& slot : ItemExchangeSellRegistUI::Instance->Bag().Slots()) {
        if (slot->IsActive()) {
            EXPECT_FALSE(slot->_item->IsEquipped()) << "worn gear is not offered";
        }
    }
    EXPECT_EQ(ui.LayoutFaults("ItemExchangeUI"), "");
    SavePictures("market-sell");

    // The pad lets a count of 0 go, as every pad does; the server refuses it.
    ui.Tap(crystal());
    ui.Tap("ItemExchangeUI/Button_SellRegist");
    Settle();
    ASSERT_TRUE(Ui::IsShown("ItemExchangeSellRegistWindowUI"));
    // One step back removes the 1 that the window starts with, which leaves a count of 0 to send.
    ui.Tap("ItemExchangeSellRegistWindowUI/Btn_Back");
    ui.Tap("ItemExchangeSellRegistWindowUI/Btn_Ok");
    Settle();
    std::vector<CPacket> asked = Take(PacketType::protocol_C2S_Item_Exchange_SellRegist_Recv);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(std::get<1>(Decode(C2S_Item_Exchange_SellRegist_Recv, asked[0])), 0);
    EXPECT_NE(Ui::Text("ToastMessageUI").find(GetText("kItem_Exchange_SellRegist_Result_ItemCountMiss")),
              std::string::npos);
    // The refusal takes nothing: all five crystals are still in the bag.
    EXPECT_EQ(me->bag.Count(kArcaneCrystal), 5);

    // Three crystals for 1,000 rubies: 333.33 each, 950 to expect, a fee of 10 gold a ruby.
    ui.Tap(crystal());
    ui.Tap("ItemExchangeUI/Button_SellRegist");
    Settle();
    ASSERT_TRUE(Ui::IsShown("ItemExchangeSellRegistWindowUI"));
    // The window starts at one piece for a total of 10 rubies, the lowest price, and shows all
    // five crystals held.
    EXPECT_EQ(Ui::Text("ItemExchangeSellRegistWindowUI/Label_SellCount"), "1");
    EXPECT_EQ(Ui::Text("ItemExchangeSellRegistWindowUI/Label_TotalSellPrice"), "10");
    EXPECT_EQ(Ui::Text("ItemExchangeSellRegistWindowUI/Label_PricePerUnit"), "10");
    EXPECT_EQ(Ui::Text("ItemExchangeSellRegistWindowUI/Label_SellPossession"), "5");
    // The digits are added to what stands there, so the 1 has to go first; otherwise the 3 would
    // make it 13.
    ui.Tap("ItemExchangeSellRegistWindowUI/Btn_Back");
    Keys("3");
    // Turns the pad from the count to the total price. Two steps back clear the 10 before the new
    // price is typed.
    ui.Tap("ItemExchangeSellRegistWindowUI/Toggles_Number[1]");
    ui.Tap("ItemExchangeSellRegistWindowUI/Btn_Back");
    ui.Tap("ItemExchangeSellRegistWindowUI/Btn_Back");
    Keys("1000");
    EXPECT_EQ(Ui::Text("ItemExchangeSellRegistWindowUI/Label_SellCount"), "3");
    EXPECT_EQ(Ui::Text("ItemExchangeSellRegistWindowUI/Label_TotalSellPrice"), "1,000");
    // 1,000 / 3 is cut to two places. The proceeds are 1,000 less 5%, or 950, and the fee is 1,000
    // * 10 gold.
    EXPECT_EQ(Ui::Text("ItemExchangeSellRegistWindowUI/Label_PricePerUnit"), "333.33");
    EXPECT_EQ(Ui::Text("ItemExchangeSellRegistWindowUI/Label_EstimateSettlePrice"), "950");
    EXPECT_EQ(Ui::Text("ItemExchangeSellRegistWindowUI/Label_RegistFeeGold"), "10,000");
    EXPECT_EQ(ui.LayoutFaults("ItemExchangeSellRegistWindowUI"), "");
    SavePictures("market-register");
    // Taken before the listing is sent, so that the request can be compared with the stack it was
    // made from.
    const int64_t crystalUID = crystal()._item->UID();
    ui.Tap("ItemExchangeSellRegistWindowUI/Btn_Ok");
    Settle();
    asked = Take(PacketType::protocol_C2S_Item_Exchange_SellRegist_Recv);
    ASSERT_EQ(asked.size(), 1u);
    // The request carries the stack's id, the count and the total price; the price per unit is not
    // what is sent.
    EXPECT_EQ(Decode(C2S_Item_Exchange_SellRegist_Recv, asked[0]), std::make_tuple(crystalUID, 3, 1'000));
    // The fee is paid when the item is listed: 20,000 less 10,000. Three of the five crystals have
    // left the bag.
    EXPECT_EQ(me->info._gold, 10'000);
    EXPECT_EQ(me->bag.Count(kArcaneCrystal), 2);
    EXPECT_EQ(ItemInven::Instance->GetItemInfoFromTableID(kArcaneCrystal)->Count(), 2);
    // A reference to the panel's rows, so its size follows the listings made and cancelled below.
    const auto& own = ItemExchangeSellRegistUI::Instance->Rows();
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(Ui::Text("ItemExchangeUI/Label_RegistTotal"), "1/30");
    EXPECT_EQ(Ui::Text("ItemExchangeUI/Label_SettlementPrice"), "951") << "the sell tab counts in its own way";
    EXPECT_EQ(ui.LayoutFaults("ItemExchangeUI"), "");
    SavePictures("market-own");

    // A second listing, at the lowest price, withdrawn at once: the item comes back by mail.
    ui.Tap(crystal());
    ui.Tap("ItemExchangeUI/Button_SellRegist");
    Settle();
    // Confirmed untouched, the window lists one crystal for 10 rubies.
    ui.Tap("ItemExchangeSellRegistWindowUI/Btn_Ok");
    Settle();
    ASSERT_EQ(own.size(), 2u);
    // The id is kept because the row is gone once the listing is cancelled.
    const int64_t second = own[1].Info()._uid;
    ui.Tap(*SystemUtil::FindChild(own[1].Object(), "Btn_SellCancel"));
    Settle();
    asked = Take(PacketType::protocol_C2S_Item_Exchange_SellRegistCancel_Recv);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(std::get<0>(Decode(C2S_Item_Exchange_SellRegistCancel_Recv, asked[0])), second);
    EXPECT_EQ(own.size(), 1u);
    EXPECT_EQ(me->mails.back().info._itemTableID, kArcaneCrystal);
    // Back at the amount of the first listing, so the cancelled one no longer counts.
    EXPECT_EQ(Ui::Text("ItemExchangeUI/Label_SettlementPrice"), "951");

    // The scripted buyer takes the first: the seller hears it, and the dots light.
    ASSERT_TRUE(sandbox::BuyAsScripted(game.GetSandbox().GetWorld(), own[0].Info()._uid));
    // The news of the sale comes from the server by itself and not as an answer to a tap, so the
    // test waits for the dot.
    ASSERT_TRUE(game.RunUntil(
        [] { return ItemExchangeUI::Instance->IsRedDotShown(ItemExchangeUI::ItemExchangeRedDotType::Settlement); }));
    EXPECT_TRUE(MainUI::Instance->IsRedDotShown(MenuRedDotType::kItemExchange));

    ui.Tap("ItemExchangeUI/Toggles_Tab[2]");
    Settle();
    EXPECT_EQ(Take(PacketType::protocol_C2S_Item_Exchange_UnSettlementList_Recv).size(), 1u);
    ASSERT_EQ(ItemExchangeSettlementUI::Instance->Rows().size(), 1u);
    // The settlement tab gives 950 for the sale that the sell tab showed as 951: the price less
    // 5%.
    EXPECT_EQ(Ui::Text("ItemExchangeUI/Label_SettlementTotalPrice"), "950");
    EXPECT_EQ(Ui::Text("ItemExchangeUI/Label_SettlementTotalCount"), "1 sold");
    EXPECT_EQ(ui.LayoutFaults("ItemExchangeUI"), "");
    SavePictures("market-settlement");
    // Read again here, so that the 950 collected is the whole difference.
    const int64_t rubies = me->info._ruby;
    ui.Tap("ItemExchangeUI/Btn_DoSettlement");
    Settle();
    EXPECT_EQ(Take(PacketType::protocol_C2S_Item_Exchange_UnSettlementGetAll_Recv).size(), 1u);
    EXPECT_EQ(me->info._ruby, rubies + 950);
    EXPECT_EQ(Ui::Text("ItemExchangeUI/Label_SettlementTotalPrice"), "0");
    EXPECT_EQ(Ui::Text("ItemExchangeUI/Label_SettlementTotalCount"), "0 sold");
    EXPECT_TRUE(Ui::IsShown("ItemExchangeUI/SL_SellItemDontHave"));
    // Collecting the last sale also puts out the dot in the main menu.
    EXPECT_FALSE(MainUI::Instance->IsRedDotShown(MenuRedDotType::kItemExchange));
    ui.Tap("ItemExchangeUI/Btn_DoSettlement");
    Settle();
    EXPECT_TRUE(Take(PacketType::protocol_C2S_Item_Exchange_UnSettlementGetAll_Recv).empty()) << "nothing to collect";

    ui.Tap("ItemExchangeUI/Toggles_Tab[3]");
    Settle();
    asked = Take(PacketType::protocol_C2S_Item_Exchange_SettlementList_Recv);
    ASSERT_EQ(asked.size(), 1u);
    // The history opens on the purchases, asked for with 0. This character has bought nothing, so
    // the notice for an empty list shows.
    EXPECT_EQ(std::get<0>(Decode(C2S_Item_Exchange_SettlementList_Recv, asked[0])), 0);
    EXPECT_TRUE(Ui::IsShown("ItemExchangeUI/Label_Empty"));
    EXPECT_EQ(Ui::Text("ItemExchangeUI/Label_Empty"), GetText("kItem_Exchange_None_BuyList"));
    ui.Tap("ItemExchangeUI/Toggle_Tab[1]");
    Settle();
    asked = Take(PacketType::protocol_C2S_Item_Exchange_SettlementList_Recv);
    ASSERT_EQ(asked.size(), 1u);
    // The second toggle asks with 1 for the sales, where the collected one is found with its 950.
    EXPECT_EQ(std::get<0>(Decode(C2S_Item_Exchange_SettlementList_Recv, asked[0])), 1);
    ASSERT_EQ(ItemExchangeHistoryUI::Instance->Rows().size(), 1u);
    EXPECT_EQ(
        Ui::Text(*SystemUtil::FindChild(ItemExchangeHistoryUI::Instance->Rows()[0].Object(), "Label_SettlementPrice")),
        "950");
    EXPECT_EQ(ui.LayoutFaults("ItemExchangeUI"), "");
    SavePictures("market-history");
}

TEST_F(MarketJourney, APriceUnderTheLowestGoesAndTheRefusalNamesTheBounds) {
    director->Give(kArcaneCrystal, 2);
    me->info._gold = 20'000;
    OpenMarket();
    ui.Tap("ItemExchangeUI/Toggles_Tab[1]");
    Settle();
    ItemSlotUI* crystal = nullptr;
    // The pointer is used again after the request has been refused; the refusal leaves the
    // crystals where they are, so the slot still holds them.
    for (const Ref<ItemSlotUI>& slot : ItemExchangeSellRegistUI::Instance->Bag().Slots()) {
        if (slot->IsActive() && slot->_item && slot->_item->TableID() == kArcaneCrystal) crystal = slot.Get();
    }
    ASSERT_NE(crystal, nullptr);
    ui.Tap(*crystal);
    ui.Tap("ItemExchangeUI/Button_SellRegist");
    Settle();
    ASSERT_TRUE(Ui::IsShown("ItemExchangeSellRegistWindowUI"));
    EXPECT_EQ(Ui::Text("ItemExchangeSellRegistWindowUI/SL_SellRegistTip_1"),
              "The fee is 2% plus a siege tax of 3%: 5% in all, taken when the item sells.");
    EXPECT_EQ(Ui::Text("ItemExchangeSellRegistWindowUI/SL_SellLowPriceTip"), "The lowest total price is 10 rubies.");

    // A total of 1 ruby is typed and sent as it stands; the server's refusal names the bounds.
    ui.Tap("ItemExchangeSellRegistWindowUI/Toggles_Number[1]");
    // One step back turns the starting 10 into 1, which is under the lowest total.
    ui.Tap("ItemExchangeSellRegistWindowUI/Btn_Back");
    EXPECT_EQ(Ui::Text("ItemExchangeSellRegistWindowUI/Label_TotalSellPrice"), "1");
    // 1 ruby less 5% is 0.95, and the estimate drops the fraction.
    EXPECT_EQ(Ui::Text("ItemExchangeSellRegistWindowUI/Label_EstimateSettlePrice"), "0");
    ui.Tap("ItemExchangeSellRegistWindowUI/Btn_Ok");
    Settle();
    EXPECT_FALSE(Ui::IsShown("ItemExchangeSellRegistWindowUI"));
    std::vector<CPacket> asked = Take(PacketType::protocol_C2S_Item_Exchange_SellRegist_Recv);
    ASSERT_EQ(asked.size(), 1u);
    // Sent as one crystal for 1 ruby: the client does not raise the price to the lowest one.
    EXPECT_EQ(Decode(C2S_Item_Exchange_SellRegist_Recv, asked[0]), std::make_tuple(crystal->_item->UID(), 1, 1));
    EXPECT_NE(Ui::Text("ToastMessageUI").find("The total price must be from 10 to 9999999 rubies."), std::string::npos)
        << Ui::Text("ToastMessageUI");
    // Neither the crystals nor the gold for the fee are taken when the listing is refused.
    EXPECT_EQ(me->bag.Count(kArcaneCrystal), 2);
    EXPECT_EQ(me->info._gold, 20'000);
    EXPECT_TRUE(ItemExchangeSellRegistUI::Instance->Rows().empty());
}

TEST_F(MarketJourney, TheSellTabKeepsItsFilterWhenShownAgain) {
    director->Give(kArcaneCrystal, 2);
    OpenMarket();
    ui.Tap("ItemExchangeUI/Toggles_Tab[1]");
    Settle();
    // Counts the slots in use, the equipment first and everything else second.
    const auto shown = [] {
        size_t equipment = 0, others = 0;
        for (const Ref<ItemSlotUI>& slot : ItemExchangeSellRegistUI::Instance->Bag().Slots()) {
            if (slot->IsActive()) ++(slot->ItemData()->IsEquipment() ? equipment : others);
        }
        return std::pair{equipment, others};
    };
    ui.Tap("ItemExchangeUI/Tab_Other");
    ASSERT_EQ(shown().first, 0u);
    // The crystals must be visible under this filter; without this check an empty shelf would pass
    // as a filtered one.
    ASSERT_GT(shown().second, 0u);
    // Going to the search tab and back hides the sell tab and shows it again, and no filter is
    // tapped after that.
    ui.Tap("ItemExchangeUI/Toggles_Tab[0]");
    Settle();
    ui.Tap("ItemExchangeUI/Toggles_Tab[1]");
    Settle();
    EXPECT_EQ(shown().first, 0u) << "still on the other items";
    EXPECT_GT(shown().second, 0u);
}

// A sword with an attribute and options keeps them through the market: bought, it reaches the buyer's bag whole by
// mail, and a cancelled listing brings it back to its seller as it was listed.
TEST_F(MarketJourney, AnItemBoughtOrCancelledKeepsItsAttributeAndOptions) {
    sandbox::World& world = game.GetSandbox().GetWorld();
    me->info._gold = 50'000;
    // Gives a sword, sets its attribute and options in the bag, and lists it for 100 rubies. The
    // copy is made before the listing, because the sword leaves the bag with it. The new listing
    // stands last, which is where its id is read.
    const auto listSword = [&](uint8_t enchant) {
        ItemInfo& sword = *me->bag.Find(director->Give(20102));
        sword._attributeType = 2;
        sword._attributeEnchant = enchant;
        sword._option = {3, 7, 0, 0, 0};
        sword._option_Value = {40, 12, 0, 0, 0};
        const ItemInfo listed = sword;
        EXPECT_EQ(sandbox::RegisterListing(world, *me, sword._uid, 1, 100), sandbox::MarketRegistResult::kSuccess);
        return std::pair(listed, world.market.listings.back().info._uid);
    };
    // Takes the newest mail and returns the item it adds, which must be exactly one more at the
    // end of the bag.
    const auto takeLast = [&] {
        const size_t before = me->bag.items.size();
        EXPECT_EQ(sandbox::TakeMail(world, *me, me->mails.back().info._mailUID), sandbox::MailGetResult::kSuccess);
        EXPECT_EQ(me->bag.items.size(), before + 1);
        return me->bag.items.back();
    };
    // Compares the template, the attribute and the options. The item's own id is left out, so the
    // test does not ask for it to stay the same.
    const auto expectWhole = [](const ItemInfo& got, const ItemInfo& listed) {
        EXPECT_EQ(got._tableID, listed._tableID);
        EXPECT_EQ(got._attributeType, listed._attributeType);
        EXPECT_EQ(got._attributeEnchant, listed._attributeEnchant);
        EXPECT_EQ(got._option, listed._option);
        EXPECT_EQ(got._option_Value, listed._option_Value);
    };

    const auto [kept, keptUID] = listSword(6);
    // The cancelled sword comes back by mail, and its options are checked there already, before it
    // reaches the bag.
    ASSERT_EQ(sandbox::CancelListing(world, *me, keptUID), sandbox::MarketCancelResult::kSuccess);
    EXPECT_EQ(me->mails.back().info._option, kept._option);
    expectWhole(takeLast(), kept);

    // Another seller's listing, bought.
    const auto [sold, soldUID] = listSword(4);
    // The listing was made by this same character, so it is handed to another seller before the
    // purchase.
    world.market.listings.back().info._sellerUID = sandbox::kMarketSampleSeller;
    ASSERT_EQ(sandbox::BuyListing(world, *me, soldUID), sandbox::MarketBuyResult::kSuccess);
    EXPECT_EQ(me->mails.back().info._attributeType, 2);
    // The enchant is 4 here and was 6 before, so the first sword, still in the bag, cannot be
    // mistaken for this one.
    expectWhole(takeLast(), sold);
}

}  // namespace
}  // namespace vosk::test
