#include "foundation/util/SystemUtil.h"
#include "guild/core/GuildUI.h"
#include "guild/divide/GuildDivideRegist.h"
#include "guild/divide/GuildDivideRegistWindowUI.h"
#include "guild/divide/GuildDivideTrade.h"
#include "guild/divide/GuildDivideUI.h"
#include "guild/divide/GuildExchangeSlot.h"
#include "items/counter/ItemShelf.h"
#include "items/data/Currencies.h"
#include "items/slot/ItemSlotUI.h"
#include "sandbox/Accounts.h"
#include "sandbox/Director.h"
#include "sandbox/Sandbox.h"
#include "sandbox/rules/Guild.h"
#include "sandbox/rules/GuildExchange.h"
#include "sandbox/rules/Mail.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/InterfaceTest.h"
#include "tests/support/game/ScriptedPeer.h"
#include "trade/exchange/ItemExchangeSellRegistWindowUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "widgets/ScrollView.h"
#include "wire/ConnectionEnums.h"
#include "wire/ConnectionMessages.h"
#include "wire/GuildContentMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;
using Tab = GuildDivideUI::GuildDivideTab;

/// A member of the sandbox's sample guild at the divide tab of its guild window, whose game requests the test reads
/// as the sandbox got them.
class GuildExchangeJourney : public SandboxJourney {
protected:
    void SetUp() override {
        SandboxJourney::SetUp();
        if (HasFatalFailure()) return;
        director.emplace(game.GetSandbox());
        director->SetLevel(20);
        game.RunSeconds(1);
    }

    void Join(uint8_t grade) {
        director->JoinGuild(grade);
        ASSERT_TRUE(game.RunUntil([] { return MyCharacterInfo::Instance->_characterInfo._guildUID != -1; }));
        director->SetGuildLevel(5);
        game.RunSeconds(2);
    }

    void OpenDivide() {
        if (!Ui::IsShown("Obj_ExtendMenu/Btn_Guild")) Tap("Btn_ExtendMenu");
        Tap("Obj_ExtendMenu/Btn_Guild");
        game.RunSeconds(1);
        Tap(fmt::format("GuildUI/Toggle_Tab[{}]", static_cast<int>(GuildUI::kGuildTab_Devide)));
        game.RunSeconds(1);
    }

    void OpenSubTab(Tab tab) {
        Tap(fmt::format("GuildDivideUI/Toggle_Tab[{}]", static_cast<int>(tab)));
        game.RunSeconds(1);
    }

    void Tap(const std::string& target) {
        WaitForReplies();
        ui.Tap(target);
    }

    size_t ListRequests() { return Heard(PacketType::protocol_C2S_GuildItem_Exchange_ListInfo_Recv, 0).size(); }

    sandbox::StoredGuild& Oakheart() { return *sandbox::FindGuild(director->world, sandbox::kOakheart); }

    static GuildDivideUI& Host() { return *GuildDivideUI::Instance; }

    static std::string Popup(std::string_view part) { return fmt::format("ItemExchangeSellRegistWindowUI/{}", part); }
    static std::string BuyRow(int row, std::string_view part) {
        return fmt::format("_guildDivideTrade/_listTable/Res_SlotGuildDivideTrade#{}/{}", row, part);
    }
    static std::string RegistRow(int row, std::string_view part) {
        return fmt::format("_guildDivideRegist/Table_SellItemList/Res_SlotGuildDivideResist#{}/{}", row, part);
    }
    void Keys(std::string_view keys) {
        for (const char key : keys) ui.Tap(Popup(fmt::format("Btn_{}", key)));
    }

    ItemSlotUI& PickerSlot(int64_t itemUID) {
        for (const Ref<ItemSlotUI>& slot : GuildDivideRegist::Instance->Bag().Slots()) {
            if (slot->IsActive() && slot->_item && slot->_item->UID() == itemUID) return *slot;
        }
        throw std::runtime_error("the item is not on the shelf");
    }

