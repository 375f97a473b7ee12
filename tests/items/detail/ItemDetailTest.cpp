/*
 * Checks how items are described, compared and acted on, from the plain text functions up to the
 * detail, compare and equipment windows. The text tests build items directly and read the lines
 * that come back. The window tests fill the bag, tap through to the details, look at the request
 * the client sent, and push the server's answer before checking what is shown. Bag positions count
 * from 0 and uids from 1, so uid 1 is opened as slot 0. Tests that need special templates load
 * their own ItemTable rows instead of the fixture's.
 */
#include "foundation/tables/GlobalTable.h"
#include "foundation/util/ColorString.h"
#include "foundation/util/EnumToString.h"
#include "items/data/GradeText.h"
#include "items/data/StringManager.h"
#include "items/detail/ItemCompareUI.h"
#include "items/detail/ItemComparison.h"
#include "items/detail/ItemDetailInfoUI.h"
#include "items/detail/ItemDetailSmall.h"
#include "items/inventory/InventoryUI.h"
#include "maps/character/CharacterInfoUI.h"
#include "tests/items/ItemsFixture.h"
#include "tests/support/game/TableText.h"
#include "ui/shared/Messages.h"
#include "upgrades/collection/ItemCollectionTable.h"
#include "upgrades/enchant/EnchantTables.h"
#include "widgets/Label.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;

class ItemDetailTest : public ItemsFixture {
protected:
    // Two taps are needed: the first selects the item in the bag, and the second opens the full
    // window for the selected item.
    void OpenDetails(int slot) {
        ui.Tap(Slot(slot));
        ui.Tap("Btn_ShowDetailInfo");
    }
};

TEST_F(ItemDetailTest, OptionTextsScaleTheirValues) {
    UseTestItems();
    LoadRows("SkillTable",
             {"ID='7' Name='Bolt' Option_1='eOption_ActiveRate' Option_1_Value='35'", "ID='8' Name='Dud'"});
    // Each case has the full line and the bare value, which are formatted differently: the weight
    // line keeps its decimal as 12345.6, while the value is rounded and grouped as 12,346. For
    // eOption_MagicActive_1 the value is a skill ID, so 7 names Bolt and takes its rate of 35,
    // shown as 3.5%. The last three must come out empty: an unknown skill, the 'PaSs' text, and an
    // option type without a row.
    const struct {
        OptionInfo option;
        std::string line, value;
    } cases[] = {
        {{eOption_AttackSpeedRate, 25}, "Speed +2.5%", "2.5%"},
        {{eOption_Weight, 123456}, "Load 12345.6", "12,346"},
        {{eOption_MagicActive_1, 7}, "Bolt at 3.5%", "Bolt"},
        {{eOption_MagicActive_1, 9}, "", ""},
        {{eOption_Teleport, 1}, "", ""},
        {{eOption_Dex_Up, 1}, "", ""},
    };
    for (const auto& [option, line, value] : cases) {
        const OptionDiscription* row = OptionDiscriptionTable::GetPropertyFromOptionType(option.OptionType);
        EXPECT_EQ(StringManager::GetOptionDiscription(row, option), line);
        EXPECT_EQ(StringManager::GetOptionValue(row, option), value);
    }
    const OptionDiscription* active = OptionDiscriptionTable::GetPropertyFromOptionType(eOption_MagicActive_1);
    EXPECT_EQ(StringManager::GetOptionMagicActiveValue(active, {eOption_MagicActive_1, 7}), "3.5%");
    EXPECT_EQ(StringManager::GetOptionMagicActiveValue(active, {eOption_MagicActive_1, 8}), "");
    // Skill 8 exists but has no eOption_ActiveRate, so its text is empty and exactly one error is
    // logged. Taking the error here also shows that it was expected.
    EXPECT_EQ(TakeErrors("Option ActiveRate Not Found Skill ID[8]"), 1);
    EXPECT_EQ(StringManager::GetItemGradeName(8), "");
}

