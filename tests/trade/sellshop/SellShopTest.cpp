/*
 * Sells bag items to a trader through taps on the shop window, with a scripted server behind it.
 * The fixture loads four item templates and sets the gold; each test opens the shop with its own
 * bag, fills the sale list and reads counts, total and toasts back from the screen. The tests also
 * play the server's part by sending the sale reply themselves, and frames must run after a reply
 * before its effect is read.
 */
#include "items/inventory/ItemInven.h"
#include "tests/items/ItemsFixture.h"
#include "tests/support/game/TableText.h"
#include "trade/sellshop/SellShopUI.h"
#include "ui/frontend/CharacterSelectUI.h"
#include "ui/shared/Messages.h"
#include "widgets/Button.h"
#include "wire/TradeMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;
using Lines = std::vector<SellItemInfo>;

constexpr int64_t kTrader = 901;
// Template ids, counting up from 60: the blade is 61, the junk 62, the gem 63.
enum Kind { kHerb = 60, kBlade, kJunk, kGem };

/// Before a trader, with a bag of herbs that sell for 4, an enchanted blade, junk worth nothing and a rare gem.
class SellShopTest : public ItemsFixture {
protected:
    void SetUp() override {
        ItemsFixture::SetUp();
        CharacterSelectUI::Instance->SetActive(false);
        // Fields that the kinds share come first; what sets one apart is passed in rest. Junk
        // passes no SellGold, which is what makes it unsellable.
        const auto row = [](Kind id, std::string_view name, std::string_view rest) {
            return fmt::format(
                "ID='{}' Name='{}' ItemType='kUseItem' ItemSubType='kItem_Potion' IconID='Potion_Red' IconAtlasNum='1' "
                "UseableCharacter='0' PrevID='-1' NextID='-1' Grade='1' Weight='2' {}",
                static_cast<int>(id), name, rest);
        };
        ASSERT_TRUE(LoadRows(
            "ItemTable",
            {row(kHerb, "Herb", "IsStack='true' SellGold='4'"), row(kBlade, "Blade", "Enchant='3' SellGold='100'"),
             row(kJunk, "Junk", "IsStack='true'"), row(kGem, "Gem", "Grade='2' SellGold='50'")}));
        MyCharacterInfo::Instance->_characterInfo._gold = 1000;
    }

    // The bag must arrive before the window shows it. Requests sent while opening are dropped at
    // the end, so that what a test expects next comes from its own taps.
    void Open(const std::vector<ItemInfo>& bag) {
        Receive(bag);
        SellShopUI::Instance->Show(kTrader);
        game.RunFrames(2);
        gameServer.ClearPending();
    }
    static std::string Bag(int index) { return fmt::format("SellShopUI/_bag/Res_ItemSlotUI#{}", index); }
    // The first tap selects the slot, the second acts on it: an unlisted stack goes on the list
    // with a count of one, a listed one comes off.
    void Choose(int index) {
        ui.Tap(Bag(index));
        ui.Tap(Bag(index));
    }
    // Reads the twenty places in order and skips those whose label is hidden, so an empty list
    // gives an empty vector. std::stoll stops at a comma and would read 1,000 as 1; the counts
    // here stay at 250 or less.
    static std::vector<int64_t> Counts() {
        std::vector<int64_t> counts;
        for (int i = 0; i < 20; ++i) {
            const std::string count = fmt::format("SellShopUI/Line[{}]/Label_Count", i);
            if (Ui::IsShown(count)) counts.push_back(std::stoll(Ui::Text(count)));
        }
        return counts;
    }
    static bool Enabled(std::string_view path) { return Ui::Find(path)->Get<Button>()->IsEnabled(); }
    static std::string Total() { return Ui::Text("SellShopUI/_totalPrice"); }
};

