#include "items/inventory/ItemInven.h"
#include "tests/items/ItemsFixture.h"
#include "tests/support/game/TableText.h"
#include "trade/npcshop/NPCShopUI.h"
#include "ui/frontend/CharacterSelectUI.h"
#include "wire/TradeMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

constexpr int64_t kShopkeeper = 900;
constexpr int32_t kChandler = 102;
enum Line { kNoviceLine = 1, kPotionLine, kSwordLine, kArrowLine, kHerbLine };
constexpr int32_t kHerb = 50, kSack = 51;

/// A level 10 knight who can carry 1,000, before a shop whose first line is for low levels only.
class NPCShopTest : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        CharacterSelectUI::Instance->SetActive(false);
        ASSERT_TRUE(LoadRows(
            "ItemTable",
            {Item(kPotion, "Potion", "IsStack='true' Weight='7'"), Item(kOre, "Ore", "IsStack='true' Weight='300'"),
             Item(kSword, "Sword", "Weight='10'"), Item(kRelic, "Arrow", "IsStack='true'"),
             Item(kHerb, "Herb", "IsStack='true' Weight='4'"), Item(kSack, "Sack", "IsStack='true' Weight='491'"),
             Currency(1001, "Gold", "i_purcell"), Currency(1101, "Ruby", "i_diamond")}));
        ASSERT_TRUE(LoadRows("NPCShopTable",
                             {Shop(kNoviceLine, kPotion, "BuyMaxLevel='5' CostItem='1101'"),
                              Shop(kPotionLine, kPotion, "AutoMax='50'"), Shop(kSwordLine, kSword, "AutoMax='1'"),
                              Shop(kArrowLine, kRelic, "UseCharacter='2'"), Shop(kHerbLine, kHerb, "AutoMax='1000'")}));
        ASSERT_TRUE(LoadRows("StatConTable", {"ID='10' WeightPoint='1000'"}));
        MyCharacterInfo::Instance->_characterStatsInfo._con = 10;
        MyCharacterInfo::Instance->_characterInfo._gold = 5000;
    }

    static std::string Item(int32_t id, std::string_view name, std::string_view rest) {
        return fmt::format(
            "ID='{}' Name='{}' ItemType='kUseItem' ItemSubType='kItem_Potion' IconID='Potion_Red' "
            "IconAtlasNum='1' UseableCharacter='0' Exchange='true' PrevID='-1' NextID='-1' {}",
            static_cast<int>(id), name, rest);
    }
    static std::string Currency(int id, std::string_view name, std::string_view icon) {
        return fmt::format(
            "ID='{}' Name='{}' ItemType='kEtc' ItemSubType='kItemSubType_Goods' IconID='{}' "
            "IconAtlasNum='1' UseableCharacter='0' IsStack='true' PrevID='-1' NextID='-1'",
            id, name, icon);
    }
    static std::string Shop(Line id, int32_t item, std::string_view rest) {
        return fmt::format("ID='{}' NPCTableID='{}' ItemTableID='{}' CostItem='1001' Price='12' UseCharacter='0' {}",
                           static_cast<int>(id), kChandler, static_cast<int>(item), rest);
    }

    void Open() {
        gameServer.Push(S2C_Open_NPCShop_Send, kShopkeeper, kChandler, 0);
        game.RunFrames(3);
        gameServer.ClearPending();
    }

    static std::string Row(int index) { return fmt::format("NPCShopUI/Res_ShopSlot#{}", index); }
    static std::string Order() { return Ui::Text("NPCShopUI/_buyList"); }
    /// The counts of the filled places, from the first.
    static std::vector<int64_t> Counts() {
        std::vector<int64_t> counts;
        for (int i = 0; i < 20; ++i) {
            const std::string count = fmt::format("NPCShopUI/Line[{}]/Label_Count", i);
            if (Ui::IsShown(count)) counts.push_back(std::stoll(Ui::Text(count)));
        }
        return counts;
    }
};

TEST_F(NPCShopTest, TheListFollowsLevelAndClassAndTheFirstLineNamesTheCurrency) {
    Open();
    ASSERT_TRUE(NPCShopUI::Instance->IsActive());
    // The low-level line is not listed, and still sets the currency.
    EXPECT_EQ(Ui::Text(Row(0)), "Potion\n12");
    EXPECT_EQ(Ui::Text(Row(2)), "Arrow\n12\nNot for your class");
    EXPECT_FALSE(Ui::IsShown(Row(4)));
    EXPECT_EQ(Ui::Text("NPCShopUI/Label_ShopTitle"), "Potions and Scrolls");
    EXPECT_TRUE(Ui::IsShown("NPCShopUI/Obj_AutoBuy"));
    EXPECT_EQ(ui.LayoutFaults("NPCShopUI"), "");

    ui.Tap(Row(2));
    EXPECT_EQ(TakeToasts(), "That is of no use to you.");
    EXPECT_EQ(Counts(), std::vector<int64_t>{});

    MyCharacterInfo::Instance->_characterInfo._chrLevel = 3;
    Open();
    EXPECT_EQ(Ui::Text(Row(0)), "Potion\n12");
    EXPECT_TRUE(Ui::IsShown(Row(4)));
    ui.Tap("NPCShopUI/Btn_Close");
    EXPECT_FALSE(NPCShopUI::Instance->IsActive());
}

