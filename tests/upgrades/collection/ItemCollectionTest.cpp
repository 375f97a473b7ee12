/*
 * Checks the rules behind the collection window on small tables written in the test: which tabs
 * get a red dot, how the list is ordered and what the progress labels show when there is nothing
 * to count. Each test loads rows, hands the client its items and then pushes the collection
 * records as the server would. That order matters, because the book builds its index of wanted
 * items only when the records arrive. The results are read from the book and the window.
 */
#include "items/data/OptionDiscriptionTable.h"
#include "tests/items/ItemsFixture.h"
#include "tests/support/game/TableText.h"
#include "ui/hud/MainUI.h"
#include "ui/shared/Messages.h"
#include "upgrades/collection/ItemCollection.h"
#include "upgrades/collection/ItemCollectionTable.h"
#include "upgrades/collection/ItemCollectionUI.h"
#include "wire/UpgradeMessages.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

/// Six collections, one a tab: of the sword and a potion, ore, a relic that is no longer collected, the stone of a
/// complete collection, and the fine sword of a filled slot beside an open one for scrolls.
class ItemCollectionTest : public ItemsFixture {
protected:
    // The base fixture and the test items come first, since the collection rows refer to those
    // items by id. A test may load other rows later, which replace these.
    void SetUp() override {
        ItemsFixture::SetUp();
        UseTestItems();
        ASSERT_TRUE(
            LoadRows("ItemCollectionTable",
                     {Row(1, 1,
                          "CollectionItemID_1='1' CollectionItemID_2='3' Option_1='eOption_Str_Up' Option_1_Value='2' "
                          "Option_2='eOption_Teleport' Option_2_Value='1'"),
                      Row(2, 2, "CollectionItemID_1='4' Option_1='eOption_Str_Up' Option_1_Value='1'"),
                      Row(3, 3, "CollectionItemID_1='5'", false), Row(4, 4, "CollectionItemID_1='8'"),
                      Row(5, 5, "CollectionItemID_1='2' CollectionItemID_2='6'")}));
    }

    // Makes the text of one table row. The slots are numbered from 1 in the text, while masks and
    // SlotNum count from 0.
    static std::string Row(int id, int tab, std::string_view slots, bool isActive = true) {
        return fmt::format("ID='{}' MainTapID='{}' Application='{}' {}", id, tab, isActive, slots);
    }

    // One entry a tab, in order of tab index. A row's MainTapID counts from 1, so a collection
    // with MainTapID 2 lights entry 1.
    static std::vector<bool> Dots() {
        std::vector<bool> lit;
        for (int tab = 0; tab < ItemCollectionUI::kTabCount; ++tab) {
            lit.push_back(ItemCollectionUI::Instance->HasRedDot(static_cast<ItemCollectionUI::Type>(tab)));
        }
        return lit;
    }

    static ItemCollection& Book() { return *ItemCollectionUI::Instance->_itemCollection; }
};

TEST_F(ItemCollectionTest, OnlyAFreeItemForAnOpenSlotLightsItsTab) {
    ItemInfo lockedPotion = Record(2, kPotion, 5);
    lockedPotion._isLock = true;
    Receive({Record(1, kSword, 1, 0), lockedPotion, Record(3, kOre, 2), Record(4, kRelic), Record(5, kStone),
             Record(6, kFineSword)});
    EXPECT_TRUE(Book().tempDic.empty()) << "the book waits for the collection records";
    // Pairs of collection id and mask: collection 4 has its only slot filled, and collection 5 its
    // first, which leaves the second open.
    gameServer.Push(S2C_Item_Collection_Info_Send, {{4, 0b1}, {5, 0b1}});
    game.RunFrames(2);

    // The inactive collection is indexed and lit all the same.
    ASSERT_EQ(Book().tempDic.at(kRelic).size(), 1u);
    EXPECT_EQ(Book().tempDic.at(kRelic)[0].TableID, 3);
    EXPECT_EQ(Book().tempDic.at(kPotion)[0].SlotNum, 1);
    // Ore lights entry 1 and the relic entry 2. The sword and the locked potion are not free, the
    // stone's collection is complete, and the fine sword's slot is already filled.
    EXPECT_EQ(Dots(), (std::vector<bool>{false, true, true, false, false, false}));
    constexpr MenuRedDotType kHudDot = MenuRedDotType::kItemCollection;
    EXPECT_EQ(MainUI::Instance->IsRedDotShown(kHudDot), MainUI::Instance->ExtendBtnEnableCheck(kHudDot));
    // Each option the book can be filtered by once, and none whose wording is "pass".
    ASSERT_EQ(Book()._allOption.size(), 1u);
    // Strength is an option of two collections but is listed once.
    EXPECT_EQ(Book()._allOption[0], OptionDiscriptionTable::GetPropertyFromOptionType(eOption_Str_Up));

    // A change of an item that no slot takes looks at nothing.
    ItemCollectionUI::Instance->ShowRedDot(0);
    // The dot lit by hand is a marker. It survives this call because no slot takes the item, so no
    // tab is worked out again; the call that adds the sword does so and puts it out.
    Book().EqualItemCheckInInven({kTransformScroll});
    EXPECT_TRUE(Dots()[0]);
    Book().EqualItemCheckInInven({kTransformScroll, kSword});
    EXPECT_FALSE(Dots()[0]);

    // A scroll for the open slot beside the filled one.
    Inven().AddItemInfo(Record(7, kSummonScroll));
    EXPECT_EQ(Dots(), (std::vector<bool>{false, true, true, false, true, false}));
    // A full check without a list of items must give the same dots as the update that adding the
    // item set off.
    Book().EqualItemCheckInInven();
    EXPECT_EQ(Dots(), (std::vector<bool>{false, true, true, false, true, false}));
}

