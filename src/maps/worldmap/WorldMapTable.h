#pragma once

#include "foundation/tables/Table.h"
#include "foundation/tables/TableCatalog.h"

namespace vosk {

VOSK_ENUM(WorldMapType, kWorldMapType_Normal, kWorldMapType_GuildRaid, kWorldMapType_GuildHouse,
          kWorldMapType_TimeDungeon, kWorldMapType_BossRaid, kWorldMapType_Siege);

VOSK_ENUM(ZoneType, kZoneType_Safety, kZoneType_PVP, kZoneType_NonPVP, kZoneType_Combat);

/// Chooses a map's tab, icon and colours on the world map.
enum class WorldMapFieldType : int32_t { None, PVP, NONPVP, DUNGEON, TOWN };

struct WorldMapTableData : BaseProperty {
    /// Shared with the map's teleport points.
    int32_t GroupID = 0;
    /// The shown name; `Name` is an internal one.
    std::string TownName;
    /// In cells, along the world's x and z.
    int32_t MapSize_X = 0;
    int32_t MapSize_Y = 0;
    /// Listed on the world map.
    bool IsMapView = false;
    int32_t EntryableLevelStart = 0;
    int32_t EntryableLevelEnd = 0;
    std::string BGScene;
    /// Names the walk grid and the minimap picture.
    int32_t DataNum = 0;
    std::string RecommendLevel;
    int32_t ReturnTownID = 0;
    bool IsUseTeleport = false;
    bool UseRestart = false;
    bool IsChangeAmbient = false;
    bool IsVignetting = false;
    bool IsInstance = false;
    vosk::WorldMapType WorldMapType{};
    float Map_PosX = 0;
    float Map_PosY = 0;
    float Label_PosX = 0;
    float Label_PosY = 0;
    std::string BGM;
    int32_t ShadowDistance = 0;
    vosk::ZoneType ZoneType{};
    int32_t FieldType = 0;
    std::vector<int32_t> MonsterList;

    /// The walk grid and the safety grid: cell (x, z) is byte x + z * `MapSize_X`, and 1 means yes. They come from
    /// files of their own, so either may be empty or short.
    std::vector<uint8_t> MCData;
    std::vector<uint8_t> ZoneData;

    WorldMapFieldType GetFieldType() const { return static_cast<WorldMapFieldType>(FieldType); }

    void Describe(Columns& columns) {
        columns.Add("MonsterList", MonsterList);
        VOSK_COLUMNS(columns, GroupID, TownName, MapSize_X, MapSize_Y, IsMapView, EntryableLevelStart,
                     EntryableLevelEnd, BGScene, DataNum, RecommendLevel, ReturnTownID, IsUseTeleport, UseRestart,
                     IsChangeAmbient, IsVignetting, IsInstance, WorldMapType, Map_PosX, Map_PosY, Label_PosX,
                     Label_PosY, BGM, ShadowDistance, ZoneType, FieldType);
    }
};

struct WorldMapTable : Table<WorldMapTableData> {
    static const Row* GetDataByGroupID(int32_t groupID) { return FirstWith(&Row::GroupID, groupID); }
};

/// Gives every map row its walk grid and its safety grid, once all tables are loaded.
void LoadWorldMapGrids(TableSet& tables, const TableCatalog::Fetch& fetch);

}  // namespace vosk
