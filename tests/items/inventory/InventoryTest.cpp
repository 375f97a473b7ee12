/*
 * Drives the bag window with taps, drags and holds while a test server feeds it packets, then
 * checks the shown texts, the inventory behind them and the requests sent. A test fills the
 * inventory through OpenBag, or through Receive where it can do without the window. Player actions
 * become C2S requests, read back with Expect as a tuple of their fields; S2C packets then change
 * the inventory, and the grid is read after a frame has run. TakeToasts collects the notices,
 * where an empty string means that none came. Slot(n) counts grid places from 0, while the server
 * and the tuples name items by UID.
 */
#include <set>

#include "engine/text/Markup.h"
#include "items/inventory/InventoryUI.h"
#include "items/slot/ItemSlotUI.h"
#include "items/slot/SelectSlotNameUI.h"
#include "platform/Window.h"
#include "quests/steps/QuestProgressUI.h"
#include "social/chat/ChatSlotUI.h"
#include "social/chat/ChattingUI.h"
#include "tests/items/ItemsFixture.h"
#include "tests/support/ErrorLog.h"
#include "ui/shared/CostView.h"
#include "ui/shared/Messages.h"
#include "upgrades/enchant/ItemEnchantUI.h"
#include "widgets/Button.h"
#include "widgets/Canvas.h"
#include "widgets/Label.h"
#include "widgets/ScrollView.h"
#include "wire/CompanionMessages.h"
#include "wire/WorldMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

class InventoryTest : public ItemsFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first; the test items are then put in place for every test of
        // this class.
        ItemsFixture::SetUp();
        UseTestItems();
    }

    // Reads the grid as the player sees it, left to right in child order, so a comparison checks
    // order as well as content. Inactive slots are skipped, but a blank active one adds a 0: a
    // grid of item 1 and a blank slot gives {1, 0} and fails against {1}.
    static std::vector<int64_t> ShownUIDs() {
        std::vector<int64_t> uids;
        for (const ItemSlotUI* slot : InventoryUI::Instance->Object().GetAllInChildren<ItemSlotUI>()) {
            // A blank slot that stays in the grid counts as 0.
            if (slot->IsActive()) uids.push_back(slot->_item ? slot->_item->UID() : 0);
        }
        return uids;
    }

    using UIDs = std::vector<int64_t>;
};

TEST_F(InventoryTest, AFullListIsSortedHoldsEachItemOnceAndIsFilteredByTheTabs) {
    // UID 2 comes twice, with counts 1 and 12345, and the records are out of order. The list must
    // end as four items, not five, and the later count must win.
    OpenBag(
        {Record(4, kUnknown), Record(2, kPotion, 1), Record(1, kSword), Record(3, kRelic), Record(2, kPotion, 12345)});
    EXPECT_EQ(ShownUIDs(), (UIDs{1, 2, 3, 4}));
    EXPECT_EQ(ui.Text(Slot(1)), "12,345");
    // The item of an unknown template keeps its place and is counted in 4/50, but its slot writes
    // no text.
    EXPECT_EQ(ui.Text(Slot(3)), "");
    EXPECT_EQ(ui.Text("InventoryUI/Label_InvenCount"), "4/50");

    // The sword is selected before the tabs change. The loop ends on tab 0, which shows everything
    // again, so the last check reads the same sword's slot and finds no trace of the selection.
    ui.Tap(Slot(0));
    // The item of an unknown template is listed under tab 2 with the potion and the relic, so it
    // does not vanish from the tabs.
    for (const auto& [tab, uids] : {std::pair{1, UIDs{1}}, {2, {2, 3, 4}}, {3, {3}}, {0, {1, 2, 3, 4}}}) {
        ui.Tap(fmt::format("Toggle_ItemInven[{}]", tab));
        EXPECT_EQ(ShownUIDs(), uids) << tab;
    }
    EXPECT_EQ(ui.Text(Slot(0)), "") << "a tab change ends the selection";
}