TEST_F(ItemCollectionTest, TheIncompleteListPutsTheFullestFirstAndAnEmptyTabShowsNoProgress) {
    ASSERT_TRUE(LoadRows(
        "ItemCollectionTable",
        {Row(1, 1, "CollectionItemID_1='1' CollectionItemID_2='2' CollectionItemID_3='3'"),
         Row(2, 1,
             "CollectionItemID_1='1' CollectionItemID_2='2' CollectionItemID_3='3' CollectionItemID_4='4' "
             "CollectionItemID_5='5'"),
         Row(3, 1, "CollectionItemID_1='4' CollectionItemID_2='5'"), Row(4, 1, "CollectionItemID_1='8'"),
         Row(5, 1, "CollectionItemID_1='2' CollectionItemID_2='6'"), Row(6, 3, "CollectionItemID_1='4'", false)}));
    Receive({Record(1, kOre)});
    // Filled slots are 1 of 3, 4 of 5, 1 of 2, 1 of 1 and 0 of 2. The ore fits collections 2 and
    // 3, but in 2 its slot, bit 3, is already filled, so only 3 can use it.
    gameServer.Push(S2C_Item_Collection_Info_Send, {{1, 0b001}, {2, 0b01111}, {3, 0b10}, {4, 0b1}, {5, 0b00}});
    game.RunFrames(2);
    ItemCollectionUI::Instance->Show();
    game.RunFrames();
    const auto page = [] {
        std::vector<int32_t> ids;
        for (const ItemCollectionTableData* row : Book().FilterList()) ids.push_back(row->ID);
        return ids;
    };
    EXPECT_EQ(page(), (std::vector{3, 1, 2, 5, 4}))
        << "one that the owned ore can fill, then the incomplete, then by id";

    ui.Tap("ItemCollectionUI/Toggle_Tab#1");
    // The number of filled slots decides and not the share: 1 of 3 stands before 1 of 2 because
    // its id is lower. The complete collection 4 is gone.
    EXPECT_EQ(page(), (std::vector{2, 1, 3, 5})) << "4 of 5 filled, then 1 of 3 and 1 of 2 by id, then none";
    ItemCollectionUI::Instance->OnClick_Btn_Close();

    // The only row is inactive, so both totals are 0 and the percentages must come out as 0%
    // without a division by zero.
    ASSERT_TRUE(LoadRows("ItemCollectionTable", {Row(1, 1, "CollectionItemID_1='1'", false)}));
    ItemCollectionUI::Instance->Show();
    game.RunFrames();
    EXPECT_TRUE(Ui::IsShown("ItemCollectionUI/Label_Empty"));
    EXPECT_EQ(Ui::Text("ItemCollectionUI/Label_TabPercent"), "0%");
    EXPECT_EQ(Ui::Text("ItemCollectionUI/Label_TotalPercent"), "0%");
    EXPECT_EQ(Ui::Text("ItemCollectionUI/Label_TabCount"), GetText("ItemCollection_Progress_CategoryCount", 0, 0));
}

}  // namespace
}  // namespace vosk::test
