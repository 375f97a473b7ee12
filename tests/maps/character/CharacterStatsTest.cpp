/*
 * Checks the values that a character's stats lead to, first through the static formulas and then
 * as the stat panel shows them. SetUp loads a few stat rows and lists one completed collection, so
 * the expected sums can be worked out from both. The formulas take a stat as their argument but
 * also read shared state such as the class, the worn items and the collection, which has to be in
 * place before the call.
 */
#include "items/data/ItemEnums.h"
#include "items/data/OptionInfo.h"
#include "maps/character/CharacterInfoUI.h"
#include "maps/character/CharacterStatInfoUI.h"
#include "tests/support/game/GameTest.h"
#include "tests/support/game/TableText.h"
#include "widgets/Label.h"
#include "widgets/Sprite.h"
#include "wire/ItemMessages.h"
#include "wire/UpgradeMessages.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk::test {
namespace {

using namespace PacketHelper;
using Stats = CharacterStatInfoUI;

/// A knight with two points to spend, whose only options come from a completed collection.
class CharacterStats : public ScriptedGameTest {
protected:
    void SetUp() override {
        // The stats are filled in before EnterAsListed, so that the character enters with them.
        stats._str = 16;
        stats._dex = 12;
        stats._con = 16;
        stats._bonusStat = 2;
        EnterAsListed();
        // One point on strength, from 16 to 17, raises the melee damage from 11 to 12.
        ASSERT_TRUE(LoadRows("StatStrTable", {"ID='16' AttackDamage_Melee='11'", "ID='17' AttackDamage_Melee='12'"}));
        // Both rows give the same rate, so a point on dexterity is spent without raising it.
        ASSERT_TRUE(LoadRows("StatDexTable", {"ID='12' AttackRate_Range='6'", "ID='13' AttackRate_Range='6'"}));
        ASSERT_TRUE(LoadRows("StatConTable", {"ID='16' ArmorClass='37' WeightPoint='100' BonusHp='10'"}));
        // A collection without slots is complete as soon as it is listed.
        ASSERT_TRUE(LoadRows("ItemCollectionTable",
                             {"ID='1' MainTapID='1' Application='true' Option_1='eOption_AttackPoint_Small' "
                              "Option_1_Value='5' Option_2='eOption_AttackPoint_Big' Option_2_Value='7' "
                              "Option_3='eOption_Reduction' Option_3_Value='4' Option_4='eOption_Weight' "
                              "Option_4_Value='99'"}));
        // The options count from here on, once the collection is listed and Settle has let the
        // client handle the message.
        server.Push(S2C_Item_Collection_Info_Send, std::vector<ItemCollectionInfo>{{1, 0}});
        Settle();
    }

