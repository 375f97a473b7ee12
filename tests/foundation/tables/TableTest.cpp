/*
 * Checks how table text becomes typed rows, how those rows are looked up, edited and replaced, and
 * in which order tables load. Many tests fill the client's set through LoadRows or LoadText and
 * then ask the static table classes, which read that same set; one loads a whole catalog into a
 * set of its own. Where a load is meant to fail, TakeErrors counts the matching messages and
 * removes them, so a later count in the same test starts afresh.
 */
#include "foundation/tables/GlobalTable.h"
#include "foundation/tables/InGameMessageTable.h"
#include "foundation/tables/InGameSystemMessageTable.h"
#include "foundation/tables/Language.h"
#include "foundation/tables/TableCatalog.h"
#include "foundation/tables/TableDeclaration.h"
#include "guild/buffs/GuildBuffShopTable.h"
#include "items/data/ItemTable.h"
#include "maps/worldmap/WorldMapTable.h"
#include "platform/Log.h"
#include "platform/RunState.h"
#include "platform/Settings.h"
#include "tests/support/ErrorLog.h"
#include "tests/support/game/TableText.h"
#include "ui/hud/MenuInfoTable.h"
#include "world/effects/EffectInfoTable.h"

namespace vosk {

namespace {

using test::LoadRows;
using test::TableText;
using test::TakeErrors;

std::vector<int32_t> Ids(const GlobalTable::List& rows) {
    std::vector<int32_t> ids;
    for (const GlobalTableData* row : rows) ids.push_back(row->ID);
    return ids;
}

bool LoadText(std::string_view table, std::string_view text) {
    return TableCatalog::Load(TableSet::Client(), table, text);
}

// All three rows stay in the list, though the first two share ID 5 and the name Speed; it is the
// lookup that prefers the earlier one.
TEST(Tables, TheFirstRowWinsByIdAndByName) {
    EXPECT_EQ(GlobalTable::GetProperty(5), nullptr);
    EXPECT_EQ(GlobalTable::GetProperty(""), nullptr);
    // The second row gives its attributes in another order. The third has one the table does not
    // know, and its ' +3 ' must read as 3 despite the blanks and the sign.
    ASSERT_TRUE(LoadRows("GlobalTable", {"ID='5' Name='Speed' Note='1'", "Note='2' ID='5' Name='Speed'",
                                         "ID='-7' Unknown='x' Note=' +3 '"}));
    EXPECT_EQ(GlobalTable::Count(), 3);
    EXPECT_EQ(GlobalTable::GetProperty(5)->Note, 1);
    EXPECT_EQ(GlobalTable::GetProperty("Speed")->Note, 1);
    EXPECT_EQ(GlobalTable::TableList()[1].Note, 2);
    EXPECT_EQ(GlobalTable::GetProperty("speed"), nullptr);
    EXPECT_EQ(GlobalTable::GetProperty("")->Note, 3);
    EXPECT_EQ(GlobalTable::GetProperty(""), GlobalTable::GetProperty(-7));
    EXPECT_EQ(GlobalTable::GetProperty(0), nullptr);
}

// Attribute names may differ from the fields they fill: EffectSubType goes to SubType and Prefab
// to PrefabPath. Row 1 has no EffectID and cannot be found by an empty one, unlike a nameless
// GlobalTable row, which the empty string does find.
TEST(Tables, EffectsAreFoundByTheirIdUnderTheirOwnAttributeNames) {
    ASSERT_TRUE(LoadRows("EffectInfoTable",
                         {"ID='1' Prefab='BundleData/Effect/fx_blank'",
                          "ID='2' EffectID='Hit' Prefab='BundleData/Effect/fx_hit' EffectSubType='kEffect_Hit' "
                          "Attach='true' Bone='fx_chest' DamageEffect='Spark'",
                          "ID='3' EffectID='Hit' EffectSound='sfx_hit'"}));
    const EffectInfo* hit = EffectInfoTable::GetPropertyFromEffectID("Hit");
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->ID, 2) << "the first of two rows with one id";
    EXPECT_EQ(hit->PrefabPath, "BundleData/Effect/fx_hit");
    EXPECT_EQ(hit->SubType, EffectSubType::kEffect_Hit);
    EXPECT_TRUE(hit->attach);
    EXPECT_EQ(hit->Bone, "fx_chest");
    EXPECT_EQ(hit->DamageEffect, "Spark");
    EXPECT_EQ(hit->EffectSound, "") << "no sound unless named";
    EXPECT_EQ(EffectInfoTable::GetPropertyFromEffectID("hit"), nullptr);
    EXPECT_EQ(EffectInfoTable::GetPropertyFromEffectID("Spark"), nullptr);
    EXPECT_EQ(EffectInfoTable::GetPropertyFromEffectID(""), nullptr) << "not the row that lacks its id";
    EffectInfoTable::RemoveAll();
}

// Compares row addresses, not just values, so the index must return the very row that a scan from
// the front meets first.
TEST(Tables, TheIndexAnswersLikeAScan) {
    std::vector<GlobalTableData> rows(1000);
    // Squares modulo 701 repeat, which gives duplicate IDs: i = 1 and i = 700 both leave 1, so
    // both rows get (1 - 300) * 64 = -19136, and the lookup must return the row at 1. All IDs lie
    // between -19200 and 25600.
    for (int i = 0; i < 1000; ++i) rows[i].ID = (i * i % 701 - 300) * 64;
    GlobalTable::SetDataList(rows);
    // The step is half the spacing of the IDs, so every second probe falls between two possible
    // IDs and must miss; the range also runs past both ends.
    for (int id = -310 * 64; id < 410 * 64; id += 32) {
        ASSERT_EQ(GlobalTable::GetProperty(id), GlobalTable::First([&](const auto& row) { return row.ID == id; }))
            << id;
    }
}

// Code may still hold a row pointer when a table reloads, so the old rows must stay readable even
// though lookups by ID and name no longer reach them.
TEST(Tables, AReloadReplacesTheRowsAndKeepsOldOnesReadable) {
    LoadRows("GlobalTable", {"ID='1' Name='Old' Note='7'"});
    const GlobalTableData* old = GlobalTable::GetProperty("Old");
    LoadRows("GlobalTable", {"ID='2' Name='New'"});
    EXPECT_EQ(old->Note, 7);
    EXPECT_EQ(GlobalTable::GetProperty("Old"), nullptr);
    EXPECT_EQ(GlobalTable::GetProperty(1), nullptr);
    EXPECT_EQ(GlobalTable::GetProperty("New")->ID, 2);
    GlobalTable::RemoveAll();
    EXPECT_EQ(GlobalTable::GetProperty("New"), nullptr);
    EXPECT_EQ(GlobalTable::GetData(), nullptr);
}

// One NamedRow is asked again after every change and must answer from the current rows, or with
// null while no row has its name. Being static, it is not tied to a single run's tables.
TEST(Tables, ARowKeptByNameFollowsReloadsEditsAndTheNextRun) {
    static const NamedRow<GlobalTableData> speed("Speed");
    EXPECT_EQ(speed.Get(), nullptr);
    LoadRows("GlobalTable", {"ID='1' Name='Speed' Note='3'"});
    ASSERT_NE(speed.Get(), nullptr);
    EXPECT_EQ(speed.Get()->Note, 3);
    TableSet::Client().Edit<GlobalTableData>().MutableRows()[0].Note = 4;
    EXPECT_EQ(speed.Get()->Note, 4);
    // Speed moves from the first row to the second and changes its ID, so neither its position nor
    // its ID may be relied on after a load.
    LoadRows("GlobalTable", {"ID='2' Name='Other'", "ID='3' Name='Speed' Note='5'"});
    EXPECT_EQ(speed.Get()->ID, 3);
    LoadRows("GlobalTable", {"ID='2' Name='Other'"});
    EXPECT_EQ(speed.Get(), nullptr);
    LoadRows("GlobalTable", {"ID='4' Name='Speed' Note='6'"});
    ResetRunState();
    EXPECT_EQ(speed.Get(), nullptr) << "a new run starts with empty tables";
    LoadRows("GlobalTable", {"ID='5' Name='Speed' Note='7'"});
    EXPECT_EQ(speed.Get()->Note, 7);
}

TEST(Tables, WritingTheListReplacesItInItsOrderAndReadingItCopies) {
    LoadRows("GlobalTable", {"ID='1' Name='Old'"});
    // Taken before the list is replaced: the span covers the old single row and has to stay
    // readable afterwards.
    const std::span<const GlobalTableData> earlier = GlobalTable::TableList();
    std::vector<GlobalTableData> rows(3);
    for (int i = 0; i < 3; ++i) rows[i].ID = 9 - i * i;
    GlobalTable::SetDataList(rows);
    GlobalTable::List copy = GlobalTable::DataList();
    EXPECT_EQ(Ids(copy), (std::vector<int32_t>{9, 8, 5}));
    copy.clear();
    EXPECT_EQ(GlobalTable::Count(), 3);
    EXPECT_EQ(GlobalTable::GetData()->ID, 9);
    ASSERT_EQ(earlier.size(), 1u);
    EXPECT_EQ(earlier[0].Name, "Old");
}

TEST(Tables, TheLogListsEveryRowThenTheCount) {
    LoadRows("GlobalTable", {"ID='3' Name='Speed'", "ID='4'"});
    std::vector<std::string> lines;
    // The sink writes into the local lines, so the previous one has to be put back before the test
    // returns. Other log levels are dropped so that they cannot disturb the comparison.
    const Debug::Sink previous = Debug::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::kNormal) lines.emplace_back(line);
    });
    Debug::SetVerbose(true);
    GlobalTable::Log();
    // Verbose logging goes back to what the environment asks for; the variable's mere presence
    // turns it on, whatever its value.
    Debug::SetVerbose(std::getenv("VOSK_VERBOSE") != nullptr);
    Debug::SetSink(previous);
    EXPECT_EQ(lines, (std::vector<std::string>{"ID : 3 Name : Speed", "ID : 4 Name : ", "TotalCount : 2"}));
}