TEST_F(NPCShopTest, AStackGrowsInOnePlaceUpToItsLimitAndRemovalClosesTheGap) {
    Open();
    ui.Tap(Row(0));
    ui.Tap(Row(0));
    ui.Tap(Row(1));
    ui.Tap(Row(1));
    EXPECT_EQ(Counts(), (std::vector<int64_t>{2, 1, 1}));
    EXPECT_EQ(Ui::Text("NPCShopUI/_totalPrice"), "48");
    // The shop is paid in what its first line costs, though that line is not for this level.
    EXPECT_NE(Ui::Tree("NPCShopUI/_totalPrice").find("<i_diamond>"), std::string::npos);

    // A sword is not a stack: +10 buys one more of it.
    ui.Tap("NPCShopUI/Btn_Plus10");
    EXPECT_EQ(Counts(), (std::vector<int64_t>{2, 1, 1, 1}));
    ui.Tap("NPCShopUI/Line[0]");
    ui.Tap("NPCShopUI/Btn_Plus10");
    ui.Tap("NPCShopUI/Btn_Plus100");
    EXPECT_EQ(Counts(), (std::vector<int64_t>{50, 1, 1, 1}));

    ui.Tap("NPCShopUI/Line[1]");
    ui.Tap("NPCShopUI/Line[1]");
    EXPECT_EQ(Counts(), (std::vector<int64_t>{50, 1, 1}));
    EXPECT_EQ(Ui::Text("NPCShopUI/_totalPrice"), "624");
    SavePicture("NPCShopUI");
}

TEST_F(NPCShopTest, FillingStopsShortOfTheWeightLimit) {
    Receive({Record(1, kOre, 1)});
    Open();
    ui.Tap(Row(0));
    ui.Tap("NPCShopUI/Btn_Plus49");
    // (300 + 28 x 7) / 1000 is 49.6 %.
    EXPECT_EQ(Counts(), std::vector<int64_t>{28});
    EXPECT_EQ(Ui::Text("NPCShopUI/Label_AfterWeight"), "49%");
    ui.Tap("NPCShopUI/Btn_Plus84");
    EXPECT_EQ(Counts(), std::vector<int64_t>{50});

    // The selected place's second tap takes its line out.
    ui.Tap("NPCShopUI/Line[0]");
    EXPECT_EQ(Counts(), std::vector<int64_t>{});

    Receive({Record(1, kOre, 3)});
    ui.Tap(Row(0));
    ui.Tap("NPCShopUI/Btn_Plus49");
    EXPECT_EQ(TakeToasts(), "That would be too heavy.");
    EXPECT_EQ(Counts(), std::vector<int64_t>{1});
}

TEST_F(NPCShopTest, AFullOrderStillRaisesAListedStackAndTheKeypadSetsTheCount) {
    Open();
    ui.Tap(Row(0));
    for (int i = 0; i < 19; ++i) ui.Tap(Row(1));
    ASSERT_EQ(Counts(), std::vector<int64_t>(20, 1));
    ui.Tap(Row(1));
    EXPECT_EQ(TakeToasts(), "Your order is full.");
    EXPECT_EQ(Counts().size(), 20u);
    ui.Tap(Row(0));
    EXPECT_EQ(TakeToasts(), "");
    EXPECT_EQ(Counts().front(), 2);

    // The potion's place is selected again, and the keypad stops at the line's limit.
    ui.Tap("NPCShopUI/Btn_KeyPad");
    for (const char* key : {"7", "0", "Confirm"}) ui.Tap(fmt::format("NPCShopUI/_keyPadUI/Btn_{}", key));
    EXPECT_EQ(Counts().front(), 50);
    EXPECT_EQ(Ui::Text("NPCShopUI/_totalPrice"), fmt::format("{}", 50 * 12 + 19 * 12));
}

TEST_F(NPCShopTest, FillingKeepsASafetyMarginBelowEachLimit) {
    // 1,000 can be carried; the limits are 50 % and 85 %.
    const struct {
        int64_t carried;
        int32_t item;
        const char* button;
        int64_t count;
    } cases[] = {
        {300, kHerb, "Btn_Plus49", 1 + 48},
        {300, kHerb, "Btn_Plus84", 1 + 136},
        {300, kPotion, "Btn_Plus84", 50},
        // (491 + 4) is 49.5 %, yet the margin leaves no room for another herb.
        {491, kHerb, "Btn_Plus49", 1},
    };
    for (const auto& [carried, item, button, count] : cases) {
        Receive({Record(1, carried == 491 ? kSack : kOre, 1)});
        Open();
        ui.Tap(Row(item == kHerb ? 3 : 0));
        ui.Tap(fmt::format("NPCShopUI/{}", button));
        EXPECT_EQ(Counts(), std::vector<int64_t>{count}) << carried << " " << button;
        EXPECT_EQ(TakeToasts(), "");
    }
}