    static std::vector<std::string> Sellers(const RowList<GuildExchangeSlot>& rows) {
        std::vector<std::string> names;
        for (const Ref<GuildExchangeSlot>& row : rows) names.push_back(row->Info()->_registerNickname);
        return names;
    }

    /// A second member of the guild, in the game beside the client, with ruby to spend.
    ScriptedClient& SecondMember() {
        sandbox::Accounts& accounts = game.GetSandbox().GetAccounts();
        bo = &accounts.CreatePlayer(accounts.FindOrCreate("Bo"), 0, 2, "Bo");
        bo->info._chrLevel = 20;
        bo->info._ruby = 1'000;
        other.emplace(game.GetSandbox().GamePort(), [this] { game.RunFrames(); });
        other->Request(C2S_Connect_GameServer_Send, kProtocolVersion, "Bo", "", bo->uid);
        other->Expect(VOSK_MESSAGE(S2C_Connect_GameServer));
        sandbox::JoinGuild(director->world, *bo, sandbox::kOakheart, 1);
        return *other;
    }

    /// The last mail of the character's box.
    static const ItemMailInfo& LastMail(const sandbox::Player& player) { return player.mails.back().info; }

    std::optional<sandbox::Director> director;
    sandbox::Player* bo = nullptr;
    std::optional<ScriptedClient> other;
};

// The first showing opens the buy tab; each showing asks again, a normal member sees no distribution, and the
// statement's dot lights the window's tab dot until it is the last one cleared.
TEST_F(GuildExchangeJourney, TheDivideTabSwitchesItsSubTabsAndFeedsItsDot) {
    Join(2);
    OpenDivide();
    ASSERT_TRUE(Ui::IsShown("GuildDivideUI"));
    EXPECT_EQ(Host().CurrentTab(), Tab::kGuildDivide_Trade);
    EXPECT_TRUE(GuildDivideTrade::Instance->IsActiveInHierarchy());
    EXPECT_EQ(ListRequests(), 1u);
    EXPECT_EQ(ui.Text("GuildDivideUI/Toggle_Tab[0]"), GetText("Guild_Distribution_SubTabExchange"));
    EXPECT_TRUE(Ui::IsShown("GuildDivideUI/Toggle_Tab[3]"));
    EXPECT_EQ(ui.LayoutFaults("GuildUI"), "");

    OpenSubTab(Tab::kGuildDivide_Regist);
    EXPECT_EQ(Host().CurrentTab(), Tab::kGuildDivide_Regist);
    EXPECT_FALSE(GuildDivideTrade::Instance->IsActiveInHierarchy());
    EXPECT_TRUE(GuildDivideRegist::Instance->IsActiveInHierarchy());
    EXPECT_EQ(ListRequests(), 1u);

    // Leaving the divide tab and coming back shows the register tab again, asking anew.
    Tap(fmt::format("GuildUI/Toggle_Tab[{}]", static_cast<int>(GuildUI::kGuildTab_Member)));
    game.RunSeconds(1);
    EXPECT_FALSE(Ui::IsShown("GuildDivideUI"));
    heard.clear();
    Tap(fmt::format("GuildUI/Toggle_Tab[{}]", static_cast<int>(GuildUI::kGuildTab_Devide)));
    game.RunSeconds(1);
    EXPECT_EQ(Host().CurrentTab(), Tab::kGuildDivide_Regist);
    EXPECT_EQ(ListRequests(), 1u);

    Host().ShowRedDot(GuildDivideUI::Guild_StatementDivide);
    EXPECT_TRUE(Ui::IsShown("GuildDivideUI/Toggle_Tab[4]/Sprite_RedDot[4]"));
    EXPECT_TRUE(GuildUI::Instance->IsRedDotShown(GuildUI::kGuildDivide));
    Host().ShowRedDot(GuildDivideUI::Guild_Trade);
    Host().HideRedDot(GuildDivideUI::Guild_StatementDivide);
    EXPECT_TRUE(GuildUI::Instance->IsRedDotShown(GuildUI::kGuildDivide));
    Host().HideRedDot(GuildDivideUI::Guild_Trade);
    EXPECT_FALSE(GuildUI::Instance->IsRedDotShown(GuildUI::kGuildDivide));
    Host().ShowRedDot(GuildDivideUI::Guild_None);
    Host().ShowRedDot(static_cast<GuildDivideUI::GuildDivideRedDotType>(9));
    EXPECT_FALSE(GuildUI::Instance->IsRedDotShown(GuildUI::kGuildDivide));

    // Demoted to a normal member while the distribution is chosen: its toggle hides, and the next showing falls back
    // to the buy tab.
    OpenSubTab(Tab::kGuildDivide_Main);
    EXPECT_EQ(Host().CurrentTab(), Tab::kGuildDivide_Main);
    director->GuildSetsGrade(1);
    game.RunSeconds(2);
    Tap("GuildUI/Btn_Close");
    OpenDivide();
    EXPECT_FALSE(Ui::IsShown("GuildDivideUI/Toggle_Tab[3]"));
    EXPECT_EQ(Host().CurrentTab(), Tab::kGuildDivide_Trade);
}