TEST_F(InventoryTest, OnlyABagOfMoreThanSixteenScrolls) {
    for (const int count : {16, 17}) {
        std::vector<ItemInfo> records;
        for (int uid = 1; uid <= count; ++uid) records.push_back(Record(uid, kSword));
        OpenBag(records);
        ScrollView& view = *ui.Find("InventoryUI/_itemInvenScrollView")->Get<ScrollView>();
        // The resting offset is read before the drag, since the check is whether the drag moved
        // the view at all. With 16 items both sides of the comparison are false, with 17 both are
        // true.
        const Vec2 rest = view.Offset();
        ui.Drag("InventoryUI/_itemInvenScrollView", {0, 200});
        EXPECT_EQ(view.Offset() != rest, count > 16) << count;
        // The bag is closed so that the next count starts from a fresh opening.
        ui.Tap("InventoryUI/Btn_Close");
    }
}

TEST_F(InventoryTest, TheFirstTapSelectsAndTheSecondEquipsOrUnequips) {
    // Sword 1 is worn and sword 2 is not, so equipping 2 also has to take the mark off 1.
    OpenBag({Record(1, kSword, 1, kEquipSlot_Weapon), Record(2, kFineSword)});
    ui.Tap(Slot(1));
    EXPECT_EQ(ui.Text(Slot(1) + "/Label_SlotAction"), "Equip");
    EXPECT_EQ(ui.Text("SelectSlotNameUI"), "+2 Fine Sword");
    ui.Tap(Slot(1));
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Item_Equip)), std::tuple(2));

    // Equip slots run from -1 to 30. A success that names slot 31 is dropped whole: one error is
    // logged and the item stays unequipped.
    gameServer.Push(S2C_Item_Equip_Send, 0, 2, 31, 1);
    EXPECT_FALSE(Inven().GetItemInfoFromUID(2)->IsEquipped()) << "there is no such slot";
    EXPECT_EQ(TakeErrors("S2C_Item_Equip: equipSlot 31 is not in -1..30; the message is dropped"), 1);
    gameServer.Push(S2C_Item_Equip_Send, 0, 2, kEquipSlot_Weapon, 1);
    game.RunFrames();
    // The server names just the new sword; the client itself takes the old one out of the weapon
    // slot.
    EXPECT_FALSE(ui.IsShown(Slot(0) + "/Label_Equipped"));
    EXPECT_TRUE(ui.IsShown(Slot(1) + "/Label_Equipped"));
    EXPECT_EQ(Inven().GetEquipItemOptionValues(eOption_Armor), 4);

    // The item is worn now, so the same two taps ask for the opposite.
    ui.Tap(Slot(1));
    ui.Tap(Slot(1));
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Item_UnEquip)), std::tuple(2));
    // The fields change places here: the equip packet carries the UID before the slot, this one
    // the slot before the UID.
    gameServer.Push(S2C_Item_UnEquip_Send, 0, kEquipSlot_Weapon, 2);
    // -1 is the answer for a slot in which nothing is worn.
    EXPECT_EQ(MyCharacterInfo::Instance->GetUIDByEquipSlot(kEquipSlot_Weapon), -1);
    EXPECT_TRUE(Inven().GetEquipItemList().empty());
}