// Each case breaks one cell in the second row after a good first row. The whole load is refused,
// so neither ID 8 nor ID 9 gets in.
TEST(Tables, AValueThatDoesNotConvertIsReportedAndKeepsTheEarlierRows) {
    // 2147483648 is one more than a signed 32-bit integer holds, 40000 fits 32 bits but is too
    // large for SafeEnchant, and the bare number 2 is refused for ItemType. An empty cell, a
    // second sign, a fraction in an integer, an empty entry between commas, a decimal comma and
    // NaN are refused as well.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"ItemTable", "Grade", "3x"},          {"ItemTable", "Grade", ""},
        {"ItemTable", "Grade", "2147483648"},  {"ItemTable", "Grade", "+-1"},
        {"ItemTable", "SafeEnchant", "40000"}, {"ItemTable", "IsStack", "yes"},
        {"ItemTable", "ItemType", "2"},        {"ItemTable", "Option_3_Value", "1.5"},
        {"SkillTable", "UseCharacter", "1,x"}, {"WorldMapTable", "MonsterList", "7,,8"},
        {"WorldMapTable", "Map_PosX", "1,5"},  {"WorldMapTable", "Map_PosX", "NaN"},
    };
    LoadRows("ItemTable", {"ID='1'"});
    for (const auto& [table, attribute, value] : cases) {
        EXPECT_FALSE(LoadRows(table, {"ID='8'", fmt::format("ID='9' {}='{}'", attribute, value)})) << value;
        // Rows count from 1 in the message, so the bad one is row 2. Grade comes up four times
        // with the same start of message and still counts as one each time, because counted errors
        // are removed.
        EXPECT_EQ(TakeErrors(fmt::format("{}: row 2 (ID 9): attribute {} ", table, attribute)), 1) << value;
    }
    EXPECT_EQ(ItemTable::Count(), 1);
    EXPECT_NE(ItemTable::GetProperty(1), nullptr);
}