TEST_F(ItemDetailTest, TheDescriptionListsWeightLimitsAndOptions) {
    UseTestItems();
    const ItemPtr potions = ClientItemInfo::ForDisplay(kPotion, 5);
    // The table's weight of 120 is shown in hundredths: 120 / 100 = 1.20 for one potion, and 5 *
    // 1.20 = 6.00 for the stack.
    EXPECT_EQ(DescribeItem(*potions, *potions->TableData(), false).back().value, "1.20 each (6.00 in all)");

    ItemInfo record = Record(1, kSword);
    // The empty first place must not end the list early, and eOption_Teleport must be left out
    // because of its 'PaSs' text. Only Armor remains of the five.
    record._option = {0, eOption_Armor, eOption_Teleport, 0, 0};
    record._option_Value = {0, 2, 1, 0, 0};
    const ItemPtr sword = ClientItemInfo::Create(record);
    const Description lines = DescribeItem(*sword, *sword->TableData(), false);
    // The first two lines are skipped, as this test is not about them. The level line comes from
    // LevelMax='30' with no lower limit set. The template's own options and those of the record
    // differ in colour. Armor is in the second place here and comes without a heading, whereas the
    // next test has it first and expects SL_AddOption.
    EXPECT_EQ(Description(lines.begin() + 2, lines.end()), (Description{{"Level", "30 or lower"},
                                                                        {"Base stats", "[FFDE87]* Speed +2.5%[-]"},
                                                                        {"", "[FFDE87]* Str +3[-]"},
                                                                        {"", "[FFDE87]* HP +9[-]"},
                                                                        {"", "[C8FF7B]* Armor +2[-]"}}));
}

TEST_F(ItemDetailTest, TheCompactDescriptionDropsTheColoursExceptTheAttributesOne) {
    UseTestItems();
    // Grade 2 is the sword's own and Enchant 3 matches the level set on the record below, which is
    // how the line comes to read +15.
    ASSERT_TRUE(LoadRows("AttributeDamageTable", {"ID='1' Grade='2' Enchant='3' Damage='15'"}));
    ItemInfo record = Record(1, kSword);
    record._attributeType = kAttributeTypeEnum_Fire;
    record._attributeEnchant = 3;
    record._option = {eOption_Armor, 0, 0, 0, 0};
    record._option_Value = {2, 0, 0, 0, 0};
    const ItemPtr sword = ClientItemInfo::Create(record);
    const std::string attribute = Format("[FFDE87]* {0} {1} +15[-]",
                                         EnumToString::GetAttributeName(kAttributeTypeEnum_Fire), GetText("SL_Damage"));
    // The last three lines are the template's last option, the attribute and the added option, in
    // that order.
    const auto tail = [&](bool isCompact) {
        const Description lines = DescribeItem(*sword, *sword->TableData(), isCompact);
        return Description(lines.end() - 3, lines.end());
    };
    EXPECT_EQ(
        tail(false),
        (Description{{"", "[FFDE87]* HP +9[-]"}, {"", attribute}, {GetText("SL_AddOption"), "[C8FF7B]* Armor +2[-]"}}));
    EXPECT_EQ(tail(true), (Description{{"", "* HP +9"}, {"", attribute}, {GetText("SL_AddOption"), "* Armor +2"}}));
    // The two forms differ by the space after the colon as well, so the compact flag matters here
    // even though the colour stays.
    EXPECT_EQ(GradeLine(*sword->TableData(), true),
              InGradeColor(2, GetText("ItemGrade") + ":" + StringManager::GetItemGradeName(2)));
    EXPECT_EQ(GradeLine(*sword->TableData(), false),
              InGradeColor(2, GetText("ItemGrade") + ": " + StringManager::GetItemGradeName(2)));

    // An attribute level without its row of damage shows no line.
    record._attributeEnchant = 4;
    const ItemPtr unknown = ClientItemInfo::Create(record);
    const Description lines = DescribeItem(*unknown, *unknown->TableData(), false);
    EXPECT_EQ(std::ranges::count(lines, attribute, &DescriptionLine::value), 0);
    // The added option must still close the list, so a missing attribute line takes nothing else
    // away with it.
    EXPECT_EQ(lines.back().value, "[C8FF7B]* Armor +2[-]");
}