TEST_F(SellShopTest, CountsStopAtTheStackAndTheButtonsAddOnlyWhatATapWould) {
    Open({Record(1, kHerb, 8), Record(2, kHerb, 250), Record(3, kJunk, 5), Record(4, kHerb, 3, kEquipSlot_Weapon)});
    EXPECT_EQ(ui.LayoutFaults("SellShopUI"), "");
    EXPECT_FALSE(Enabled("SellShopUI/Btn_SellAll"));

    // Junk is worth nothing, and the fourth stack is worn: neither goes in, by a tap or by a button.
    for (const int unsellable : {2, 3}) {
        Choose(unsellable);
        EXPECT_FALSE(ui.IsShown(Bag(unsellable) + "/Label_SlotAction"));
        for (const char* button : {"Btn_Plus10", "Btn_Plus100", "Btn_Max"})
            ui.Tap(fmt::format("SellShopUI/{}", button));
        EXPECT_EQ(Counts(), std::vector<int64_t>{}) << unsellable;
    }

    Choose(0);
    ui.Tap("SellShopUI/Btn_KeyPad");
    // The stack went in with one; the keypad's 5 replaces that count instead of adding to it.
    for (const char* key : {"5", "Confirm"}) ui.Tap(fmt::format("SellShopUI/_keyPadUI/Btn_{}", key));
    EXPECT_EQ(Counts(), std::vector<int64_t>{5});
    ui.Tap("SellShopUI/Btn_Plus10");
    EXPECT_EQ(Counts(), std::vector<int64_t>{8}) << "five of eight and ten more are eight";
    EXPECT_TRUE(Enabled("SellShopUI/Btn_SellAll"));

    // Another stack selected in the bag: +100 adds it with a hundred, the whole-stack button with all of it.
    ui.Tap(Bag(1));
    ui.Tap("SellShopUI/Btn_Plus100");
    EXPECT_EQ(Counts(), (std::vector<int64_t>{8, 100}));
    // 8 herbs of the first stack and 100 of the second at 4 gold each: 108 * 4 = 432.
    EXPECT_EQ(Total(), FormatNumber(108 * 4));
    ui.Tap("SellShopUI/Btn_Max");
    EXPECT_EQ(Counts(), (std::vector<int64_t>{8, 250}));
    // With the first place selected and the listed stack chosen in the bag, +10 takes that stack out.
    ui.Tap("SellShopUI/Line[0]");
    ui.Tap(Bag(1));
    ui.Tap("SellShopUI/Btn_Plus10");
    EXPECT_EQ(Counts(), std::vector<int64_t>{8});
    EXPECT_EQ(TakeToasts(), "");

    ui.Tap("SellShopUI/Btn_Reset");
    EXPECT_EQ(Counts(), std::vector<int64_t>{});
    EXPECT_EQ(Total(), "0");
    EXPECT_FALSE(Enabled("SellShopUI/Btn_Reset"));
}

TEST_F(SellShopTest, AFullListRefusesAndEnchantedOrRareItemsAskTwice) {
    std::vector<ItemInfo> bag;
    // Uids 10 to 30, one stack more than the list's twenty places. The blade and the gem follow at
    // bag indexes 21 and 22, which the loop at the end counts on.
    for (int i = 0; i < 21; ++i) bag.push_back(Record(10 + i, kHerb, 2));
    bag.push_back(Record(50, kBlade));
    bag.push_back(Record(51, kGem));
    Open(bag);
    for (int i = 0; i < 20; ++i) Choose(i);
    Choose(20);
    EXPECT_EQ(TakeToasts(), GetText("NoticeMessage_SellNPC_ListFull"));
    EXPECT_EQ(Counts().size(), 20u);

    // Herbs of the first grade ask once.
    ui.Tap("SellShopUI/Btn_SellAll");
    ASSERT_TRUE(PopupShows(GetText("SellItem_Question")));
    ui.Tap("PopupMessageNormal/Btn_TypeB_Confirm");
    const auto [npcUID, lines] = gameServer.Expect(VOSK_MESSAGE(C2S_Item_Sell));
    EXPECT_EQ(npcUID, kTrader);
    ASSERT_EQ(lines.size(), 20u);
    // The twentieth line comes from the stack with uid 10 + 19 = 29, with the count of one that
    // choosing gives.
    EXPECT_EQ(lines[19], (SellItemInfo{29, 1}));

    // A refusal empties the list and keeps the bag.
    gameServer.Reply(S2C_Item_Sell_Send, uint8_t{2}, Lines{}, int64_t{0});
    game.RunFrames(2);
    EXPECT_EQ(TakeToasts(), GetText("kItem_Sell_Result_SellCountError"));
    EXPECT_EQ(Counts(), std::vector<int64_t>{});
    EXPECT_EQ(Inven().GetItemInfoFromUID(10)->Count(), 2);
    EXPECT_EQ(MyCharacterInfo::Instance->_characterInfo._gold, 1000);

    for (const int64_t uid : {50, 51}) {
        Choose(static_cast<int>(uid - 50 + 21));
        ui.Tap("SellShopUI/Btn_SellAll");
        // The blade's enchantment and the gem's grade of 2 bring up the large pop-up first; the
        // usual question follows once it is confirmed.
        ASSERT_TRUE(ui.IsShown("PopupMessageLarge")) << uid;
        ui.Tap("PopupMessageLarge/Btn_TypeB_Confirm");
        ASSERT_TRUE(PopupShows(GetText("SellItem_Question"))) << uid;
        ui.Tap("PopupMessageNormal/Btn_TypeB_Confirm");
        EXPECT_EQ(std::get<1>(gameServer.Expect(VOSK_MESSAGE(C2S_Item_Sell))), (Lines{{uid, 1}}));
        // The refusal clears the list, so the gem's request in the next round holds the gem alone.
        gameServer.Reply(S2C_Item_Sell_Send, uint8_t{9}, Lines{}, int64_t{0});
        game.RunFrames(2);
    }
}