TEST(Tables, AMalformedFileKeepsTheEarlierRows) {
    LoadRows("ItemTable", {"ID='1'"});
    // Three ways to be unreadable: no text at all, elements that are never closed, and a root that
    // belongs to another table. The second holds a complete item 2, which must not slip in.
    for (const char* text : {"", "<ItemTable><Items><Item ID='2'/>", "<SkillTable/>"}) {
        EXPECT_FALSE(LoadText("ItemTable", text));
        EXPECT_EQ(TakeErrors("ItemTable: "), 1);
    }
    EXPECT_FALSE(LoadText("NoTable", "<NoTable/>"));
    EXPECT_EQ(TakeErrors("NoTable: "), 1);
    // The whole text is judged before any of its cells.
    EXPECT_FALSE(LoadText("ItemTable", "<ItemTable><Items><Item ID='1'/>\n<Item ID='x'/><!-- </Items></ItemTable>"));
    EXPECT_EQ(TakeErrors("ItemTable: line 2: "), 1);
    EXPECT_EQ(ItemTable::Count(), 1);
}

TEST(Tables, IrregularElementNamesAreRead) {
    // The root is GuildShopTable although the table is called GuildBuffShopTable. The Other
    // element is not a row and is passed over, so the count is 1.
    LoadText("GuildBuffShopTable",
             "<GuildShopTable><GuildShopDatas><GuildShopData/><Other/></GuildShopDatas></GuildShopTable>");
    LoadText("MenuInfoTable",
             "<MenuInfoTable><MenuInfoTables><MenuInfoTable ID='3' SoundRes='Tap'/></MenuInfoTables></MenuInfoTable>");
    // Starts with the UTF-8 byte order mark, which must be skipped; the character references in
    // the text become a line break and a less-than sign.
    LoadText("InGameMessageTable",
             "\xEF\xBB\xBF<InGameMessageTable><InGameMessage><GameMessage Name='K' "
             "text='a&#10;&lt;'/></InGameMessage></InGameMessageTable>");
    EXPECT_EQ(GuildBuffShopTable::Count(), 1);
    EXPECT_EQ(MenuInfoTable::GetSoundRes(3), "Tap");
    EXPECT_EQ(InGameMessageTable::GetText("K"), "a\n<");
}