TEST_F(InventoryTest, ASlotsNameStaysOnTheScreenAndLeavesWithTheSlot) {
    std::vector<ItemInfo> records;
    for (int uid = 1; uid <= 16; ++uid) records.push_back(Record(uid, kFineSword));
    OpenBag(records);
    // The size is kept because the test changes it for the whole screen and has to put it back
    // before it ends.
    const glm::ivec2 screen(Screen::Width(), Screen::Height());
    for (const int width : {960, 1280, 1680}) {
        Screen::SetSize(width, 720);
        // The new size needs frames to reach the layout before slots are tapped and boxes
        // measured.
        game.RunFrames(2);
        for (const int index : {0, 3, 12, 15}) {
            ui.Tap(Slot(index));
            ASSERT_TRUE(ui.IsShown("SelectSlotNameUI")) << index;
            const Box name = Widget::Of(*ui.Find("SelectSlotNameUI/Obj_Name"))->CanvasBox();
            // The canvas is widened by half a unit on each side, so rounding at the edge does not
            // count as leaving the screen. Two opposite corners inside are enough to hold the
            // whole upright box.
            const Box bounds = Canvas::Bounds().Grown(Vec2(0.5f));
            EXPECT_TRUE(bounds.Contains(name.min) && bounds.Contains(name.max)) << width << " " << index;
        }
        // A row of the sleep screen names its item over the row itself, wherever it stands: here in a corner.
        SelectSlotNameUI::Instance->PushName(*ui.Find("InventoryUI/Btn_Close")->Get<Button>(),
                                             *Inven().GetItemInfoFromUID(1)->TableData());
        const Box name = Widget::Of(*ui.Find("SelectSlotNameUI/Obj_Name"))->CanvasBox();
        const Box bounds = Canvas::Bounds().Grown(Vec2(0.5f));
        EXPECT_TRUE(bounds.Contains(name.min) && bounds.Contains(name.max)) << width << " in the corner";
    }
    Screen::SetSize(screen.x, screen.y);
    game.RunFrames(2);
    ui.Tap(Slot(1));
    ASSERT_TRUE(ui.IsShown("SelectSlotNameUI"));
    ui.Tap("InventoryUI/Btn_Close");
    game.RunFrames(2);
    EXPECT_FALSE(ui.IsShown("SelectSlotNameUI")) << "it goes with the bag, not seconds later";
}

TEST_F(InventoryTest, APotionCoolsDownAndLeavesTheBagWithItsLastUse) {
    OpenBag({Record(1, kPotion, 2), Record(2, kOre, 7)});
    // One use is two taps: the first selects the potion, the second uses it.
    const auto use = [&] {
        ui.Tap(Slot(0));
        ui.Tap(Slot(0));
    };
    use();
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Item_Use)), std::tuple(1));
    // The success names UID 1 and the count that is left, 1 of 2. From here the potion cools down.
    gameServer.Push(S2C_Item_Use_Send, 0, 1, 1);
    use();
    EXPECT_EQ(TakeToasts(), GetText("kSkill_Use_Result_WaitDelay"));
    // The second attempt is stopped in the client: the player gets a notice and no request waits
    // at the server.
    EXPECT_EQ(std::ranges::count(gameServer.Pending(), "C2S_Item_Use"), 0);

    // These frames outlast the potion's delay, so the next use is sent again.
    game.RunFrames(90);
    use();
    gameServer.Expect(VOSK_MESSAGE(C2S_Item_Use));
    // The item is fetched before the last use is answered, because the bag cannot be asked for UID
    // 1 once it has left.
    const ItemPtr potion = Inven().GetItemInfoFromUID(1);
    gameServer.Push(S2C_Item_Use_Send, 0, 1, 0);
    game.RunFrames();
    // A count of 0 empties the item itself as well, so whoever still holds it sees that nothing is
    // in it.
    EXPECT_FALSE(potion->_itemInfo);
    EXPECT_EQ(ShownUIDs(), UIDs{2});
    // The ore has moved up into the first place.
    EXPECT_EQ(ui.Text(Slot(0)), "7");
}

// An inventory slot whose item holds nothing asks the window to drop it: an item that the server lists with a count
// of 0 takes no place in the grid and is not counted.
TEST_F(InventoryTest, AnItemWithNothingInItLeavesTheGrid) {
    OpenBag({Record(3, kPotion, 0), Record(2, kOre, 7)});
    EXPECT_EQ(ShownUIDs(), UIDs{2});
    EXPECT_EQ(ui.Text(Slot(0)), "7");
    EXPECT_EQ(ui.Text("InventoryUI/Label_InvenCount"), "1/50");
    // The item is gone from the inventory too, not just hidden in the grid.
    EXPECT_EQ(Inven().GetItemInfoFromUID(3), nullptr);
}