TEST_F(NPCShopTest, ThePurchaseIsSentWholeAndOnlySuccessChangesTheBag) {
    Open();
    ui.Tap("NPCShopUI/Btn_BuyAll");
    EXPECT_EQ(TakeToasts(), "Choose something to buy first.");
    EXPECT_EQ(gameServer.Pending(), Names{});

    ui.Tap(Row(0));
    ui.Tap(Row(0));
    ui.Tap(Row(1));
    ui.Tap("NPCShopUI/Btn_BuyAll");
    ui.Tap("Btn_TypeC_Confirm");
    const auto [npcUID, lines] = gameServer.Expect(VOSK_MESSAGE(C2S_NPCShop_Buy));
    EXPECT_EQ(npcUID, kShopkeeper);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].npcShopTableID, kPotionLine);
    EXPECT_EQ(lines[0].buyCount, 2);
    EXPECT_EQ(lines[1].npcShopTableID, kSwordLine);

    for (int16_t refusal : {2, 4}) {
        gameServer.Reply(S2C_NPCShop_Buy_Send, refusal, 0, {});
        game.RunFrames();
        EXPECT_EQ(TakeToasts(), refusal == 2 ? "That would be too heavy." : "");
        EXPECT_EQ(Counts(), (std::vector<int64_t>{2, 1}));
        EXPECT_EQ(MyCharacterInfo::Instance->_characterInfo._gold, 5000);
    }

    gameServer.Reply(S2C_NPCShop_Buy_Send, 0, 4964, {Record(11, kPotion, 2), Record(12, kSword)});
    game.RunFrames(3);
    EXPECT_EQ(TakeToasts(), "Purchase complete.");
    EXPECT_EQ(MyCharacterInfo::Instance->_characterInfo._gold, 4964);
    EXPECT_EQ(Inven().GetItemInfoFromUID(11)->Count(), 2);
    EXPECT_EQ(Counts(), std::vector<int64_t>{});
    EXPECT_EQ(Ui::Text(Row(0)), "Potion\n12");
    gameServer.Expect(VOSK_MESSAGE(C2S_ItemInven));

    // Records of an item in the bag, or repeated, update that one item; the last one counts.
    Inven().AllClearNew();
    gameServer.Reply(S2C_NPCShop_Buy_Send, 0, 4900,
                     {Record(11, kPotion, 5), Record(13, kPotion, 1), Record(13, kPotion, 3)});
    game.RunFrames(3);
    EXPECT_EQ(Inven().GetItemInfoFromUID(11)->Count(), 5);
    EXPECT_EQ(Inven().GetItemInfoFromUID(13)->Count(), 3);
    EXPECT_TRUE(Inven().GetItemInfoFromUID(11)->IsNew());
    EXPECT_EQ(std::ranges::count_if(Inven()._itemList, [](const ItemPtr& item) { return item->UID() == 13; }), 1);
    EXPECT_EQ(Inven()._itemList.size(), 3u);
}

TEST_F(NPCShopTest, ALineWithoutALimitSellsOneAtATimeAndTheBagKeepsItsTabWhenItIsRefilled) {
    ASSERT_TRUE(LoadRows(
        "ItemTable", {Item(kPotion, "Potion", "IsStack='true' Weight='7'"),
                      "ID='1' Name='Blade' ItemType='kEquipItem' ItemSubType='kWeapon_OneHandSword' "
                      "IconID='Potion_Red' IconAtlasNum='1' UseableCharacter='0' PrevID='-1' NextID='-1' Weight='10'",
                      Currency(1001, "Gold", "i_purcell")}));
    ASSERT_TRUE(LoadRows("NPCShopTable", {Shop(kPotionLine, kPotion, "")}));
    Receive({Record(1, 1), Record(2, kPotion, 3)});
    Open();
    ui.Tap(Row(0));
    ui.Tap(Row(0));
    ui.Tap("NPCShopUI/Btn_Plus10");
    EXPECT_EQ(Counts(), std::vector<int64_t>{1}) << "a line without a limit holds one piece";
    ui.Tap("NPCShopUI/Btn_KeyPad");
    for (const char* key : {"7", "Confirm"}) ui.Tap(fmt::format("NPCShopUI/_keyPadUI/Btn_{}", key));
    EXPECT_EQ(Counts(), std::vector<int64_t>{1});

    const auto shown = [] {
        int count = 0;
        for (int i = 0; i < 5; ++i) count += Ui::IsShown(fmt::format("NPCShopUI/_bag/Res_ItemSlotUI#{}", i)) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(shown(), 2);
    ui.Tap("NPCShopUI/_bag/Tab_Equipment");
    EXPECT_EQ(shown(), 1) << "the equipment";
    Receive({Record(1, 1), Record(2, kPotion, 4), Record(3, 1)});
    game.RunFrames();
    EXPECT_EQ(shown(), 2) << "the bag refilled still shows only the equipment";
}

}  // namespace
}  // namespace vosk::test