TEST(Tables, NoRowTypeDeclaresAnAttributeTwice) {
    EXPECT_EQ(TableCatalog::Downloaded().size(), 84u);
    for (const TableFile& file : TableCatalog::All()) {
        const std::vector<std::string> names = file.attributes();
        EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size()) << file.name;
    }
}

TEST(Tables, LoadInTheGamesOrderWithTheirElementNames) {
    // A row may read any table loaded before its own, so this order is binding.
    const std::vector<std::array<std::string_view, 4>> expected = {
        {"InGameMessageTable", "InGameMessageTable", "InGameMessage", "GameMessage"},
        {"EffectInfoTable", "EffectInfoTable", "EffectInfos", "EffectInfo"},
        {"SlangTextTable", "SlangTextTable", "SlangTextDatas", "SlangTextData"},
        {"CharacterTable", "CharacterTable", "CharacterTableDatas", "CharacterTableData"},
        {"EquipItemInfoTable", "EquipItemInfoTable", "EquipItemInfoDatas", "EquipItemInfoData"},
        {"ItemTable", "ItemTable", "Items", "Item"},
        {"ItemEquipSlotInfoTable", "ItemEquipSlotInfoTable", "ItemEquipSlotInfoDatas", "ItemEquipSlotInfoData"},
        {"NPCTable", "NPCTable", "NPCTableDatas", "NPCTableData"},
        {"OptionDiscriptionTable", "OptionDiscriptionTable", "OptionDiscriptionDatas", "OptionDiscription"},
        {"EnumTypeNameTable", "EnumTypeNameTable", "EnumTypeNames", "EnumTypeName"},
        {"StatStrTable", "StatStrTable", "StatStrTableDatas", "StatStrTableData"},
        {"StatDexTable", "StatDexTable", "StatDexTableDatas", "StatDexTableData"},
        {"StatConTable", "StatConTable", "StatConTableDatas", "StatConTableData"},
        {"StatIntTable", "StatIntTable", "StatIntTableDatas", "StatIntTableData"},
        {"StatWizTable", "StatWizTable", "StatWizTableDatas", "StatWizTableData"},
        {"LevelTable", "LevelTable", "LevelTableDatas", "LevelTableData"},
        {"MagicDollTable", "MagicDollTable", "MagicDollTableDatas", "MagicDollTableData"},
        {"GlobalTable", "GlobalTable", "GlobalTables", "GlobalTable"},
        {"BuffTable", "BuffTable", "BuffTableDatas", "BuffTableData"},
        {"WorldMapTable", "WorldMapTable", "WorldMapTableDatas", "WorldMapTableData"},
        {"NPCShopTable", "NPCShopTable", "NPCShopTableDatas", "NPCShopTableData"},
        {"SkillTable", "SkillTable", "SkillTableDatas", "SkillTableData"},
        {"DailyAttendanceTable", "DailyAttendanceTable", "DailyAttendanceDatas", "DailyAttendanceData"},
        {"GuildTable", "GuildTable", "GuildDatas", "GuildData"},
        {"GuildRaidTable", "GuildRaidTable", "GuildRaidTableDatas", "GuildRaidTableData"},
        {"ShopItemTable", "ShopItemTable", "ShopItemDatas", "ShopItemData"},
        {"ItemCreateMainTabTable", "ItemCreateMainTabTable", "ItemCreateMainTabTableDatas",
         "ItemCreateMainTabTableData"},
        {"ItemCreateSubTabTable", "ItemCreateSubTabTable", "ItemCreateSubTabTableDatas", "ItemCreateSubTabTableData"},
        {"ItemCreateTable", "ItemCreateTable", "ItemCreateTableDatas", "ItemCreateTableData"},
        {"ItemCollectionTable", "ItemCollectionTable", "ItemCollectionTableDatas", "ItemCollectionTableData"},
        {"ItemExchangeMainTabTable", "ItemExchangeMainTabTable", "ItemExchangeMainTabTableDatas",
         "ItemExchangeMainTabTableData"},
        {"ItemExchangeSubTabTable", "ItemExchangeSubTabTable", "ItemExchangeSubTabTableDatas",
         "ItemExchangeSubTabTableData"},
        {"TeleportInfoTable", "TeleportInfoTable", "TeleportInfoTableDatas", "TeleportInfoTableData"},
        {"QuestTable", "QuestTable", "QuestTableDatas", "QuestTableData"},
        {"QuestProgressTable", "QuestProgressTable", "QuestProgressTableDatas", "QuestProgressTableData"},
        {"SubQuestTable", "SubQuestTable", "SubQuestTableDatas", "SubQuestTableData"},
        {"AchievementTable", "AchievementTable", "AchievementTableDatas", "AchievementTableData"},
        {"TransformTable", "TransformTable", "TransformTableDatas", "TransformTableData"},
        {"RankBuffTable", "RankBuffTable", "RankBuffTableDatas", "RankBuffTableData"},
        {"NPCDropTable", "NPCDropTable", "NPCDropTableDatas", "NPCDropTableData"},
        {"LoadingTipTable", "LoadingTipTable", "LoadingTipTableDatas", "LoadingTipTableData"},
        {"AttributeDamageTable", "AttributeDamageTable", "AttributeDamageTableDatas", "AttributeDamageTableData"},
        {"EventCheckInTable", "EventCheckInTable", "SpecialAttendanceDatas", "SpecialAttendanceData"},
        {"GemRankUpTable", "GemRankUpTable", "GemRankUpTableDatas", "GemRankUpTableData"},
        {"ItemEnchantCostTable", "ItemEnchantCostTable", "ItemEnchantCostTableDatas", "ItemEnchantCostTableData"},
        {"RetryTable", "RetryTable", "RetryTableDatas", "RetryTableData"},
        {"MagicDollCollectionTable", "MagicDollCollectionTable", "MagicDollCollectionTableDatas",
         "MagicDollCollectionTableData"},
        {"ItemRandomBoxClientTable", "ItemRandomBoxClientTable", "ItemRandomBoxClientTableDatas",
         "ItemRandomBoxClientTableData"},
        {"EventRestoreItemSubTabTable", "EventRestoreItemSubTabTable", "EventRestoreItemSubTabTableDatas",
         "EventRestoreItemSubTabTableData"},
        {"BossRaidTable", "BossRaidTable", "BossRaidTableDatas", "BossRaidTableData"},
        {"HonorLevelTable", "HonorLevelTable", "HonorLevelTableDatas", "HonorLevelTableData"},
        {"HonorRankBuffTable", "HonorRankBuffTable", "HonorRankBuffTableDatas", "HonorRankBuffTableData"},
        {"GemBonusBuffTable", "GemBonusBuffTable", "GemBonusBuffTableDatas", "GemBonusBuffTableData"},
        {"GuideAddressTable", "GuideAddressTable", "GuideAddressTableDatas", "GuideAddressTableData"},
        {"AdditionalOptionResetTable", "AdditionalOptionResetTable", "AdditionalOptionResetTableDatas",
         "AdditionalOptionResetTableData"},
        {"TransformCollectionTable", "TransformCollectionTable", "TransformCollectionTableDatas",
         "TransformCollectionTableData"},
        {"WarehouseTable", "WarehouseTable", "WarehouseTableDatas", "WarehouseTableData"},
        {"ScenarioQuestTable", "ScenarioQuestTable", "ScenarioQuestTableDatas", "ScenarioQuestTableData"},
        {"ScenarioProgressTable", "ScenarioProgressTable", "ScenarioProgressTableDatas", "ScenarioProgressTableData"},
        {"ScenarioChapterTable", "ScenarioChapterTable", "ScenarioChapterTableDatas", "ScenarioChapterTableData"},
        {"GuildPlayRewardTable", "GuildPlayRewardTable", "GuildPlayRewardDatas", "GuildPlayRewardData"},
        {"GuildDonationTable", "GuildDonationTable", "GuildDonationDatas", "GuildDonationData"},
        {"GuildBuffShopTable", "GuildShopTable", "GuildShopDatas", "GuildShopData"},
        {"GuildHouseTable", "GuildHouseTable", "GuildHouseDatas", "GuildHouseData"},
        {"ShopMainTapTable", "ShopMainTapTable", "ShopMainTapTableDatas", "ShopMainTapTableData"},
        {"ShopSubTapTable", "ShopSubTapTable", "ShopSubTapTableDatas", "ShopSubTapTableData"},
        {"ShopPackageTable", "ShopPackageTable", "ShopPackageDatas", "ShopPackageData"},
        {"ItemBoxTable", "ItemBoxTable", "ItemBoxTableDatas", "ItemBoxTableData"},
        {"DungeonTable", "DungeonTable", "DungeonTableDatas", "DungeonTableData"},
        {"DungeonMainTabTable", "DungeonMainTabTable", "DungeonMainTabTableDatas", "DungeonMainTabTableData"},
        {"DungeonTimeResetTable", "DungeonTimeResetTable", "DungeonTimeResetTableDatas", "DungeonTimeResetTableData"},
        {"DungeonSubTabTable", "DungeonSubTabTable", "DungeonSubTabTableDatas", "DungeonSubTabTableData"},
        {"MenuInfoTable", "MenuInfoTable", "MenuInfoTables", "MenuInfoTable"},
        {"EventTable", "EventTable", "EventTableDatas", "EventTableData"},
        {"EventRewardTable", "EventRewardTable", "EventRewardTableDatas", "EventRewardTableData"},
        {"SiegeTable", "SiegeTable", "SiegeTableDatas", "SiegeTableData"},
        {"SiegeBuffTable", "SiegeBuffTable", "SiegeBuffTableDatas", "SiegeBuffTableData"},
        {"RestoreTicketMainTabTable", "RestoreTicketMainTabTable", "RestoreTicketMainTabTableDatas",
         "RestoreTicketMainTabTableData"},
        {"RestoreTicketSubTabTable", "RestoreTicketSubTabTable", "RestoreTicketSubTabTableDatas",
         "RestoreTicketSubTabTableData"},
        {"RestoreTicketCostTable", "RestoreTicketCostTable", "RestoreTicketCostTableDatas",
         "RestoreTicketCostTableData"},
        {"GraceMainTable", "GraceMainTable", "GraceMainTableDatas", "GraceMainTableData"},
        {"GraceTable", "GraceTable", "GraceTableDatas", "GraceTableData"},
        {"GracePercentTable", "GracePercentTable", "GracePercentTableDatas", "GracePercentTableData"},
        {"SkillPromotionTable", "SkillPromotionTable", "SkillPromotionTableDatas", "SkillPromotionTableData"},
        // Not in the language folders:
        {"BundleTable", "BundleTable", "BundleInfo", "Data"},
        {"InGameSystemMessageTable", "InGameSystemMessageTable", "InGameSystemMessageDatas", "InGameSystemMessageData"},
        {"PrologueTable", "PrologueTable", "PrologueTableDatas", "PrologueTableData"},
    };
    std::vector<std::array<std::string_view, 4>> files;
    for (const TableFile& file : TableCatalog::All()) files.push_back({file.name, file.root, file.list, file.row});
    EXPECT_EQ(files, expected);
    EXPECT_EQ(TableCatalog::Downloaded().size(), 84u);
}

