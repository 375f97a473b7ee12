/*
 * Checks two list popups, one that finds transforms by name and one that offers substitutes for a
 * material. Both are opened with Show, filled from table rows or the player's bag, and closed by a
 * valid choice. Refusals come as toasts: a search that cannot list anything does not open, while a
 * substitute list with an unusable choice stays open.
 */
#include "items/search/PopupItemSearchList.h"
#include "items/search/PopupItemSubstituteList.h"
#include "tests/items/ItemsFixture.h"
#include "tests/support/game/TableText.h"
#include "ui/shared/Messages.h"
#include "widgets/Label.h"

namespace vosk::test {
namespace {

using ItemSearchTest = ItemsFixture;

TEST_F(ItemSearchTest, ANameSearchListsTheBestFirstAndClosesOnAChoice) {
    // Each row tests one rule for the search "Wolf". Bear has the highest grade but does not
    // match, and Wolf Pup matches but has grade 0 and is not listed.
    ASSERT_TRUE(LoadRows("TransformTable", {"ID='1' Name='Wolf' Grade='2'", "ID='2' Name='Grey Wolf' Grade='3'",
                                            "ID='3' Name='Wolf King' Grade='3'", "ID='4' Name='Bear' Grade='5'",
                                            "ID='5' Name='Wolf Pup' Grade='0'"}));
    PopupItemSearchList& search = *PopupItemSearchList::Instance;
    // An empty name and a name without a match have separate notices, and neither opens the popup.
    for (const auto& [text, refusal] : {std::pair{"", "NoticeMessage_Transform_EnterTransformName"},
                                        {"Zebra", "NoticeMessage_Transform_SearchNotExist"}}) {
        search.Show(text, PopupItemSearchList::Type::Transform);
        EXPECT_EQ(TakeToasts(), GetText(refusal));
        EXPECT_FALSE(search.IsActive());
    }

    search.Show("Wolf", PopupItemSearchList::Type::Transform);
    // Grade 3 stands before grade 2, although plain Wolf is the exact match. The text is also
    // found in the middle of a name, as in Grey Wolf.
    EXPECT_EQ(ui.Text("ScrollVIew_NameList"), "Grey Wolf\nWolf King\nWolf");
    EXPECT_EQ(ui.Text("SL_Title"), GetText("PopUp_Title_SearchTransform"));
    SavePicture("PopupItemSearchList");
    EXPECT_EQ(ui.LayoutFaults("PopupItemSearchList"), "");
    ui.TapText("Wolf King");
    EXPECT_FALSE(search.IsActive());
}

TEST_F(ItemSearchTest, ASubstituteShowsTheStockAndHandsBackItsPlaceInTheList) {
    UseTestItems();
    ItemInfo lockedOre = Record(2, kOre, 40);
    lockedOre._isLock = true;
    OpenBag({Record(1, kPotion, 12), lockedOre});
    PopupItemSubstituteList& list = *PopupItemSubstituteList::Instance;
    std::vector<uint8_t> chosen;
    // Ten of one material are needed. The unknown template in the middle makes the rows shown
    // differ from the places in this list.
    list.Show(PopupItemSubstituteList::Type::ItemCreate, {kOre, kUnknown, kPotion}, 10);
    list._actionItemCreate = [&](uint8_t idx) { chosen.push_back(idx); };
    const auto count = [](int row) {
        return Ui::Find(fmt::format("Res_ItemSubstituteSlot#{}/Label_ItemCount", row))->Get<Label>()->Text();
    };
    // The bag has 40 ore, but the stack is locked, so the row counts 0 and marks it red.
    EXPECT_EQ(count(0), "[ff0000]0/10[-]") << "a locked stack is no material";
    EXPECT_EQ(count(1), "12/10");
    EXPECT_FALSE(ui.IsShown("Res_ItemSubstituteSlot#2")) << "a template without a row is left out";
    SavePicture("PopupItemSubstituteList");
    EXPECT_EQ(ui.LayoutFaults("PopupItemSubstituteList"), "");

    ui.Tap("PopupItemSubstituteList/Btn_Confirm");
    EXPECT_EQ(TakeToasts(), GetText("NoticeMessage_ItemCollection_ChooseSubstitutionItem"));
    // A row that is short can be selected; it is the confirmation that refuses it and leaves the
    // list open.
    ui.Tap("Res_ItemSubstituteSlot#0");
    ui.Tap("PopupItemSubstituteList/Btn_Confirm");
    EXPECT_EQ(TakeToasts(), GetText("NoticeMessage_ItemCollection_NotHasSubstitutionItem"));
    EXPECT_TRUE(list.IsActive());
    ui.Tap("Res_ItemSubstituteSlot#1");
    ui.Tap("PopupItemSubstituteList/Btn_Confirm");
    // The second row shown is the potion, which is place 2 in the list passed to Show. The
    // callback gets that place and not the row number 1, so the caller can use it on its own list.
    EXPECT_EQ(chosen, std::vector<uint8_t>{2});
    EXPECT_FALSE(list.IsActive());
    // The callback is dropped on closing, so a later use of the list cannot call this one.
    EXPECT_FALSE(list._actionItemCreate);
}

}  // namespace
}  // namespace vosk::test