    // The label itself, for checks of its colour as well as its text. The name must be one that
    // the panel has.
    static const Label& Value(std::string_view name) {
        return *Ui::Find(fmt::format("_statInfoUI/Label_{}", name))->Get<Label>();
    }
};

TEST_F(CharacterStats, TheFormulasAddTheOptionsToTheRowOfTheStat) {
    EXPECT_EQ(Stats::GetOptionPoint(eOption_AttackPoint_Big), 7);
    // No weapon is worn, so neither weapon option counts.
    EXPECT_EQ(Stats::GetAttackDamage_Melee(16), 11);
    EXPECT_EQ(Stats::GetAttackDamage_Range(12), 0) << "no damage in the row, and no bow";
    EXPECT_EQ(Stats::GetAttackDamage_Melee(99), 0) << "no row, whatever the options";
    EXPECT_EQ(Stats::GetArmorClass(16), 37);
    EXPECT_EQ(Stats::GetReduction(16), 34);
    EXPECT_EQ(Stats::GetWeightFromStat(16), 1);
    // The 100 of the constitution row and the 99 of the collection option.
    EXPECT_EQ(Stats::GetWeightTotal(), 199);
    EXPECT_EQ(MyCharacterInfo::Instance->GetMaxWeight(), 199);

    // A reference into the shared character, so a change of class takes effect at once and has to
    // be set back at the end.
    UserCharacterInfo& me = MyCharacterInfo::Instance->_characterInfo;
    // More than the 10 of the constitution row, because the class adds its own share.
    EXPECT_GT(Stats::GetMaxHp(16), 10);
    me._tableID = 4;
    // Without a class the result is 0 and not the row's bonus of 10.
    EXPECT_EQ(Stats::GetMaxHp(16), 0) << "no such class";
    EXPECT_EQ(Stats::GetMaxMp(16), 0);
    me._tableID = 1;
}

TEST_F(CharacterStats, AWornWeaponAddsItsLargerDamageOptionToItsOwnKindOfDamageOnly) {
    constexpr int64_t kSwordUID = 5;
    constexpr int32_t kWornSword = 20101;
    // The equipment slot and the pushed record are tied together by the same uid.
    MyCharacterInfo::Instance->UpdateEquipInfo(kEquipSlot_Weapon, kSwordUID);
    server.Push(S2C_ItemInven_Send,
                std::vector<ItemInfo>{{._uid = kSwordUID, ._tableID = kWornSword, ._itemCount = 1, ._equipSlot = 0}});
    Settle();
    // The sword brings 5 and 6 of its own: the larger sum is 7 + 6.
    EXPECT_EQ(Stats::GetOptionPoint(eOption_AttackPoint_Small), 10);
    // The small options reach only 5 + 5 = 10, so the 13 of the big ones is added to the 11 of the
    // row.
    EXPECT_EQ(Stats::GetAttackDamage_Melee(16), 11 + 13);
    EXPECT_EQ(Stats::GetAttackDamage_Range(12), 0);
}

TEST_F(CharacterStats, PendingPointsColourOnlyTheValuesThatTheyRaise) {
    CharacterInfoUI::Instance->ShowStatInfo();
    game.RunFrames();
    EXPECT_EQ(Ui::Text("_statInfoUI/Label_AttackDamage_Melee"), "11");
    EXPECT_EQ(Value("AttackDamage_Melee").GetColor(), Stats::OriColor);
    ui.Tap("StatSlots[0]/Btn_Plus");
    ui.Tap("StatSlots[1]/Btn_Plus");
    EXPECT_EQ(Ui::Text("_statInfoUI/Label_AttackDamage_Melee"), "12");
    EXPECT_EQ(Value("AttackDamage_Melee").GetColor(), Stats::ChangeColor);
    // Dexterity went from 12 to 13, but both rows give 6, so the value keeps its plain colour.
    EXPECT_EQ(Ui::Text("_statInfoUI/Label_AttackRate_Range"), "6");
    EXPECT_EQ(Value("AttackRate_Range").GetColor(), Stats::OriColor);
    // Both points are gone, including the one that raised nothing here.
    EXPECT_EQ(Ui::Text("_statInfoUI/Label_BonusStat"), "0");
    EXPECT_EQ(ui.LayoutFaults("CharacterInfoUI"), "");

    // A change of the server's count drops what is pending.
    MyCharacterInfo::Instance->_characterStatsInfo._bonusStat = 3;
    CharacterInfoUI::Instance->UpdateStatInfoUI();
    EXPECT_EQ(Ui::Text("_statInfoUI/Label_AttackDamage_Melee"), "11");
    // All three points are free, not 3 less the two that were pending.
    EXPECT_EQ(Ui::Text("_statInfoUI/Label_BonusStat"), "3");

    // Reset stays tappable, so that the server can say why it refuses, but it looks off while points are left.
    const Sprite& reset = *Ui::Find("_statInfoUI/Button_StatReset")->Get<Sprite>();
    EXPECT_EQ(reset.GetColor(), (Color{0.7f, 0.7f, 0.7f, 1}));
    MyCharacterInfo::Instance->_characterStatsInfo._bonusStat = 0;
    CharacterInfoUI::Instance->UpdateStatInfoUI();
    EXPECT_EQ(reset.GetColor(), Color{});
}

}  // namespace
}  // namespace vosk::test
