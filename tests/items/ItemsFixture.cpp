/*
 * Builds the ground that the item tests stand on: a character in the world, small item tables, and
 * a bag filled by messages from the scripted server. The steps build on each other: SetUp enters
 * the game, UseTestItems swaps the tables, and Receive or OpenBag then sends records that refer to
 * those tables by ID. What is worn lives in two places, the record sent and the shared character
 * record, and Receive fills both.
 */
#include "tests/items/ItemsFixture.h"

#include "items/inventory/InventoryUI.h"
#include "tests/support/game/TableText.h"
#include "ui/frontend/CharacterSelectUI.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {

void ItemsFixture::SetUp() {
    NetworkFixture::SetUp();
    EnterGame();
    // Character selection hides itself when it loads the world, which these tests leave out.
    CharacterSelectUI::Instance->Hide();
    UserCharacterInfo& character = MyCharacterInfo::Instance->_characterInfo;
    character._tableID = 1;
    character._chrLevel = 10;
    character._itemInvenSize = 50;
    // -1 marks a place with nothing worn, in line with Receive, which takes slots from 0 upwards
    // as worn.
    character._equipItem.fill(-1);
}

// The ASSERTs leave only this function when a table fails to load, so the calling test still runs
// on after the reported failure.
void ItemsFixture::UseTestItems() {
    const auto row = [](Tid id, std::string_view rest) {
        return fmt::format(
            "ID='{}' UseableCharacter='0' PrevID='-1' NextID='-1' Exchange='true' IconAtlasNum='1' "
            "IconID='Sword_1' Grade='2' {}",
            static_cast<int>(id), rest);
    };
    const std::string sword =
        "ItemType='kEquipItem' ItemSubType='kWeapon_OneHandSword' IsDelete='true' Warehouse='true' ";
    ASSERT_TRUE(LoadRows(
        "ItemTable",
        {row(kSword, sword +
                         "Name='Sword' LevelMax='30' Option_1='eOption_AttackSpeedRate' Option_1_Value='25' "
                         "Option_2='eOption_Str_Up' Option_2_Value='3' Option_3='eOption_MaxHp' Option_3_Value='9'"),
         row(kFineSword,
             sword + "Name='Fine Sword' Enchant='2' Option_1='eOption_AttackSpeedRate' Option_1_Value='50' "
                     "Option_2='eOption_Str_Up' Option_2_Value='1' Option_3='eOption_Armor' Option_3_Value='4'"),
         row(kPotion,
             "Name='Potion' ItemType='kUseItem' ItemSubType='kItem_Potion' IsStack='true' IsDelete='true' "
             "Warehouse='true' "
             "UseDelay='5000' Weight='120'"),
         row(kOre,
             "Name='Ore' ItemSubType='kItemSubType_Material' IsStack='true' IsDelete='true' Weight='1000' "
             "Warehouse='true'"),
         row(kRelic, "Name='Relic' ItemSubType='kItemSubType_QuestItem' IsNft='true'"),
         row(kSummonScroll,
             "Name='Scroll' ItemType='kUseItem' ItemSubType='kItemSubType_SummonMagicDoll' IsStack='true' "
             "UseDelay='3000'"),
         row(kTransformScroll,
             "Name='Shape Scroll' ItemType='kUseItem' ItemSubType='kItemSubType_TransformScroll' IsStack='true'"),
         row(kStone, "Name='Stone' ItemType='kUseItem' ItemSubType='kItem_EnchantStone' IsStack='true'"),
         row(kRedDiamond, "Name='Red Diamond' ItemSubType='kItemSubType_Goods' IsStack='true'")}));
    // Raw values are whole numbers that OptionDivision scales: 25 with 1000 gives 2.5%, and 123456
    // with 10 gives 12345.6. The 'PaSs' text marks an option that gets no line.
    ASSERT_TRUE(LoadRows("OptionDiscriptionTable",
                         {"OptionType='eOption_AttackSpeedRate' OptionDivision='1000' Discription='Speed +{0}%'",
                          "OptionType='eOption_Str_Up' OptionDivision='1' Discription='Str +{0}'",
                          "OptionType='eOption_MaxHp' OptionDivision='1' Discription='HP +{0}'",
                          "OptionType='eOption_Armor' OptionDivision='1' Discription='Armor +{0}'",
                          "OptionType='eOption_Weight' OptionDivision='10' Discription='Load {0}'",
                          "OptionType='eOption_MagicActive_1' OptionDivision='1000' Discription='{0} at {1}%'",
                          "OptionType='eOption_Teleport' OptionDivision='1' Discription='PaSs'"}));
}

// The uid serves as _slot too, so records numbered from 1 upwards are found in the bag at Slot(uid
// - 1).
ItemInfo ItemsFixture::Record(int64_t uid, int32_t tableID, int64_t count, int16_t equipSlot) {
    return {._uid = uid, ._tableID = tableID, ._itemCount = count, ._equipSlot = equipSlot, ._slot = uid};
}

// Only records with a slot touch the character record. What an earlier call listed as worn stays
// there when a later list leaves it out.
void ItemsFixture::Receive(const std::vector<ItemInfo>& records) {
    for (const ItemInfo& record : records) {
        if (record._equipSlot >= 0) MyCharacterInfo::Instance->UpdateEquipInfo(record._equipSlot, record._uid);
    }
    gameServer.Push(PacketHelper::S2C_ItemInven_Send, records);
    game.RunFrames();
}

void ItemsFixture::OpenBag(const std::vector<ItemInfo>& records) {
    Receive(records);
    InventoryUI::Instance->Show();
    game.RunFrames();
}

// A toast that was read is run out over 65 frames so that the next call does not return it again.
// Without a toast no frames pass.
std::string ItemsFixture::TakeToasts() {
    const std::string text = Ui::IsShown("ToastMessageUI") ? Ui::Text("ToastMessageUI") : "";
    if (!text.empty()) game.RunFrames(65);
    return text;
}

}  // namespace vosk::test