TEST_F(SellShopTest, AnItemTakenOutFromTheBagLetsItsPlaceGoAndEnchantedLinesSayHowFar) {
    Open({Record(1, kHerb, 8), Record(2, kBlade), Record(3, kHerb, 250)});
    Choose(0);
    Choose(1);
    Choose(2);
    const auto enchant = [](int place) { return fmt::format("SellShopUI/Line[{}]/Label_Enchant", place); };
    EXPECT_FALSE(ui.IsShown(enchant(0)));
    ASSERT_TRUE(ui.IsShown(enchant(1)));
    EXPECT_EQ(ui.Text(enchant(1)), "+3");
    EXPECT_FALSE(ui.IsShown(enchant(2)));

    // The herbs' place is selected, and the herbs are taken out by the bag: the blade moves up into that place
    // unpicked, so the keypad has nothing to count.
    ui.Tap("SellShopUI/Line[0]");
    ui.Tap(Bag(0));
    ui.Tap(Bag(0));
    EXPECT_EQ(Counts(), (std::vector<int64_t>{1, 1}));
    EXPECT_TRUE(ui.IsShown(enchant(0))) << "the label moves with its item";
    EXPECT_FALSE(ui.IsShown(enchant(1)));
    ui.Tap("SellShopUI/Btn_KeyPad");
    EXPECT_FALSE(ui.IsShown("SellShopUI/_keyPadUI"));
    // Picked again, it counts.
    ui.Tap("SellShopUI/Line[0]");
    ui.Tap("SellShopUI/Btn_KeyPad");
    EXPECT_TRUE(ui.IsShown("SellShopUI/_keyPadUI"));
}

TEST_F(SellShopTest, ASaleTakesThePiecesSkipsUnknownItemsAndSetsTheGold) {
    Open({Record(1, kHerb, 8), Record(2, kGem)});
    Choose(0);
    ui.Tap("SellShopUI/Btn_Plus10");
    // No sale was requested; the reply alone drives the change. Five of eight herbs leave three,
    // the one gem is used up, and uid 77, which the bag lacks, must not disturb the rest. The gold
    // is the new total, not a gain: 1000 + 5 * 4 + 50 = 1070.
    gameServer.Reply(S2C_Item_Sell_Send, uint8_t{0}, Lines{{1, 5}, {2, 1}, {77, 3}}, int64_t{1070});
    game.RunFrames(3);
    EXPECT_EQ(TakeToasts(), GetText("kItem_Sell_Result_Success"));
    EXPECT_EQ(Inven().GetItemInfoFromUID(1)->Count(), 3);
    EXPECT_EQ(Inven().GetItemInfoFromUID(2), nullptr) << "sold out, it leaves the bag";
    EXPECT_EQ(Inven()._itemList.size(), 1u);
    EXPECT_EQ(MyCharacterInfo::Instance->_characterInfo._gold, 1070);
    EXPECT_EQ(ui.Text(Bag(0)), "3");
    EXPECT_FALSE(ui.IsShown(Bag(1)));
    EXPECT_EQ(Counts(), std::vector<int64_t>{});
    ui.Tap("SellShopUI/Btn_Close");
    EXPECT_FALSE(SellShopUI::Instance->IsActive());
}

TEST_F(SellShopTest, ASoldCountBelowOneChangesNothingAndOneAboveTheStackSellsItOut) {
    Open({Record(1, kHerb, 8), Record(2, kHerb, 6), Record(3, kHerb, 4)});
    // Subtracting -5 from 8 would grow the stack to 13, and the smallest int64_t cannot be negated
    // without overflow, so counts below one are skipped. The largest is far above the stack of
    // four and takes it whole.
    gameServer.Reply(
        S2C_Item_Sell_Send, uint8_t{0},
        Lines{{1, -5}, {2, 0}, {3, std::numeric_limits<int64_t>::max()}, {1, std::numeric_limits<int64_t>::min()}},
        int64_t{1000});
    game.RunFrames(3);
    EXPECT_EQ(Inven().GetItemInfoFromUID(1)->Count(), 8);
    EXPECT_EQ(Inven().GetItemInfoFromUID(2)->Count(), 6);
    EXPECT_EQ(Inven().GetItemInfoFromUID(3), nullptr);
    EXPECT_EQ(ui.Text(Bag(0)), "8");
    EXPECT_EQ(ui.Text(Bag(1)), "6");
    EXPECT_FALSE(ui.IsShown(Bag(2)));
}

}  // namespace
}  // namespace vosk::test
