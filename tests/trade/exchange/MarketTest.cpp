/*
 * Drives the exchange windows against a scripted game server and checks what they show, keep and
 * send. A typical test acts on a panel, expects the request this should cause, sends the reply by
 * hand, and runs a few frames so that the reply is handled before anything is checked. The tests
 * for figures, listing order and name candidates mostly call the functions directly and need no
 * server traffic. The panels are reached through the ItemExchangeUI singleton, so within a test
 * each step builds on what the earlier ones left there, and reordering steps changes their
 * meaning.
 */
#include <cmath>
#include <limits>

#include "engine/text/Markup.h"
#include "foundation/tables/GlobalTable.h"
#include "foundation/util/SystemUtil.h"
#include "tests/items/ItemsFixture.h"
#include "trade/exchange/ItemExchangeSearchUI.h"
#include "trade/exchange/ItemExchangeSellRegistUI.h"
#include "trade/exchange/ItemExchangeSellRegistWindowUI.h"
#include "trade/exchange/ItemExchangeSettlementUI.h"
#include "trade/exchange/ItemExchangeUI.h"
#include "trade/exchange/ItmeNameSerachListUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"
#include "wire/TradeMessages.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

/// The market in front of a scripted game server, with the sample game's items.
class Market : public ItemsFixture {
protected:
    // Brings the market to an accepted, idle state: the open request is answered with result 0 and
    // the given tax, then the follow-up request with an empty list. Both are consumed here, so a
    // test can later look for stray requests. Since the second request belongs to the first
    // opening, this suits one call per test; a refused attempt before it does not count as that
    // opening.
    void Open(uint8_t siegeTax = 3) {
        ItemExchangeUI::Instance->Show();
        gameServer.Expect(PacketType::protocol_C2S_ItemExchange_Open_Recv);
        gameServer.Reply(S2C_ItemExchange_Open_Send, 0, siegeTax);
        game.RunFrames(2);
        // The first opening asks what waits to be collected.
        gameServer.Expect(PacketType::protocol_C2S_Item_Exchange_UnSettlementList_Recv);
        gameServer.Reply(S2C_Item_Exchange_UnSettlementList_Send, std::vector<UnSettlementItemInfo>{});
        game.RunFrames(2);
    }
    /// What a label shows, seen or not.
    static std::string Shown(const Component& below, std::string_view label) {
        // The child and its Label must both exist, as neither lookup is checked before use.
        return SystemUtil::FindChild(below.Object(), label)->Get<Label>()->Text();
    }
    // The price covers the whole count, not one piece, which matters wherever prices for one are
    // compared. The 600 seconds left are a default that a test may overwrite afterwards.
    static ExchangeItemInfo Listing(int64_t uid, int32_t tid, int32_t count, int32_t price, uint8_t enchant = 0) {
        return {._uid = uid,
                ._tableID = tid,
                ._itemCount = count,
                ._price = price,
                ._sellEndTime = 600,
                ._attributeEnchant = enchant};
    }
    static ItemExchangeSearchUI& Search() { return ItemExchangeUI::Instance->SearchPanel(); }
    /// Answers a list request for that sub type.
    void Answer(ItemSubTypeEnum subType, const std::vector<std::vector<ExchangeItemInfo>>& pages) {
        // Takes the request before replying, so a search served from the cache, which sends none,
        // must not be paired with this call.
        EXPECT_EQ(std::get<0>(gameServer.Expect(VOSK_MESSAGE(C2S_Item_Exchange_ListInfo))),
                  static_cast<int32_t>(subType));
        // Only the last page carries the end flag. An empty outer vector sends no reply at all; a
        // search without results needs one empty page.
        for (size_t i = 0; i < pages.size(); ++i) {
            gameServer.Reply(S2C_Item_Exchange_ListInfo_Send, pages[i], i + 1 == pages.size());
        }
        game.RunFrames(2);
    }
};