TEST(Tables, DeclarationsAreOrderedByWhatTheyLoadAfter) {
    const auto names = [](const std::vector<TableFile>& files) {
        std::vector<std::string> names;
        for (const TableFile& file : files) names.push_back(file.name);
        return names;
    };
    const auto file = [](const char* name, const char* after, bool downloaded = true) {
        return TableFileOf({.file = name, .after = after, .downloaded = downloaded});
    };
    using Names = std::vector<std::string>;
    // Ties go by name; a table outside the language folders comes after all of them.
    EXPECT_EQ(names(TableCatalog::Order(
                  {file("C", "A"), file("P", nullptr, false), file("B", nullptr), file("A", nullptr), file("D", "B")})),
              (Names{"A", "B", "C", "D", "P"}));
    EXPECT_EQ(TakeErrors(""), 0);

    // Only the first declaration of A counts; the second, which loads after B, would have put A
    // behind B. B names a table that is not in the list and is ordered as if it waited for
    // nothing.
    EXPECT_EQ(names(TableCatalog::Order({file("A", nullptr), file("B", "Missing"), file("A", "B")})),
              (Names{"A", "B"}));
    EXPECT_EQ(TakeErrors("The table A is declared twice"), 1);
    EXPECT_EQ(TakeErrors("The table B loads after Missing, which no feature declares"), 1);

    // B and C wait for each other and D waits behind them. No table is dropped: all four still
    // come out, here in name order, with two errors for the three stuck tables.
    EXPECT_EQ(names(TableCatalog::Order({file("A", nullptr), file("C", "B"), file("B", "C"), file("D", "C")})),
              (Names{"A", "B", "C", "D"}));
    EXPECT_EQ(TakeErrors("in a circle of tables that load after each other"), 2);
}

