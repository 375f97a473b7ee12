/*
 * Checks the shop's automatic purchase against a scripted server: the panel of wanted amounts,
 * what saving and resetting send, and the order that tops the bag up. The fixture replaces the
 * shop table with four lines and gives five potions, so each expected count follows from those
 * numbers. Open plays the server's part in opening the shop and leaves no request pending, so that
 * what a test finds afterwards comes from its own taps.
 */
#include "items/counter/Basket.h"
#include "items/inventory/ItemInven.h"
#include "tests/items/ItemsFixture.h"
#include "tests/support/game/TableText.h"
#include "trade/autobuy/NPCShopAutoBuyUI.h"
#include "trade/npcshop/NPCShopUI.h"
#include "ui/frontend/CharacterSelectUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Slider.h"
#include "wire/TradeMessages.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;
using Settings = std::vector<ShopAutoBuyInfo>;

// The shopkeeper's own id in the world, which a purchase is sent with; kChandler below is the
// table id that ties the lines to this shop.
constexpr int64_t kShopkeeper = 900;
constexpr int32_t kChandler = 102;
/// Lines of the chandler's, and one of another shop.
enum Line { kNoviceLine = 1, kPotionLine, kOreLine, kElsewhere = 99 };

/// A level 10 knight at the chandler's, holding five potions.
class AutoBuyTest : public ItemsFixture {
protected:
    // The base fixture comes first, as the table rows and the potions go into the game it sets up.
    void SetUp() override {
        ItemsFixture::SetUp();
        CharacterSelectUI::Instance->SetActive(false);
        UseTestItems();
        // Writes one table row. What all four lines share is fixed here, a price of 1 and the
        // automatic purchase allowed; the level limit and the most for one order come in the last
        // argument.
        const auto line = [](Line id, int32_t shop, Tid item, std::string_view rest) {
            return fmt::format(
                "ID='{}' NPCTableID='{}' ItemTableID='{}' CostItem='1001' Price='1' UseCharacter='0' "
                "AutoBuy='true' {}",
                static_cast<int>(id), shop, static_cast<int>(item), rest);
        };
        // The novice line sells the same potion but ends at level 5, which the level 10 knight has
        // passed. The most for one order is 12 potions or 100 ore, and the last line belongs to
        // shop 7.
        ASSERT_TRUE(LoadRows("NPCShopTable", {line(kNoviceLine, kChandler, kPotion, "BuyMaxLevel='5' AutoMax='50'"),
                                              line(kPotionLine, kChandler, kPotion, "AutoMax='12'"),
                                              line(kOreLine, kChandler, kOre, "AutoMax='100'"),
                                              line(kElsewhere, 7, kOre, "AutoMax='100'")}));
        Receive({Record(1, kPotion, 5)});
    }

    // Opens the shop and answers its question for the amounts with these settings. The order
    // matters: the request must have gone out before it can be expected and answered. Clearing the
    // rest at the end lets a test compare Pending() with an empty list.
    void Open(const Settings& settings) {
        gameServer.Push(S2C_Open_NPCShop_Send, kShopkeeper, kChandler, 0);
        game.RunFrames(2);
        gameServer.Expect(PacketType::protocol_C2S_NPCShop_AutoBuy_List_Recv);
        gameServer.Reply(S2C_NPCShop_AutoBuy_List_Send, settings);
        game.RunFrames(2);
        gameServer.ClearPending();
    }
    static std::string Row(int index) { return fmt::format("NPCShopUI/Obj_AutoSetting/Res_SettingSlot#{}", index); }
    // The lines of the current order as pairs of line id and count, in the order the basket holds
    // them.
    static std::vector<std::pair<int64_t, int64_t>> Order() {
        std::vector<std::pair<int64_t, int64_t>> lines;
        for (const Basket::Line& line : NPCShopUI::Instance->BuyList().Lines()) lines.emplace_back(line.id, line.count);
        return lines;
    }
};