TEST_F(ItemDetailTest, TheButtonsFollowTheServersAnswers) {
    UseTestItems();
    OpenBag({Record(1, kSword)});
    OpenDetails(0);
    // Nothing is worn yet, so there is no counterpart for the sword and the tap only gives a
    // toast.
    ui.Tap("Btn_Compare");
    EXPECT_EQ(TakeToasts(), GetText("PopUpMessage_ItemCompare_CantCompare"));

    ui.Tap("ItemDetailInfoUI/Btn_Equip");
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Item_Equip)), std::tuple(1));
    gameServer.Reply(S2C_Item_Equip_Send, 0, 1, kEquipSlot_Weapon, -1);
    // The equip answer has to reach the window before the next tap, since Btn_UnEquip belongs to a
    // worn item.
    game.RunFrames(2);
    ui.Tap("Btn_UnEquip");
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Item_UnEquip)), std::tuple(1));
    gameServer.Reply(S2C_Item_UnEquip_Send, 0, kEquipSlot_Weapon, 1);
    EXPECT_FALSE(ui.IsShown("Btn_UnEquip"));

    // The lock must still follow once a full list has replaced the item.
    Receive({Record(1, kSword)});
    // Locking and then unlocking checks both directions. Each answer must raise a toast, and
    // taking it clears the way for the next round's check.
    for (const bool isLock : {true, false}) {
        ui.Tap("Toggle_Lock");
        EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Item_Lock)), std::tuple(1, isLock));
        gameServer.Reply(S2C_Item_Lock_Send, 0, 1, isLock);
        EXPECT_NE(TakeToasts(), "");
        EXPECT_EQ(ui.IsShown("ItemDetailInfoUI/Sprite_IsLock"), isLock);
    }

    // This item is for display only and is not the one in the bag. Its table ID, kSword, is 1, the
    // same number as the uid in the lock message, so confusing the two would let the message bring
    // back the buttons.
    ItemDetailInfoUI::Instance->Show(ClientItemInfo::ForDisplay(kSword), true);
    gameServer.Push(S2C_Item_Lock_Send, 0, 1, true);
    EXPECT_FALSE(ui.IsShown("ItemDetailInfoUI/Btn_Equip"));
    EXPECT_FALSE(ui.IsShown("Toggle_Lock"));
}

TEST_F(ItemDetailTest, UsingClosesTheWindowUnlessThereIsNoDollToSummon) {
    UseTestItems();
    OpenBag({Record(1, kPotion, 2), Record(2, kSummonScroll)});
    OpenDetails(0);
    ui.Tap("Btn_Use");
    EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Item_Use)), std::tuple(1));
    OpenDetails(1);
    // The refusal comes from the client itself: a toast is shown and the window stays, so another
    // scroll or doll can still be chosen.
    ui.Tap("Btn_Use");
    EXPECT_EQ(TakeToasts(), GetText("Msg_DontUseSummonMagicDollScroll_EmptyMagicDoll"));
    EXPECT_TRUE(ui.IsShown("ItemDetailInfoUI"));
}