TEST_F(InventoryTest, AScrollAsksForACompanionAndAChoiceFirst) {
    ItemInfo locked = Record(4, kPotion, 3);
    locked._isLock = true;
    OpenBag({Record(1, kSummonScroll, 3), Record(2, kTransformScroll, 2), Record(3, kStone, 5), locked});
    // Uses an item through its detail window and returns the notices, "" if there are none. The
    // slot is tapped only when it is not yet selected, since a tap on a selected slot would
    // already act on the item.
    const auto use = [&](int slot) {
        if (InventoryUI::Instance->CurrentSelectItem() != ui.Find(Slot(slot))->Get<ItemSlotUI>()) ui.Tap(Slot(slot));
        ui.Tap("Btn_ShowDetailInfo");
        ui.Tap("ItemDetailInfoUI/Btn_Use");
        return TakeToasts();
    };
    UserCharacterInfo& character = MyCharacterInfo::Instance->_characterInfo;
    // The checks come in a fixed order: first whether any doll is owned, then whether one is
    // chosen as the base. Only when both hold is the request sent.
    EXPECT_EQ(use(0), GetText("Msg_DontUseSummonMagicDollScroll_EmptyMagicDoll"));
    EXPECT_TRUE(ui.IsShown("ItemDetailInfoUI")) << "the player may go and find a doll";
    ui.Tap("ItemDetailInfoUI/Btn_Close");
    gameServer.Push(S2C_MagicDollInven_Send, {{._uid = 70, ._tableID = 5, ._itemCount = 1}}, 0, 0, 0);
    EXPECT_EQ(use(0), GetText("NoticeMessage_Main_NotSetBasePet"));
    character._summonTID = 5;
    EXPECT_EQ(use(0), "");
    // The request carries the scroll's UID 1 and then the chosen doll's table ID 5.
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Summon_MagicDoll)), std::tuple(1, 5));
    // Tried again at once, with no answer pushed in between, the scroll is already held back by
    // the wait.
    EXPECT_EQ(use(0), GetText("kSkill_Use_Result_WaitDelay"));

    EXPECT_EQ(use(1), GetText("Msg_DontUseSummonMagicDollScroll_EmptyTransform"));
    gameServer.Push(S2C_TransformCard_Inven_Send, {{._uid = 80, ._tableID = 9, ._itemCount = 1}}, 0, 0, 0);
    EXPECT_EQ(use(1), GetText("NoticeMessage_Main_NotSetBaseTransform"));
    character._autoTransformID = 9;
    use(1);
    // Here the order is the other way round from the doll's: the transform's table ID 9 comes
    // first, then the scroll's UID 2.
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Use_TransformScroll)), std::tuple(9, 2));
    gameServer.Reply(S2C_Use_TransformScroll_Send, 0, 2, 1);
    EXPECT_EQ(Inven().GetItemInfoFromUID(2)->Count(), 1);

    use(2);
    EXPECT_TRUE(ItemEnchantUI::Instance->IsActive()) << "a stone is used in the enchant window";
    // The enchant window is hidden again so that the next use starts from the bag.
    ItemEnchantUI::Instance->Hide();
    EXPECT_EQ(use(3), GetText("CantUseLockItem"));
    // None of the four items went out as an ordinary use: the scrolls have their own requests, the
    // stone its window, and the lock stops the potion.
    EXPECT_EQ(std::ranges::count(gameServer.Pending(), "C2S_Item_Use"), 0);
}