// Three potions listed by taps for 100 rubies; a second member's client buys them, and the seller's share comes by
// mail. A second listing is withdrawn and comes back by mail; a refusal keeps its row.
TEST_F(GuildExchangeJourney, AMemberListsAnItemThatASecondClientBuysAndWithdrawsAnother) {
    Join(2);
    const int64_t potions = director->Give(10101, 5);
    const int64_t herbs = director->Give(7002, 2);
    me->info._gold = 50'000;
    OpenDivide();
    heard.clear();
    OpenSubTab(Tab::kGuildDivide_Regist);
    EXPECT_EQ(ListRequests(), 1u);
    // A sub-master sees every listing: the sample guild's four, none of them the player's.
    EXPECT_EQ(Sellers(GuildDivideRegist::Instance->Rows()),
              (std::vector<std::string>{"Hazel", "Rowan", "Hazel", "Rowan"}));
    for (const Ref<ItemSlotUI>& slot : GuildDivideRegist::Instance->Bag().Slots()) {
        if (slot->IsActive()) {
            EXPECT_TRUE(GuildDivideRegist::IsRegistrable(*slot->_item));
        }
    }

    // With nothing chosen the register button does nothing; a chosen slot opens the pop-up.
    Tap("_guildDivideRegist/Btn_Regist");
    game.RunFrames(2);
    EXPECT_FALSE(Ui::IsShown("ItemExchangeSellRegistWindowUI"));
    ui.Tap(PickerSlot(potions));
    game.RunFrames(2);
    EXPECT_FALSE(Ui::IsShown("ItemExchangeSellRegistWindowUI"));
    Tap("_guildDivideRegist/Btn_Regist");
    game.RunFrames(2);
    ASSERT_TRUE(Ui::IsShown("ItemExchangeSellRegistWindowUI"));
    EXPECT_EQ(ui.Text(Popup("SL_Title")), GetText("Guild_Exchange_RegistTitle"));
    EXPECT_EQ(ui.Text(Popup("SL_RegistFee")), GetText("Guild_Exchange_RegisterFee"));
    const auto captions = [&] {
        return std::vector<std::string>{ui.Text(Popup("SL_SellCount")),      ui.Text(Popup("SL_PricePerUnit")),
                                        ui.Text(Popup("SL_TotalSellPrice")), ui.Text(Popup("SL_SellPrice")),
                                        ui.Text(Popup("SL_Btn_Ok")),         ui.Text(Popup("SL_Btn_Cancel"))};
    };
    EXPECT_EQ(captions(), (std::vector<std::string>{
                              GetText("PopUp_Exchange_SetExchangeCount"), GetText("PopUp_Exchange_UnitPrice"),
                              GetText("PopUp_Exchange_TotalExchangeCost"), GetText("PopUp_Exchange_EstimatePrice"),
                              GetText("Btn_Exchange_Registration"), GetText("Btn_Exchange_Cancle")}));
    EXPECT_EQ(ui.Text(Popup("Label_SellTax")), GetText("Sell_Tex", 10));
    EXPECT_FALSE(Ui::IsShown(Popup("Obj_LatestPrice")));
    EXPECT_EQ(ui.Text(Popup("Label_SellCount")), "1");
    EXPECT_EQ(ui.Text(Popup("Label_TotalSellPrice")), "10");
    EXPECT_EQ(ui.Text(Popup("Label_PricePerUnit")), "10");
    EXPECT_EQ(ui.Text(Popup("Label_EstimateSettlePrice")), "9");
    EXPECT_EQ(ui.Text(Popup("Label_RegistFeeGold")), "1,000");
    EXPECT_EQ(ui.LayoutFaults("ItemExchangeSellRegistWindowUI"), "");
    TakePictures(game, "guild-exchange-regist-popup");
    // The market's form, shown in the same pop-up, brings its own captions back; the guild's comes again after it.
    const std::shared_ptr<ClientItemInfo> chosen = PickerSlot(potions)._item;
    ItemExchangeSellRegistWindowUI::Instance->Show(MarketRegistForm(0), chosen, 5);
    EXPECT_EQ(captions(), (std::vector<std::string>{GetText("SL_SellCount"), GetText("SL_SellPerUnitPrice"),
                                                    GetText("SL_SellTotalPrice"), GetText("SL_EstimateSettlePrice"),
                                                    GetText("SL_Registration"), GetText("CancelButton")}));
    GuildDivideRegistWindowUI::Instance->Show(chosen);
    EXPECT_EQ(captions()[0], GetText("PopUp_Exchange_SetExchangeCount"));

    // Three for 100: 33 each in whole rubies, 90 to expect, a fee of 100 gold a ruby.
    ui.Tap(Popup("Btn_Back"));
    Keys("3");
    ui.Tap(Popup("Toggles_Number[1]"));
    for (int i = 0; i < 2; ++i) ui.Tap(Popup("Btn_Back"));
    Keys("100");
    EXPECT_EQ(ui.Text(Popup("Label_PricePerUnit")), "33");
    EXPECT_EQ(ui.Text(Popup("Label_EstimateSettlePrice")), "90");
    EXPECT_EQ(ui.Text(Popup("Label_RegistFeeGold")), "10,000");
    heard.clear();
    const int64_t potionsBefore = me->bag.Count(10101);
    ui.Tap(Popup("Btn_Ok"));
    EXPECT_FALSE(Ui::IsShown("ItemExchangeSellRegistWindowUI"));
    game.RunSeconds(1);
    EXPECT_EQ(
        Sent(PacketType::protocol_C2S_GuildItem_Exchange_SellRegist_Recv, C2S_GuildItem_Exchange_SellRegist_Recv, 16),
        std::tuple(potions, 3, 100));
    EXPECT_EQ(TakeToasts(), GetText("kItem_Exchange_SellRegist_Result_Success"));
    EXPECT_EQ(ListRequests(), 1u);
    EXPECT_EQ(me->info._gold, 40'000);
    EXPECT_EQ(me->bag.Count(10101), potionsBefore - 3);
    ASSERT_EQ(Sellers(GuildDivideRegist::Instance->Rows()).front(), me->info._nickName);
    const int64_t listed = GuildDivideRegist::Instance->Rows()[0].Info()->_uid;
    EXPECT_EQ(ui.Text(RegistRow(0, "Label_RegisterName")),
              fmt::format("{}: {}", GetText("SL_Register"), me->info._nickName));
    EXPECT_EQ(ui.Text(RegistRow(0, "Label_ItemPrice")), "100");
    EXPECT_EQ(ui.LayoutFaults("GuildUI"), "");
    TakePictures(game, "guild-exchange-regist");

    // Bo buys them whole: the ruby goes with a fresh character record, the potions come by mail, and the seller's
    // nine tenths too.
    ScriptedClient& client = SecondMember();
    client.Request(C2S_GuildItem_Exchange_Buy_Send, listed);
    EXPECT_EQ(client.Expect(VOSK_MESSAGE(S2C_GuildItem_Exchange_Buy)), std::tuple(uint8_t{0}, listed));
    EXPECT_EQ(bo->info._ruby, 900);
    EXPECT_EQ(LastMail(*bo)._mailType, static_cast<uint8_t>(sandbox::MailKind::kGuildItemExchangeBuyItem));
    EXPECT_EQ(LastMail(*bo)._itemCount, 3);
    EXPECT_EQ(LastMail(*me)._mailType, static_cast<uint8_t>(sandbox::MailKind::kGuildItemExchangeBuyItem));
    EXPECT_EQ(LastMail(*me)._itemTableID, kRubyTID);
    EXPECT_EQ(LastMail(*me)._itemCount, 90);
    // Sold meanwhile: the client's withdrawal hears so and drops the row.
    heard.clear();
    Tap(RegistRow(0, "Btn_SellCancel"));
    WaitForReplies();
    EXPECT_EQ(Sent(PacketType::protocol_C2S_GuildItem_Exchange_SellRegistCancel_Recv,
                   C2S_GuildItem_Exchange_SellRegistCancel_Recv, 8),
              std::tuple(listed));
    EXPECT_EQ(TakeToasts(), GetText("kItem_Exchange_SellRegistCancel_Result_AlreadySell"));
    EXPECT_EQ(GuildDivideRegist::Instance->Rows().size(), 4u);

    // Another listing, withdrawn: the herbs come back by mail.
    ASSERT_EQ(sandbox::RegisterGuildListing(director->world, *me, herbs, 2, 40),
              sandbox::GuildExchangeRegistResult::kSuccess);
    OpenSubTab(Tab::kGuildDivide_Trade);
    OpenSubTab(Tab::kGuildDivide_Regist);
    ASSERT_EQ(Sellers(GuildDivideRegist::Instance->Rows()).front(), me->info._nickName);
    const int64_t withdrawn = GuildDivideRegist::Instance->Rows()[0].Info()->_uid;
    heard.clear();
    Tap(RegistRow(0, "Btn_SellCancel"));
    WaitForReplies();
    EXPECT_EQ(Sent(PacketType::protocol_C2S_GuildItem_Exchange_SellRegistCancel_Recv,
                   C2S_GuildItem_Exchange_SellRegistCancel_Recv, 8),
              std::tuple(withdrawn));
    EXPECT_EQ(TakeToasts(), GetText("kItem_Exchange_SellRegistCancel_Result_Success"));
    EXPECT_EQ(Sellers(GuildDivideRegist::Instance->Rows()),
              (std::vector<std::string>{"Hazel", "Rowan", "Hazel", "Rowan"}));
    EXPECT_EQ(LastMail(*me)._mailType, static_cast<uint8_t>(sandbox::MailKind::kGuildItemSellCancel));
    EXPECT_EQ(LastMail(*me)._itemTableID, 7002);
    EXPECT_EQ(LastMail(*me)._itemCount, 2);

    // A refusal keeps the row: a normal member cannot withdraw another's listing.
    const int64_t others = GuildDivideRegist::Instance->Rows()[0].Info()->_uid;
    sandbox::MemberOf(Oakheart(), me->uid)->grade = 1;
    client.Request(C2S_GuildItem_Exchange_SellRegistCancel_Send, others);
    EXPECT_EQ(client.Expect(VOSK_MESSAGE(S2C_GuildItem_Exchange_SellRegistCancel)), std::tuple(uint8_t{3}, others));
    Tap(RegistRow(0, "Btn_SellCancel"));
    WaitForReplies();
    game.RunFrames(2);
    EXPECT_EQ(GuildDivideRegist::Instance->Rows().size(), 4u);

    // A second tap on a chosen bag slot opens the pop-up too.
    ItemSlotUI& slot = PickerSlot(potions);
    if (!slot.IsToggleSelected()) ui.Tap(slot);
    ui.Tap(slot);
    game.RunFrames(2);
    EXPECT_TRUE(Ui::IsShown("ItemExchangeSellRegistWindowUI"));
}

// A normal member's buy tab: the running listings with their count, the ruby checked before the time, a purchase by
// the large pop-up, a listing sold meanwhile, and one whose time runs out on the row.
TEST_F(GuildExchangeJourney, AMemberBuysAListingWholeAndIsRefusedWhatHeCannotBuy) {
    Join(1);
    director->GuildMemberLists(7003, 1, 500, 0);
    const int64_t soon = director->GuildMemberLists(10103, 2, 60, 60);
    me->info._ruby = 150;
    me->Send(S2C_CharacterInfo_Send, me->info);
    OpenDivide();
    EXPECT_FALSE(Ui::IsShown("GuildDivideUI/Toggle_Tab[3]"));
    // The ended listing has no row.
    const RowList<GuildExchangeSlot>& rows = GuildDivideTrade::Instance->Rows();
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(ui.Text("_guildDivideTrade/Obj_Count/Label_Count"), GetText("Guild_Exchange_RegisterCount", 5, 30));
    EXPECT_EQ(ui.Text(BuyRow(0, "Label_RegisterName")), "Hazel");
    EXPECT_EQ(ui.Text(BuyRow(0, "Label_ItemPrice")), "200");
    EXPECT_EQ(ui.Text(BuyRow(0, "Label_Btn")), GetText("SL_BuyDo"));
    EXPECT_EQ(ui.Text(BuyRow(0, "Label_SellEndTimer")),
              GetText("Label_ItemExchangeEndTime",
                      SystemUtil::TimeString(static_cast<double>(rows[0].Info()->_sellEndTime))));
    EXPECT_EQ(ui.LayoutFaults("GuildUI"), "");
    TakePictures(game, "guild-exchange-buy");

    // 150 rubies do not buy 200 rubies' worth: told at once, nothing asked.
    heard.clear();
    Tap(BuyRow(0, "SL_BtnPurchase"));
    game.RunFrames(2);
    EXPECT_EQ(TakeToasts(), GetText("Label_NotEnoughRuby"));
    EXPECT_FALSE(Ui::IsShown("PopupMessageLarge"));

    // Exactly the price passes; the purchase takes the ruby and mails the potions, and the row goes.
    me->info._ruby = 200;
    me->Send(S2C_CharacterInfo_Send, me->info);
    const int64_t potions = rows[0].Info()->_uid;
    Tap(BuyRow(0, "SL_BtnPurchase"));
    game.RunFrames(2);
    ASSERT_TRUE(Ui::IsShown("PopupMessageLarge"));
    EXPECT_EQ(ui.Text("PopupMessageLarge/Lab_TypeC_PurchaseQuantity"), "20");
    SavePicture("guild-exchange-buy-popup");
    ui.Tap("PopupMessageLarge/Btn_TypeC_Confirm");
    game.RunSeconds(1);
    EXPECT_EQ(Sent(PacketType::protocol_C2S_GuildItem_Exchange_Buy_Recv, C2S_GuildItem_Exchange_Buy_Recv, 8),
              std::tuple(potions));
    EXPECT_EQ(TakeToasts(), GetText("kItem_Exchange_Buy_Result_Success"));
    EXPECT_EQ(MyCharacterInfo::Instance->GetRubyCount(), 0);
    EXPECT_EQ(LastMail(*me)._itemTableID, 10101);
    EXPECT_EQ(LastMail(*me)._itemCount, 20);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(ui.Text("_guildDivideTrade/Obj_Count/Label_Count"), GetText("Guild_Exchange_RegisterCount", 4, 30));

    // Sold to another member meanwhile: the refusal leaves the list as it is.
    me->info._ruby = 10'000;
    me->Send(S2C_CharacterInfo_Send, me->info);
    const int64_t sword = rows[0].Info()->_uid;
    ASSERT_TRUE(director->GuildMemberBuys(sword));
    Tap(BuyRow(0, "SL_BtnPurchase"));
    game.RunFrames(2);
    ui.Tap("PopupMessageLarge/Btn_TypeC_Confirm");
    game.RunSeconds(1);
    EXPECT_EQ(TakeToasts(), GetText("kItem_Exchange_Buy_Result_AlreadySell"));
    EXPECT_EQ(rows.size(), 4u);

    // The last row's seconds run out on the row; its buy button then refuses without asking.
    ASSERT_EQ(rows[3].Info()->_uid, soon);
    ASSERT_GT(rows[3].Info()->_sellEndTime, 1);
    game.RunSeconds(static_cast<double>(rows[3].Info()->_sellEndTime) + 1);
    EXPECT_EQ(ui.Text(BuyRow(3, "Label_SellEndTimer")), GetText("Label_ItemExchangeEndTimeZero"));
    EXPECT_EQ(rows[3].Info()->_sellEndTime, 0);
    heard.clear();
    Tap(BuyRow(3, "SL_BtnPurchase"));
    game.RunFrames(2);
    EXPECT_EQ(TakeToasts(), GetText("kItem_Exchange_Buy_Result_SellTimeOver"));
    EXPECT_TRUE(Heard(PacketType::protocol_C2S_GuildItem_Exchange_Buy_Recv, 8).empty());

    // A listing of a template that the tables do not know shows an empty slot with no name.
    director->GuildMemberLists(987'654, 1, 10, 600);
    OpenSubTab(Tab::kGuildDivide_Regist);
    OpenSubTab(Tab::kGuildDivide_Trade);
    // The powder, the sample that ends within minutes, and the new one.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].Info()->_tableID, 987'654);
    EXPECT_EQ(ui.Text(BuyRow(2, "Label_ItemName")), "");
    EXPECT_EQ(ui.Text(BuyRow(2, "Label_ItemPrice")), "10");
}

// A sword with an attribute and options keeps them through the exchange: bought, it reaches the buyer's bag whole by
// mail, and a withdrawn one goes back to its seller's bag as it was listed.
TEST_F(GuildExchangeJourney, AnItemTradedOrWithdrawnKeepsItsAttributeAndOptions) {
    Join(2);
    SecondMember();
    me->info._gold = 50'000;
    const auto listSword = [&](uint8_t enchant) {
        ItemInfo& sword = *me->bag.Find(director->Give(20102));
        sword._attributeType = 2;
        sword._attributeEnchant = enchant;
        sword._option = {3, 7, 0, 0, 0};
        sword._option_Value = {40, 12, 0, 0, 0};
        const ItemInfo listed = sword;
        EXPECT_EQ(sandbox::RegisterGuildListing(director->world, *me, sword._uid, 1, 100),
                  sandbox::GuildExchangeRegistResult::kSuccess);
        return std::pair(listed, Oakheart().exchange.back().info._uid);
    };
    const auto takeLast = [&](sandbox::Player& player) {
        const size_t before = player.bag.items.size();
        EXPECT_EQ(sandbox::TakeMail(director->world, player, LastMail(player)._mailUID),
                  sandbox::MailGetResult::kSuccess);
        EXPECT_EQ(player.bag.items.size(), before + 1);
        return player.bag.items.back();
    };
    const auto expectWhole = [](const ItemInfo& got, const ItemInfo& listed) {
        EXPECT_EQ(got._tableID, listed._tableID);
        EXPECT_EQ(got._attributeType, listed._attributeType);
        EXPECT_EQ(got._attributeEnchant, listed._attributeEnchant);
        EXPECT_EQ(got._option, listed._option);
        EXPECT_EQ(got._option_Value, listed._option_Value);
    };
    sandbox::Accounts& accounts = game.GetSandbox().GetAccounts();

    const auto [sold, soldUID] = listSword(4);
    ASSERT_EQ(sandbox::BuyGuildListing(director->world, accounts, *bo, soldUID),
              sandbox::GuildExchangeBuyResult::kSuccess);
    EXPECT_EQ(LastMail(*bo)._attributeType, 2);
    EXPECT_EQ(LastMail(*bo)._option, sold._option);
    expectWhole(takeLast(*bo), sold);

    const auto [kept, keptUID] = listSword(6);
    ASSERT_EQ(sandbox::CancelGuildListing(director->world, accounts, *me, keptUID),
              sandbox::GuildExchangeCancelResult::kSuccess);
    expectWhole(takeLast(*me), kept);
    // The seller's ruby share stays a plain currency mail.
    EXPECT_EQ(me->mails.end()[-1].info._itemTableID, kRubyTID);
}

// A bag that the picker cannot show at once: the slots below the view stay still until a drag brings them into it.
TEST_F(GuildExchangeJourney, ThePickerStillsTheSlotsOutOfView) {
    Join(2);
    for (int i = 0; i < 60; ++i) director->Give(20101);
    OpenDivide();
    OpenSubTab(Tab::kGuildDivide_Regist);
    const auto& slots = GuildDivideRegist::Instance->Bag().Slots();
    const auto still = [&] {
        return std::ranges::count_if(
            slots, [](const Ref<ItemSlotUI>& slot) { return slot->IsActive() && !slot->IsEnabled(); });
    };
    ASSERT_GT(still(), 0);
    ItemSlotUI *first = nullptr, *last = nullptr;
    for (const Ref<ItemSlotUI>& slot : slots) {
        if (!slot->IsActive()) continue;
        if (!first) first = slot.Get();
        last = slot.Get();
    }
    ASSERT_TRUE(first && last);
    EXPECT_TRUE(first->IsEnabled());
    EXPECT_FALSE(last->IsEnabled());
    ScrollView& view = *Ui::Find("_guildDivideRegist/_itemInvenScrollView")->Get<ScrollView>();
    view.SetOffset({0, 10'000});
    view.RestrictWithinBounds();
    game.RunFrames(3);
    EXPECT_TRUE(last->IsEnabled());
    EXPECT_FALSE(first->IsEnabled());
}

// The seller's share and the price for one, as the registration pop-up shows them.
TEST(GuildExchangeFigures, TheSellersShareAndTheUnitPriceFollowTheirRules) {
    const std::pair<int64_t, int64_t> shares[] = {{10, 9}, {15, 14}, {9, 8}, {100, 90}, {9'999'999, 8'999'999}, {0, 0}};
    for (const auto& [total, share] : shares) {
        EXPECT_EQ(GuildDivideRegistWindowUI::ExpectedProceeds(total), share) << total;
        EXPECT_EQ(sandbox::GuildExchangeProceeds(static_cast<int32_t>(total)), share) << total;
    }
    const std::tuple<int64_t, int64_t, int64_t> units[] = {{10, 1, 10}, {10, 3, 3}, {10, 0, 10}, {100, 7, 14}};
    for (const auto& [total, count, unit] : units)
        EXPECT_EQ(GuildDivideRegistWindowUI::UnitPrice(total, count), unit) << total << " " << count;
}

}  // namespace
}  // namespace vosk::test
