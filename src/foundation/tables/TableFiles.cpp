#include "combat/buffs/BuffTable.h"
#include "combat/skills/SkillPromotionTable.h"
#include "combat/skills/SkillTable.h"
#include "companions/collection/CompanionCollectionTables.h"
#include "companions/data/CompanionTables.h"
#include "foundation/resources/BundleTable.h"
#include "foundation/tables/GlobalTable.h"
#include "foundation/tables/InGameMessageTable.h"
#include "foundation/tables/InGameSystemMessageTable.h"
#include "foundation/tables/PrologueTable.h"
#include "foundation/tables/RowReader.h"
#include "guild/buffs/GuildBuffShopTable.h"
#include "guild/core/GuildPlayRewardTable.h"
#include "guild/core/GuildTable.h"
#include "guild/donation/GuildDonationTable.h"
#include "guild/house/GuildHouseTable.h"
#include "guild/raid/GuildRaidTable.h"
#include "guild/siege/SiegeTables.h"
#include "items/data/EnumTypeNameTable.h"
#include "items/data/EquipItemInfoTable.h"
#include "items/data/ItemBoxTables.h"
#include "items/data/ItemEquipSlotInfoTable.h"
#include "items/data/ItemTable.h"
#include "items/data/OptionDiscriptionTable.h"
#include "items/warehouse/WarehouseTable.h"
#include "maps/dungeon/DungeonTables.h"
#include "maps/monsters/NPCDropTable.h"
#include "maps/raid/BossRaidTable.h"
#include "maps/worldmap/TeleportInfoTable.h"
#include "maps/worldmap/WorldMapTable.h"
#include "quests/achievements/AchievementTable.h"
#include "quests/events/AttendanceTables.h"
#include "quests/events/EventTables.h"
#include "quests/quest/QuestTable.h"
#include "quests/quest/SubQuestTable.h"
#include "quests/restore/RestoreTicketTables.h"
#include "quests/scenario/ScenarioTables.h"
#include "quests/steps/QuestProgressTable.h"
#include "social/chat/SlangTextTable.h"
#include "social/pvp/HonorLevelTable.h"
#include "social/ranking/RankBuffTables.h"
#include "trade/exchange/ItemExchangeTabTables.h"
#include "trade/goods/ShopTables.h"
#include "trade/npcshop/NPCShopTable.h"
#include "ui/hud/MenuInfoTable.h"
#include "ui/loading/LoadingTipTable.h"
#include "ui/settings/GuideAddressTable.h"
#include "upgrades/collection/ItemCollectionTable.h"
#include "upgrades/crafting/ItemCreateTables.h"
#include "upgrades/enchant/EnchantTables.h"
#include "upgrades/gems/GemTables.h"
#include "upgrades/grace/GraceTables.h"
#include "world/actor/NPCTable.h"
#include "world/effects/EffectInfoTable.h"
#include "world/player/CharacterTable.h"
#include "world/player/LevelTable.h"
#include "world/player/StatTables.h"