TEST_F(AutoBuyTest, ThePanelListsThisShopsLinesAndTheFirstRecordOfALineWins) {
    // Opened by hand and not through Open, so that the question for the amounts stays unanswered.
    gameServer.Push(S2C_Open_NPCShop_Send, kShopkeeper, kChandler, 0);
    game.RunFrames(2);
    ui.Tap("NPCShopUI/Btn_AutoSetting");
    EXPECT_FALSE(ui.IsShown("NPCShopUI/Obj_AutoSetting")) << "nothing before the amounts have come";

    // The potion line comes twice, with 20 and then 3; the row below shows 20.
    Open({{kPotionLine, 20}, {kPotionLine, 3}, {kElsewhere, 40}});
    ui.Tap("NPCShopUI/Btn_AutoSetting");
    ASSERT_TRUE(ui.IsShown("NPCShopUI/Obj_AutoSetting"));
    EXPECT_EQ(ui.LayoutFaults("NPCShopUI"), "");
    // The novice line is past this level, and the other shop's line is not this shop's.
    EXPECT_EQ(ui.Text(Row(0)), "Potion\n20");
    // The ore has no record among the settings, which reads as 0.
    EXPECT_EQ(ui.Text(Row(1)), "Ore\n0");
    EXPECT_FALSE(ui.IsShown(Row(2)));

    // Typed, an amount may pass the line's most.
    ui.Tap(Row(1) + "/Btn_Count");
    // Each digit is a tap of its own, and Confirm closes the number: 5,000 passes although the
    // ore's AutoMax is 100.
    for (const char* key : {"5", "0", "0", "0", "Confirm"}) ui.Tap(fmt::format("NPCShopUI/_keyPadUI/Btn_{}", key));
    EXPECT_EQ(ui.Text(Row(1) + "/Label_Count"), "5,000");
    // The keypad confirmed untouched keeps the potions' amount: only the ore's is sent, and the other shop's stays.
    ui.Tap(Row(0) + "/Btn_Count");
    ui.Tap("NPCShopUI/_keyPadUI/Btn_Confirm");
    ui.Tap("NPCShopUI/Btn_AutoSave");
    EXPECT_EQ(TakeToasts(), GetText("kNPCShop_Buy_Result_Setting"));
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_NPCShop_AutoBuy_Set)), std::tuple(Settings{{kOreLine, 5000}}));
    // The saved amounts hold at once, with no answer from the server. The second potion record is
    // gone, the other shop's line is kept and the new ore line stands at the end.
    EXPECT_EQ(NPCShopAutoBuyUI::Instance->Settings(),
              (Settings{{kPotionLine, 20}, {kElsewhere, 40}, {kOreLine, 5000}}));
}

TEST_F(AutoBuyTest, SavingAZeroForgetsTheLineAndNothingChangedSendsNothing) {
    // The row opens with 10 and is saved as it is: the player still gets the toast, but no request
    // goes out.
    Open({{kPotionLine, 10}});
    ui.Tap("NPCShopUI/Btn_AutoSetting");
    ui.Tap("NPCShopUI/Btn_AutoSave");
    EXPECT_EQ(TakeToasts(), GetText("kNPCShop_Buy_Result_Setting"));
    EXPECT_EQ(gameServer.Pending(), Names{});

    ui.Tap("NPCShopUI/Btn_AutoSetting");
    auto& potions = *Ui::Find(Row(0))->Get<NPCAutoPurchaseSlotUI>();
    // Calls the slot's handler directly, as if the number 0 had been entered.
    potions.OnInputValue(0);
    ui.Tap("NPCShopUI/Btn_AutoSave");
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_NPCShop_AutoBuy_Set)), std::tuple(Settings{{kPotionLine, 0}}));
    // A zero is sent as a record of its own, so that the server can drop the line, while the local
    // list no longer holds it.
    EXPECT_EQ(NPCShopAutoBuyUI::Instance->Settings(), Settings{});

    // Reset with nothing saved sends nothing, and the rows read 0.
    ui.Tap("NPCShopUI/Btn_AutoSetting");
    ui.Tap("NPCShopUI/Btn_AutoReset");
    EXPECT_EQ(gameServer.Pending(), Names{});
    EXPECT_EQ(ui.Text(Row(0) + "/Label_Count"), "0");
}