TEST_F(InventoryTest, EveryRefusalOfTheServerHasItsOwnText) {
    Receive({Record(1, kSword)});
    std::set<std::string> texts;
    // Takes the notice of the last packet and requires it to be there and to be new. The set is
    // shared by all the loops below, so the 40 refusals must give 40 different texts, across
    // packet kinds as well.
    const auto expectNewText = [&] {
        const std::string text = TakeToasts();
        EXPECT_NE(text, "");
        EXPECT_TRUE(texts.insert(text).second) << text;
    };
    // Result 6 is left out because it is silent; it is checked further down.
    for (const int16_t result : {1, 2, 3, 4, 5, 7}) {
        gameServer.Push(S2C_Item_Equip_Send, result, 1, 0, -1);
        expectNewText();
    }
    EXPECT_TRUE(texts.contains("This can only be equipped up to level 30."));
    for (uint8_t result = 1; result <= 18; ++result) {
        gameServer.Push(S2C_Item_Use_Send, result, 1, 0);
        expectNewText();
    }
    for (uint8_t result = 1; result <= 5; ++result) {
        gameServer.Push(S2C_Item_Delete_Send, result, 1, 1);
        expectNewText();
    }
    for (uint8_t result = 1; result <= 3; ++result) {
        gameServer.Push(S2C_Summon_MagicDoll_Send, result, 5, 1, 1);
        expectNewText();
    }
    for (const uint8_t result : {1, 2, 3, 5, 6}) {
        gameServer.Push(S2C_Use_TransformScroll_Send, result, 1, 1);
        expectNewText();
    }
    for (int16_t result = 1; result <= 3; ++result) {
        gameServer.Push(S2C_ItemInven_Expand_Send, result, 50);
        expectNewText();
    }

    // These packets must pass without a notice: results that have no text, and messages about UID
    // 99, which the bag does not hold, even with a result that is told for a known item.
    gameServer.Push(S2C_Item_Equip_Send, 6, 1, 0, -1);
    gameServer.Push(S2C_Item_Equip_Send, 7, 99, 0, -1);
    gameServer.Push(S2C_Summon_MagicDoll_Send, 4, 5, 1, 1);
    gameServer.Push(S2C_Use_TransformScroll_Send, 4, 1, 1);
    gameServer.Push(S2C_Item_Lock_Send, 0, 99, true);
    gameServer.Push(S2C_Item_Count_Send, 99, 0);
    EXPECT_EQ(TakeToasts(), "");
    // The refused uses carried a count of 0 and the refused deletions a count of 1, all for the
    // sword. It is still here, so a refusal's count is not applied.
    EXPECT_TRUE(Inven().GetItemInfo_Material(kSword));
}

TEST_F(InventoryTest, MovingNamesBothItemsAndEndsWithTheServersList) {
    OpenBag({Record(1, kSword), Record(2, kOre)});
    // With nothing selected the button gives a notice instead of starting a move.
    ui.Tap("Btn_Move");
    EXPECT_EQ(TakeToasts(), GetText("MsgSelectItem"));
    ui.Tap(Slot(0));
    ui.Tap("Btn_Move");
    ui.Tap(Slot(1));
    // The request names the moved item first and then the one tapped as its target.
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_ItemInven_MoveSlot)), std::tuple(1, 2));
    ItemInfo moved = Record(1, kSword);
    // The server's list decides the order: place 5 puts the sword behind the ore. The grid closes
    // the gap, otherwise ShownUIDs would have zeros between the two.
    moved._slot = 5;
    gameServer.Reply(S2C_ItemInven_Send, {moved, Record(2, kOre)});
    game.RunFrames();
    EXPECT_EQ(ShownUIDs(), (UIDs{2, 1}));
    // The new list ends the move: the button is back and nothing is selected.
    EXPECT_TRUE(ui.IsShown("Btn_Move"));
    EXPECT_EQ(InventoryUI::Instance->CurrentSelectItem(), nullptr);
}