// Loads its own four templates, each with the columns that switch a button or a label on or off.
// Record uids equal the table IDs here, so slot 0 is the worn sword and slot 3 the tome.
TEST_F(ItemDetailTest, TheButtonsAndMarksFollowTheTemplateAndRefuseWhatCannotBeDone) {
    const std::string common = "PrevID='-1' NextID='-1' IconAtlasNum='1' IconID='Sword_1' Grade='2' ";
    const std::string weapon = common + "ItemType='kEquipItem' ItemSubType='kWeapon_OneHandSword' ";
    ASSERT_TRUE(LoadRows("ItemTable", {"ID='1' Name='Sword' UseableCharacter='0' Exchange='true' Warehouse='true' "
                                       "EnchantGroup='1' SafeEnchant='3' " +
                                           weapon,
                                       "ID='2' Name='Bow' UseableCharacter='2,1' " + weapon,
                                       "ID='3' Name='Staff' UseableCharacter='1,2' " + weapon,
                                       "ID='4' Name='Tome' UseableCharacter='0' ItemType='kUseItem' "
                                       "ItemSubType='kItem_Potion' Level='1' Option_1='eOption_LearnSkill' "
                                       "Option_1_Value='7' " +
                                           common}));
    ASSERT_TRUE(LoadRows("ItemCollectionTable", {"ID='1' MainTapID='1' Application='true' CollectionItemID_1='5,3'",
                                                 "ID='2' MainTapID='1' Application='false' CollectionItemID_1='2'"}));
    OpenBag({Record(1, 1, 1, kEquipSlot_Weapon), Record(2, 2), Record(3, 3), Record(4, 4)});
    const auto shown = [&](const char* name) { return ui.IsShown(fmt::format("ItemDetailInfoUI/{}", name)); };
    const auto label = [&](const char* name) {
        return Ui::Find(fmt::format("ItemDetailInfoUI/{}", name))->Get<Label>();
    };

    // Only the first class of the list decides whether there is anything to compare with.
    const struct {
        int slot;
        bool compare, exchange;
    } buttons[] = {{0, true, true}, {1, false, false}, {2, true, false}, {3, false, false}};
    for (const auto& [slot, compare, exchange] : buttons) {
        OpenDetails(slot);
        EXPECT_EQ(shown("Btn_Compare"), compare) << slot;
        EXPECT_EQ(shown("Btn_Exchange"), exchange) << slot;
        EXPECT_EQ(shown("Btn_Use"), slot == 3) << slot;
        EXPECT_EQ(shown("Label_SafetyEnchant"), slot == 0) << slot;
        // Each round has to start from the bag, so the details are closed before the next slot is
        // tapped.
        ui.Tap("ItemDetailInfoUI/Btn_Close");
    }

    OpenDetails(0);
    // The label shows one more than the column: SafeEnchant='3' reads as 4.
    EXPECT_EQ(ui.Text("ItemDetailInfoUI/Label_SafetyEnchant"), GetText("SL_SafetyEnchant") + ": 4");
    EXPECT_EQ(label("Label_Exchangeable")->GetColor(), ColorString::PossibleColor);
    EXPECT_EQ(ui.Text("ItemDetailInfoUI/Label_Warehouse"), GetText("CanStored"));
    ui.Tap("ItemDetailInfoUI/Btn_Compare");
    EXPECT_EQ(TakeToasts(), GetText("NoticeMessage_Compare_EquipItem")) << "what is worn is compared with nothing";
    EXPECT_TRUE(ui.IsShown("ItemDetailInfoUI"));
    // One level below the entry level is the highest that must still be refused. This refusal
    // closes the details, unlike the refused comparison just before, which leaves them open.
    MyCharacterInfo::Instance->_characterInfo._chrLevel = GlobalTable::Note("ItemExchange_Level_Entry") - 1;
    ui.Tap("ItemDetailInfoUI/Btn_Exchange");
    EXPECT_EQ(TakeToasts(), GetText("Msg_Limit_ItemExchange"));
    EXPECT_FALSE(ui.IsShown("ItemDetailInfoUI"));

    OpenDetails(1);
    EXPECT_EQ(ui.Text("ItemDetailInfoUI/Label_Exchangeable"), GetText("CantExchangeable"));
    EXPECT_EQ(label("Label_Warehouse")->GetColor(), ColorString::RedColorA);
    // The bow appears only in collection 2, whose Application is false, so the search finds
    // nothing.
    ui.Tap("ItemDetailInfoUI/Btn_Collection");
    EXPECT_EQ(TakeToasts(), GetText("NoticeMessage_Collection_NoSearch")) << "a collection not in force counts not";
    ui.Tap("ItemDetailInfoUI/Btn_Close");
    // The staff is the second entry of '5,3' in collection 1, so the search has to look past the
    // first ID of the list.
    OpenDetails(2);
    ui.Tap("ItemDetailInfoUI/Btn_Collection");
    EXPECT_EQ(TakeToasts(), "");
    EXPECT_FALSE(ui.IsShown("ItemDetailInfoUI"));
    EXPECT_FALSE(ui.IsShown("InventoryUI")) << "the collection, still to come, takes the screen";

    // A level of 1 is named anyway for an item that teaches a skill.
    const ItemPtr tome = Inven().GetItemInfoFromUID(4);
    const Description lines = DescribeItem(*tome, *tome->TableData(), false);
    // The line is looked up by its title alone, as its place in the list and its wording are not
    // the point.
    EXPECT_NE(std::ranges::find(lines, GetText("ItemDiscription_UseableLevel"), &DescriptionLine::title), lines.end());
}