namespace vosk {
namespace {

constexpr size_t kFilesOutsideLanguageFolders = 3;

/// Unless named otherwise, the rows of "X" are elements "XData" in a list "XDatas" under the root "X".
TableFile Elements(const char* name, const char* row, const char* list, const char* root) {
    const std::string rowElement = row ? row : std::string(name) + "Data";
    return {name, root ? root : name, list ? list : rowElement + "s", rowElement};
}

template <class Row>
TableFile File(const char* name, const char* row = nullptr, const char* list = nullptr, const char* root = nullptr) {
    TableFile file = Elements(name, row, list, root);
    file.attributes = RowReader::Attributes<Row>;
    file.read = RowReader::ReadTable<Row>;
    return file;
}

}  // namespace

std::span<const TableFile> TableCatalog::All() {
    static const TableFile kFiles[] = {
        File<GameMessage>("InGameMessageTable", "GameMessage", "InGameMessage"),
        File<EffectInfo>("EffectInfoTable", "EffectInfo"),
        File<SlangTextData>("SlangTextTable", "SlangTextData"),
        File<CharacterTableData>("CharacterTable"),
        File<EquipItemInfoData>("EquipItemInfoTable", "EquipItemInfoData"),
        // Weapons copy from the equipment rows above.
        File<ItemTableData>("ItemTable", "Item"),
        File<ItemEquipSlotInfoData>("ItemEquipSlotInfoTable", "ItemEquipSlotInfoData"),
        File<NPCTableData>("NPCTable"),
        File<OptionDiscription>("OptionDiscriptionTable", "OptionDiscription", "OptionDiscriptionDatas"),
        File<EnumTypeName>("EnumTypeNameTable", "EnumTypeName"),
        File<StatStrTableData>("StatStrTable"),
        File<StatDexTableData>("StatDexTable"),
        File<StatConTableData>("StatConTable"),
        File<StatIntTableData>("StatIntTable"),
        File<StatWizTableData>("StatWizTable"),
        File<LevelTableData>("LevelTable"),
        File<MagicDollTableData>("MagicDollTable"),
        File<GlobalTableData>("GlobalTable", "GlobalTable"),
        File<BuffTableData>("BuffTable"),
        File<WorldMapTableData>("WorldMapTable"),
        File<NPCShopTableData>("NPCShopTable"),
        File<SkillTableData>("SkillTable"),
        File<DailyAttendanceData>("DailyAttendanceTable", "DailyAttendanceData"),
        File<GuildData>("GuildTable", "GuildData"),
        File<GuildRaidTableData>("GuildRaidTable"),
        File<ShopItemData>("ShopItemTable", "ShopItemData"),
        File<ItemCreateMainTabTableData>("ItemCreateMainTabTable"),
        File<ItemCreateSubTabTableData>("ItemCreateSubTabTable"),
        File<ItemCreateTableData>("ItemCreateTable"),
        File<ItemCollectionTableData>("ItemCollectionTable"),
        File<ItemExchangeMainTabTableData>("ItemExchangeMainTabTable"),
        File<ItemExchangeSubTabTableData>("ItemExchangeSubTabTable"),
        File<TeleportInfoTableData>("TeleportInfoTable"),
        File<QuestTableData>("QuestTable"),
        File<QuestProgressTableData>("QuestProgressTable"),
        File<SubQuestTableData>("SubQuestTable"),
        File<AchievementTableData>("AchievementTable"),
        File<TransformTableData>("TransformTable"),
        File<RankBuffTableData>("RankBuffTable"),
        File<NPCDropTableData>("NPCDropTable"),
        File<LoadingTipTableData>("LoadingTipTable"),
        File<AttributeDamageTableData>("AttributeDamageTable"),
        File<SpecialAttendanceData>("SpecialAttendanceTable", "SpecialAttendanceData"),
        File<GemRankUpTableData>("GemRankUpTable"),
        File<ItemEnchantCostTableData>("ItemEnchantCostTable"),
        File<RetryTableData>("RetryTable"),
        File<MagicDollCollectionTableData>("MagicDollCollectionTable"),
        File<ItemRandomBoxClientTableData>("ItemRandomBoxClientTable"),
        File<EventRestoreItemSubTabTableData>("EventRestoreItemSubTabTable"),
        File<BossRaidTableData>("BossRaidTable"),
        File<HonorLevelTableData>("HonorLevelTable"),
        File<HonorRankBuffTableData>("HonorRankBuffTable"),
        File<GemBonusBuffTableData>("GemBonusBuffTable"),
        File<GuideAddressTableData>("GuideAddressTable"),
        File<AdditionalOptionResetTableData>("AdditionalOptionResetTable"),
        File<TransformCollectionTableData>("TransformCollectionTable"),
        File<WarehouseTableData>("WarehouseTable"),
        File<ScenarioQuestTableData>("ScenarioQuestTable"),
        File<ScenarioProgressTableData>("ScenarioProgressTable"),
        File<ScenarioChapterTableData>("ScenarioChapterTable"),
        File<GuildPlayRewardData>("GuildPlayRewardTable", "GuildPlayRewardData"),
        File<GuildDonationData>("GuildDonationTable", "GuildDonationData"),
        File<GuildShopTableData>("GuildBuffShopTable", "GuildShopData", "GuildShopDatas", "GuildShopTable"),
        File<GuildHouseTableData>("GuildHouseTable", "GuildHouseData"),
        File<ShopMainTapTableData>("ShopMainTapTable"),
        File<ShopSubTapTableData>("ShopSubTapTable"),
        File<ShopPackageTableData>("ShopPackageTable", "ShopPackageData"),
        File<ItemBoxTableData>("ItemBoxTable"),
        File<DungeonTableData>("DungeonTable"),
        File<DungeonMainTabTableData>("DungeonMainTabTable"),
        File<DungeonTimeResetTableData>("DungeonTimeResetTable"),
        File<DungeonSubTabTableData>("DungeonSubTabTable"),
        File<MenuInfoTableData>("MenuInfoTable", "MenuInfoTable"),
        File<EventTableData>("EventTable"),
        File<EventRewardTableData>("EventRewardTable"),
        File<SiegeTableData>("SiegeTable"),
        File<SiegeBuffTableData>("SiegeBuffTable"),
        File<RestoreTicketMainTabTableData>("RestoreTicketMainTabTable"),
        File<RestoreTicketSubTabTableData>("RestoreTicketSubTabTable"),
        File<RestoreTicketCostTableData>("RestoreTicketCostTable"),
        File<GraceMainTableData>("GraceMainTable"),
        File<GraceTableData>("GraceTable"),
        File<GracePercentTableData>("GracePercentTable"),
        File<SkillPromotionTableData>("SkillPromotionTable"),

        // Not in the language folders:
        File<BundleProperty>("BundleTable", "Data", "BundleInfo"),
        File<InGameSystemMessageData>("InGameSystemMessageTable", "InGameSystemMessageData"),
        File<PrologueTableData>("PrologueTable"),
    };
    return kFiles;
}

std::span<const TableFile> TableCatalog::Downloaded() {
    return All().first(All().size() - kFilesOutsideLanguageFolders);
}

}  // namespace vosk