TEST_F(InventoryTest, SortingIsAskedForAtMostEveryTenSeconds) {
    OpenBag({});
    for (int round = 0; round < 2; ++round) {
        // Each round first waits out the ten seconds, so its first tap is sent and the one two
        // frames later is refused. The second round shows that sorting is allowed again after a
        // refusal.
        game.RunFrames(305);
        ui.Tap("Btn_Alignment");
        gameServer.Expect(PacketType::protocol_C2S_ItemInven_Alignment_Recv);
        gameServer.Reply(S2C_ItemInven_Send, {});
        game.RunFrames(2);
        ui.Tap("Btn_Alignment");
        EXPECT_EQ(TakeToasts(), GetText("WaitItemAlignmentTime"));
    }
}

TEST_F(InventoryTest, DeletingChecksTheItemAndAsksHowMuchOfAStack) {
    // This sword is both locked and worn, yet the lock is what the player is told, so the lock is
    // checked before the equipment.
    ItemInfo locked = Record(1, kSword, 1, kEquipSlot_Weapon);
    locked._isLock = true;
    OpenBag({locked, Record(2, kFineSword, 1, kEquipSlot_Shield), Record(3, kRelic), Record(4, kOre, 5'000'000'000)});
    for (const auto& [slot, key] : {std::pair{0, "Toast_ItemDelete_LockItem"},
                                    {1, "Toast_ItemDelete_EquipItem"},
                                    {2, "Toast_ItemDelete_NotDeleteItem"}}) {
        ui.Tap(Slot(slot));
        ui.Tap("Btn_Decompose");
        EXPECT_EQ(TakeToasts(), GetText(key));
    }
    // The stack of five billion would take the total weight past 32 bits; the sum stops at the
    // largest value instead of wrapping round.
    EXPECT_EQ(Inven().GetTotalWeight(), INT32_MAX);

    ui.Tap(Slot(3));
    ui.Tap("Btn_Decompose");
    // The most that one request can delete is a 32-bit count, so Max gives 2,147,483,647 and not
    // the whole stack.
    ui.TapText("Max");
    ui.Tap("_keyPad/Btn_Confirm");
    EXPECT_NE(ui.Text("PopupMessageNormal").find("Ore x2147483647"), std::string::npos);
    ui.Tap("Btn_TypeB_Confirm");
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Item_Delete)), std::tuple(4, INT32_MAX));
    gameServer.Reply(S2C_Item_Delete_Send, 0, 4, INT32_MAX);
    game.RunFrames();
    // 5,000,000,000 - 2,147,483,647 = 2,852,516,353, so the remainder is worked out in 64 bits.
    EXPECT_EQ(ui.Text(Slot(3) + "/Label_Count"), "2,852,516,353");
}

TEST_F(InventoryTest, ADeletionOfPartOfAStackIsCheckedAgainstWhatIsSelectedWhenItIsConfirmed) {
    OpenBag({Record(1, kOre, 5)});
    InventoryUI& bag = *InventoryUI::Instance;
    // The deletion is called directly, without the key pad, to reach amounts and states that the
    // taps might not produce.
    bag.Send_ItemDelete(1);
    EXPECT_EQ(TakeToasts(), GetText("Toast_ItemDelete_Error")) << "nothing selected";
    ui.Tap(Slot(0));
    // Zero and negative amounts end quietly, with neither a notice nor a question.
    for (const int none : {0, -3}) {
        bag.Send_ItemDelete(none);
        EXPECT_EQ(TakeToasts(), "") << none;
        EXPECT_FALSE(IsPopupOpen()) << none;
    }
    // The stack holds 5. Asking for 6 is refused before the popup opens, while 5, the whole stack,
    // is allowed.
    bag.Send_ItemDelete(6);
    EXPECT_EQ(TakeToasts(), GetText("Msg_ItemDelete_OverCount"));
    EXPECT_FALSE(IsPopupOpen());
    bag.Send_ItemDelete(5);
    ui.Tap("Btn_TypeB_Confirm");
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Item_Delete)), std::tuple(1, 5));
}