TEST(Tables, AWholeSetLoadsPastFaultsAndApartFromTheClient) {
    // The zone files are two raw bytes each. The braces build a string from single characters, so
    // a zero byte counts as content and does not end the string.
    const std::map<std::string, std::string> files = {
        {"F/EffectInfoTable", "<broken"},
        {"F/EquipItemInfoTable",
         TableText("EquipItemInfoTable",
                   {"ItemSubType='kWeapon_Bow' AttackSpeed='900' Distance='8'", "ItemSubType='kHelm' Distance='2'"})},
        {"F/ItemTable", TableText("ItemTable", {"ID='1' ItemSubType='kWeapon_Bow'", "ID='2' ItemSubType='kHelm'",
                                                "ID='3' ItemSubType='kWeapon_Wand'"})},
        {"F/WorldMapTable", TableText("WorldMapTable", {"ID='1' DataNum='7' MapSize_X='2' MapSize_Y='1'",
                                                        "ID='2' DataNum='8' MapSize_X='3' MapSize_Y='2'",
                                                        "ID='3' MapSize_X='-4' MapSize_Y='2000000000'"})},
        {"BundleData/ZoneData/MC_7.bytes", {1, 0}},
        {"BundleData/ZoneData/MC_1_Z.bytes", {0, 1}},
    };
    TableSet tables;
    // Table texts are asked for by the prefix plus the table name, zone files by their full path,
    // all through this one callback. The views point into files, which outlives the load.
    TableCatalog::LoadAll(tables, "F/", [&](const std::string& path) -> std::optional<std::string_view> {
        if (!files.contains(path)) return std::nullopt;
        return files.at(path);
    });
    // The broken table costs one error and stops none of the later ones. The client's own item
    // table stays empty because the rows went to the local set.
    EXPECT_EQ(TakeErrors("EffectInfoTable: "), 1);
    EXPECT_EQ(ItemTable::Count(), 0);

    const auto& items = tables.Get<ItemTableData>();
    // The items carry no speed or distance of their own: item 1 takes 900 and 8 from the bow's row
    // in EquipItemInfoTable. The helmet keeps 0 although its row there says 2, and the wand has no
    // such row.
    EXPECT_EQ(items.Find(1)->AttackSpeed, 900);
    EXPECT_EQ(items.Find(1)->Distance, 8);
    EXPECT_EQ(items.Find(2)->Distance, 0);
    EXPECT_EQ(items.Find(3)->Distance, 0);

    using Grid = std::vector<uint8_t>;
    const auto& maps = tables.Get<WorldMapTableData>();
    // MCData is found by DataNum, here MC_7, and ZoneData by the map's ID, here MC_1_Z. Map 2 has
    // neither file: its MCData stays empty, but its ZoneData becomes 3 * 2 = 6 zeros.
    EXPECT_EQ(maps.Find(1)->MCData, (Grid{1, 0}));
    EXPECT_EQ(maps.Find(1)->ZoneData, (Grid{0, 1}));
    EXPECT_EQ(maps.Find(2)->MCData, Grid());
    EXPECT_EQ(maps.Find(2)->ZoneData, Grid(6));
    // The sizes multiply to -8000000000, which in 32 bits would wrap to the positive 589934592;
    // such a size must give no grid at all.
    EXPECT_EQ(maps.Find(3)->ZoneData, Grid());
}