TEST_F(ItemDetailTest, AnAccessoryIsComparedWithWhatIsWornInItsOwnSlotOnly) {
    ASSERT_TRUE(LoadRows("ItemTable", {"ID='5' Name='Ring' UseableCharacter='0' PrevID='-1' NextID='-1' Grade='2' "
                                       "IconAtlasNum='1' IconID='Sword_1' ItemType='kEquipItem' ItemSubType='kRing'"}));
    // The accessory panel has not been opened: what is worn is known from the character record.
    OpenBag({Record(1, 5, 1, kEquipSlot_Ring2), Record(2, 5)});
    // Slot 1 holds the unworn ring. The worn one sits in kEquipSlot_Ring2 and must not be offered
    // as its counterpart.
    OpenDetails(1);
    ui.Tap("ItemDetailInfoUI/Btn_Compare");
    EXPECT_EQ(TakeToasts(), GetText("PopUpMessage_ItemCompare_CantCompare"))
        << "the second ring's place is not its own";
    ui.Tap("ItemDetailInfoUI/Btn_Close");

    // The same two rings are sent again with a third worn in kEquipSlot_Ring1. That alone turns
    // the refusal into a comparison, and the unworn ring is still at slot 1.
    Receive({Record(1, 5, 1, kEquipSlot_Ring2), Record(2, 5), Record(3, 5, 1, kEquipSlot_Ring1)});
    OpenDetails(1);
    ui.Tap("ItemDetailInfoUI/Btn_Compare");
    EXPECT_EQ(TakeToasts(), "");
    ASSERT_TRUE(ui.IsShown("ItemCompareUI"));
    EXPECT_TRUE(ui.IsShown("Left_Origin/Label_Equipped"));
}

TEST_F(ItemDetailTest, WhatAnotherWindowTakesIsHandedOverUnusedAndTheDetailsClose) {
    const std::string use =
        "ItemType='kUseItem' UseableCharacter='0' PrevID='-1' NextID='-1' Grade='1' IsStack='true' "
        "IconAtlasNum='1' IconID='Sword_1' ";
    // The tickets differ only in the value of their restore option, and both 100 and 999 must
    // leave the ticket unused.
    const std::string ticket = use + "ItemSubType='kItemSubType_Restore' Option_1='eOption_Restore_Event' ";
    ASSERT_TRUE(LoadRows("ItemTable", {"ID='1' Name='Stone' ItemSubType='kItem_EnchantStone' " + use,
                                       "ID='2' Name='Ticket' Option_1_Value='100' " + ticket,
                                       "ID='3' Name='Odd Ticket' Option_1_Value='999' " + ticket,
                                       "ID='4' Name='Potion' ItemSubType='kItem_Potion' " + use,
                                       "ID='5' Name='Sword' UseableCharacter='0' PrevID='-1' NextID='-1' Grade='1' "
                                       "ItemType='kEquipItem' ItemSubType='kWeapon_OneHandSword'"}));
    ItemInfo locked = Record(5, 5);
    locked._isLock = true;
    OpenBag({Record(1, 1, 3), Record(2, 2), Record(3, 3), Record(4, 4, 2), locked});
    // Only the potion is used up by the tap itself, so it alone may send C2S_Item_Use; isUsed is
    // compared with the count as 0 or 1. The potion comes last so that its message cannot be
    // counted in the rounds that must send none.
    for (const auto& [slot, isUsed] : {std::pair{0, false}, {1, false}, {2, false}, {3, true}}) {
        OpenDetails(slot);
        ui.Tap("ItemDetailInfoUI/Btn_Use");
        EXPECT_FALSE(ui.IsShown("ItemDetailInfoUI")) << slot;
        EXPECT_EQ(std::ranges::count(gameServer.Pending(), "C2S_Item_Use"), isUsed) << slot;
        // The enchant window has to be closed again, or the next round could not start from the
        // bag.
        if (slot == 0) {
            ASSERT_TRUE(ui.IsShown("ItemEnchantUI")) << "a stone opens the enchant window";
            ui.Tap("ItemEnchantUI/Btn_Close");
        }
    }
    // Slot 4 is the locked sword. The lock is what refuses the enchantment, before any enchant
    // window opens.
    OpenDetails(4);
    ui.Tap("ItemDetailInfoUI/Btn_Enchant");
    EXPECT_EQ(TakeToasts(), GetText("CantUseLockItem"));
    EXPECT_FALSE(ui.IsShown("ItemDetailInfoUI")) << "a refused enchantment closes the details too";
}