TEST_F(InventoryTest, WhileTheQuestGuidePointsIntoTheBagItsSlotsStayWhereTheyAre) {
    OpenBag({Record(2, kSword)});
    SceneObject& guide = QuestProgressUI::Instance->Object();
    guide.SetActive(true);
    // Without a guide that is really visible the checks below would say nothing, so the test stops
    // here if it is not.
    ASSERT_TRUE(QuestProgressUI::Instance->IsActiveInHierarchy());
    Receive({Record(1, kOre), Record(2, kSword)});
    game.RunFrames(2);
    // The new list has arrived, but the grid still shows the old one, so the slot the guide points
    // at does not move.
    EXPECT_EQ(ShownUIDs(), (UIDs{2}));
    guide.SetActive(false);
    // No further packet is needed: the first frame without the guide draws the list that was held
    // back.
    game.RunFrames();
    EXPECT_EQ(ShownUIDs(), (UIDs{1, 2}));
}

TEST_F(InventoryTest, ExpansionIsOfferedAgainUntilTheBagIsAtItsLargest) {
    OpenBag({});
    ui.Tap("InventoryUI/Btn_Expand");
    // The button is tapped once, before the loop. At 199 the question opens again by itself, which
    // the second round confirms; at 200, the largest size, it stays closed.
    for (const int16_t size : {199, 200}) {
        ui.Tap("Btn_TypeC_Confirm");
        gameServer.Expect(PacketType::protocol_C2S_ItemInven_Expand_Recv);
        gameServer.Reply(S2C_ItemInven_Expand_Send, 0, size);
        EXPECT_EQ(TakeToasts(), GetText("kItemInven_Expand_Result_Success"));
        EXPECT_EQ(IsPopupOpen(), size < 200);
    }
    EXPECT_EQ(ui.Text("InventoryUI/Label_InvenCount"), "0/200");
    ui.Tap("InventoryUI/Btn_Expand");
    EXPECT_EQ(TakeToasts(), GetText("kItemInven_Expand_Result_IsMax"));
}

TEST_F(InventoryTest, AGainIsMergedMarkedAsNewAndRedrawsNoOtherSlot) {
    OpenBag({Record(1, kPotion, 2), Record(2, kOre, 3)});
    const ItemPtr potion = Inven().GetItemInfoFromUID(1);
    // The text is a marker: if the ore's slot were drawn again, its real count 3 would replace it.
    ui.Find(Slot(1))->Get<ItemSlotUI>()->SetCount("untouched");
    // The record carries the new total 7, not a gain of 7 on top of 2. It is merged into the item
    // already held, so the pointer taken above sees it.
    gameServer.Push(S2C_Item_Get_Send, Record(1, kPotion, 7));
    game.RunFrames();
    EXPECT_EQ(potion->Count(), 7);
    EXPECT_EQ(ui.Text(Slot(0)), "7");
    EXPECT_EQ(ui.Text(Slot(1)), "untouched");
    EXPECT_TRUE(ui.IsShown(Slot(0) + "/Sprite_RedDot"));
    // Closing the bag counts as having seen its items and takes the new mark away.
    ui.Tap("InventoryUI/Btn_Close");
    EXPECT_FALSE(potion->IsNew());
}