TEST_F(AutoBuyTest, TheSliderSpansTheLinesMostAndRoundsHalvesToEven) {
    Open({{kPotionLine, 6}});
    ui.Tap("NPCShopUI/Btn_AutoSetting");
    Slider& slider = *Ui::Find(Row(0) + "/_slider")->Get<Slider>();
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f) << "six of the line's twelve";
    // Setting the value here does not count as a drag, so the change handler is invoked by hand
    // before the label is read.
    const auto slide = [&](float value) {
        slider.SetValue(value);
        slider.onChange.Invoke(slider);
        return ui.Text(Row(0) + "/Label_Count");
    };
    // A twelfth and a half of a twelfth: 1.5 goes to 2, 4.5 to 4; the end is the line's most.
    EXPECT_EQ(slide(0.125f), "2");
    EXPECT_EQ(slide(0.375f), "4");
    EXPECT_EQ(slide(1), "12");
    // The last slide left 12 in the row, and that is the amount saved.
    ui.Tap("NPCShopUI/Btn_AutoSave");
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_NPCShop_AutoBuy_Set)), std::tuple(Settings{{kPotionLine, 12}}));

    // Typed after the 12, past the most: the amount stays and the slider stands at its end.
    ui.Tap("NPCShopUI/Btn_AutoSetting");
    ui.Tap(Row(0) + "/Btn_Count");
    for (const char* key : {"9", "9", "Confirm"}) ui.Tap(fmt::format("NPCShopUI/_keyPadUI/Btn_{}", key));
    EXPECT_EQ(ui.Text(Row(0) + "/Label_Count"), "1,299");
    EXPECT_FLOAT_EQ(Ui::Find(Row(0) + "/_slider")->Get<Slider>()->Value(), 1.0f);
}

TEST_F(AutoBuyTest, TheOrderTopsUpToTheAmountsWithinTheLinesMostAndTheDirectPurchaseDoesNot) {
    Open({});
    // With no amounts saved there is nothing to top up, and the player is told so by a toast.
    ui.Tap("NPCShopUI/Btn_AutoBuy");
    EXPECT_EQ(TakeToasts(), GetText("kNPCShop_Buy_Auto"));

    // Five potions held: 20 wants 15, which the line stops at 12. Ore wants 30, and the other shop's line is not used.
    Open({{kPotionLine, 20}, {kElsewhere, 40}, {kOreLine, 30}});
    ui.Tap("NPCShopUI/Btn_AutoBuy");
    EXPECT_EQ(Order(), (std::vector<std::pair<int64_t, int64_t>>{{kPotionLine, 12}, {kOreLine, 30}}));
    EXPECT_EQ(gameServer.Pending(), Names{}) << "the player buys with the buy button";

    // The direct purchase skips the basket and the line's most: 20 wanted less 5 held is 15, where
    // the order above stopped at 12. With no ore held, all 30 are asked for.
    NPCShopAutoBuyUI::Instance->Send_C2S_NPCShop_AutoBuy();
    const auto [npcUID, lines] = gameServer.Expect(VOSK_MESSAGE(C2S_NPCShop_Buy));
    EXPECT_EQ(npcUID, kShopkeeper);
    EXPECT_EQ(lines, (std::vector<BuyItemInfo>{{kPotionLine, 15}, {kOreLine, 30}}));
    // The answer carries result 1 and no items, which the player reads as too little to pay with.
    gameServer.Reply(S2C_NPCShop_Buy_Send, int16_t{1}, int64_t{0}, std::vector<ItemInfo>{});
    game.RunFrames(2);
    EXPECT_EQ(TakeToasts(), GetText("kNPCShop_Buy_Result_NotEnoughCostItem"));

    // Enough held: nothing is ordered.
    Receive({Record(1, kPotion, 25)});
    Open({{kPotionLine, 20}});
    // More potions are held than the 20 wanted, so nothing is short. The two lines ordered earlier
    // in this test must be gone as well.
    ui.Tap("NPCShopUI/Btn_AutoBuy");
    EXPECT_EQ(Order(), (std::vector<std::pair<int64_t, int64_t>>{}));
}

}  // namespace
}  // namespace vosk::test
