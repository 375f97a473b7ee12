/*
 * Loads short rows of attribute text into the game's tables and checks what each row type makes of
 * them. LoadRows parses the rows, GetProperty or a search hands back pointers to them, and the
 * expectations pin the rules by which names become enum values, numbered columns are paired, lists
 * are split and chains are followed from row to row. Tables are reached through static calls, so a
 * test first loads the ones it needs, including the message and class rows that names and class
 * texts are built from. The rules differ between tables, so a change to shared parsing has to suit
 * them all.
 */
#include "combat/buffs/BuffTable.h"
#include "combat/skills/SkillPromotionTable.h"
#include "combat/skills/SkillTable.h"
#include "companions/collection/CompanionCollectionTables.h"
#include "companions/data/CompanionTables.h"
#include "engine/scene/Engine.h"
#include "foundation/tables/PrologueTable.h"
#include "items/data/ItemTable.h"
#include "maps/raid/BossRaidTable.h"
#include "maps/worldmap/TeleportInfoTable.h"
#include "maps/worldmap/WorldMapTable.h"
#include "network/PacketManager.h"
#include "platform/Device.h"
#include "quests/achievements/AchievementTable.h"
#include "quests/scenario/ScenarioTables.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/game/TableText.h"
#include "trade/goods/ShopTables.h"
#include "trade/npcshop/NPCShopTable.h"
#include "upgrades/collection/ItemCollectionTable.h"
#include "upgrades/crafting/ItemCreateTables.h"
#include "upgrades/gems/GemTables.h"
#include "upgrades/grace/GraceTables.h"
#include "world/actor/NPCTable.h"
#include "world/player/LevelTable.h"
#include "world/player/MyCharacterInfo.h"