TEST_F(InventoryTest, EachGainIsToldInTheChatWithWhatItBrought) {
    Receive({Record(1, kPotion, 2)});
    const auto& lines = ChattingUI::Instance->Lines();
    // Runs one push and returns the plain text of the single chat line it added. If there was no
    // line, or more than one, it returns a text that matches no expectation.
    const auto told = [&](const auto& push) {
        const size_t before = lines.size();
        push();
        return lines.size() == before + 1 ? StripMarkup(lines.back().text) : std::string("no single line");
    };
    EXPECT_EQ(told([&] { gameServer.Push(S2C_Item_Get_Send, Record(1, kPotion, 3)); }), "Obtained Potion.");
    // The chat tells the difference, not the total: from 3 to 8 is x5. The gain before it, from 2
    // to 3, is a single one and is told without a number.
    EXPECT_EQ(told([&] { gameServer.Push(S2C_Item_Get_Send, Record(1, kPotion, 8)); }), "Obtained Potion x5.");
    EXPECT_EQ(told([&] { gameServer.Push(S2C_Item_Get_Send, Record(2, kOre, 40)); }), "Obtained Ore x40.");
    EXPECT_EQ(told([&] { gameServer.Push(S2C_Get_Gold_Send, 12345); }), "Obtained 12,345 gold.");
    EXPECT_EQ(told([&] { gameServer.Push(S2C_Get_Ruby_Send, 1000); }), "Obtained 1,000 rubies.");

    const size_t before = lines.size();
    gameServer.Push(S2C_Item_Get_Send, Record(3, kUnknown, 4));
    EXPECT_EQ(lines.size(), before) << "an item without a template has no name to tell";
    // The three are the potion, the ore and the unknown item.
    EXPECT_EQ(Inven().CurrentItemCount(), 3) << "but it is kept, once";
    EXPECT_EQ(Inven().GetItemInfoFromUID(1)->Count(), 8);
}

TEST_F(InventoryTest, CountsTellMaterialFromWhatIsLockedOrWorn) {
    ItemInfo lockedOre = Record(4, kOre, 9), worn = Record(3, kSword, 1, kEquipSlot_Weapon);
    lockedOre._isLock = true;
    // An item may carry the same option twice. The armor values 1 and 100 add up to 101, and the
    // 10 belongs to an empty option and is left out.
    worn._option = {eOption_Armor, 0, eOption_Armor, 0, 0};
    worn._option_Value = {1, 10, 100, 0, 0};
    Receive({Record(1, kSword), Record(2, kSword), worn, lockedOre});
    EXPECT_EQ(Inven().GetMyItemCount(kSword), 3);
    // Three swords are owned, but the worn one is no material, so two remain. The locked ore drops
    // out the same way: 9 owned, 0 to spend.
    EXPECT_EQ(Inven().GetMaterialItemCount(kSword), 2);
    EXPECT_EQ(Inven().GetMyItemCount(kOre), 9);
    EXPECT_EQ(Inven().GetMaterialItemCount(kOre), 0);
    EXPECT_EQ(Inven().GetEquipItemOptionValues(eOption_Armor), 101);
    EXPECT_EQ(Inven().GetTotalWeightRate(), 0) << "the character's records have not come";

    // Red diamonds are a counter of the character, except where spending and prices look at the bag.
    MyCharacterInfo::Instance->_characterInfo._redDia = 70;
    Inven().AddItemInfo(Record(5, kRedDiamond, 4));
    EXPECT_EQ(Inven().GetMyItemCount(kRedDiamond), 70);
    EXPECT_EQ(Inven().GetMaterialItemCount(kRedDiamond), 4);
    EXPECT_EQ(CostView::OwnedAmount(kRedDiamond), 4);

    // The worn sword's count falls to 0, which must also clear its equip slot, or the slot would
    // go on naming an item that is gone.
    gameServer.Push(S2C_Item_Count_Send, 3, 0);
    EXPECT_EQ(MyCharacterInfo::Instance->GetUIDByEquipSlot(kEquipSlot_Weapon), -1);
}

TEST_F(InventoryTest, OnlyALongPressOpensTheDetails) {
    OpenBag({Record(1, kPotion, 3)});
    // The threshold lies between the two holds of 0.4 and 0.7 seconds.
    ui.Hold(Slot(0), 0.4);
    EXPECT_FALSE(ui.IsShown("ItemDetailInfoUI"));
    ui.Hold(Slot(0), 0.7);
    EXPECT_TRUE(ui.IsShown("ItemDetailInfoUI"));
    // The release after a long press does not count as a tap as well: nothing is selected and
    // nothing is used.
    EXPECT_EQ(InventoryUI::Instance->CurrentSelectItem(), nullptr);
    EXPECT_EQ(std::ranges::count(gameServer.Pending(), "C2S_Item_Use"), 0);
}

}  // namespace
}  // namespace vosk::test
