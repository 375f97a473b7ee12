#pragma once

#include "foundation/tables/Table.h"

namespace vosk {

VOSK_ENUM_CLASS(EffectType, None, Once, Loop, Missile);

VOSK_ENUM_CLASS(EffectSubType, None, kEffect_Skill, kEffect_TransformLoop, kEffect_TransformUse, kEffect_PetUse,
                kEffect_DropItemGrade, kEffect_Hit);

struct EffectInfo : BaseProperty {
    std::string effectID;
    std::string PrefabPath;
    float DurationTime = 0;
    EffectType Type{};
    /// What the player's effect settings filter by.
    EffectSubType SubType{};
    std::string Bone;
    std::string EffectSound;
    /// The effect follows its bone.
    bool attach = false;
    /// The effect id played where a projectile of this effect hits.
    std::string DamageEffect;

    void Describe(Columns& columns) {
        VOSK_COLUMNS(columns, DurationTime, Type, Bone, EffectSound, DamageEffect);
        columns.Add("EffectID", effectID);
        columns.Add("Prefab", PrefabPath);
        columns.Add("EffectSubType", SubType);
        columns.Add("Attach", attach);
    }
};

struct EffectInfoTable : Table<EffectInfo> {
    /// An empty id asks for no effect, even where a row lacks its id.
    static const Row* GetPropertyFromEffectID(std::string_view effectID) {
        return effectID.empty() ? nullptr : FirstWith(&Row::effectID, effectID);
    }
};

}  // namespace vosk