TEST(Tables, EnumerationsKnowTheirNames) {
    EXPECT_EQ(EnumName(kItemTypeNone), "kItemTypeNone");
    EXPECT_EQ(EnumName(kItem_ReturnTown), "kItem_ReturnTown");
    // No enumerator has the value 23, and a value without a name gives an empty string.
    EXPECT_EQ(EnumName(static_cast<ItemEquipSlotTypeEnum>(23)), "");
    EXPECT_EQ(NamesOf(eOption_None).Find("eOption_DrainMana"), 2000);
    EXPECT_EQ(NamesOf(eOption_None).Find("eOption_Heal"), 2011);
    EXPECT_EQ(NamesOf(eOption_None).Find("eOption_Max"), 2029);
}

TEST(Tables, AMissingParameterIsReportedOnce) {
    LoadRows("GlobalTable", {"Name='Sound' Note='4' StringNote='Ping'"});
    EXPECT_EQ(GlobalTable::Note("Sound"), 4);
    EXPECT_EQ(GlobalTable::StringNote("Sound"), "Ping");
    // Both readers are asked for the absent name, yet only one error may result; each answers with
    // its empty value.
    EXPECT_EQ(GlobalTable::Note("Absent"), 0);
    EXPECT_EQ(GlobalTable::StringNote("Absent"), "");
    EXPECT_EQ(TakeErrors("Absent"), 1);
}