TEST_F(Market, FiguresAreWorkedOutInSinglePrecisionAsTheMarketShowsThem) {
    // The sell tab's total and the registration window's estimate of one listing differ, as written.
    EXPECT_EQ(ItemExchangeSellRegistUI::ExpectedProceeds(1'000, 3), 951);
    // The figures fit a cut of 2% plus the siege tax, with the rest rounded up: 100 at tax 3
    // leaves about 95 and gives 96, and 555 at tax 0 leaves 543.9 and gives 544.
    EXPECT_EQ(ItemExchangeSellRegistUI::ExpectedProceeds(100, 3), 96);
    EXPECT_EQ(ItemExchangeSellRegistUI::ExpectedProceeds(10, 0), 10);
    EXPECT_EQ(ItemExchangeSellRegistUI::ExpectedProceeds(555, 0), 544);
    const ExchangeRegistForm taxed = MarketRegistForm(3), untaxed = MarketRegistForm(0);
    // Here the same cut is rounded down: 555 at 5% leaves 527.25 and gives 527, while 10 at 2%
    // leaves 9.8 and gives 9, where the sell tab says 10. The forms are held by pointer, so both
    // must outlive the loop.
    for (const auto& [form, price, proceeds] : {std::tuple{&taxed, 1'000, 950},
                                                {&taxed, 555, 527},
                                                {&taxed, 11, 10},
                                                {&untaxed, 10, 9},
                                                {&untaxed, 99, 97}}) {
        EXPECT_EQ(form->proceeds(price), proceeds) << price;
    }
    EXPECT_EQ(taxed.minPrice, 10);
    EXPECT_EQ(taxed.maxPrice, 9'999'999);
    // The gold fee of the highest price does not wrap, whatever the gold a ruby costs.
    EXPECT_EQ(taxed.fee(9'999'999), int64_t{9'999'999} * GlobalTable::Note("ItemExchange_SellCommission_Purcell"));
    // A price at the 32-bit limit must give a fee beyond that limit, which only 64-bit arithmetic
    // and a 64-bit result can hold.
    EXPECT_GT(taxed.fee(int64_t{std::numeric_limits<int32_t>::max()}), std::numeric_limits<int32_t>::max());

    // The price is divided by the count: 1,000 for 3 is 333.33. Whole results drop the decimals,
    // thousands get a comma, and a count of 0 shows the full price instead of dividing by zero.
    for (const auto& [price, count, text] :
         {std::tuple{1'000, 3, "333.33"}, {10, 3, "3.33"}, {10, 1, "10"}, {1'200, 1, "1,200"}, {10, 0, "10"}}) {
        EXPECT_EQ(UnitPriceText(price, count), text) << price << " for " << count;
    }
}

TEST_F(Market, ListingsAreOrderedByTemplateThenAttributeThenPriceForOne) {
    std::vector<ExchangeItemInfo> list = {Listing(1, 20102, 1, 500), Listing(2, 10101, 3, 10),
                                          Listing(3, 10101, 3, 1'000), Listing(4, 10101, 1, 300, 1),
                                          Listing(5, 10101, 1, 300, 3)};
    std::ranges::stable_sort(list, &ItemExchangeSearchUI::ListingOrder);
    std::vector<int64_t> uids;
    for (const ExchangeItemInfo& x : list) uids.push_back(x._uid);
    // Template 10101 comes before 20102. Within it the higher enchant leads, so 5 and 4 come first
    // although they cost 300 apiece. Listings 2 and 3 tie on enchant and fall back to the price
    // for one, 3.33 before 333.33.
    EXPECT_EQ(uids, (std::vector<int64_t>{5, 4, 2, 3, 1}));
}

TEST_F(Market, NameSuggestionsAreTradableBaseTemplatesByGradeThenId) {
    const auto ids = [](std::string_view text) {
        std::vector<int32_t> found;
        for (const ItemTableData* data : ExchangeNameCandidates(text)) found.push_back(data->ID);
        return found;
    };
    const std::vector<int32_t> swords = ids("Sword");
    // Without a match the loops below would check nothing and still pass.
    ASSERT_FALSE(swords.empty());
    for (size_t i = 1; i < swords.size(); ++i) {
        const ItemTableData& before = *ItemTable::GetProperty(swords[i - 1]);
        const ItemTableData& after = *ItemTable::GetProperty(swords[i]);
        // Higher grades come first, and equal grades go by rising ID. The strict comparison also
        // fails on a template listed twice.
        EXPECT_TRUE(before.Grade > after.Grade || (before.Grade == after.Grade && before.ID < after.ID));
    }
    for (const int32_t id : swords) {
        EXPECT_TRUE(ItemTable::GetProperty(id)->Exchange);
        EXPECT_EQ(ItemTable::GetProperty(id)->Enchant, 0) << "the enchant levels are found through their +0";
    }
    EXPECT_TRUE(ids("sword").empty()) << "letter case counts";

    ItmeNameSerachListUI::Instance->Show("");
    // Empty text and text without a match give different messages. Each toast is taken before the
    // next search, so the two checks stay apart.
    EXPECT_EQ(StripMarkup(TakeToasts()), GetText("Msg_Input_SerachItem"));
    ItmeNameSerachListUI::Instance->Show("no such thing");
    EXPECT_EQ(StripMarkup(TakeToasts()), GetText("Msg_CanNotFindItem"));
    EXPECT_FALSE(ItmeNameSerachListUI::Instance->IsActive());
}

TEST_F(Market, TheLastPriceIsRoundedUpAndNeverBelowZero) {
    std::vector<int32_t> handed;
    for (const float price : {12.3f, -5.0f, std::numeric_limits<float>::quiet_NaN(), 40.0f}) {
        // A reply uses the callback up, so it is set again for each price and must be in place
        // before the reply arrives.
        ItemExchangeUI::Instance->_actionRecvLastPrice = [&](int32_t value) { handed.push_back(value); };
        gameServer.Reply(S2C_Item_Exchange_LastPrice_Send, price);
        game.RunFrames(2);
    }
    gameServer.Reply(S2C_Item_Exchange_LastPrice_Send, 7.0f);
    game.RunFrames(2);
    // 12.3 is rounded up to 13, and -5 is raised to 0. NaN also becomes 0; it has no integer
    // value, and converting it directly would be undefined behaviour. The 7 is missing because no
    // callback was set for it.
    EXPECT_EQ(handed, (std::vector<int32_t>{13, 0, 0, 40})) << "a reply with nothing waiting is dropped";
}

TEST_F(Market, ARefusedOpeningDropsTheSearchThatWaitedForIt) {
    // Asks for a search while the market is still closed, so the search has to wait for the server
    // to accept the opening.
    ItemExchangeUI::Instance->ShowItemSearch(10101, kItem_Potion);
    gameServer.Expect(PacketType::protocol_C2S_ItemExchange_Open_Recv);
    gameServer.Reply(S2C_ItemExchange_Open_Send, kItemExchange_Open_Result_LowLevel, 0);
    game.RunFrames(2);
    EXPECT_EQ(StripMarkup(TakeToasts()), GetText("Msg_Limit_ItemExchange"));
    EXPECT_FALSE(ItemExchangeUI::Instance->IsActive());

    Open(4);
    EXPECT_TRUE(ItemExchangeUI::Instance->IsActive());
    EXPECT_EQ(ItemExchangeUI::Instance->_totalSiegeTax, 4);
    // -1 means that no sub type has been chosen yet.
    EXPECT_EQ(Search().NowItemSubType(), -1) << "the refused opening's search never runs";
    const std::vector<std::string> pending = gameServer.Pending();
    // The sub type alone could miss a request already sent, so the unanswered messages are
    // searched for a list request too.
    EXPECT_TRUE(std::ranges::none_of(pending, [](const std::string& name) { return name.ends_with("ListInfo"); }));
}

TEST_F(Market, PagesGatherUnderTheSubTypeAskedForAndUnknownTemplatesAreSkipped) {
    Open();
    // Potions arrive and are kept.
    Search().SearchFromName(10101, kItem_Potion);
    Answer(kItem_Potion, {{Listing(1, 10101, 5, 20)}});
    ASSERT_EQ(Search().Rows().size(), 1u) << "the named template's listings";

    // Swords are asked for; before their pages come the player turns back to the potions, which are still fresh.
    Search().SearchFromName(20102, kWeapon_OneHandSword);
    Search().SearchFromName(10101, kItem_Potion);
    // The reply comes while potions are on show, so filing it under the current sub type would put
    // swords among them. It spans two pages, and of its three listings the one with template
    // 999999 is dropped, leaving two gathered from both pages.
    Answer(kWeapon_OneHandSword, {{Listing(2, 20102, 1, 500), Listing(3, 999'999, 1, 5)}, {Listing(4, 20101, 1, 80)}});
    const auto& cache = Search().Cache();
    ASSERT_TRUE(cache.contains(kWeapon_OneHandSword));
    EXPECT_EQ(cache.at(kWeapon_OneHandSword)._exchangeItemInfoList.size(), 2u) << "the unknown template is skipped";
    EXPECT_EQ(cache.at(kItem_Potion)._exchangeItemInfoList.size(), 1u) << "nothing was filed with the potions";
    EXPECT_EQ(Search().NowItemSubType(), static_cast<int>(kItem_Potion));
}

TEST_F(Market, AListingThatRunsOutSaysSoAndStays) {
    Open();
    std::vector<ExchangeItemInfo> listings = {Listing(1, 10101, 1, 20), Listing(2, 10101, 2, 30)};
    // Only the first listing is shortened; the second keeps its 600 seconds and serves as the
    // control.
    listings[0]._sellEndTime = 2;
    Search().UpdateSlotList(listings);
    game.RunFrames(2);
    const auto timeOf = [](size_t row) { return Shown(Search().Rows()[row], "Label_SellEndTimeSeconds"); };
    EXPECT_EQ(timeOf(0), GetText("Label_ItemExchangeEndTime", SystemUtil::TimeString(2)));
    game.RunSeconds(2.5);
    EXPECT_EQ(timeOf(0), GetText("Label_ItemExchangeEndTimeZero"));
    // Two whole seconds have passed in the 2.5 that ran, so 600 becomes 598.
    EXPECT_EQ(timeOf(1), GetText("Label_ItemExchangeEndTime", SystemUtil::TimeString(598)));
    EXPECT_EQ(Search().Rows().size(), 2u);
}

TEST_F(Market, TheUnsettledListLightsTheDotsAndCollectingEmptiesIt) {
    // A negative end time marks a sale in the past: -3,600 is shown further down as one hour.
    const auto record = [](int64_t uid, int32_t ruby) {
        return UnSettlementItemInfo{._uid = uid,
                                    ._tableID = 10101,
                                    ._itemCount = 1,
                                    ._price = ruby,
                                    ._sellEndTime = -3'600,
                                    ._recvRuby = ruby,
                                    ._taxRate = 5};
    };
    // Before the market was ever open.
    gameServer.Reply(S2C_Item_Exchange_Sell_Completed_Noti_Send);
    game.RunFrames(2);
    constexpr auto kDot = ItemExchangeUI::ItemExchangeRedDotType::Settlement;
    // The notice alone lights the dot, before any list has arrived; the empty list that follows
    // puts it out.
    EXPECT_TRUE(ItemExchangeUI::Instance->IsRedDotShown(kDot));
    gameServer.Reply(S2C_Item_Exchange_UnSettlementList_Send, std::vector<UnSettlementItemInfo>{});
    game.RunFrames(2);
    EXPECT_FALSE(ItemExchangeUI::Instance->IsRedDotShown(kDot));

    gameServer.Reply(S2C_Item_Exchange_UnSettlementList_Send,
                     std::vector{record(1, 95), record(2, 1'900), record(3, 5),
                                 UnSettlementItemInfo{._uid = 4, ._tableID = 999'999, ._recvRuby = 7}});
    game.RunFrames(2);
    EXPECT_TRUE(ItemExchangeUI::Instance->IsRedDotShown(kDot));
    ItemExchangeSettlementUI& settlement = ItemExchangeUI::Instance->SettlementPanel();
    ASSERT_EQ(settlement.Rows().size(), 3u);
    // 95 + 1,900 + 5 + 7 = 2,007. The fourth sale has an unknown template, so it adds its 7 rubies
    // to the total but neither a row nor a count.
    EXPECT_EQ(Shown(settlement, "Label_SettlementTotalPrice"), "2,007") << "what collecting brings, unshown sale too";
    EXPECT_EQ(Shown(settlement, "Label_SettlementTotalCount"), GetText("Label_SettlementTotalCount", 3));
    EXPECT_EQ(Shown(settlement.Rows()[0], "Label_SellTime"), GetText("Label_SellTiem", SystemUtil::TimeString(3'600)));

    settlement.OnClick_Btn_SettlementGetAll();
    gameServer.Expect(PacketType::protocol_C2S_Item_Exchange_UnSettlementGetAll_Recv);
    gameServer.Reply(S2C_Item_Exchange_UnSettlementGetAll_Send, 0, 2'000);
    game.RunFrames(2);
    // The toast repeats the amount in the server's reply, 2,000, and not the 2,007 that the panel
    // had added up.
    EXPECT_EQ(StripMarkup(TakeToasts()), GetText("GetSettlementRubyAll", "2,000"));
    EXPECT_TRUE(settlement.Rows().empty());
    EXPECT_FALSE(ItemExchangeUI::Instance->IsRedDotShown(kDot));
    // With nothing left to collect, a second press must stay silent. The frames give a wrongly
    // sent request time to show up among the pending ones.
    settlement.OnClick_Btn_SettlementGetAll();
    game.RunFrames(2);
    const std::vector<std::string> pending = gameServer.Pending();
    EXPECT_TRUE(std::ranges::none_of(pending, [](const std::string& name) { return name.ends_with("GetAll"); }));

    // Only a sale of a template this game does not know: no row, but its rubies can still be collected.
    gameServer.Reply(S2C_Item_Exchange_UnSettlementList_Send,
                     std::vector{UnSettlementItemInfo{._uid = 5, ._tableID = 999'999, ._recvRuby = 40}});
    game.RunFrames(2);
    EXPECT_TRUE(settlement.Rows().empty());
    EXPECT_TRUE(ItemExchangeUI::Instance->IsRedDotShown(kDot));
    EXPECT_EQ(Shown(settlement, "Label_SettlementTotalPrice"), "40");
    // The request must go out although there are no rows, so whether there is something to collect
    // cannot be judged by the row count.
    settlement.OnClick_Btn_SettlementGetAll();
    gameServer.Expect(PacketType::protocol_C2S_Item_Exchange_UnSettlementGetAll_Recv);
    gameServer.Reply(S2C_Item_Exchange_UnSettlementGetAll_Send, 0, 40);
    game.RunFrames(2);
    EXPECT_EQ(StripMarkup(TakeToasts()), GetText("GetSettlementRubyAll", "40"));
    EXPECT_FALSE(ItemExchangeUI::Instance->IsRedDotShown(kDot));
}

}  // namespace
}  // namespace vosk::test