// The worn sword is compared with the fine one in the bag, and then the compare window's button is
// pressed twice, to swap them and to swap them back.
TEST_F(ItemDetailTest, ComparingShowsScaledDifferencesAndSwapsBothWays) {
    UseTestItems();
    OpenBag({Record(1, kSword, 1, kEquipSlot_Weapon), Record(2, kFineSword)});
    OpenDetails(1);
    ui.Tap("Btn_Compare");
    const std::string shown = ui.Text("Right_Target");
    // Differences are taken after scaling: Speed goes from 25 to 50, which is 2.5% to 5% and so ▲
    // 2.5, and Str from 3 to 1, so ▼ 2. Armor exists only on the fine sword and HP only on the
    // worn one, hence New and Lost.
    for (const char* line : {"* Str +1\n▼ 2", "* Speed +5%\n▲ 2.5", "* Armor +4\nNew", "* HP +9\nLost"}) {
        EXPECT_NE(shown.find(line), shown.npos) << line << " in " << shown;
    }
    // A swap is two requests in a row, and the equip request is looked for only once the unequip
    // has been answered. In the second round the uids change places. After both rounds the worn
    // mark must be on the left, so the sides follow what is worn.
    for (const auto& [off, on] : {std::pair{1, 2}, {2, 1}}) {
        ui.Tap("ItemCompareUI/Btn_Equip");
        EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Item_UnEquip)), std::tuple(off));
        gameServer.Reply(S2C_Item_UnEquip_Send, 0, kEquipSlot_Weapon, off);
        EXPECT_EQ(gameServer.Expect(VOSK_MESSAGE(C2S_Item_Equip)), std::tuple(on));
        gameServer.Reply(S2C_Item_Equip_Send, 0, on, kEquipSlot_Weapon, -1);
        game.RunFrames(2);
        EXPECT_TRUE(ui.IsShown("Left_Origin/Label_Equipped"));
        EXPECT_FALSE(ui.IsShown("Right_Target/Label_Equipped"));
    }
}

// The first item carries eOption_Str_Up twice, with 1 and then 5, and the second once, with 3. The
// comparison is built directly, without a window.
TEST_F(ItemDetailTest, ATypeCarriedTwicePairsOnceAndIsMeasuredByItsLastValue) {
    UseTestItems();
    const std::string sword =
        "UseableCharacter='0' PrevID='-1' NextID='-1' ItemType='kEquipItem' "
        "ItemSubType='kWeapon_OneHandSword' ";
    ASSERT_TRUE(LoadRows("ItemTable", {"ID='1' Name='Old' " + sword +
                                           "Option_1='eOption_Str_Up' Option_1_Value='1' "
                                           "Option_2='eOption_Str_Up' Option_2_Value='5'",
                                       "ID='2' Name='New' " + sword + "Option_1='eOption_Str_Up' Option_1_Value='3'"}));
    const ItemComparison comparison(*ClientItemInfo::Create(Record(1, 1)), *ClientItemInfo::Create(Record(2, 2)));
    std::vector<std::pair<std::string, std::string>> right;
    for (const ItemComparison::Line& line : comparison.right) {
        // Lines without a difference, such as headings, are dropped so that only the compared
        // options remain.
        if (!line.difference.empty()) right.emplace_back(line.value, line.difference);
    }
    // The new 3 is measured against the last value, 3 - 5 = -2, and so shows ▼ 2; measured against
    // the first it would show a rise of 2. Having paired once, the old item still has its Str +5
    // left over, which is listed in grey as removed.
    EXPECT_EQ(right,
              (std::vector<std::pair<std::string, std::string>>{
                  {"* Str +3", "[FF4040]▼ 2[-]"}, {"[808080]* Str +5[-]", GetText("Item_Compare_OptionDelete")}}));
}