TEST(MessageTables, TextsAreFilledAndMissingKeysReported) {
    LoadRows("InGameMessageTable", {"Name='Got' text='{1} x{0}' English='unused'", "Name='Bad' text='{7} {'"});
    EXPECT_EQ(InGameMessageTable::GetText("Got"), "{1} x{0}");
    // Placeholders refer to arguments by position, so {1} takes Potion and {0} takes 3. Without
    // arguments the text comes back unfilled.
    EXPECT_EQ(InGameMessageTable::GetText("Got", 3, "Potion"), "Potion x3");
    // A text that cannot be filled, here with {7} for a single argument and an open brace, is
    // returned as it stands.
    EXPECT_EQ(InGameMessageTable::GetText("Bad", 1), "{7} {");
    EXPECT_EQ(InGameMessageTable::GetText("got"), "");
    EXPECT_EQ(InGameSystemMessageTable::GetPropertyFromLanguage("got"), "");
    EXPECT_EQ(TakeErrors("GameMessageError : got"), 2);
    // The empty key is a key like any other.
    EXPECT_EQ(InGameMessageTable::GetText(""), "");
    EXPECT_EQ(TakeErrors("GameMessageError : "), 1);
    LoadRows("InGameMessageTable", {"text='unnamed'"});
    EXPECT_EQ(InGameMessageTable::GetText(""), "unnamed");
}

TEST(MessageTables, SystemMessagesFollowTheStoredLanguage) {
    LoadRows("InGameSystemMessageTable",
             {"Name='K' text='-' Korean='ko' Chinese='zh' English='en' Thai='th' Indonesia='id' Vietnamese='vi'"});
    EXPECT_EQ(InGameSystemMessageTable::GetPropertyFromLanguage("K"), "ko");
    // Several codes may share one column: 6, 40 and 41 all read Chinese, and 22 and 23 both read
    // Korean. The text column, filled with a dash, is not the answer for any of them.
    const std::pair<int, const char*> cases[] = {{6, "zh"},  {40, "zh"}, {41, "zh"}, {10, "en"}, {20, "id"},
                                                 {36, "th"}, {39, "vi"}, {22, "ko"}, {23, "ko"}};
    for (const auto& [language, text] : cases) {
        Settings::SetInt(kLanguageSetting, language);
        EXPECT_EQ(InGameSystemMessageTable::GetPropertyFromLanguage("K"), text) << language;
    }
    // A row without the player's column is not a missing key.
    LoadRows("InGameSystemMessageTable", {"Name='K' Korean='ko'"});
    Settings::SetInt(kLanguageSetting, 10);
    EXPECT_EQ(InGameSystemMessageTable::GetPropertyFromLanguage("K"), "");
}

}  // namespace

}  // namespace vosk