namespace vosk {

namespace {

using test::LoadRows;
using Ints = std::vector<int32_t>;
using Options = std::vector<OptionInfo>;
using Texts = std::vector<std::string>;

// Keeps the order of the rows, so a comparison also checks sorting; a null row is not allowed.
template <class Row>
Ints Ids(const std::vector<const Row*>& rows) {
    Ints ids;
    for (const Row* row : rows) ids.push_back(row->ID);
    return ids;
}

// Blessed, Cursed, (B) and All are looked up in this table when a name or class text is built, so
// it is loaded before they are asked for.
void LoadNameParts() {
    LoadRows("InGameMessageTable", {"Name='SL_Blessed' text='Blessed'", "Name='SL_Cursed' text='Cursed'",
                                    "Name='kBelonging' text='(B)'", "Name='UseableClass_All' text='All'"});
}

TEST(WorldRows, MonsterKindsAreReadByNameAndASoundMayBeMissing) {
    // Shops are told by the range of their kind, so the numbers matter as much as the names.
    const std::pair<const char*, int> kinds[] = {
        {"eNPCSubType_EliteMonster", 4},   {"eNPCSubType_SellShop", 1004},       {"eNPCSubType_NPC_SkillShop", 2003},
        {"eNPCSubType_NPCShop_End", 2004}, {"eNPCSubType_Passerby", 3001},       {"eNPCSubType_GuildShop", 4000},
        {"eNPCSubType_Structure", 5000},   {"eNPCSubType_CollisionDummy", 5001},
    };
    for (const auto& [kind, value] : kinds) {
        ASSERT_TRUE(
            LoadRows("NPCTable", {fmt::format("ID='1' NPCType='eNPCType_NPC' NPCSubType='{}' IsDamageAni='true' "
                                              "WeakAttribute='kAttributeTypeEnum_Wind' TouchSoundRes='Hello'",
                                              kind),
                                  "ID='2' NPCType='eNPCType_Monster'"}))
            << kind;
        const NPCTableData& npc = *NPCTable::GetProperty(1);
        EXPECT_EQ(static_cast<int>(npc.NPCSubType), value) << kind;
        EXPECT_EQ(static_cast<int>(npc.NPCType), 2);
        EXPECT_EQ(static_cast<int>(npc.WeakAttribute), 4);
        EXPECT_EQ(static_cast<int>(NPCTable::GetProperty(2)->NPCSubType), 0);
    }
    EXPECT_EQ(NPCTable::GetSoundResource(1), "Hello");
    EXPECT_EQ(NPCTable::GetSoundResource(2), "");
    EXPECT_EQ(NPCTable::GetSoundResource(3), "");

    // Experience outgrows 32 bits at the high levels.
    LoadRows("LevelTable", {"ID='90' LevelUpExp='5000000000' Sorcerer_MaxMp='700'"});
    EXPECT_EQ(LevelTable::GetProperty(90)->LevelUpExp, 5'000'000'000);
    EXPECT_EQ(LevelTable::GetProperty(90)->Sorcerer_MaxMp, 700);
}

TEST(WorldRows, AMapKeepsEveryMonsterOfItsListAndItsFieldType) {
    LoadRows("WorldMapTable", {"ID='1' GroupID='4' MonsterList='7, 8,0,-2,7' FieldType='3'", "ID='2' GroupID='4'"});
    const WorldMapTableData& map = *WorldMapTable::GetProperty(1);
    // Zeros, negatives and repeats are kept here, unlike in the teleport list further down.
    EXPECT_EQ(map.MonsterList, (Ints{7, 8, 0, -2, 7}));
    EXPECT_EQ(map.FieldType, 3);
    EXPECT_EQ(map.GetFieldType(), WorldMapFieldType::DUNGEON);
    // Rows 1 and 2 share the group; the first is returned.
    EXPECT_EQ(WorldMapTable::GetDataByGroupID(4), &map);
    EXPECT_TRUE(WorldMapTable::GetProperty(2)->MonsterList.empty());
}

TEST(ItemRows, NamesCarryEnchantBlessingAndBelonging) {
    LoadNameParts();
    LoadRows("ItemTable", {"ID='1' Name='Sword' Enchant='3' Grade='4' BlessType='kBlessType_Curse'",
                           "ID='2' Name='Gold' ItemSubType='kItemSubType_Goods' Grade='9'",
                           "ID='3' Name='Bow' Exchange='true' BlessType='kBlessType_Bless'"});
    EXPECT_EQ(ItemTable::GetProperty(1)->GetName(), "[FF2F2F]+3 Cursed Sword(B)[-]");
    EXPECT_EQ(ItemTable::GetProperty(1)->GetNameWithoutBelonging(), "[FF2F2F]+3 Cursed Sword[-]");
    EXPECT_EQ(ItemTable::GetProperty(2)->GetName(), "[EEEEEE]Gold[-]");
    EXPECT_EQ(ItemTable::GetProperty(3)->GetNameNonColor(true), "+0 Blessed Bow");
    // Both Cursed and Blessed contain "sed", so the search runs over the built name; the sword is
    // left out because it has no Exchange.
    EXPECT_EQ(Ids(ItemTable::GetContainsItemNameExchangeList("sed")), Ints{3});
}

TEST(ItemRows, ClassListsAndDataCodes) {
    LoadNameParts();
    LoadRows("CharacterTable", {"ID='1' Name='Knight'", "ID='3' Name='Sorcerer'"});
    LoadRows("ItemTable", {"ID='1' UseableCharacter='3, 2,1' DataCode_2='x' Level='5'", "ID='2' UseableCharacter='0'",
                           "ID='3' UseableCharacter=''"});
    const ItemTableData& item = *ItemTable::GetProperty(1);
    // Class 2 has no CharacterTable row: it is skipped in the text but still allowed below.
    EXPECT_EQ(item.UseableClassText(), "Sorcerer/Knight");
    EXPECT_TRUE(item.IsUseableClass(2));
    EXPECT_FALSE(item.IsUseableClass(4));
    EXPECT_EQ(item.DataCode, (std::array<std::string, 3>{"0", "x", "0"}));
    EXPECT_EQ(item.LevelMin, 5);
    // 0 stands for all classes, while a list that names none allows none.
    EXPECT_EQ(ItemTable::GetProperty(2)->UseableClassText(), "All");
    EXPECT_TRUE(ItemTable::GetProperty(2)->IsUseableClass(4));
    EXPECT_FALSE(ItemTable::GetProperty(3)->IsUseableClass(1));
}

TEST(ItemRows, EnchantChainsEndWhenBrokenOrCyclic) {
    LoadRows("ItemTable",
             {"ID='1' PrevID='-1' NextID='2'", "ID='2' PrevID='1' NextID='3'", "ID='3' PrevID='2' NextID='-1'",
              "ID='4' PrevID='5' NextID='5'", "ID='5' PrevID='4' NextID='4'", "ID='6' PrevID='99' NextID='-1'"});
    // The item itself comes first, then the ones before it, then the ones after it.
    EXPECT_EQ(ItemTable::GetPrevNextItemsID(2), (Ints{2, 1, 3}));
    // 4 and 5 point at each other both ways; the walk stops at the first repeat, so each is listed
    // once.
    EXPECT_EQ(ItemTable::GetPrevNextItemsID(4), (Ints{4, 5}));
    // 99 has no row, yet its ID is listed before the walk ends.
    EXPECT_EQ(ItemTable::GetPrevNextItemsID(6), (Ints{6, 99}));
    EXPECT_EQ(ItemTable::GetBaseItem(3)->ID, 1);
    EXPECT_EQ(ItemTable::GetBaseItem(6)->ID, 6);
    EXPECT_EQ(ItemTable::GetBaseItem(99), nullptr);
}

TEST(ItemRows, SearchesGiveEachTemplateOnceByGradeThenId) {
    LoadRows("ItemTable", {"ID='3' Name='Axe' Grade='1' PrevID='-1'", "ID='2' Name='Axe II' Grade='1' PrevID='3'",
                           "ID='9' Name='Great Axe' Grade='4' PrevID='-1'", "ID='5' Name='axe'"});
    LoadRows("ItemCreateTable", {"ItemTID='3' IsShow='true'", "ItemTID='3' IsShow='true'", "ItemTID='2'",
                                 "ItemTID='77' IsShow='true'", "ItemTID='9' IsShow='true'"});
    LoadRows("ItemCollectionTable",
             {"MainTapID='1' Application='true' CollectionItemID_1='2,3,77'", "MainTapID='1' CollectionItemID_1='9'",
              "MainTapID='2' Application='true' CollectionItemID_1='9'"});
    // Higher grades come first, then lower IDs within a grade; the match is case-sensitive, so
    // "axe" is left out.
    EXPECT_EQ(Ids(ItemTable::GetSeachName("Axe")), (Ints{9, 2, 3}));
    // The repeated 3 appears once, 2 is not marked as shown, and 77 has no item row.
    EXPECT_EQ(Ids(ItemCreateTable::GetSeachName("Axe")), (Ints{9, 3}));
    // 2 and 3 are one chain and give its start, 3; under MainTapID 1, item 9 stands only in a row
    // without Application.
    EXPECT_EQ(Ids(ItemCollectionTable::GetPrevIDSeachName("Axe", 1)), Ints{3});
}

TEST(OptionRows, AValueCountsOnlyAfterItsType) {
    // Both rows hold the same option and value, so their order explains 6 against 0: a value read
    // before its type is lost.
    LoadRows("SkillTable", {"ID='1' UseCharacter='3,0' Option_2='eOption_AttackRange' Option_2_Value='6'",
                            "ID='2' Option_2_Value='6' Option_2='eOption_AttackRange'"});
    EXPECT_EQ(SkillTable::GetProperty(1)->GetAttackRage(), 6);
    EXPECT_EQ(SkillTable::GetProperty(1)->UseableClass, (Ints{3, 0}));
    EXPECT_EQ(SkillTable::GetProperty(2)->GetAttackRage(), 0);

    LoadRows("BuffTable",
             {"ID='1' Option_1='eOption_MaxHp' Option_2='eOption_None' Option_2_Value='4' Option_3='eOption_Heal' "
              "Option_20='eOption_Armor' Option_20_Value='-2' Option_1_Value='50'"});
    // Pairs are listed in the order they are completed, so option 20 comes before option 1, whose
    // value is read last. The eOption_None column and the Heal without a value are left out.
    EXPECT_EQ(BuffTable::GetProperty(1)->OptionList, (Options{{eOption_Armor, -2}, {eOption_MaxHp, 50}}));
}

TEST(PairedColumns, ItemCollectionsPairInAnyOrder) {
    LoadRows("ItemCollectionTable", {"ID='1' Option_2_Value='5' Option_2='eOption_Armor' Option_1_Value='9' "
                                     "CollectionItemID_3='8,-1,9' CollectionItemID_2='7' CollectionItemID_1='0,x'"});
    const auto& row = *ItemCollectionTable::GetProperty(1);
    // Here a value may precede its type; the 9 of column 1 never gets one and is dropped.
    EXPECT_EQ(row.OptionList, (Options{{eOption_Armor, 5}}));
    // The groups follow the column numbers, not the order in the text: 2 before 3. The -1 is taken
    // out of its group, and column 1, left with nothing, disappears.
    EXPECT_EQ(row.CollectionItemList, (std::vector<Ints>{{7}, {8, 9}}));
}

TEST(PairedColumns, RecipesKeepOnlyCountedMaterials) {
    LoadRows("ItemCreateTable",
             {"ID='1' MaterialItemCount_08='2' MaterialItemID_08='5,6' MaterialItemID_03='junk' "
              "MaterialItemCount_03='0' RefundItemCount_04='3' RefundItemID_04='7' RefundItemID_01='8'"});
    const auto& recipe = *ItemCreateTable::GetProperty(1);
    // Column 03 has a count of 0, so its junk is dropped without an error; refund 01, further
    // down, has no count at all.
    ASSERT_EQ(recipe.MaterialItemList.size(), 1u);
    EXPECT_EQ(recipe.MaterialItemList[0].ItemTableID, (Ints{5, 6}));
    EXPECT_EQ(recipe.MaterialItemList[0].ItemTableCount, 2);
    ASSERT_EQ(recipe.RefundItemList.size(), 1u);
    EXPECT_EQ(recipe.RefundItemList[0].RefundItemID, 7);

    EXPECT_FALSE(LoadRows("ItemCreateTable", {"ID='2' MaterialItemCount_02='1'"}));
    EXPECT_EQ(test::TakeErrors("attribute MaterialItemID_02"), 1);

    LoadRows("SkillPromotionTable", {"ID='1' SkillTID='4' MaterialItemID_02='1,2' MaterialItemCount_02='9' "
                                     "RefundItemID_03='6' RefundItemCount_03='1'"});
    // Counts are packed from the front, so the 9 of column 02 lands in the first of three places.
    EXPECT_EQ(SkillPromotionTable::GetMaterialCount(4), (std::array{9, 0, 0}));
    EXPECT_EQ(SkillPromotionTable::GetMaterialCount(5), std::nullopt);
    EXPECT_EQ(SkillPromotionTable::GetProperty(1)->SkillPromotionRefundItemList.at(0).RefundItemID, Ints{6});
}

TEST(PairedColumns, RewardsStayWithTheirCounts) {
    LoadRows("ShopPackageTable", {"ID='1' PresentItemCount_10='4' PresentItemID_10='7' PresentItemID_1='8'"});
    const auto& presents = ShopPackageTable::GetProperty(1)->PresentList;
    // Column 10 is matched by its whole number and not mixed up with column 1, whose item has no
    // count.
    ASSERT_EQ(presents.size(), 1u);
    EXPECT_EQ(presents[0].PresentItemID, 7);
    EXPECT_EQ(presents[0].PresentItemCount, 4);

    LoadRows("AchievementTable",
             {"ID='1' ItemTID_1='5' ItemCount_1='0' ItemTID_2='0' ItemCount_2='9' ItemTID_3='6' ItemCount_3='2'"});
    // A zero count or a zero item drops the pair from both lists, so equal positions still belong
    // together.
    EXPECT_EQ(AchievementTable::GetProperty(1)->ItemTIDList, Ints{6});
    EXPECT_EQ(AchievementTable::GetProperty(1)->ItemCountList, Ints{2});

    LoadRows("BossRaidTable", {"ID='1' MissionItemID_1='5' MissionItemCount_1='1' MissionCount_3='10' "
                               "MissionItemID_3='6' MissionItemCount_3='2'"});
    const auto& missions = BossRaidTable::GetProperty(1)->MissionList;
    ASSERT_EQ(missions.size(), 1u);
    // MissionID is the column number, 3. Mission 1 has an item but no MissionCount and is left
    // out.
    EXPECT_EQ((Ints{missions[0].MissionID, missions[0].MissionCount, missions[0].MissionItemID,
                    missions[0].MissionItemCount}),
              (Ints{3, 10, 6, 2}));
}

TEST(QuestRows, RewardsArePerClassAndScenarioRowsExtendQuestRows) {
    EXPECT_EQ(QuestTable::GetFirstLineID(), -1);
    LoadRows(
        "ScenarioQuestTable",
        {"ID='1' Story='s' RewardItemTID_1_1='11' RewardItemTID_1_2='12' RewardItemTID_1_3='13' RewardItemTID_2_2='22' "
         "RewardItemCount_1_1='5' RewardItemCount_1_2='0' RewardItemCount_1_3='2' RewardItemCount_2_2='1'"});
    const auto& quest = *ScenarioQuestTable::GetProperty(1);
    EXPECT_EQ(quest.Story, "s");
    // The first number in the column name is the class, the second the place; 12 falls out for its
    // count of 0.
    EXPECT_EQ(quest.RewardItems(1), (std::vector<QuestRewardItemInfo>{{11, 5}, {13, 2}}));
    // Class 2 has an item in its second place but none in its first, and gets no reward.
    for (int classID : {0, 2, 3, 4}) EXPECT_TRUE(quest.RewardItems(classID).empty());
    EXPECT_EQ(QuestTable::Count(), 0);
}

TEST(QuestRows, StepChainsEndWhenBrokenOrCyclic) {
    LoadRows("QuestProgressTable", {"ID='1' NextID='2' Msg_1='' Msg_3='Hi'", "ID='2' NextID='-1'", "ID='3' NextID='4'",
                                    "ID='4' NextID='3'", "ID='5' NextID='9'"});
    EXPECT_EQ(QuestProgressTable::GetProperty(1)->Msg, Texts{"Hi"});
    EXPECT_EQ(Ids(QuestProgressTable::GetChain(1)), (Ints{1, 2}));
    EXPECT_EQ(Ids(QuestProgressTable::GetChain(3)), (Ints{3, 4}));
    // Unlike in the item chain, a missing next step is not listed.
    EXPECT_EQ(Ids(QuestProgressTable::GetChain(5)), Ints{5});
    EXPECT_EQ(QuestProgressTable::GetChainStart(2), 1);
    // 3 and 4 form a loop: going back from 3 reaches 4, whose predecessor 3 was already seen, so 4
    // is the start.
    EXPECT_EQ(QuestProgressTable::GetChainStart(3), 4);
}

TEST(CompanionRows, NamesModelsAndCollections) {
    LoadNameParts();
    LoadRows("TransformTable",
             {"ID='1' Name='Wolf' Grade='2' BlessType='kBlessType_Bless' Res01='a' Res02='b' Res03='c'",
              "ID='2' Name='Wolf' Grade='3' BlessType='kBlessType_Curse' "
              "TransformClassType='TransformClassType_Knight' Res01='k'",
              "ID='3' Name='Wolf' TransformClassType='TransformClassType_None' Res01='n'"});
    EXPECT_EQ(TransformTable::GetProperty(1)->GetColorName(), "[79e94a]Blessed Wolf[-]");
    // A blessing is written in front of the name, but a curse is not shown for companions.
    EXPECT_EQ(TransformTable::GetProperty(2)->GetColorName(), "[639eff]Wolf[-]");
    // No player exists yet, so no path is given; the same call finds "b" once there is one.
    EXPECT_EQ(TransformTable::GetProperty(1)->GetResPath(2), "");
    const Engine engine{Registry()};
    // The player's data takes its messages from the start.
    SceneObject::Create("Network").Add<PacketManager>();
    SceneObject::Create("Player").Add<MyCharacterInfo>();
    EXPECT_EQ(TransformTable::GetProperty(1)->GetResPath(2), "b");
    EXPECT_EQ(TransformTable::GetProperty(1)->GetResPath(4), "");
    // Row 1 picks Res01 to Res03 by the number passed, while the Knight row gives Res01 even for
    // 3.
    EXPECT_EQ(TransformTable::GetProperty(2)->GetResPath(3), "k");
    EXPECT_EQ(TransformTable::GetProperty(3)->GetResPath(1), "");
    EXPECT_EQ(Ids(TransformTable::GetSeachName("")), (Ints{2, 1}));

    LoadRows("MagicDollCollectionTable",
             {"ID='1' MagicDollID_1='7' MagicDollID_2='0' MagicDollID_3='8' MagicDollID_4='7'"});
    const auto& collection = *MagicDollCollectionTable::GetProperty(1);
    EXPECT_EQ(collection.GetMDCollectionSlot(7), 0);
    // The 0 takes no slot, so 8 moves up to 1; the second 7 changes nothing, and 255 means not in
    // the collection.
    EXPECT_EQ(collection.GetMDCollectionSlot(8), 1);
    EXPECT_EQ(collection.GetMDCollectionSlot(0), 255);
}

TEST(UpgradeRows, GemBonusesMatchExactlyAndGraceCountsHaveTheirOwnName) {
    LoadRows("GemBonusBuffTable", {"ID='1' kGem_Iolite_Grade='2' kGem_Emerald_Grade='1'"});
    // Emerald is the fifth place and Iolite the sixth. A higher grade does not match, nor does a
    // list shorter than six.
    EXPECT_NE(GemBonusBuffTable::FindData(Ints{0, 0, 0, 0, 1, 2}), nullptr);
    EXPECT_EQ(GemBonusBuffTable::FindData(Ints{0, 0, 0, 0, 1, 3}), nullptr);
    EXPECT_EQ(GemBonusBuffTable::FindData(Ints{0, 0, 0, 0, 1}), nullptr);

    LoadRows("GracePercentTable", {"GroupID='1' Chapter='2' Step='3' MaterialCount_01='4' MaterialItemCount_02='5'"});
    // This table's column is MaterialCount_NN; the MaterialItemCount_02 in the row is ignored, so
    // the second place stays 0.
    EXPECT_EQ(GracePercentTable::GetRateListbyStep(1, 2, 3).at(0)->MaterialItemCount, (std::array{4, 0, 0}));
    EXPECT_TRUE(GracePercentTable::GetRateListbyStep(1, 3, 2).empty());
}

TEST(ShopRows, RealMoneyPricesFollowTheCountry) {
    LoadRows("ShopItemTable", {"ID='1' PayType='ePayType_Cash' Price='1100' TWDollar='30' HKDollar='8' MOPDollar='9'",
                               "ID='2' PayType='ePayType_Diamond' Price='50' TWDollar='1'"});
    const std::tuple<const char*, const char*, const char*> cases[] = {{"zh_TW", "30", "Icon_Goods_TWD"},
                                                                       {"zh_HK", "8", "Icon_Goods_HKD"},
                                                                       {"zh_MO", "9", "Icon_Goods_MOP"},
                                                                       {"en_US", "1100", "Icon_Goods_Won"}};
    // The locale is read at each call, so the rows need loading just once. The cash item takes its
    // country's column, or Price where there is none, as for en_US; the diamond price stays 50
    // even where TWDollar is set.
    for (const auto& [locale, price, icon] : cases) {
        Device::Override().locale = locale;
        EXPECT_EQ(ShopItemTable::GetProperty(1)->PriceValue(), price);
        EXPECT_EQ(ShopItemTable::GetProperty(1)->PriceIconName(), icon);
        EXPECT_EQ(ShopItemTable::GetProperty(2)->PriceValue(), "50");
    }
}

TEST(ListColumns, EachHasItsOwnRuleForBadPieces) {
    LoadRows("ShopItemTable", {"ID='1' ServerFilter='3,x,'", "ID='2'"});
    // The bad piece and the empty one after the last comma both become 0; a missing column gives
    // no list at all.
    EXPECT_EQ(ShopItemTable::GetProperty(1)->ServerFiltering(), (Ints{3, 0, 0}));
    EXPECT_EQ(ShopItemTable::GetProperty(2)->ServerFiltering(), std::nullopt);

    LoadRows("TeleportInfoTable", {"ID='1' MonsterList='12, 0,-3,abc,,12'"});
    // Numbers above 0 are kept, repeats included; the rest is dropped without leaving a gap.
    EXPECT_EQ(TeleportInfoTable::GetProperty(1)->GetMonsterList(), (Ints{12, 12}));

    LoadRows("NPCShopTable", {"ID='1' UseCharacter='0'", "ID='2' UseCharacter='0,x,2'"});
    // 0 means all classes when it stands alone; in the longer list of row 2 it does not let class
    // 3 in.
    EXPECT_TRUE(NPCShopTable::GetProperty(1)->CheckUseCharacter(3));
    EXPECT_TRUE(NPCShopTable::GetProperty(2)->CheckUseCharacter(2));
    EXPECT_FALSE(NPCShopTable::GetProperty(2)->CheckUseCharacter(3));

    LoadRows("PrologueTable", {"ID='1' Msg_Eng_1='a' Msg_Eng_2='' Msg_Eng_3='c' Msg_1='k'"});
    EXPECT_EQ(PrologueTable::GetProperty(1)->EnglishMsg, (Texts{"a", "c"}));
    EXPECT_EQ(PrologueTable::GetProperty(1)->Msg, Texts{"k"});
}

}  // namespace

}  // namespace vosk
