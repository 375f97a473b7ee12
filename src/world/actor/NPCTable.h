#pragma once

#include "foundation/tables/Table.h"
#include "items/data/ItemEnums.h"

namespace vosk {

VOSK_ENUM(NPCTypeEnum, eNPCType_None, eNPCType_Monster, eNPCType_NPC);

/// The values between `eNPCSubType_NPCShop_Start` and `eNPCSubType_NPCShop_End` are shops.
VOSK_ENUM(NPCSubTypeEnum, eNPCSubType_None, eNPCSubType_NormalMonster, eNPCSubType_FieldBossMonster,
          eNPCSubType_WorldBossMonster, eNPCSubType_EliteMonster, eNPCSubType_Warehouse = 1000, eNPCSubType_Teleporter,
          eNPCSubType_NormalNPC, eNPCSubType_Portal, eNPCSubType_SellShop, eNPCSubType_NPCShop_Start = 2000,
          eNPCSubType_NPCShop, eNPCSubType_NPC_ChandleryShop, eNPCSubType_NPC_SkillShop, eNPCSubType_NPCShop_End,
          eNPCSubType_Talker = 3000, eNPCSubType_Passerby, eNPCSubType_GuildShop = 4000, eNPCSubType_Structure = 5000,
          eNPCSubType_CollisionDummy);

/// A kind of monster or NPC.
struct NPCTableData : BaseProperty {
    /// In cells; attack and skill ranges add the size less one.
    int32_t NPCSize = 0;
    /// The model template, in the monster or the NPC folder.
    std::string PrefabRes;
    NPCTypeEnum NPCType{};
    NPCSubTypeEnum NPCSubType{};
    std::string Icon;
    int32_t Level = 0;
    int32_t AttackPoint = 0;
    int32_t Def = 0;
    int32_t HP = 0;
    int32_t MoveSpeed = 0;
    int32_t MoveAniSpeed = 0;
    /// The effect id of a ranged attack.
    std::string AttackArrow;
    int32_t IsMove = 0;
    bool IsDamageAni = false;
    /// Above 0, the actor starts with its "appear" clip.
    int32_t AppearTime = 0;
    /// The fixed facing of an NPC or a structure, in degrees.
    int32_t Rotate_Y = 0;
    int32_t NPCShopTableID = 0;
    /// Automatic hunting can be told to prefer it.
    bool IsCheckTarget = false;
    AttributeTypeEnum WeakAttribute{};
    bool IsBig = false;
    bool IsUndead = false;
    std::string ShopTitle;
    std::string GroupName;
    int32_t TeleportTableID = 0;
    std::string TouchSoundRes;
    /// The portrait sprite.
    std::string Profile;
    std::string SpawnMsg;

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, NPCSize, PrefabRes, NPCType, NPCSubType, Icon, Level, AttackPoint, Def, HP, MoveSpeed,
                     MoveAniSpeed, AttackArrow, IsMove, IsDamageAni, AppearTime, Rotate_Y, NPCShopTableID,
                     IsCheckTarget, WeakAttribute, IsBig, IsUndead, ShopTitle, GroupName, TeleportTableID,
                     TouchSoundRes, Profile, SpawnMsg);
    }
};

struct NPCTable : Table<NPCTableData> {
    /// Empty when there is no such row or it has no sound.
    static std::string GetSoundResource(int32_t id) {
        const Row* row = GetProperty(id);
        return row ? row->TouchSoundRes : std::string();
    }
};

}  // namespace vosk