TEST_F(ItemDetailTest, TheEquipmentPanelFollowsWhatIsWorn) {
    UseTestItems();
    Receive({Record(1, kSword, 1, kEquipSlot_Weapon)});
    CharacterInfoUI::Instance->Show();
    // The same uid comes back with another template while the panel is open, so the panel has to
    // refresh its slot without being shown again. The +2 in the name checked below comes from the
    // row's Enchant='2'.
    Receive({Record(1, kFineSword, 1, kEquipSlot_Weapon)});
    ui.Tap("EquipSlots[0]/ItemSlot");
    EXPECT_EQ(ui.Text("ItemDetailInfoUI/Label_ItemName"), "+2 Fine Sword");
    // This message answers no tap: the panel must empty its slot on the server's word alone.
    gameServer.Push(S2C_Item_UnEquip_Send, 0, kEquipSlot_Weapon, 1);
    EXPECT_FALSE(ui.IsShown("EquipSlots[0]/ItemSlot"));
    EXPECT_TRUE(ui.IsShown("EquipSlots[0]/Sprite_EmptyIcon"));
}

// Fills the bag to ItemInven::kMaxInvenSize from the sample item table, which is why UseTestItems
// is not called, and checks the layout of one window after another.
TEST_F(ItemDetailTest, EveryWindowFitsWithAFullBag) {
    std::vector<ItemInfo> records = {Record(1, 20103, 1, kEquipSlot_Weapon), Record(2, 20105),
                                     Record(3, 21204, 1, kEquipSlot_Armor), Record(4, 10201, 1250)};
    records[1]._option = {eOption_MaxHp, eOption_CriticalRate_Melee};
    records[1]._option_Value = {40, 3};
    records[2]._isLock = true;
    const auto& rows = ItemTable::TableList();
    while (records.size() < ItemInven::kMaxInvenSize) {
        // Steps of 7 through the table, wrapped by its size, give a mix of items. The first one
        // added has index 4 * 7 = 28 before wrapping, uid 5 and, if it stacks, a count of 4 * 13 =
        // 52. Counting uids on from the size keeps them unique.
        const ItemTableData& row = rows[records.size() * 7 % rows.size()];
        records.push_back(Record(std::ssize(records) + 1, row.ID, row.IsStack ? std::ssize(records) * 13 : 1));
    }
    const auto check = [&](const char* window) {
        // A frame runs first so that the window is drawn in its current state before the picture
        // and the layout check.
        game.RunFrames();
        SavePicture(window);
        EXPECT_EQ(ui.LayoutFaults(window), "");
    };
    OpenBag(records);
    CharacterInfoUI::Instance->Show();
    // records[5] has uid 6, which the bag already holds, so this adds a known item again while
    // both windows are open.
    Inven().AddItemInfo(records[5]);
    game.RunFrames();
    // Slot 1 is uid 2, the item given two extra options above. It stays selected while the tabs
    // change, and the details and the comparison further down are opened from it.
    ui.Tap(Slot(1));
    check("InventoryUI");
    check("_itemEquipInfoUI");
    ui.Tap("Toggle_Tabs[1]");
    check("_accessoryInfoUI");
    ui.Tap("Toggle_Tabs[0]");
    ui.Tap("Btn_ShowDetailInfo");
    check("ItemDetailInfoUI");
    ui.Tap("Btn_Compare");
    check("ItemCompareUI");
    ui.Tap("ItemCompareUI/Btn_Close");

    ItemDetailSmall& small = Load<ItemDetailSmall>();
    const ItemPtr potion = Inven().GetItemInfoFromUID(4);
    small.Show(potion);
    check("ItemDetailSmall");
    // The pointer was taken before the removal and is still in hand, yet the panel must not stay
    // up for an item that has left the bag.
    Inven().RemoveItemFromUID(4);
    small.Show(potion);
    EXPECT_FALSE(small.IsActive());
}

}  // namespace
}  // namespace vosk::test
